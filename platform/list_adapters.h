#pragma once
// Combo boxes (the caption is the selected item's text, or the typed text of an editable one)
// and list views (items with an optional picture and a number the page keeps with each).
#include "platform/widget_adapter.h"

class QComboBox;
class QListWidget;

namespace platform {

class ComboAdapter : public WidgetAdapter {
public:
    explicit ComboAdapter(QComboBox* combo);
    void attach(Control& control, ControlSite* site) override;
    QString caption() const override;
    void setCaption(const QString& caption) override;
    void setForeColor(const QColor& color) override;
    int listIndex() const override;
    void setListIndex(int index) override;
    int listCount() const override;
    QString listItemText(int index) const override;
    void selectAll() override;
    // Also the items, none selected.
    void copyLookFrom(const ControlAdapter& original) override;

private:
    QComboBox* combo_;
};

class ListViewAdapter : public WidgetAdapter {
public:
    explicit ListViewAdapter(QListWidget* list);
    void attach(Control& control, ControlSite* site) override;
    int listIndex() const override;
    void setListIndex(int index) override;
    int listCount() const override;
    QString listItemText(int index) const override;
    void addListItem(const QString& text, const std::optional<QPixmap>& picture, int data) override;
    int listItemData(int index) const override;

private:
    QListWidget* list_;
};

} // namespace platform

#pragma once
// Combo boxes (the caption is the selected item's text, or the typed text of an editable one)
// and list views (items with an optional picture and a number the page keeps with each).
#include "platform/widget_adapter.h"

#include <QComboBox>
#include <QListWidget>

namespace platform {

class ComboAdapter : public WidgetAdapter {
public:
    explicit ComboAdapter(QComboBox* combo);
    void attach(Control& control, ControlSite* site) override;
    QString caption() const override { return combo_->currentText(); }
    void setCaption(const QString& caption) override;
    void setForeColor(const QColor& color) override;
    int listIndex() const override { return combo_->currentIndex(); }
    void setListIndex(int index) override { combo_->setCurrentIndex(index); }
    int listCount() const override { return combo_->count(); }
    QString listItemText(int index) const override { return combo_->itemText(index); }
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
    int listIndex() const override { return list_->currentRow(); }
    void setListIndex(int index) override { list_->setCurrentRow(index); }
    int listCount() const override { return list_->count(); }
    QString listItemText(int index) const override { return list_->item(index)->text(); }
    void addListItem(const QString& text, const std::optional<QPixmap>& picture, int data) override;
    int listItemData(int index) const override;

private:
    QListWidget* list_;
};

} // namespace platform

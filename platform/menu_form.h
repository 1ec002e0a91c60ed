#pragma once
// The frame's menu bar built from its design (resources/designs/<form>.design): top-level
// items are menus, nested items are actions (or sub-menus when they hold items themselves), a
// text "-" is a separator; hidden, disabled and checked are honoured. Each item is a Control
// of kind MenuItem served by a MenuItem adapter: caption is the item's text, value() its check
// mark, clicked() its command, aboutToShow() the opening of a menu.
#include "platform/form.h"

#include <QObject>

#include <memory>

class QMenuBar;

namespace platform {

class MenuForm : public QObject, public Form {
    Q_OBJECT
public:
    // Throws core::RuntimeError when the design is missing or malformed, or holds anything
    // but menu items.
    static std::unique_ptr<MenuForm> fromDesign(const QString& formName, QMenuBar* menuBar);
    ~MenuForm() override;

    QString formName() const override { return formName_; }
    // The caption of the window that holds the menu bar.
    QString caption() const override;
    void setCaption(const QString& caption) override;
    QList<Control*> controls() const override { return controls_; }

private:
    MenuForm(const QString& formName, QMenuBar* menuBar);

    QString formName_;
    QString caption_;
    QMenuBar* menuBar_;
    QList<Control*> controls_;
};

} // namespace platform

/*
 * Builds a menu bar from a form design: each design record becomes a Control wrapping a MenuItem.
 * A first pass finds which items hold others, and those become QMenus; the rest become plain
 * actions in their parent's menu. The form owns and deletes the controls. Setting its caption also
 * retitles the window the bar sits in.
 */
#include "platform/menu_form.h"

#include "core/runtime_error.h"
#include "platform/control.h"
#include "platform/design.h"
#include "platform/menu_item.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace platform {

MenuForm::MenuForm(const QString& formName, QMenuBar* menuBar) : formName_(formName), menuBar_(menuBar)
{
}

MenuForm::~MenuForm()
{
    // The form owns every control it created and deletes them with itself.
    qDeleteAll(controls_);
}

std::unique_ptr<MenuForm> MenuForm::fromDesign(const QString& formName, QMenuBar* menuBar)
{
    const Design design = loadDesign(formName);
    std::unique_ptr<MenuForm> form(new MenuForm(formName, menuBar));
    form->caption_ = design.caption;

    // Collected before building because an item becomes a menu only when some record names it as
    // container, and that record may come later in the design.
    QSet<QString> holders;   // items that hold items: menus
    for (const DesignControl& record : design.controls)
        if (!record.containerName.isEmpty())
            holders.insert(record.containerName.toLower());

    for (const DesignControl& record : design.controls) {
        // Any non-menu record stops the build with TypeMismatch, naming the design and its line.
        if (record.kind != ControlKind::MenuItem)
            throw core::RuntimeError(core::ErrorNumber::TypeMismatch,
                                     QStringLiteral("design %1, line %2: a menu bar holds menu items only")
                                         .arg(formName).arg(record.line).toStdString());
        Control* parent = record.containerName.isEmpty() ? nullptr
                                                         : form->find(record.containerName, record.containerIndex);
        QMenu* menu = nullptr;
        QAction* action = nullptr;
        // A top-level item is always a menu, even one that holds nothing.
        if (!parent || holders.contains(record.name.toLower())) {
            // The parent widget is the parent's menu, or the bar for a top-level menu, so Qt
            // deletes the QMenu with it.
            menu = new QMenu(record.text, parent ? static_cast<QWidget*>(parent->menu()) : menuBar);
            if (parent)
                parent->menu()->addMenu(menu);
            else
                menuBar->addMenu(menu);
            action = menu->menuAction();
        } else {
            action = parent->menu()->addAction(record.text);
        }
        ControlSetup setup;
        setup.kind = ControlKind::MenuItem;
        setup.name = record.name;
        setup.index = record.index;
        setup.container = parent;
        setup.tag = record.property(DesignProperty::Tag);
        // The menu is passed as nullptr for a plain item. No site is given.
        auto* control = new Control(std::move(setup), std::make_unique<MenuItem>(action, menu), nullptr);
        control->setCaption(record.text);
        if (record.has(DesignProperty::Checked))
            control->setValue(true);
        if (record.has(DesignProperty::Disabled))
            control->setEnabled(false);
        if (record.has(DesignProperty::Hidden))
            control->setVisible(false);
        // Appending in design order lets later records find this item as their container.
        form->controls_.append(control);
    }
    return form;
}

QString MenuForm::caption() const
{
    return caption_;
}

void MenuForm::setCaption(const QString& caption)
{
    caption_ = caption;
    // The title changes only when the bar sits inside another window. The stored caption changes
    // either way.
    if (QWidget* window = menuBar_->window(); window != menuBar_)
        window->setWindowTitle(caption);
}

} // namespace platform

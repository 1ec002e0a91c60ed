/*
 * Adapters for combo boxes and list views that pass the shared list calls to Qt. They connect Qt's
 * user signals to the Control's clicked, changed and doubleClicked signals, and they route input
 * events through the Control's event filter. A list view stores the page's number for each item in
 * the item's user role.
 */
#include "platform/list_adapters.h"

#include "platform/control.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>

namespace platform {

ComboAdapter::ComboAdapter(QComboBox* combo) : WidgetAdapter(combo, Surface::TextBase), combo_(combo) {}

void ComboAdapter::attach(Control& control, ControlSite* site)
{
    WidgetAdapter::attach(control, site);
    // Only an editable combo has a line edit. Its key and mouse events must reach the control's
    // filter too, since they do not pass through the combo itself.
    if (combo_->lineEdit())
        combo_->lineEdit()->installEventFilter(&control);
    // activated fires only on a user's choice, so setting the index from code does not raise
    // clicked. Any edit-text change, typed or set, raises changed.
    QObject::connect(combo_, &QComboBox::activated, &control, &Control::clicked);
    QObject::connect(combo_, &QComboBox::editTextChanged, &control, &Control::changed);
}

void ComboAdapter::setCaption(const QString& caption)
{
    // A non-editable combo changes only when an item matches the caption exactly. Otherwise its
    // selection stays as it was.
    if (combo_->isEditable())
        combo_->setEditText(caption);
    else if (const int found = combo_->findText(caption, Qt::MatchExactly); found >= 0)
        combo_->setCurrentIndex(found);
}

void ComboAdapter::setForeColor(const QColor& color)
{
    WidgetAdapter::setForeColor(color);
    // The closed box paints its text as button text.
    paint(QPalette::ButtonText, color, {QPalette::Active, QPalette::Inactive});
}

void ComboAdapter::selectAll()
{
    // A non-editable combo has no text to select, so nothing happens.
    if (combo_->lineEdit())
        combo_->lineEdit()->selectAll();
}

void ComboAdapter::copyLookFrom(const ControlAdapter& original)
{
    WidgetAdapter::copyLookFrom(original);
    const QComboBox* from = static_cast<const ComboAdapter&>(original).combo_;
    // Only the item texts are copied, replacing any the combo had, and the copy starts with
    // nothing selected.
    combo_->clear();
    for (int i = 0; i < from->count(); ++i)
        combo_->addItem(from->itemText(i));
    combo_->setCurrentIndex(-1);
}

ListViewAdapter::ListViewAdapter(QListWidget* list) : WidgetAdapter(list, Surface::TextBase), list_(list)
{
}

void ListViewAdapter::attach(Control& control, ControlSite* site)
{
    WidgetAdapter::attach(control, site);
    // A list view's mouse events arrive at its viewport, not at the list widget itself.
    list_->viewport()->installEventFilter(&control);
    QObject::connect(list_, &QListWidget::itemClicked, &control, &Control::clicked);
    QObject::connect(list_, &QListWidget::itemDoubleClicked, &control, &Control::doubleClicked);
}

void ListViewAdapter::addListItem(const QString& text, const std::optional<QPixmap>& picture, int data)
{
    auto* item = new QListWidgetItem(text, list_);
    item->setData(Qt::UserRole, data);
    if (picture) {
        item->setIcon(QIcon(*picture));
        // The icon size only grows, to fit the widest picture so far. For example, a 16-wide size
        // becomes 32 by 32 for a 32 by 32 picture, and a later 16-wide picture leaves it at 32.
        if (list_->iconSize().isEmpty() || list_->iconSize().width() < picture->width())
            list_->setIconSize(picture->size());
    }
}

int ListViewAdapter::listItemData(int index) const
{
    // An index outside 0..count-1 goes to subscriptOutOfRange before any item is read.
    if (index < 0 || index >= list_->count())
        subscriptOutOfRange();
    return list_->item(index)->data(Qt::UserRole).toInt();
}

} // namespace platform

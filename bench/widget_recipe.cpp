/*
 * Captures a built page as a tree of WidgetRecipe values and rebuilds an equivalent tree from
 * plain Qt classes. recipeOf walks the page, and takeKind picks each widget's kind and the fields
 * that kind uses. buildFromRecipe has create make the matching class, then applies the shared
 * fields and recurses into children. kindCounts tallies the tree for the report. The two stream
 * operators write and read the fields in one fixed order, so a field added to one must be added at
 * the same place in the other.
 */
#include "widget_recipe.h"

#include "platform/panel_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>

#include <algorithm>
#include <cstring>

namespace bench {

namespace {

using Kind = WidgetRecipe::Kind;

// Tries the classes in a fixed order and keeps the first match. QLabel, QPlainTextEdit,
// QTextBrowser and QListWidget all derive from QFrame, so the plain QFrame branch must stay after
// them. The panel branch also precedes it, so a panel whose class is a QFrame is caught as a
// panel. A widget matching none keeps Kind::Widget only when its meta-object class name is exactly
// "QWidget"; any other class becomes Unmatched.
void takeKind(const QWidget& widget, WidgetRecipe& recipe)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        recipe.kind = Kind::Label;
        recipe.text = label->text();
        recipe.picture = label->pixmap();
        recipe.alignment = int(label->alignment());
        recipe.wordWrap = label->wordWrap();
        recipe.frameStyle = label->frameStyle();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        recipe.kind = Kind::LineEdit;
        recipe.text = edit->text();
        recipe.alignment = int(edit->alignment());
        recipe.readOnly = edit->isReadOnly();
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
        recipe.kind = Kind::PlainTextEdit;
        recipe.text = plain->toPlainText();
        recipe.readOnly = plain->isReadOnly();
        recipe.frameStyle = plain->frameStyle();
    } else if (const auto* browser = qobject_cast<const QTextBrowser*>(&widget)) {
        recipe.kind = Kind::TextBrowser;
        // Kept as HTML rather than plain text, so the formatting survives; create hands it back
        // through setHtml.
        recipe.text = browser->toHtml();
        recipe.frameStyle = browser->frameStyle();
    } else if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
        recipe.kind = Kind::PushButton;
        recipe.text = push->text();
    } else if (const auto* check = qobject_cast<const QCheckBox*>(&widget)) {
        recipe.kind = Kind::CheckBox;
        recipe.text = check->text();
        recipe.checked = check->isChecked();
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
        recipe.kind = Kind::RadioButton;
        recipe.text = radio->text();
        recipe.checked = radio->isChecked();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        recipe.kind = Kind::GroupBox;
        recipe.text = group->title();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        recipe.kind = Kind::ComboBox;
        for (int item = 0; item < combo->count(); ++item)
            recipe.items << combo->itemText(item);
        recipe.currentItem = combo->currentIndex();
    } else if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        recipe.kind = Kind::ListBox;
        for (int item = 0; item < list->count(); ++item)
            recipe.items << list->item(item)->text();
        recipe.currentItem = list->currentRow();
        recipe.frameStyle = list->frameStyle();
    } else if (const auto* bar = qobject_cast<const QScrollBar*>(&widget)) {
        recipe.kind = Kind::ScrollBar;
        recipe.orientation = bar->orientation();
        recipe.minimum = bar->minimum();
        recipe.maximum = bar->maximum();
        recipe.pageStep = bar->pageStep();
        recipe.value = bar->value();
    } else if (const auto* panel = qobject_cast<const platform::PanelWidget*>(&widget)) {
        // A panel draws its own picture or caption inside its bevel: a framed label shows the same.
        recipe.kind =
            panel->picture().isNull() && panel->caption().isEmpty() ? Kind::Frame : Kind::Label;
        recipe.picture = panel->picture();
        recipe.text = panel->caption();
        // Centred whatever the panel's own layout, because the label that stands in for it cannot
        // read one.
        recipe.alignment = int(Qt::AlignCenter);
        recipe.frameStyle = panel->frameStyle();
    } else if (const auto* frame = qobject_cast<const QFrame*>(&widget)) {
        recipe.kind = Kind::Frame;
        recipe.frameStyle = frame->frameStyle();
    } else if (std::strcmp(widget.metaObject()->className(), "QWidget") != 0) {
        recipe.kind = Kind::Unmatched;
    }
}

// Only these kinds are descended into. The child widgets that classes such as a text browser, list
// or combo box create for themselves are not recorded, so they are not built a second time beside
// the ones the rebuilt widget makes.
bool holdsChildren(Kind kind)
{
    return kind == Kind::Widget || kind == Kind::Frame || kind == Kind::Label
        || kind == Kind::GroupBox;
}

// Font and palette are recorded only when set on the widget itself (WA_SetFont, WA_SetPalette).
// Inherited ones then come from the rebuilt parent rather than being pinned on every child.
// Children are kept when they are not windows and are visible relative to root, which works even
// while root itself is not shown.
WidgetRecipe recipeOf(const QWidget& widget, const QWidget& root)
{
    WidgetRecipe recipe;
    recipe.geometry = widget.geometry();
    if (widget.testAttribute(Qt::WA_SetFont))
        recipe.font = widget.font();
    if (widget.testAttribute(Qt::WA_SetPalette))
        recipe.palette = widget.palette();
    recipe.autoFillBackground = widget.autoFillBackground();
    // The root skips takeKind and stays Kind::Widget whatever its class, so holdsChildren always
    // lets its children be walked.
    if (&widget != &root) { // the page itself stands as the plain widget that holds the rest
        takeKind(widget, recipe);
        // Applies to any scroll area, including one reported as Unmatched; buildFromRecipe only
        // uses the policies when the rebuilt widget is itself a scroll area.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&widget)) {
            recipe.verticalScrollBar = area->verticalScrollBarPolicy();
            recipe.horizontalScrollBar = area->horizontalScrollBarPolicy();
        }
    }
    if (holdsChildren(recipe.kind)) {
        for (const QObject* child : widget.children()) {
            const auto* childWidget = qobject_cast<const QWidget*>(child);
            if (childWidget && !childWidget->isWindow() && childWidget->isVisibleTo(&root))
                recipe.children.push_back(recipeOf(*childWidget, root));
        }
    }
    return recipe;
}

// Makes only the widget and its kind-specific state; geometry, font, palette, scroll policies and
// children are applied afterwards by buildFromRecipe. Widget and Unmatched both fall through to a
// plain QWidget.
QWidget* create(const WidgetRecipe& recipe, QWidget* parent)
{
    switch (recipe.kind) {
    case Kind::Label: {
        auto* label = new QLabel(parent);
        label->setFrameStyle(recipe.frameStyle);
        label->setAlignment(Qt::Alignment(recipe.alignment));
        label->setWordWrap(recipe.wordWrap);
        // A picture takes precedence over text, so a panel with both shows only its picture.
        if (!recipe.picture.isNull())
            label->setPixmap(recipe.picture);
        else
            label->setText(recipe.text);
        return label;
    }
    case Kind::LineEdit: {
        auto* edit = new QLineEdit(recipe.text, parent);
        edit->setAlignment(Qt::Alignment(recipe.alignment));
        edit->setReadOnly(recipe.readOnly);
        return edit;
    }
    case Kind::PlainTextEdit: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setFrameStyle(recipe.frameStyle);
        edit->setReadOnly(recipe.readOnly);
        edit->setPlainText(recipe.text);
        return edit;
    }
    case Kind::TextBrowser: {
        auto* browser = new QTextBrowser(parent);
        browser->setFrameStyle(recipe.frameStyle);
        browser->setHtml(recipe.text);
        return browser;
    }
    case Kind::PushButton: return new QPushButton(recipe.text, parent);
    case Kind::CheckBox: {
        auto* check = new QCheckBox(recipe.text, parent);
        check->setChecked(recipe.checked);
        return check;
    }
    case Kind::RadioButton: {
        auto* radio = new QRadioButton(recipe.text, parent);
        radio->setChecked(recipe.checked);
        return radio;
    }
    case Kind::GroupBox: return new QGroupBox(recipe.text, parent);
    case Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->addItems(recipe.items);
        // Items are added first because an index outside the item range is not applied; -1 leaves
        // nothing selected.
        combo->setCurrentIndex(recipe.currentItem);
        return combo;
    }
    case Kind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setFrameStyle(recipe.frameStyle);
        list->addItems(recipe.items);
        list->setCurrentRow(recipe.currentItem);
        return list;
    }
    case Kind::ScrollBar: {
        auto* bar = new QScrollBar(recipe.orientation, parent);
        // The range is set before the value because QScrollBar clamps the value into the current
        // range; for example, value 50 set while the range is still 0..0 would become 0.
        bar->setRange(recipe.minimum, recipe.maximum);
        bar->setPageStep(recipe.pageStep);
        bar->setValue(recipe.value);
        return bar;
    }
    case Kind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(recipe.frameStyle);
        return frame;
    }
    case Kind::Widget:
    case Kind::Unmatched: break;
    }
    return new QWidget(parent);
}

// Counts the recipe itself, then each descendant. A page holding two labels gives "plain widgets"
// 1 and "labels" 2. The table has an entry for every Kind, so names.at does not throw for any kind
// the enum defines.
void count(const WidgetRecipe& recipe, std::map<std::string, int>& counts)
{
    static const std::map<Kind, std::string> names = {
        {Kind::Widget, "plain widgets"},
        {Kind::Frame, "frames"},
        {Kind::Label, "labels"},
        {Kind::LineEdit, "line edits"},
        {Kind::PlainTextEdit, "text boxes"},
        {Kind::TextBrowser, "text browsers"},
        {Kind::PushButton, "buttons"},
        {Kind::CheckBox, "check boxes"},
        {Kind::RadioButton, "option buttons"},
        {Kind::GroupBox, "group boxes"},
        {Kind::ComboBox, "combo boxes"},
        {Kind::ListBox, "list boxes"},
        {Kind::ScrollBar, "scroll bars"},
        {Kind::Unmatched, "UNMATCHED widgets"},
    };
    ++counts[names.at(recipe.kind)];
    for (const WidgetRecipe& child : recipe.children)
        count(child, counts);
}

} // namespace

WidgetRecipe recipeOf(const QWidget& widget)
{
    return recipeOf(widget, widget);
}

// Children are built after their parent's geometry, font and palette are set, so they are created
// inside it and inherit from it. Returns the top widget; the rest are owned by it through Qt
// parenting.
QWidget* buildFromRecipe(const WidgetRecipe& recipe, QWidget* parent)
{
    QWidget* widget = create(recipe, parent);
    widget->setGeometry(recipe.geometry);
    if (recipe.font)
        widget->setFont(*recipe.font);
    if (recipe.palette)
        widget->setPalette(*recipe.palette);
    widget->setAutoFillBackground(recipe.autoFillBackground);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->setVerticalScrollBarPolicy(recipe.verticalScrollBar);
        area->setHorizontalScrollBarPolicy(recipe.horizontalScrollBar);
    }
    for (const WidgetRecipe& child : recipe.children)
        buildFromRecipe(child, widget);
    return widget;
}

std::map<std::string, int> kindCounts(const WidgetRecipe& recipe)
{
    std::map<std::string, int> counts;
    count(recipe, counts);
    return counts;
}

namespace {

// A presence flag precedes the value, so the reader knows whether a value follows.
template <typename Value>
void writeOptional(QDataStream& out, const std::optional<Value>& value)
{
    out << bool(value);
    if (value)
        out << *value;
}

// When the flag is false, value is left untouched, so a font already held by the target survives
// the read.
template <typename Value>
void readOptional(QDataStream& in, std::optional<Value>& value)
{
    bool present = false;
    in >> present;
    if (present) {
        Value read;
        in >> read;
        value = read;
    }
}

} // namespace

// Enums are written as plain ints. The child count precedes the children, which follow
// depth-first, so operator>> can rebuild the tree without markers.
QDataStream& operator<<(QDataStream& out, const WidgetRecipe& recipe)
{
    out << int(recipe.kind) << recipe.geometry << recipe.text << recipe.picture;
    writeOptional(out, recipe.font);
    writeOptional(out, recipe.palette);
    out << recipe.alignment << recipe.frameStyle << recipe.wordWrap << recipe.readOnly
        << recipe.autoFillBackground << int(recipe.orientation) << recipe.minimum << recipe.maximum
        << recipe.pageStep << recipe.value << recipe.checked << int(recipe.verticalScrollBar)
        << int(recipe.horizontalScrollBar) << recipe.items << recipe.currentItem
        << quint32(recipe.children.size());
    for (const WidgetRecipe& child : recipe.children)
        out << child;
    return out;
}

// Enum fields are read into ints and checked before use. A kind outside 0..Unmatched becomes
// Unmatched, for example 99. Any orientation other than Horizontal becomes Vertical. Scroll-bar
// policies are clamped to 0..ScrollBarAlwaysOn.
QDataStream& operator>>(QDataStream& in, WidgetRecipe& recipe)
{
    int kind = 0;
    int orientation = 0;
    int verticalScrollBar = 0;
    int horizontalScrollBar = 0;
    quint32 children = 0;
    in >> kind >> recipe.geometry >> recipe.text >> recipe.picture;
    readOptional(in, recipe.font);
    readOptional(in, recipe.palette);
    in >> recipe.alignment >> recipe.frameStyle >> recipe.wordWrap >> recipe.readOnly
        >> recipe.autoFillBackground >> orientation >> recipe.minimum >> recipe.maximum
        >> recipe.pageStep >> recipe.value >> recipe.checked >> verticalScrollBar
        >> horizontalScrollBar >> recipe.items >> recipe.currentItem >> children;
    recipe.kind = kind >= 0 && kind <= int(Kind::Unmatched) ? Kind(kind) : Kind::Unmatched;
    recipe.orientation = orientation == int(Qt::Horizontal) ? Qt::Horizontal : Qt::Vertical;
    recipe.verticalScrollBar =
        Qt::ScrollBarPolicy(std::clamp(verticalScrollBar, 0, int(Qt::ScrollBarAlwaysOn)));
    recipe.horizontalScrollBar =
        Qt::ScrollBarPolicy(std::clamp(horizontalScrollBar, 0, int(Qt::ScrollBarAlwaysOn)));
    // Cleared so that reading into a reused recipe replaces its children rather than appending to
    // them.
    recipe.children.clear();
    // The loop stops as soon as the stream fails, so a truncated or corrupt stream announcing a
    // huge child count ends early instead of adding empty recipes.
    for (quint32 child = 0; child < children && in.status() == QDataStream::Ok; ++child) {
        WidgetRecipe read;
        in >> read;
        recipe.children.push_back(std::move(read));
    }
    return in;
}

} // namespace bench

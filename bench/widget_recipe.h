#pragma once
// A recipe of what a widget shows, taken from a built page, from which bare Qt builds the same
// widgets again: each visible widget becomes the plain Qt class it is built on, with its
// geometry, text, picture, alignment, frame, font and palette. The bare side of a comparison
// then creates, lays out and paints what the product shows, without the product's own work
// (designs, link and answer files, the control layer).
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QDataStream;
class QWidget;

namespace bench {

struct WidgetRecipe {
    // The kinds the pages show. A widget of any other class is built as a plain widget and
    // reported as unmatched, so that a page showing one is seen to be compared unfairly.
    enum class Kind {
        Widget,
        Frame,
        Label,
        LineEdit,
        PlainTextEdit,
        TextBrowser,
        PushButton,
        CheckBox,
        RadioButton,
        GroupBox,
        ComboBox,
        ListBox,
        ScrollBar,
        Unmatched
    };
    Kind kind = Kind::Widget;
    QRect geometry;
    QString text;
    QPixmap picture;
    std::optional<QFont> font;
    std::optional<QPalette> palette;
    int alignment = 0;
    int frameStyle = 0;
    bool wordWrap = false;
    bool readOnly = false;
    bool autoFillBackground = false;
    Qt::Orientation orientation = Qt::Vertical;
    int minimum = 0;
    int maximum = 0;
    int pageStep = 0;
    int value = 0;
    bool checked = false;
    // A text box's, text browser's or list box's scroll bars: one always shown paints with it.
    Qt::ScrollBarPolicy verticalScrollBar = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy horizontalScrollBar = Qt::ScrollBarAsNeeded;
    QStringList items; // a combo box's or a list box's items
    int currentItem = -1;
    std::vector<WidgetRecipe> children;
};

// The recipe of `widget` and of its visible descendants.
WidgetRecipe recipeOf(const QWidget& widget);

// Builds the widgets of `recipe` as a child of `parent`, not yet shown on their own.
QWidget* buildFromRecipe(const WidgetRecipe& recipe, QWidget* parent);

// A recipe written to and read from a stream, for a bare side running in another process.
QDataStream& operator<<(QDataStream& out, const WidgetRecipe& recipe);
QDataStream& operator>>(QDataStream& in, WidgetRecipe& recipe);

// How many widgets of each kind the recipe holds ("line edits" -> 50), for the report.
std::map<std::string, int> kindCounts(const WidgetRecipe& recipe);

} // namespace bench

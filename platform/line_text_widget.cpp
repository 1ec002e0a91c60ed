/*
 * Gives a QLineEdit subclass its own accessibility interface. The constructor registers a factory
 * once, and the factory builds a LineTextAccessible for any LineTextWidget. That interface answers
 * text, caret, selection and editing queries directly from the line edit, and it reports the box
 * as invisible and offscreen when clippedAway() finds that its container chain hides it entirely.
 */
#include "platform/line_text_widget.h"

#include "platform/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

namespace platform {

namespace {

// What a screen reader learns of a one-line text box: its name, its text as the value, its
// caret and selection, the editing a reader may do; not showing while clipped away.
class LineTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineTextAccessible(LineTextWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        // The editing interface is offered only while the box is writable, so a reader cannot edit
        // a read-only box through it.
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        // A Value write is ignored for a read-only box and passed to the base class.
        if (kind == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        // Only a box Qt already counts as visible is checked, so a hidden box keeps Qt's own
        // state.
        if (box()->isVisible() && box()->clippedAway()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    // Selection: a line edit has one at most.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Any selection index other than 0, or no selection at all, yields the empty range 0..0.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // Qt takes a start and a length, so the end offset is turned into a length. For example,
        // offsets 2..5 become setSelection(2, 3).
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        // For example, offsets 1..4 of "abcdef" give "bcd".
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }

    // The caret's rectangle moved by the advance of the text between the caret and `offset`.
    QRect characterRect(int offset) const override
    {
        const QString shown = box()->text();
        // The end of the text has no character of its own and gets an empty rectangle.
        if (offset < 0 || offset >= shown.size())
            return QRect();
        const QFontMetrics metrics(box()->font());
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // This works without knowing the scroll offset. With the caret at position 5 and an offset
        // of 2, x is the caret's x minus the advance of characters 2 to 4.
        const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset))
            - metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
        // The rectangle is computed in the box's coordinates and returned in screen coordinates,
        // as the interface expects.
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Moving the caret to the end of the substring makes the line edit scroll that end into view.
    // The start index is not used.
    void scrollToSubstring(int, int endIndex) override { box()->setCursorPosition(endIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // Every edit rebuilds the whole text and sets it through setText, so it behaves like a
        // programmatic change rather than typing.
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    LineTextWidget* box() const { return static_cast<LineTextWidget*>(widget()); }
};

QAccessibleInterface* lineTextAccessible(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<LineTextWidget*>(object))
        return new LineTextAccessible(box);
    // Returning nullptr for any other object leaves it to the other factories or to Qt's default.
    return nullptr;
}

} // namespace

LineTextWidget::LineTextWidget(QWidget* parent) : QLineEdit(parent)
{
    installAccessibleFactoryOnce(lineTextAccessible);
}

bool LineTextWidget::clippedAway() const
{
    QRect shown = rect();
    // The walk goes up to the window. At each step the rectangle is moved into the parent's
    // coordinates and cut to the parent's area. For example, a cell at y 300 in a 200-high
    // viewport comes out empty.
    for (const QWidget* inner = this; !inner->isWindow(); inner = inner->parentWidget()) {
        shown.translate(inner->pos());
        shown &= inner->parentWidget()->rect();
        if (shown.isEmpty())
            return true;
    }
    return false;
}

} // namespace platform

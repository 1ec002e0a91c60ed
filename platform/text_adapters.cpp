#include "platform/text_adapters.h"

#include "platform/control.h"
#include "platform/control_site.h"
#include "platform/text_laid_out_once.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

namespace platform {

namespace {

// Text boxes take at most this many characters typed or pasted; text the program sets is kept
// whole (a validated amount may be longer than what may be typed).
class TypedLengthValidator : public QValidator {
public:
    TypedLengthValidator(int maximum, QObject* parent) : QValidator(parent), maximum_(maximum) {}
    State validate(QString& input, int&) const override
    {
        return input.size() > maximum_ ? Invalid : Acceptable;
    }

private:
    int maximum_;
};

QString toCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString fromCrLf(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// A blank line of a plain text only parts two paragraphs: half a line of space shows that as
// well, and leaves room for the text's last lines in the box.
void halveBlankLines(QTextDocument& document)
{
    QTextBlockFormat half;
    half.setLineHeight(50, QTextBlockFormat::ProportionalHeight);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.length() == 1)   // nothing but the paragraph's end
            QTextCursor(block).mergeBlockFormat(half);
}

} // namespace

LineTextAdapter::LineTextAdapter(QLineEdit* line) : WidgetAdapter(line, Surface::TextBase), line_(line)
{
}

void LineTextAdapter::attach(Control& control, ControlSite* site)
{
    WidgetAdapter::attach(control, site);
    QObject::connect(line_, &QLineEdit::textChanged, &control, &Control::changed);
}

void LineTextAdapter::setCaption(const QString& caption)
{
    line_->setText(caption);
    // A text longer than the box shows its beginning, not its last characters, until the user
    // moves in it (the box selects its whole text when it takes the focus).
    line_->setCursorPosition(0);
}

void LineTextAdapter::setMaxLength(int length)
{
    WidgetAdapter::setMaxLength(length);
    delete line_->validator();
    line_->setValidator(length > 0 ? new TypedLengthValidator(length, line_) : nullptr);
}

void LineTextAdapter::copyLookFrom(const ControlAdapter& original)
{
    WidgetAdapter::copyLookFrom(original);
    line_->setAlignment(static_cast<const LineTextAdapter&>(original).line_->alignment());
}

PlainTextAdapter::PlainTextAdapter(QPlainTextEdit* edit) : WidgetAdapter(edit, Surface::TextBase), edit_(edit)
{
}

void PlainTextAdapter::attach(Control& control, ControlSite* site)
{
    WidgetAdapter::attach(control, site);
    edit_->viewport()->installEventFilter(&control);
    QObject::connect(edit_, &QPlainTextEdit::textChanged, &control, &Control::changed);
    QObject::connect(edit_->document(), &QTextDocument::contentsChange, &control,
                     [this](int position, int, int added) { limitTypedText(position, added); });
}

QString PlainTextAdapter::caption() const
{
    return toCrLf(edit_->toPlainText());
}

void PlainTextAdapter::setCaption(const QString& caption)
{
    setTextLaidOutOnce(*edit_, [this, &caption] {
        settingText_ = true;
        edit_->setPlainText(fromCrLf(caption));
        settingText_ = false;
    });
    // The lines the first paint shows laid out now: the scroll bar's range then counts them
    // from the start. Left to the paint, they would outnumber the lines counted so far, change
    // the range and paint the box a second time.
    QAbstractTextDocumentLayout* layout = edit_->document()->documentLayout();
    const qreal shown = edit_->viewport()->height();
    qreal height = 0;
    for (QTextBlock block = edit_->document()->begin(); block.isValid() && height < shown; block = block.next())
        height += layout->blockBoundingRect(block).height();
}

void PlainTextAdapter::setLocked(bool locked)
{
    edit_->setReadOnly(locked);
    // A locked box still scrolls and selects from the keyboard, as it does with the mouse.
    if (locked)
        edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void PlainTextAdapter::limitTypedText(int position, int added)
{
    const int maximum = maxLength();
    if (settingText_ || maximum <= 0 || added <= 0)
        return;
    const int excess = edit_->document()->characterCount() - 1 - maximum;
    if (excess <= 0)
        return;
    // Drop the end of what was just typed or pasted.
    QTextCursor cursor(edit_->document());
    const int end = position + added;
    cursor.setPosition(end - qMin(excess, added));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

RichTextAdapter::RichTextAdapter(QTextBrowser* browser) : WidgetAdapter(browser, Surface::TextBase), browser_(browser)
{
}

void RichTextAdapter::attach(Control& control, ControlSite* site)
{
    WidgetAdapter::attach(control, site);
    browser_->viewport()->installEventFilter(&control);
    // The box holds the page's own text (its welcome or closing words), so a screen reader
    // names it by the page's caption, now and after retitling.
    if (QWidget* page = site ? site->page() : nullptr) {
        browser_->setAccessibleName(page->windowTitle());
        QObject::connect(page, &QWidget::windowTitleChanged, browser_, &QWidget::setAccessibleName);
    }
}

QString RichTextAdapter::caption() const
{
    return toCrLf(browser_->toPlainText());
}

void RichTextAdapter::setCaption(const QString& caption)
{
    setTextLaidOutOnce(*browser_, [this, &caption] {
        if (Qt::mightBeRichText(caption))
            browser_->setHtml(caption);
        else {
            browser_->setPlainText(fromCrLf(caption));
            halveBlankLines(*browser_->document());
        }
    });
}

} // namespace platform

// A scrolling text box filled before its page is shown, laid out beside its scroll bar first:
// a long text keeps the bar, a short one ends across the whole width with no bar. Either way
// the box shows what it would show had it been given the text on screen.
#include "platform/text_laid_out_once.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

const QString kParagraph = QStringLiteral("A paragraph long enough to wrap over several lines of the box, so that "
                                          "the number of lines depends on the width the text is laid out at.");

struct TextCase {
    const char* name;
    int paragraphs;
    bool needsBar;
};

class TextLaidOutOnce : public testing::TestWithParam<TextCase> {};

TEST_P(TextLaidOutOnce, BoxShowsTheTextAsIfGivenItOnScreen)
{
    const TextCase& c = GetParam();
    QStringList paragraphs;
    for (int n = 0; n < c.paragraphs; ++n)
        paragraphs << kParagraph;
    const QString text = paragraphs.join(QLatin1Char('\n'));

    // As a page builds it: a box placed in a hidden window, its size not yet delivered.
    QWidget page;
    page.resize(400, 300);
    auto* box = new QTextBrowser(&page);
    box->setGeometry(10, 10, 300, 200);
    platform::setTextLaidOutOnce(*box, [box, &text] { box->setPlainText(text); });
    page.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded) << "the box keeps its policy";
    EXPECT_EQ(box->verticalScrollBar()->isVisible(), c.needsBar);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0) << "the text at its top";
    const QTextLine firstLine = box->document()->firstBlock().layout()->lineAt(0);
    ASSERT_TRUE(firstLine.isValid());
    EXPECT_EQ(firstLine.width(), box->viewport()->width() - 2 * box->document()->documentMargin())
        << "lines as wide as the box shows them";
}

INSTANTIATE_TEST_SUITE_P(Texts, TextLaidOutOnce,
                         testing::Values(TextCase{"LongerThanTheBox", 12, true},
                                         TextCase{"ShorterThanTheBox", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

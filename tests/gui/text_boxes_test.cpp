// What text boxes show. A text the program puts in a box shows its beginning, however long,
// until the user moves in it. The Introduction's and Conclusion's texts stand whole in their
// boxes at the designed size and font; a scroll bar comes only for text that is really hidden,
// and then its thumb stands out from its track.
#include "shell/application_font.h"
#include "question_pages_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextBrowser>

using core::PageId;

namespace {

// The pages at the font they are laid out for, as the wizard sets it when it starts.
class TextBoxes : public QuestionPagesTest {
protected:
    // The font is set after the base setup and before any page opens, so every page is laid out
    // with it.
    void SetUp() override
    {
        QuestionPagesTest::SetUp();
        shell::useDialogFont();
    }

    void TearDown() override
    {
        // testFont_ is captured when the fixture is constructed, before useDialogFont changes the
        // application font, so later tests get the font they started with.
        QApplication::setFont(testFont_);
        QuestionPagesTest::TearDown();
    }

    // Opens `id` as the user does: Next on the page before it.
    void openWithNext(PageId id)
    {
        // Which page comes before id depends on core::state().gintNbProduct, so the page is looked
        // up instead of fixed.
        openPage(core::previousPage(id, core::state().gintNbProduct));
        press("cmdNext");
        ASSERT_EQ(pageOnScreen(), id);
        settle();
    }

    // Null if the control's widget is not a QLineEdit.
    QLineEdit* line(const char* name, int index) const { return qobject_cast<QLineEdit*>(control(name, index)->widget()); }
    QTextBrowser* browser(const char* name) const { return qobject_cast<QTextBrowser*>(control(name)->widget()); }

private:
    const QFont testFont_ = QApplication::font();
};

bool longerThanItsBox(const QLineEdit& box)
{
    // Compares the text's pixel advance with the box's inner width. The test asserts this for each
    // case, so a cursor at 0 proves the start is shown rather than the text merely fitting.
    return box.fontMetrics().horizontalAdvance(box.text()) > box.contentsRect().width();
}

TEST_F(TextBoxes, ALongTextThatTheProgramPutsInABoxShowsItsBeginning)
{
    struct Case {
        const char* name;
        PageId page;
        bool example;   // the text comes with View > Example
        const char* box;
        int index;
        const char* text;
    };
    const Case cases[] = {
        {"designed row name", PageId::Question12, false, "txtProduct", 0, "Certificate of Deposit/Other Investment Accts"},
        {"designed row name", PageId::Question12a, false, "txtProduct", 1, "LESS: Depreciation - Leasehold Improvement"},
        {"example answer", PageId::Question8, true, "Text1", 0, "Homeowners doing their own repairs"},
    };
    // Each case then opens its own page through Next, in the order listed.
    setPlan({.newBusiness = false});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.text);
        openWithNext(c.page);
        if (c.example)
            menu("mnuViewExample");
        const QLineEdit* box = line(c.box, c.index);
        ASSERT_EQ(box->text(), QString::fromLatin1(c.text));
        ASSERT_TRUE(longerThanItsBox(*box));
        // A QLineEdit scrolls to keep its cursor visible, so position 0 means the view starts at
        // the first character.
        EXPECT_EQ(box->cursorPosition(), 0) << "the view starts where the cursor is";
    }
}

TEST_F(TextBoxes, TheUserMovesInAFilledBoxAsBefore)
{
    setPlan({.newBusiness = false});
    openWithNext(PageId::Question12a);
    // Tab goes from row 0 to row 1, and focusing by Tab selects the whole text; Home and End then
    // move as usual.
    ASSERT_EQ(focused(), control("txtProduct", 0));
    key(Qt::Key_Tab);
    QLineEdit* box = line("txtProduct", 1);
    ASSERT_EQ(focused(), control("txtProduct", 1));
    EXPECT_EQ(box->selectedText(), box->text()) << "the whole text selected as the box takes the focus";
    key(Qt::Key_Home);
    EXPECT_EQ(box->cursorPosition(), 0);
    key(Qt::Key_End);
    EXPECT_EQ(box->cursorPosition(), box->text().size());
    // With the cursor at the end after End, the typed "s" is appended, which turns "Improvement"
    // into "Improvements".
    QTest::keyClicks(box, QStringLiteral("s"));
    EXPECT_EQ(box->text(), QStringLiteral("LESS: Depreciation - Leasehold Improvements"));
}

struct WholeTextCase {
    const char* name;
    PageId page;
    const char* box;
    PageId before;   // the page whose Next opens it; None: the wizard opens it at start
};

class WholeText : public TextBoxes, public ::testing::WithParamInterface<WholeTextCase> {
protected:
    void openCase()
    {
        const WholeTextCase& c = GetParam();
        // The Introduction is the page the wizard opens at start, so it is opened directly; any
        // other page is reached by Next so it is laid out as the user sees it.
        if (c.before == PageId::None) {
            openPage(c.page);
        } else {
            openPage(c.before);
            press("cmdNext");
            ASSERT_EQ(pageOnScreen(), c.page);
            settle();
        }
    }
};

TEST_P(WholeText, StandsInItsBoxAtTheDesignedSizeWithoutAScrollBar)
{
    openCase();
    QTextBrowser* box = browser(GetParam().box);
    // 8.25 is the designed point size; a smaller value would mean the text was shrunk to fit.
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8.25) << "no smaller text";
    EXPECT_LE(box->document()->size().height(), box->viewport()->height());
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    // The last line is on screen.
    const QTextBlock last = box->document()->lastBlock().text().isEmpty() ? box->document()->lastBlock().previous()
                                                                          : box->document()->lastBlock();
    const QRectF lastLine = box->document()->documentLayout()->blockBoundingRect(last);
    // Block rectangles are in document coordinates; with the scroll bar at 0 these match viewport
    // coordinates, so the bottom must not pass the viewport height.
    EXPECT_LE(lastLine.bottom(), box->viewport()->height()) << last.text().toStdString();
}

TEST_P(WholeText, ALongerTextScrollsWithAThumbThatStandsOutFromItsTrack)
{
    // folder.file points into the test's own copy of Template, so enlarging the text leaves the
    // built data untouched.
    const std::filesystem::path file = folder.file(std::string("Template/Instructions/")
                                                   + (GetParam().page == PageId::Introduction ? "Welcome.txt" : "Finish.txt"));
    std::string longer = readBytes(file);
    for (int i = 0; i < 3; ++i)
        longer += "\r\nOne more paragraph, long enough to take two lines of the box on its own at the designed size.\r\n";
    writeBytes(file, longer);
    openCase();
    QTextBrowser* box = browser(GetParam().box);
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 0);

    // The style computes sub-control rectangles from this option, so it is filled from the bar's
    // current range, position and steps.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect track = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    ASSERT_TRUE(track.contains(thumb));
    // More than 4 pixels of track below the thumb leaves room to sample a track pixel that is
    // clearly outside the thumb.
    ASSERT_GT(track.bottom() - thumb.bottom(), 4) << "some track shows below the thumb";
    const QImage shown = bar->grab().toImage();
    const QColor thumbColour = shown.pixelColor(thumb.center());
    // Sampled halfway between the thumb's bottom and the track's bottom, from the rendered bar.
    const QColor trackColour = shown.pixelColor(QPoint(track.center().x(), (thumb.bottom() + track.bottom()) / 2));
    // QColor lightness runs from 0 to 255, so the two colours must differ by at least 48 of those
    // steps.
    EXPECT_GE(std::abs(thumbColour.lightness() - trackColour.lightness()), 48)
        << "thumb " << thumbColour.name().toStdString() << ", track " << trackColour.name().toStdString();
}

// The name field becomes each test's suffix; the Conclusion is reached with Next from Question16.
INSTANTIATE_TEST_SUITE_P(Pages, WholeText,
                         ::testing::Values(WholeTextCase{"Introduction", PageId::Introduction, "rhtWelcome", PageId::None},
                                           WholeTextCase{"Conclusion", PageId::Conclusion, "rhtFinish", PageId::Question16}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

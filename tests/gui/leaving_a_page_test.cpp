// Every way of leaving a question page checks the box being left first, exactly as Tab does:
// an accepted value is formatted, counted and saved; a rejected one gets its message once,
// takes its safe value, keeps the focus, and the page stays open.
#include "question_pages_fixture.h"
#include "user_message_texts.h"

#include <QMenu>

using core::PageId;

namespace {


// How the user leaves the page.
enum class Way { AltN, AltB, AltL, ViewNext, ViewBack, ViewList, MainMenu, CloseBox, ClickNext };

const char* nameOf(Way way)
{
    switch (way) {
    case Way::AltN: return "AltN";
    case Way::AltB: return "AltB";
    case Way::AltL: return "AltL";
    case Way::ViewNext: return "ViewNext";
    case Way::ViewBack: return "ViewBack";
    case Way::ViewList: return "ViewList";
    case Way::MainMenu: return "MainMenu";
    case Way::CloseBox: return "CloseBox";
    case Way::ClickNext: return "ClickNext";
    }
    return "";
}

struct LeavingCase {
    PageId page;
    const char* box;            // the typed box: a name and an index
    int index;
    Way way;
    QString typed;
    std::string fileLine;       // the box's line in the page answer file once the page has closed
    PageId after;               // the page on screen after the attempt; None: the wizard ended
};

void PrintTo(const LeavingCase& c, std::ostream* out)
{
    *out << nameOf(c.way) << " with \"" << c.typed.toStdString() << "\" in " << c.box << "(" << c.index << ")";
}

class LeavingAPage : public QuestionPagesTest, public ::testing::WithParamInterface<LeavingCase> {
protected:
    void SetUp() override
    {
        QuestionPagesTest::SetUp();
        core::SessionState& s = core::state();
        s.gbNewBusiness = core::kTrue;
        s.gintNbProduct = 2;
        s.gintYearProjection = 3;
        s.gintStartMonth = 1;
    }

    // Leaves the page the way the user chose; access keys go to the focused box as typed keys.
    void leave(Way way)
    {
        switch (way) {
        case Way::AltN: altKey(Qt::Key_N); break;
        case Way::AltB: altKey(Qt::Key_B); break;
        case Way::AltL: altKey(Qt::Key_L); break;
        case Way::ViewNext: menu("mnuViewNext"); break;
        case Way::ViewBack: menu("mnuViewBack"); break;
        case Way::ViewList: menu("mnuViewList"); break;
        case Way::MainMenu: menu("mnuFileMainMenu"); break;
        case Way::CloseBox: wizard().close(); break;
        case Way::ClickNext: QTest::mouseClick(control("cmdNext")->widget(), Qt::LeftButton); break;
        }
        // A button pressed by its access key answers after its short pressed look.
        QTest::qWait(250);
        settle();
    }

    void altKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }
};

TEST_P(LeavingAPage, ChecksTheBoxBeingLeftFirst)
{
    const LeavingCase& c = GetParam();
    open(c.page);
    ASSERT_EQ(pageOnScreen(), c.page);
    settle();
    platform::Control* box = control(c.box, c.index);
    box->setFocus();
    settle();
    QTest::keyClicks(box->widget(), c.typed);

    const bool rejected = c.after == c.page;
    {
        ScriptedDialogs dialogs;
        if (rejected)
            dialogs.expectMessage(message_text::kEnterCorrectValue);
        leave(c.way);
        EXPECT_EQ(dialogs.messages().size(), rejected ? 1u : 0u) << "the message comes once";
    }
    ASSERT_EQ(pageOnScreen(), c.after);
    if (rejected) {
        EXPECT_EQ(control(c.box, c.index)->text(), QStringLiteral("$0")) << "the safe value";
        EXPECT_EQ(focused(), control(c.box, c.index)) << "the box keeps the focus";
        EXPECT_FALSE(answerFileExists(c.page)) << "nothing was saved";
        // Leaving again with the safe value in the box goes through.
        QTest::mouseClick(control("cmdNext")->widget(), Qt::LeftButton);
        settle();
        EXPECT_NE(pageOnScreen(), c.page);
    }
    EXPECT_NE(fileOf(c.page).find(c.fileLine + "\r\n"), std::string::npos) << fileOf(c.page);
}

std::vector<LeavingCase> leavingCases()
{
    const QString bad = QStringLiteral("abc");
    const QString good = QStringLiteral("1200");
    std::vector<LeavingCase> cases;
    // Question 10's second amount, and a cash sales cell of the first month on Question 4.
    const struct {
        PageId page;
        const char* box;
        int index;
        std::string line;
        PageId back;
        PageId next;
    } boxes[] = {{PageId::Question10, "Text1", 4, "[FIELD10.5]\t=", PageId::Question9, PageId::Question11},
                 {PageId::Question4, "txtYear1", 0, "[FIELD4.3]\t=", PageId::Question3a, PageId::Question5}};
    for (const auto& b : boxes) {
        const std::pair<Way, PageId> ways[] = {
            {Way::AltN, b.next},           {Way::AltB, b.back},           {Way::AltL, PageId::ListOfQuestions},
            {Way::ViewNext, b.next},       {Way::ViewBack, b.back},       {Way::ViewList, PageId::ListOfQuestions},
            {Way::MainMenu, PageId::None}, {Way::CloseBox, PageId::None}, {Way::ClickNext, b.next}};
        for (const auto& [way, target] : ways) {
            cases.push_back({b.page, b.box, b.index, way, good, b.line + "$1,200", target});
            cases.push_back({b.page, b.box, b.index, way, bad, b.line + "$0", b.page});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingAPage, ::testing::ValuesIn(leavingCases()), [](const auto& info) {
    const LeavingCase& c = info.param;
    return std::string(c.page == PageId::Question10 ? "Question10" : "Question4Cell") + "_" + nameOf(c.way) + "_"
        + (c.typed == QStringLiteral("abc") ? "Rejected" : "Accepted");
});

// The kept total follows an amount accepted on the way out, as it follows one left with Tab.
TEST_F(QuestionPagesTest, AmountAcceptedByAltNCountsInTheKeptTotal)
{
    open(PageId::Question10);
    settle();
    control("Text1", 3)->setFocus();
    settle();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1200"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTest::qWait(250);
    settle();
    ASSERT_EQ(pageOnScreen(), PageId::Question11);
    EXPECT_EQ(core::state().gsTotalAmount, "$1,200");
}

} // namespace

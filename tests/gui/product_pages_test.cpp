// Questions 4 to 4d: the product rows on the period grid, the second product hidden, the column
// sums handed to the session on every save, the example view, cells that reject their value,
// and answer and link files that do not match the page.
#include "core/link_file.h"
#include "core/numbers.h"
#include "pages/field_colours.h"
#include "question_pages_fixture.h"
#include "user_message_texts.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>

using core::PageId;
namespace fs = std::filesystem;

namespace {

// Fixture for the product pages. The grid array txtYear1 has four cells per column: the first
// product's cash sales, then its sales on account, then the second product's cash sales, then its
// sales on account. Cell n therefore lies in column n / 4.
class ProductPages : public QuestionPagesTest {
protected:
    void typeInto(int n, const QString& text) { typeAndLeave("txtYear1", n, text); }

    // Product page p's column sums: cash sales, then sales on account, months 0..11.
    static std::array<core::Long, 12> cashSales(int p)
    {
        // The state arrays are indexed by column first and page second; each column sum adds both
        // products on the page.
        std::array<core::Long, 12> sums{};
        for (int c = 0; c < 12; ++c)
            sums[c] = core::state().galngCashSales[c][p];
        return sums;
    }
    static std::array<core::Long, 12> salesOnAccount(int p)
    {
        std::array<core::Long, 12> sums{};
        for (int c = 0; c < 12; ++c)
            sums[c] = core::state().galngSalesOnAccount[c][p];
        return sums;
    }
    // Fills both arrays for page p, so that a test can see whether loading the page clears them.
    static void fillSums(int p, core::Long value)
    {
        for (int c = 0; c < 12; ++c)
            core::state().galngCashSales[c][p] = core::state().galngSalesOnAccount[c][p] = value;
    }
};

// ---- Layout of the page.

TEST_F(ProductPages, NewBusinessShowsTwelveMonthsFromTheStartMonthWithTheFirstNameFocused)
{
    setPlan({.newBusiness = true});
    openPage(PageId::Question4);
    EXPECT_EQ(page().form().caption(), QStringLiteral("Question 4 of 16"));
    EXPECT_EQ(text("Label2"), QStringLiteral("What will be the sales figures for each Product or Service during Year 1?"));
    EXPECT_EQ(text("txtProduct", 0), QStringLiteral("Product or Service #1"));
    EXPECT_EQ(text("txtProduct", 1), QStringLiteral("Product or Service #2"));
    // 48 cells: twelve monthly columns of four cells each.
    EXPECT_EQ(cellCount(), 48);
    // The first title is the start month and the twelfth comes eleven months later, each as month,
    // CR LF, year.
    EXPECT_EQ(text("lblTitle", 0), QStringLiteral("March\r\n2025"));
    EXPECT_EQ(text("lblTitle", 11), QStringLiteral("February\r\n2026"));
    EXPECT_EQ(focused(), control("txtProduct", 0));
    EXPECT_TRUE(control("HScroll1")->visible());
    // With all twelve columns present the scroll bar reaches 90.
    EXPECT_EQ(control("HScroll1")->scrollMaximum(), 90);
}

TEST_F(ProductPages, EnterMovesOnAsTabAndTheLeftCellIsFormatted)
{
    setPlan({.newBusiness = true});
    openPage(PageId::Question4);
    // Enter acts as Tab, moving from the first product name to the second.
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), control("txtProduct", 1));
    cell(0)->setFocus();
    settle();
    // Types into whichever widget holds the focus, which is the first cell once settle has run.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1200"));
    key(Qt::Key_Enter);
    EXPECT_EQ(focused(), cell(1));
    // Leaving the cell formats 1200 as the amount $1,200.
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("$1,200"));
}

TEST_F(ProductPages, OneProductHidesTheSecondNameItsRowsAndClipsThem)
{
    setPlan({.newBusiness = true, .products = 1});
    openPage(PageId::Question4);
    // The designed size of the visible grid area, in pixels.
    const QRect designedView(0, 0, 291, 183);
    EXPECT_FALSE(control("txtProduct", 1)->enabled());
    // With one product the frame is 1695 twips shorter, and Picture1's height and the scroll bar's
    // top both sit 75 pixels above the designed view's bottom.
    EXPECT_EQ(control("fraProduct")->twips().height(), 3240 - 1695);
    EXPECT_EQ(control("Picture1")->pixels().height(), designedView.height() - 75);
    EXPECT_EQ(control("HScroll1")->pixels().top(), designedView.height() - 75);
    // Only the first product's two cells in each column (n % 4 of 0 or 1) stay enabled.
    for (int n = 0; n < 48; ++n)
        EXPECT_EQ(cell(n)->enabled(), n % 4 < 2) << "cell " << n;
    // Tab runs through the first product's rows only, column after column.
    cell(1)->setFocus();
    settle();
    // From cell 1, Tab skips the disabled cells 2 and 3 and lands on cell 4, the first cell of the
    // next column.
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), cell(4));
    press("cmdNext");
    EXPECT_EQ(pageOnScreen(), PageId::Question5);
}

TEST_F(ProductPages, ProductCountChainsThePagesAndHidesTheLastPagesSecondProduct)
{
    struct Case {
        int products;
        std::vector<PageId> pages;
        bool lastShowsSecond;
    };
    // Each page carries two products: two products fit on Question 4 alone, three need Question 4a
    // with its second product hidden, and ten fill Question 4 to 4d.
    const Case cases[] = {
        {2, {PageId::Question4}, true},
        {3, {PageId::Question4, PageId::Question4a}, false},
        {10, {PageId::Question4, PageId::Question4a, PageId::Question4b, PageId::Question4c, PageId::Question4d}, true},
    };
    for (const Case& c : cases) {
        setPlan({.newBusiness = true, .products = c.products, .startMonth = 1});
        openPage(PageId::Question4);
        for (std::size_t k = 0; k < c.pages.size(); ++k) {
            ASSERT_EQ(pageOnScreen(), c.pages[k]) << c.products << " products";
            const bool last = k + 1 == c.pages.size();
            // Every page but the last shows its second product; the last one shows it only when
            // the case says so.
            EXPECT_EQ(control("txtProduct", 1)->enabled(), !last || c.lastShowsSecond) << c.products << " products";
            press("cmdNext");
            settle();
        }
        EXPECT_EQ(pageOnScreen(), PageId::Question5) << c.products << " products";
    }
    // Question 4d holds products 9 and 10.
    openPage(PageId::Question4d);
    EXPECT_EQ(text("txtProduct", 0), QStringLiteral("Product or Service #9"));
    EXPECT_EQ(text("txtProduct", 1), QStringLiteral("Product or Service #10"));
}

// ---- Sums handed to the session.

TEST_F(ProductPages, ColumnSumsAddBothProductsWithTheirSigns)
{
    setPlan({.newBusiness = true});
    // Stale sums of 777 must be cleared when the page loads.
    fillSums(0, 777);
    openPage(PageId::Question4);
    EXPECT_EQ(cashSales(0), (std::array<core::Long, 12>{})) << "the page's sums are cleared at load";
    // In column 0, cells 0 and 2 are cash sales and cells 1 and 3 sales on account. Cash is -500 +
    // 1500 = 1000 and sales on account 250 - 1000 = -750.
    typeInto(0, QStringLiteral("-500"));     // column 0: first product's cash sales
    typeInto(2, QStringLiteral("1500"));     // second product's cash sales
    typeInto(1, QStringLiteral("250"));
    typeInto(3, QStringLiteral("-$1,000"));
    // In column 11, cell 44 adds 2,000 of cash sales and cell 47's 75.5 is rounded to 76 of sales
    // on account.
    typeInto(44, QStringLiteral("2,000"));   // column 11
    typeInto(47, QStringLiteral("75.5"));
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("-$500"));
    // A negative amount takes the negative text colour; any other amount takes the answer colour.
    EXPECT_EQ(cell(0)->foreColor(), pages::negativeTextColour());
    EXPECT_EQ(cell(2)->foreColor(), pages::answerTextColour());
    press("cmdNext");
    EXPECT_EQ(cashSales(0), (std::array<core::Long, 12>{1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2000}));
    EXPECT_EQ(salesOnAccount(0), (std::array<core::Long, 12>{-750, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 76}));
}

TEST_F(ProductPages, HiddenSecondProductStillAddsWhatAnEarlierAnswerFileGaveIt)
{
    // With four products, Question 4a shows products 3 and 4, and its sums go to page index 1.
    setPlan({.newBusiness = true, .products = 4, .startMonth = 1});
    openPage(PageId::Question4a);
    typeInto(0, QStringLiteral("400"));
    typeInto(2, QStringLiteral("100"));
    press("cmdNext");
    // 400 + 100 from the two cash cells of column 0.
    ASSERT_EQ(cashSales(1)[0], 500);

    core::state().gintNbProduct = 3;   // Question 4a now shows product 3 only
    openPage(PageId::Question4a);
    ASSERT_FALSE(cell(2)->enabled());
    // The disabled cell still shows what was saved for product 4.
    EXPECT_EQ(text("txtYear1", 2), QStringLiteral("$100"));
    typeInto(0, QStringLiteral("900"));
    press("cmdNext");
    // The hidden cell's 100 still counts: 900 + 100 = 1000.
    EXPECT_EQ(cashSales(1)[0], 1000);
}

TEST_F(ProductPages, ExistingBusinessWithThreeProjectionsFillsFiveColumnsAndZeroesTheRest)
{
    // An existing business whose grid shows 20 cells, that is five columns.
    setPlan({.newBusiness = false, .products = 4, .startMonth = 12});
    // Stale 99s fill every month; the months past the page's five columns must be reset to zero.
    fillSums(1, 99);
    openPage(PageId::Question4a);
    ASSERT_EQ(cellCount(), 20);
    // The fifth column is a projection, titled with its month and year.
    EXPECT_EQ(text("lblTitle", 4), QStringLiteral("Projection\r\nDec - 2028"));
    for (int c = 0; c < 5; ++c) {
        // Column c gets 1000·(c+1) in its first cell and 10·(c+1) in its last, so cash runs from
        // 1000 to 5000 and sales on account from 10 to 50.
        typeInto(4 * c, QString::number(1000 * (c + 1)));
        typeInto(4 * c + 3, QString::number(10 * (c + 1)));
    }
    press("cmdNext");
    EXPECT_EQ(cashSales(1), (std::array<core::Long, 12>{1000, 2000, 3000, 4000, 5000, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(salesOnAccount(1), (std::array<core::Long, 12>{10, 20, 30, 40, 50, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ProductPages, ExampleViewOnAndOffLeavesTheSameSumsAsLeavingDirectly)
{
    setPlan({.newBusiness = true});
    // Opens the page and types the same three values, so the two runs start alike.
    const auto enter = [this] {
        openPage(PageId::Question4);
        typeInto(0, QStringLiteral("1200"));
        typeInto(5, QStringLiteral("-300"));
        typeInto(46, QStringLiteral("4500"));
    };
    enter();
    press("cmdNext");
    const auto directCash = cashSales(0);
    const auto directAccount = salesOnAccount(0);
    // The file and sums from leaving the page directly are the reference for the round trip
    // through the example.
    const std::string directFile = fileOf(PageId::Question4);

    enter();
    // Turns the example view on and back off. The typed answers must come back with their colours,
    // lock state and background.
    clickExample();
    ASSERT_TRUE(page().mbExample());
    clickExample();
    ASSERT_FALSE(page().mbExample());
    EXPECT_EQ(text("txtYear1", 5), QStringLiteral("-$300"));
    EXPECT_EQ(cell(5)->foreColor(), pages::negativeTextColour());
    EXPECT_EQ(cell(0)->foreColor(), pages::answerTextColour());
    EXPECT_EQ(control("txtProduct", 0)->foreColor(), pages::answerTextColour()) << "dark blue, not the designed blue";
    EXPECT_FALSE(cell(5)->locked());
    EXPECT_EQ(cell(5)->backColor(), pages::answerBackgroundColour());
    press("cmdNext");
    EXPECT_EQ(cashSales(0), directCash);
    EXPECT_EQ(salesOnAccount(0), directAccount);
    // Both the sums and the saved file must equal those from leaving directly.
    EXPECT_EQ(fileOf(PageId::Question4), directFile);
}

TEST_F(ProductPages, LeavingInTheExampleViewKeepsWhatWasSavedOnTheWayIn)
{
    setPlan({.newBusiness = true});
    openPage(PageId::Question4);
    typeInto(0, QStringLiteral("700"));
    // Switching to the example saves the typed answers first, as the file and the sums show.
    clickExample();
    ASSERT_EQ(text("txtProduct", 0), QStringLiteral("Full-Service Dog Grooming"));
    const std::string saved = fileOf(PageId::Question4);
    EXPECT_NE(saved.find("=$700\r\n"), std::string::npos);
    EXPECT_EQ(cashSales(0)[0], 700);
    // While the example is shown, every cell is locked and has the example colour.
    for (const platform::Control* c : page().form().array(QStringLiteral("txtYear1"))) {
        EXPECT_TRUE(c->locked());
        EXPECT_EQ(c->foreColor(), pages::exampleTextColour());
    }
    // Leaving from the example view must not replace the saved file or the sums with example
    // values.
    press("cmdNext");
    EXPECT_EQ(fileOf(PageId::Question4), saved);
    EXPECT_EQ(cashSales(0)[0], 700);
}

TEST_F(ProductPages, Question4dShowsTheExampleOfQuestion4)
{
    setPlan({.newBusiness = false, .products = 10, .yearProjection = 5, .startMonth = 12});
    openPage(PageId::Question4d);
    clickExample();
    // Question 4d shows Question 4's example, so its first product name and amounts come from that
    // file.
    EXPECT_EQ(text("txtProduct", 0), QStringLiteral("Tools and Hardware"));
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("$418,600"));
    EXPECT_EQ(text("txtYear1", 27), QStringLiteral("$57,600"));
}

TEST_F(ProductPages, ParenthesisShowsRedOnLeavingOnlyWhereThePageSaysSo)
{
    // A link file that stops after the first column leaves the later cells without a rule:
    // their text stays as typed.
    for (PageId id : {PageId::Question4, PageId::Question4a}) {
        // Picks the page's link file in the new-business wording.
        const std::string stem = id == PageId::Question4 ? "q4" : "q4a";
        const fs::path link = folder.file("Template/Link/e-nl" + stem + ".txt");
        std::string lines = readBytes(link);
        std::size_t end = 0;
        // Keeps the first six CR LF lines: the two product names and the four cells of column 0.
        // Cell 4, the first cell of column 1, is left without a rule.
        for (int k = 0; k < 6; ++k)
            end = lines.find("\r\n", end) + 2;
        writeBytes(link, lines.substr(0, end));
        setPlan({.newBusiness = true});
        openPage(id);
        typeInto(4, QStringLiteral("(300)"));
        EXPECT_EQ(text("txtYear1", 4), QStringLiteral("(300)"));
        // Question 4 still colours "(300)" as negative; Question 4a does not.
        EXPECT_EQ(cell(4)->foreColor(),
                  id == PageId::Question4 ? pages::negativeTextColour() : pages::answerTextColour());
        EXPECT_TRUE(cell(4)->tag().isEmpty());
        press("cmdNext");
        EXPECT_EQ(fileOf(id).find("(300)"), std::string::npos) << "a field without a tag is not saved";
    }
}

// ---- Bad input.

TEST_F(ProductPages, ANonAmountIsRejectedKeepsTheFocusAndTheViewOnItsColumn)
{
    setPlan({.newBusiness = true});
    openPage(PageId::Question4);
    struct Case {
        int cell;
        int view;   // the scroll value once the focus is back
    };
    // Cell 5 is in column 1, cell 30 in column 7 and cell 47 in column 11. The view scrolls to the
    // rejected cell's column and stays there after the message.
    for (const Case c : {Case{5, 0}, Case{30, 50}, Case{47, 90}}) {
        // Answers the one expected message for the duration of a single case.
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message_text::kEnterCorrectValue);
        typeInto(c.cell, QStringLiteral("twelve"));
        EXPECT_EQ(dialogs.messages().size(), 1u) << "cell " << c.cell;
        // The rejected cell is reset to $0 and keeps the focus.
        EXPECT_EQ(text("txtYear1", c.cell), QStringLiteral("$0"));
        EXPECT_EQ(focused(), cell(c.cell));
        EXPECT_EQ(scrollValue(), c.view) << "cell " << c.cell;
        // Picture2 moves left by 10 pixels per scroll unit, so a value of 50 puts it at -500.
        EXPECT_EQ(control("Picture2")->pixels().left(), -10 * c.view);
    }
}

TEST_F(ProductPages, AnswerFileShorterOrLongerThanThePageFillsWhatItHas)
{
    // One projection year gives 12 cells, three columns.
    setPlan({.newBusiness = false, .yearProjection = 1, .startMonth = 12});
    openPage(PageId::Question4);
    ASSERT_EQ(cellCount(), 12);
    // Cell n holds 100 + n, so cells 8 and 10, the cash cells of column 2, hold 108 and 110.
    for (int n = 0; n < 12; ++n)
        typeInto(n, QString::number(100 + n));
    press("cmdNext");

    core::state().gintYearProjection = 3;   // raised: 20 cells, the file has 12
    openPage(PageId::Question4);
    ASSERT_EQ(cellCount(), 20);
    EXPECT_EQ(text("txtYear1", 11), QStringLiteral("$111"));
    // Cells past the file's twelve values start at $0.
    for (int n = 12; n < 20; ++n)
        EXPECT_EQ(text("txtYear1", n), QStringLiteral("$0")) << "cell " << n;
    // Cell 19 gets -19, and saving makes the file 20 values long.
    typeInto(19, QStringLiteral("-19"));
    press("cmdNext");

    core::state().gintYearProjection = 1;   // lowered: the file has 8 lines more than the page has cells
    openPage(PageId::Question4);
    ASSERT_EQ(cellCount(), 12);
    // The values past the page's twelve cells are ignored.
    EXPECT_EQ(text("txtYear1", 0), QStringLiteral("$100"));
    EXPECT_EQ(text("txtYear1", 11), QStringLiteral("$111"));
    press("cmdNext");
    // Column 2's cash sum comes from the file's values for cells 8 and 10.
    EXPECT_EQ(cashSales(0)[2], 108 + 110);
    // Saving with only 12 cells rewrites the file without cell 19's value.
    EXPECT_EQ(fileOf(PageId::Question4).find("-$19"), std::string::npos);
}

TEST_F(ProductPages, SavesBothNamesAndEveryCellUnderItsLinkFileKey)
{
    setPlan({.newBusiness = false, .yearProjection = 1, .startMonth = 12});
    openPage(PageId::Question4);
    // A name containing " = " is saved and read back whole.
    typeAndLeave("txtProduct", 0, QStringLiteral("Keys = cut while you wait"));
    // 1234.4 is saved as $1,234.
    typeInto(0, QStringLiteral("1234.4"));
    typeInto(11, QStringLiteral("-8"));
    press("cmdNext");
    // The expected file is the section line, both names, then the twelve cells as FIELD4.3 to
    // FIELD4.14, each key followed by a tab and '='.
    std::vector<std::string> lines{"[Question 4 of 16]", "[FIELD4.1]\t=Keys = cut while you wait",
                                   "[FIELD4.2]\t=Product or Service #2"};
    for (int n = 0; n < 12; ++n)
        lines.push_back("[FIELD4." + std::to_string(n + 3) + "]\t="
                        + (n == 0 ? "$1,234" : n == 11 ? "-$8" : "$0"));
    EXPECT_EQ(fileOf(PageId::Question4), crlf(lines));

    openPage(PageId::Question4);
    EXPECT_EQ(text("txtProduct", 0), QStringLiteral("Keys = cut while you wait"));
    // Reloading colours the saved negative amount again.
    EXPECT_EQ(cell(11)->foreColor(), pages::negativeTextColour());
    EXPECT_EQ(cell(0)->foreColor(), pages::answerTextColour());
}

// ---- The shipped link and example files.

TEST(ProductPageFiles, LinkAndExampleFilesCoverTheLargestGridOfEachWording)
{
    // Reads the link and example files from the source tree.
    const fs::path program = fs::path(WIZARD_SOURCE_DIR) / "program/Template";
    // The amount format: the positive pattern, then the negative one after ';'.
    const std::string amount = "$#,#0;-$#,#0";
    for (const std::string stem : {"q4", "q4a", "q4b", "q4c", "q4d"}) {
        // The new-business wording "n" has 12 columns and the existing-business wording "e" has 7.
        for (const auto& [wording, columns] : {std::pair{"n", 12}, std::pair{"e", 7}}) {
            const std::string name = std::string("e-") + wording + "l" + stem + ".txt";
            std::ifstream in(program / "Link" / name, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            SCOPED_TRACE(name);
            // Every LF is matched by a CR, and the file ends with CR LF.
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
            EXPECT_TRUE(bytes.ends_with("\r\n")) << "every line ends with CR LF";
            const auto fields = core::parseLinkFile(bytes, false, name);
            // Two name fields plus four cells per column.
            ASSERT_EQ(fields.size(), 2u + 4u * columns);
            std::set<std::string> tags;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                tags.insert(fields[i].tag);
                // The two names use the format "?", and every cell uses the amount format with a
                // minimum below zero.
                EXPECT_EQ(fields[i].rule.Format, i < 2 ? "?" : amount) << "line " << i + 1;
                if (i >= 2) {
                    EXPECT_LT(core::leadingNumber(fields[i].rule.MinValue), 0) << "sales may be negative (returns)";
                }
            }
            // The set drops duplicates, so equal sizes mean no two fields share a tag.
            EXPECT_EQ(tags.size(), fields.size()) << "every field has a key of its own";

            // Question 4d shows Question 4's example.
            const std::string example = std::string("e-") + wording + "x" + (stem == "q4d" ? "q4" : stem) + ".txt";
            const std::vector<std::string> values = core::readAnswerValues((program / "Examples" / example).string());
            ASSERT_EQ(values.size(), fields.size()) << example;
            for (std::size_t i = 2; i < values.size(); ++i)
                EXPECT_EQ(core::formatText(values[i], amount), values[i]) << example << " line " << i + 2;
        }
    }
}

} // namespace

// Filling a page of real controls from an answer file by the controls' tags.
#include "core/fatal_error.h"
#include "platform/control.h"
#include "platform/init_control.h"
#include "platform/page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using platform::Control;
using platform::Page;

namespace {

// A fresh folder for the answer files, and the fatal error reports recorded as
// "label|number".
class InitControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "init control XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer itself, so `pattern` becomes the created
        // folder's path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // Reports are recorded as "label|number"; the message text is dropped. The lambda captures
        // `this`, so it must not outlive the fixture.
        core::setFatalErrorHandler([this](const std::string& label, const std::string&, std::int32_t number) {
            reports.push_back(label + "|" + std::to_string(number));
        });
    }
    void TearDown() override
    {
        // Clearing the handler keeps later code from calling into this destroyed fixture.
        core::setFatalErrorHandler({});
        std::error_code ignored;
        // The error_code overload keeps a failed cleanup from throwing in TearDown.
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string answerFile(const std::string& bytes) const
    {
        // Every answer file uses the same path, so each case overwrites the last one's bytes.
        const std::string path = folder_ + "/Acme-q1.txt";
        // Binary mode keeps the "\r\n" endings and the Windows-1252 byte exactly as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string folder_;
    std::vector<std::string> reports;
};

// The index of the selected option of a group; -1 when none is.
int selected(const Page& page, const char* group)
{
    // Returns the index of the first option in the group whose value is set.
    for (const Control* option : page.array(QString::fromLatin1(group)))
        if (option->value())
            return option->index();
    return -1;
}

std::string text(const Page& page, const char* name)
{
    // Dereferences the result of find, so the design must hold a control with that name.
    return page.find(QString::fromLatin1(name))->text().toStdString();
}

// The defaults are the designed state of the page, so each case lists only what its file changes.
struct Expected {
    int type = 2;                          // optType: Custom as designed
    int newBusiness = 0;                   // optNew: Existing as designed
    std::string name = "Designed";
    std::string sales = "$0";
    int years = -1;                        // no year chosen as designed
    int yearSelections = 0;                // times the combo box's selection handler ran
    std::vector<std::string> reports = {};
};

TEST_F(InitControl, FillsControlsWhoseTagsEqualTheKeys)
{
    // Positions are counted from 1. For example, "[FIELD1.1]=1" selects option 0, and
    // "[FIELD3.1]=3" selects list index 2.
    const struct {
        const char* name;
        std::string bytes;
        Expected expected;
    } cases[] = {
        {"options by caption, text with = and Windows-1252",
         "[Question 1 of 16]\r\n[FIELD1.1]=Retail\r\n[FIELD1.2]=New Business\r\n[FIELD1.5]=Caf\xE9 = Bar\r\n",
         {.type = 1, .newBusiness = 1, .name = "Café = Bar"}},
        {"options by position", "[Question 1 of 16]\r\n[FIELD1.1]=1\r\n[FIELD1.2]=2\r\n",
         {.type = 0, .newBusiness = 1}},
        {"option position outside the group selects nothing new", "[Q]\r\n[FIELD1.1]=7\r\n", {}},
        {"captions are compared exactly", "[Q]\r\n[FIELD1.1]=retail\r\n[FIELD1.2]=New Business \r\n", {}},
        {"keys are compared exactly, a link-file tab included", "[Q]\r\nSales=$5\r\n[field1.5]=x\r\nSales\t=$1,200\r\n",
         {.sales = "$1,200"}},
        {"the last line of a key wins", "[Q]\r\n[FIELD1.5]=First\r\n[FIELD1.5]=Second\r\n", {.name = "Second"}},
        {"an empty value empties the box", "[Q]\r\n[FIELD1.5]=\r\n", {.name = ""}},
        {"keys no control carries are ignored", "[Q]\r\n[FIELD9.9]=x\r\nstray line\r\n", {}},
        {"combo box by position, its handler run",
         "[Q]\r\n[FIELD3.1]=3\r\n", {.years = 2, .yearSelections = 1}},
        {"combo box position outside the list is fatal, earlier lines stay",
         "[Q]\r\n[FIELD1.5]=Kept\r\n[FIELD3.1]=9\r\n[FIELD1.1]=Retail\r\n",
         {.name = "Kept", .reports = {"gInitControl|9"}}},
        {"combo box value that is not a number is fatal", "[Q]\r\n[FIELD3.1]=three\r\n",
         {.reports = {"gInitControl|13"}}},
    };
    // Each case loads a fresh page from the design, so no case sees another's selections.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reports are cleared per case, because the handler set up in SetUp lasts across the whole
        // loop.
        reports.clear();
        const auto page = Page::fromDesign(QStringLiteral("testInitControl"));
        int yearSelections = 0;
        // Counts how often the combo box's clicked handler runs, which stands for its selection
        // handler.
        QObject::connect(page->find(QStringLiteral("cboYears")), &Control::clicked, [&] { ++yearSelections; });

        platform::gInitControl(*page, answerFile(c.bytes));

        EXPECT_EQ(selected(*page, "optType"), c.expected.type);
        EXPECT_EQ(selected(*page, "optNew"), c.expected.newBusiness);
        EXPECT_EQ(text(*page, "txtName"), c.expected.name);
        EXPECT_EQ(text(*page, "txtSales"), c.expected.sales);
        EXPECT_EQ(page->find(QStringLiteral("cboYears"))->listIndex(), c.expected.years);
        EXPECT_EQ(yearSelections, c.expected.yearSelections);
        EXPECT_EQ(reports, c.expected.reports);
        // Controls whose tags match no key keep their designed text.
        EXPECT_EQ(text(*page, "lblName"), "Name");
        EXPECT_EQ(text(*page, "txtNote"), "untouched");
    }
}

TEST_F(InitControl, ComboBoxHandlerRunsAgainForThePositionAlreadySelected)
{
    const auto page = Page::fromDesign(QStringLiteral("testInitControl"));
    Control* years = page->find(QStringLiteral("cboYears"));
    // Index 2 is already selected, the same position "[FIELD3.1]=3" asks for.
    years->setListIndex(2);
    int selections = 0;
    QObject::connect(years, &Control::clicked, [&] { ++selections; });

    platform::gInitControl(*page, answerFile("[Q]\r\n[FIELD3.1]=3\r\n"));

    // The index does not change, yet the handler still runs once.
    EXPECT_EQ(years->listIndex(), 2);
    EXPECT_EQ(selections, 1);
}

TEST_F(InitControl, MissingFileIsFatal)
{
    const auto page = Page::fromDesign(QStringLiteral("testInitControl"));

    platform::gInitControl(*page, folder_ + "/Acme-q2.txt");

    // A missing file reports once and changes no control.
    EXPECT_EQ(reports, std::vector<std::string>{"gInitControl|53"});
    EXPECT_EQ(text(*page, "txtName"), "Designed");
}

} // namespace

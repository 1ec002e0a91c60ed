// Extra example files: their names, and their lines read from the program folder - bounded,
// converted from Windows-1252, found without regard to case, none for a missing file.
#include "core/extra_example_file.h"

#include "core/program_folder.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The name is "e", then "n" for new business or "e" for the other wording, then "xs", the stem and
// ".txt"; q12 with new business gives enxsq12.txt.
TEST(ExtraExampleFile, NameHasNoHyphenAndNamesTheWording)
{
    const struct {
        const char* stem;
        bool newBusiness;
        const char* name;
    } cases[] = {{"q7", true, "enxsq7.txt"},
                 {"q7", false, "eexsq7.txt"},
                 {"q8a", true, "enxsq8a.txt"},
                 {"q12", true, "enxsq12.txt"},
                 {"q15a", false, "eexsq15a.txt"}};
    for (const auto& c : cases)
        EXPECT_EQ(core::extraExampleFileName(c.stem, c.newBusiness), c.name);
}

class ExtraExampleLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a fresh program folder, so it reads only the example files it writes
        // itself.
        std::filesystem::create_directories(folder_ / "Template/Examples");
        core::setProgramFolder(folder_.path());
    }
    void TearDown() override { core::setProgramFolder(""); }

    void write(const std::string& name, const std::string& bytes)
    {
        testfiles::writeBytes(folder_ / ("Template/Examples/" + name), bytes);
    }

    testfiles::TempFolder folder_;
};

TEST_F(ExtraExampleLines, AreReadUpToTheLimit)
{
    // Upper case and a Windows-1252 byte: the read must match the name without regard to case,
    // turn the byte into UTF-8, and count the blank third line as a line.
    write("ENXSQ7.TXT", "Caf\xe9 owners\r\nTwo\r\n\r\nFour\r\nFive\r\nSix\r\nSeven\r\n");
    EXPECT_EQ(core::readExtraExampleLines("q7", true, 6),
              (std::vector<std::string>{"Caf\xc3\xa9 owners", "Two", "", "Four", "Five", "Six"}));
    EXPECT_EQ(core::readExtraExampleLines("q7", true, 2), (std::vector<std::string>{"Caf\xc3\xa9 owners", "Two"}));

    // The last line has no line end yet is still read, and fewer lines than the limit give just
    // those.
    write("eexsq8a.txt", "Only\r\nthree\r\nlines");
    EXPECT_EQ(core::readExtraExampleLines("q8a", false, 6), (std::vector<std::string>{"Only", "three", "lines"}));
}

TEST_F(ExtraExampleLines, AMissingFileGivesNone)
{
    // Only the new-business file exists, so the other wording finds nothing rather than falling
    // back to it.
    write("enxsq7.txt", "New business names\r\n");
    EXPECT_TRUE(core::readExtraExampleLines("q7", false, 6).empty());
    EXPECT_TRUE(core::readExtraExampleLines("q8a", true, 6).empty());
}

} // namespace

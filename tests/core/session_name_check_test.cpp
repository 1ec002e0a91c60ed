// The checks of a name chosen with Browse: the files the session makes must fit the file
// system's limits, a link must lead to a file, and the work folder must not hold the answers of
// another session that still exists.
#include "core/session_name_check.h"
#include "core/temporary_file_name.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

using namespace core;
using namespace testfiles;

namespace {

// The usual limits of Linux file systems.
constexpr FileNameLimits kUsualLimits{255, 4095};

// The longest page answer file is <plan>-q12a.txt (9 characters after the plan name); a save
// writes it first as "." + its name + "." + 7 digits + "." + 10 digits, its name cut to 200.
TEST(SessionNameCheck, NamesWhoseFilesPassTheLimitsAreRefused)
{
    const std::string folder = "/home/owner/My Plans/";
    const struct {
        const char* what;
        std::string sessionFile;
        std::string planName;
        FileNameLimits limits;
        bool refused;
    } cases[] = {
        {"a usual name", folder + "Acme.QAW", "Acme", kUsualLimits, false},
        {"a plan name of 246: its longest page file has 255 characters", folder + std::string(246, 'p') + ".QAW",
         std::string(246, 'p'), kUsualLimits, false},
        {"a plan name of 247: its longest page file has 256 characters", folder + std::string(247, 'p') + ".QAW",
         std::string(247, 'p'), kUsualLimits, true},
        {"a plan name of 250, as typed into the file dialog", folder + std::string(250, 'p') + ".QAW",
         std::string(250, 'p'), kUsualLimits, true},
        {"a session file name of 255 whose plan name is short", folder + "Twin." + std::string(246, 'v') + ".QAW", "Twin",
         kUsualLimits, false},
        {"names of at most 24: the temporary file of Acme.QAW has 28", folder + "Acme.QAW", "Acme", {24, 4095}, true},
        // The temporary file of Acme-q12a.txt, "/Acmeb/.Acme-q12a.txt." + 7 + "." + 10, adds 40
        // characters to the path of the folder.
        {"a longest path of 4095", std::string(4055, 'f') + "/Acme.QAW", "Acme", kUsualLimits, false},
        {"a longest path of 4096", std::string(4056, 'f') + "/Acme.QAW", "Acme", kUsualLimits, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> refusal = nameTooLongRefusal(c.sessionFile, c.planName, c.limits);
        EXPECT_EQ(refusal.has_value(), c.refused) << refusal.value_or("");
        if (refusal) {
            EXPECT_NE(refusal->find("\"" + c.sessionFile.substr(c.sessionFile.rfind('/') + 1) + "\""), std::string::npos);
            EXPECT_NE(refusal->find(c.planName + "-q12a.txt\""), std::string::npos) << *refusal;
        }
    }
}

TEST(SessionNameCheck, RefusalSaysWhichLimitAndWhatToDo)
{
    EXPECT_EQ(nameTooLongRefusal("/plans/" + std::string(250, 'p') + ".QAW", std::string(250, 'p'), kUsualLimits),
              "The name \"" + std::string(250, 'p') + ".QAW\" is too long for the files this plan keeps, such as \"/plans/"
                  + std::string(250, 'p') + "b/" + std::string(250, 'p')
                  + "-q12a.txt\": the folder \"/plans\" takes names of at most 255 characters.\r\n\r\nChoose a shorter name.");
}

TEST(SessionNameCheck, LimitsOfARealFolder)
{
    TempFolder folder;
    const FileNameLimits limits = fileNameLimitsIn(folder.path());
    EXPECT_GE(limits.nameMax, 14u);
    EXPECT_GE(limits.pathMax, 255u);
}

// A link chosen as a new session that leads nowhere would have the session written wherever it
// points; a link to a file, a plain new name and an existing file are no such link.
TEST(SessionNameCheck, LinkThatLeadsToNoFileIsRefusedNamingIt)
{
    TempFolder plans;
    TempFolder elsewhere;
    writeBytes(elsewhere / "Real.QAW", "Question1=True\r\n");
    std::filesystem::create_symlink(elsewhere / "Gone.QAW", plans / "Dangling.QAW");
    std::filesystem::create_symlink("Loop.QAW", plans / "Loop.QAW");
    std::filesystem::create_symlink("Dangling.QAW", plans / "Chain.QAW");
    std::filesystem::create_symlink(elsewhere / "Real.QAW", plans / "Link.QAW");
    writeBytes(plans / "Acme.QAW", "Question1=True\r\n");
    const struct {
        const char* name;
        std::optional<std::string> target;   // the link's target when refused
    } cases[] = {
        {"Dangling.QAW", elsewhere / "Gone.QAW"},
        {"Loop.QAW", "Loop.QAW"},
        {"Chain.QAW", "Dangling.QAW"},
        {"Link.QAW", std::nullopt},
        {"Acme.QAW", std::nullopt},
        {"New.QAW", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> refusal = danglingLinkRefusal(plans / c.name);
        if (!c.target) {
            EXPECT_FALSE(refusal.has_value()) << *refusal;
            continue;
        }
        EXPECT_EQ(refusal, "\"" + (plans / c.name) + "\" is a link to \"" + *c.target
                               + "\", which does not exist. The plan cannot be kept through it.\r\n\r\nChoose another name.");
    }
}

// Twin.QAW and Twin.v2.QAW share Twinb/: a new Twin.v2.QAW is refused while Twin.QAW, whose
// Question 1 answer file is in Twinb/, exists; once it is gone its answers are taken over.
class SharedWorkFolder : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(plans / "Twinb"); }

    void question1Naming(const std::string& sessionFile)
    {
        writeBytes(plans / "Twinb/Twin-q1.txt", "[Question 1 of 16]\r\n[FIELD1.1]=Retail\r\n[FIELD1.4]=" + sessionFile
                                                     + "\r\n[FIELD1.5]=Twin One\r\n[FIELD1.6]=2024\r\n");
    }

    TempFolder plans;
    std::optional<PipeWithoutWriter> pipe;
};

TEST_F(SharedWorkFolder, NewNameIsRefusedWhileTheOtherSessionExists)
{
    writeBytes(plans / "Twin.QAW", "Question1=True\r\n");
    question1Naming(plans / "Twin.QAW");
    TempFolder copy;   // the plans folder copied elsewhere: its Question 1 still names the original
    std::filesystem::create_directory(copy / "Twinb");
    writeBytes(copy / "Twinb/Twin-q1.txt", readBytes(plans / "Twinb/Twin-q1.txt"));
    writeBytes(plans / "Other.QAW", "Question1=True\r\n");

    const struct {
        const char* what;
        std::string sessionFile;
        std::string planName;
        bool refused;
    } cases[] = {
        {"a second version, Twin.v2.QAW", plans / "Twin.v2.QAW", "Twin", true},
        {"Twin.QAW itself, chosen again", plans / "Twin.QAW", "Twin", false},
        {"a name that differs before the first dot", plans / "Twin2.QAW", "Twin2", false},
        {"a new name in a copy of the plans folder", copy / "Twin.v2.QAW", "Twin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<std::string> refusal = sharedWorkFolderRefusal(c.sessionFile, c.planName);
        EXPECT_EQ(refusal.has_value(), c.refused) << refusal.value_or("");
    }
    EXPECT_EQ(sharedWorkFolderRefusal(plans / "Twin.v2.QAW", "Twin"),
              "The plan \"" + (plans / "Twin.v2.QAW") + "\" would keep its answers in the folder \"" + (plans / "Twinb/")
                  + "\", where the plan \"" + (plans / "Twin.QAW")
                  + "\" keeps its own: the two plans would write over each other's answers.\r\n\r\n"
                    "Choose a name whose part before the first dot differs from \"Twin\".");
}

TEST_F(SharedWorkFolder, AnswersWhoseSessionIsGoneOrUnnamedAreTakenOver)
{
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"the session file was deleted outside the wizard", [this] { question1Naming(plans / "Twin.QAW"); }},
        {"the answer file names no session file",
         [this] { writeBytes(plans / "Twinb/Twin-q1.txt", "[Question 1 of 16]\r\n[FIELD1.5]=Twin One\r\n"); }},
        {"the answer file is a pipe", [this] { std::filesystem::remove(plans / "Twinb/Twin-q1.txt"); pipe.emplace(plans / "Twinb/Twin-q1.txt"); }},
        {"no answer file at all", [this] { std::filesystem::remove(plans / "Twinb/Twin-q1.txt"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        EXPECT_EQ(sharedWorkFolderRefusal(plans / "Twin.v2.QAW", "Twin"), std::nullopt);
    }
}

} // namespace

// Where plans are kept: the program folder's My Plans while the user can write there, else My
// Plans in the documents folder, created on first use. Real folders; a read-only My Plans is
// made immutable as well, so the case holds when the tests run as root.
#include "core/plans_folder.h"
#include "core/program_folder.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class PlansFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(program());
        core::setProgramFolder(program());
    }
    void TearDown() override { core::setProgramFolder(""); }

    std::string program() const { return folder_ / "opt/Quorvex 8"; }
    std::string documents() const { return folder_ / "home/ann/Documents"; }

    testfiles::TempFolder folder_;
};

TEST_F(PlansFolder, AWritableProgramFolderKeepsItsOwnMyPlans)
{
    fs::create_directories(program() + "/My Plans");

    EXPECT_EQ(core::plansFolder(documents()), program() + "/My Plans");
    EXPECT_FALSE(fs::exists(documents()));
}

TEST_F(PlansFolder, TheProgramFoldersMyPlansIsFoundWithoutRegardToCase)
{
    fs::create_directories(program() + "/my plans");

    EXPECT_EQ(core::plansFolder(documents()), program() + "/my plans");
}

TEST_F(PlansFolder, AReadOnlyMyPlansSendsPlansToTheDocumentsFolder)
{
    const std::string programPlans = program() + "/My Plans";
    fs::create_directories(programPlans);
    ::chmod(programPlans.c_str(), 0555);
    std::optional<testfiles::ImmutableFile> locked;
    if (::geteuid() == 0) {
        locked.emplace(programPlans);
        if (!locked->ok())
            GTEST_SKIP() << "root ignores the mode and the file system refuses the immutable flag";
    }

    EXPECT_EQ(core::plansFolder(documents()), documents() + "/My Plans");
    EXPECT_TRUE(fs::is_directory(documents() + "/My Plans"));
}

TEST_F(PlansFolder, WithoutMyPlansInTheProgramFolderTheDocumentsOneIsCreated)
{
    // Documents given with a trailing separator, as some desktops set it.
    EXPECT_EQ(core::plansFolder(documents() + "/"), documents() + "/My Plans");
    EXPECT_TRUE(fs::is_directory(documents() + "/My Plans"));
    EXPECT_FALSE(fs::exists(program() + "/My Plans"));
}

TEST_F(PlansFolder, PlansAlreadyInTheDocumentsFolderStay)
{
    const std::string plan = documents() + "/My Plans/Acme Bakery.QAW";
    fs::create_directories(documents() + "/My Plans");
    testfiles::writeBytes(plan, "Question1=True\r\n");

    EXPECT_EQ(core::plansFolder(documents()), documents() + "/My Plans");
    EXPECT_EQ(testfiles::readBytes(plan), "Question1=True\r\n");
}

TEST_F(PlansFolder, AFileNamedMyPlansIsNotTakenForTheFolder)
{
    testfiles::writeBytes(program() + "/My Plans", "");

    EXPECT_EQ(core::plansFolder(documents()), documents() + "/My Plans");
}

} // namespace

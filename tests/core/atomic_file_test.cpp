#include "core/atomic_file.h"
#include "core/runtime_error.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

using namespace core;
using namespace testfiles;

namespace {

TEST(AtomicFile, WritesNewFileAndReplacesOldOneLeavingNothingElseBehind)
{
    TempFolder folder;
    const std::string target = folder / "Acme.QAW";

    writeFileAtomically(target, std::string("first\r\n\0second", 15));
    EXPECT_EQ(readBytes(target), std::string("first\r\n\0second", 15));

    writeFileAtomically(target, "x");
    EXPECT_EQ(readBytes(target), "x");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"Acme.QAW"});
}

TEST(AtomicFile, NewFileGetsUsualPermissionsAndReplacedFileKeepsItsOwn)
{
    TempFolder folder;
    const mode_t mask = ::umask(022);
    const auto mode = [](const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 0777;
    };

    writeFileAtomically(folder / "new.txt", "a");
    EXPECT_EQ(mode(folder / "new.txt"), 0644u);

    writeBytes(folder / "old.txt", "a");
    ::chmod((folder / "old.txt").c_str(), 0640);
    writeFileAtomically(folder / "old.txt", "b");
    EXPECT_EQ(mode(folder / "old.txt"), 0640u);
    ::umask(mask);
}

// Every way the write can fail leaves the old content (or the folder standing where the file
// should go) exactly as it was, no temporary file behind, and says why.
TEST(AtomicFile, FailureLeavesTheOldFileAndNoTemporaryFile)
{
    const std::string content(4096, 'n');
    const struct {
        const char* fault;
        std::function<void(const std::string& folder, const std::string& target)> arrange;
        std::function<void(const std::string& target)> write;
        ErrorNumber expected;
    } cases[] = {
        {"disk fills while writing",
         [](const std::string&, const std::string&) {},
         [&](const std::string& target) {
             FileSizeLimit limit(100);
             writeFileAtomically(target, content);
         },
         ErrorNumber::PathFileAccessError},
        {"a folder stands where the file goes",
         [](const std::string&, const std::string& target) {
             std::filesystem::remove(target);
             std::filesystem::create_directory(target);
         },
         [&](const std::string& target) { writeFileAtomically(target, content); },
         ErrorNumber::PathFileAccessError},
        {"the folder has vanished",
         [](const std::string&, const std::string&) {},
         [&](const std::string& target) { writeFileAtomically(target + ".d/x", content); },
         ErrorNumber::PathNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder folder;
        const std::string target = folder / "Acme.QAW";
        writeBytes(target, "old content\r\n");
        c.arrange(folder.path(), target);
        const auto before = namesIn(folder.path());
        const bool wasFile = std::filesystem::is_regular_file(target);

        try {
            c.write(target);
            ADD_FAILURE() << "no failure reported";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), c.expected) << error.description();
        }

        EXPECT_EQ(namesIn(folder.path()), before);
        if (wasFile)
            EXPECT_EQ(readBytes(target), "old content\r\n");
        else
            EXPECT_TRUE(std::filesystem::is_directory(target));
    }
}

} // namespace

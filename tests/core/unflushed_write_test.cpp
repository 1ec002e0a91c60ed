// Saving without waiting for the disk: the new file stands in place, whole, before any flush;
// the flush afterwards makes it count as on the disk; every refusal and failure is the same as
// a durable write's, before anything is in place.
#include "core/atomic_file.h"
#include "core/files_on_disk.h"
#include "core/runtime_error.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

using namespace core;
using namespace testfiles;

namespace {

// The result of stat is not checked, so a failed call returns the zero-initialized struct.
struct stat stateOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

TEST(UnflushedWrite, TheNewFileStandsWholeInPlaceBeforeItsFlush)
{
    TempFolder folder;
    const std::string target = folder / "Acme-q4.txt";
    writeBytes(target, "[Question 4 of 16]\r\nold\r\n");
    ::chmod(target.c_str(), 0640);

    std::optional<UnflushedFile> unflushed =
        writeFileWithoutFlush(target, "[Question 4 of 16]\r\nnew\r\n");

    ASSERT_TRUE(unflushed.has_value());
    EXPECT_EQ(unflushed->path, target);
    EXPECT_EQ(readBytes(target), "[Question 4 of 16]\r\nnew\r\n") << "in place before the flush";
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"Acme-q4.txt"})
        << "no temporary file left";
    EXPECT_EQ(stateOf(target).st_mode & 07777, 0640u) << "the replaced file's permissions kept";
    // Before the flush the file is in place but not yet known on disk; this is what separates the
    // unflushed write from a durable one.
    EXPECT_FALSE(knownOnDisk(target, stateOf(target)));

    flushWrittenFile(*unflushed);

    EXPECT_TRUE(knownOnDisk(target, stateOf(target)));
    // F_GETFD on a closed descriptor returns -1, so this confirms the flush released it.
    EXPECT_EQ(::fcntl(unflushed->descriptor, F_GETFD), -1) << "the flush closes the file";
    EXPECT_FALSE(writeFileWithoutFlush(target, "[Question 4 of 16]\r\nnew\r\n").has_value())
        << "the same bytes, known on the disk: nothing to write, nothing to flush";
}

TEST(UnflushedWrite, TheSameBytesNotKnownOnTheDiskAreFlushedWhereTheyStand)
{
    TempFolder folder;
    const std::string target = folder / "Acme-q5.txt";
    writeBytes(target, "[Question 5 of 16]\r\n");
    // The inode is kept so the test can show that identical bytes are not replaced by a new file,
    // only flushed.
    const ino_t inode = stateOf(target).st_ino;

    std::optional<UnflushedFile> unflushed =
        writeFileWithoutFlush(target, "[Question 5 of 16]\r\n");

    ASSERT_TRUE(unflushed.has_value());
    EXPECT_EQ(stateOf(target).st_ino, inode) << "not written again";
    flushWrittenFile(*unflushed);
    EXPECT_TRUE(knownOnDisk(target, stateOf(target)));
}

// Whatever fails before the rename fails at once, as the durable write does, and leaves the
// old file (or what stands in its place) and nothing else.
TEST(UnflushedWrite, FailuresComeAtOnceAndLeaveTheOldFile)
{
    // 4096 bytes is far past the 100-byte limit of the first case, so that write must stop
    // partway.
    const std::string content(4096, 'n');
    const struct {
        const char* fault;
        std::function<void(const std::string& target)> arrange;
        std::function<void(const std::string& target)> write;
        ErrorNumber expected;
    } cases[] = {
        {"disk fills while writing", [](const std::string&) {},
         [&](const std::string& target) {
             // The limit is held only for this call, so the fixture's own writes and the later
             // cases are unaffected.
             FileSizeLimit limit(100);
             writeFileWithoutFlush(target, content);
         },
         ErrorNumber::PathFileAccessError},
        {"a folder stands where the file goes",
         [](const std::string& target) {
             std::filesystem::remove(target);
             std::filesystem::create_directory(target);
         },
         [&](const std::string& target) { writeFileWithoutFlush(target, content); },
         ErrorNumber::PathFileAccessError},
        {"the folder has vanished", [](const std::string&) {},
         [&](const std::string& target) { writeFileWithoutFlush(target + ".d/x", content); },
         ErrorNumber::PathNotFound},
        {"the file is read-only", [](const std::string& target) { ::chmod(target.c_str(), 0444); },
         [&](const std::string& target) { writeFileWithoutFlush(target, content); },
         ErrorNumber::PermissionDenied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fresh folder for each case, so one case's leftovers cannot affect the next.
        TempFolder folder;
        const std::string target = folder / "Acme-q4.txt";
        writeBytes(target, "old content\r\n");
        c.arrange(target);
        // The snapshot is taken after arrange, so the comparison afterwards shows that the failed
        // write added no temporary file and changed nothing in place.
        const auto before = folderState(folder.path());

        try {
            c.write(target);
            ADD_FAILURE() << "no failure reported";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), c.expected) << error.description();
        }

        EXPECT_EQ(folderState(folder.path()), before);
    }
}

} // namespace

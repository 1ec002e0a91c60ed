#include "core/atomic_file.h"
#include "core/files_on_disk.h"
#include "core/runtime_error.h"
#include "core/temporary_file_name.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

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

// A target that is a symbolic link stays one: the bytes go to the file the link leads to, in the
// same atomic way (the temporary file beside that file, renamed over it), with its permissions.
TEST(AtomicFile, WritesThroughASymbolicLinkToTheFileItLeadsTo)
{
    const auto mode = [](const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 0777;
    };
    const struct {
        const char* what;
        std::function<std::string(const TempFolder& links, const TempFolder& files)> arrange;   // the real file
    } cases[] = {
        {"absolute link into another folder",
         [](const TempFolder& links, const TempFolder& files) {
             std::filesystem::create_symlink(files / "Acme.QAW", links / "Acme.QAW");
             return files / "Acme.QAW";
         }},
        {"relative link, read from the link's folder",
         [](const TempFolder& links, const TempFolder& files) {
             std::filesystem::create_directory(links / "sub");
             std::filesystem::rename(files / "Acme.QAW", links / "sub/Real.QAW");
             std::filesystem::create_symlink("sub/Real.QAW", links / "Acme.QAW");
             return links / "sub/Real.QAW";
         }},
        {"chain of two links",
         [](const TempFolder& links, const TempFolder& files) {
             std::filesystem::create_symlink(files / "Acme.QAW", files / "middle.QAW");
             std::filesystem::create_symlink("../" + std::filesystem::path(files.path()).filename().string() + "/middle.QAW",
                                             links / "Acme.QAW");
             return files / "Acme.QAW";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder links;
        TempFolder files;
        writeBytes(files / "Acme.QAW", "old content\r\n");
        ::chmod((files / "Acme.QAW").c_str(), 0604);
        const std::string real = c.arrange(links, files);
        const auto linkTarget = std::filesystem::read_symlink(links / "Acme.QAW");
        const auto linksBefore = namesIn(links.path());
        const auto filesBefore = namesIn(files.path());

        writeFileAtomically(links / "Acme.QAW", "new content\r\n");

        EXPECT_TRUE(std::filesystem::is_symlink(links / "Acme.QAW"));
        EXPECT_EQ(std::filesystem::read_symlink(links / "Acme.QAW"), linkTarget);
        EXPECT_EQ(readBytes(real), "new content\r\n");
        EXPECT_EQ(mode(real), 0604u);
        EXPECT_EQ(namesIn(links.path()), linksBefore) << "no temporary file left";
        EXPECT_EQ(namesIn(files.path()), filesBefore) << "no temporary file left";
    }
}

TEST(AtomicFile, LinkToAFileNotYetThereCreatesThatFile)
{
    TempFolder links;
    TempFolder files;
    std::filesystem::create_symlink(files / "New.QAW", links / "New.QAW");

    writeFileAtomically(links / "New.QAW", "first\r\n");

    EXPECT_TRUE(std::filesystem::is_symlink(links / "New.QAW"));
    EXPECT_EQ(readBytes(files / "New.QAW"), "first\r\n");
}

// A read-only file, or a file in a read-only folder, is refused before anything is written:
// error 70 with a description that names it; the file, its permissions and the folder are as
// they were. Read-only is decided from the permission bits as well as access(), so that the
// refusal holds for root too (access() grants root every write).
TEST(AtomicFile, RefusesAReadOnlyFileOrFolderNamingIt)
{
    struct Case {
        const char* what;
        mode_t fileMode;            // 0: no file there yet
        mode_t folderMode;
        bool throughLink;
        std::string named;          // "file" or "folder"
    };
    const Case cases[] = {
        {"file without any write bit", 0444, 0755, false, "file"},
        {"file only its owner may read", 0400, 0755, false, "file"},
        {"executable file without a write bit", 0555, 0755, false, "file"},
        {"link to a read-only file", 0444, 0755, true, "file"},
        {"writable file in a read-only folder", 0644, 0555, false, "folder"},
        {"new file in a read-only folder", 0, 0555, false, "folder"},
        {"link to a file in a read-only folder", 0644, 0555, true, "folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder links;
        TempFolder folder;
        const std::string real = folder / "Acme.QAW";
        if (c.fileMode != 0) {
            writeBytes(real, "old content\r\n");
            ::chmod(real.c_str(), c.fileMode);
        }
        const std::string target = c.throughLink ? links / "Acme.QAW" : real;
        if (c.throughLink)
            std::filesystem::create_symlink(real, target);
        ::chmod(folder.path().c_str(), c.folderMode);
        const auto before = namesIn(folder.path());

        try {
            writeFileAtomically(target, "new content\r\n");
            ADD_FAILURE() << "the write was not refused";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), ErrorNumber::PermissionDenied);
            const std::string named = c.named == "file" ? real : folder.path();
            EXPECT_NE(error.description().find("the " + c.named + " \"" + named + "\" is read-only"), std::string::npos)
                << error.description();
        }

        ::chmod(folder.path().c_str(), 0755);
        EXPECT_EQ(namesIn(folder.path()), before);
        if (c.fileMode != 0) {
            EXPECT_EQ(readBytes(real), "old content\r\n");
            struct stat st {};
            ::stat(real.c_str(), &st);
            EXPECT_EQ(st.st_mode & 07777, c.fileMode);
        }
        if (c.throughLink) {
            EXPECT_TRUE(std::filesystem::is_symlink(target));
        }
    }
}

// A pipe standing where the file goes is replaced like any other entry, without waiting for a
// writer to come to it.
TEST(AtomicFile, PipeInPlaceOfTheFileIsReplacedWithoutWaitingOnIt)
{
    TempFolder folder;
    const std::string target = folder / "Acme-q2.txt";
    const PipeWithoutWriter pipe(target);

    writeFileAtomically(target, "[Question 2 of 16]\r\n");

    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    EXPECT_EQ(readBytes(target), "[Question 2 of 16]\r\n");
}

TEST(AtomicFile, WritableFileIsStillReplaced)
{
    // Any write bit will do for the owner here; access() decides the rest.
    TempFolder folder;
    writeBytes(folder / "a.txt", "old");
    ::chmod((folder / "a.txt").c_str(), 0644);
    writeFileAtomically(folder / "a.txt", "new");
    EXPECT_EQ(readBytes(folder / "a.txt"), "new");
}

// Content the file already holds is left in place (the same file, not a replacement); any
// other content, however close, replaces it.
// The id of a process that has run and ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A save killed before its rename leaves a hidden complete copy of the file behind. The next
// save of that file removes such copies when the process that wrote them has ended, and only
// those: never one of this process or of a process still running (another wizard writing it),
// never another file's, never anything named otherwise.
TEST(AtomicFile, TemporaryFilesOfEndedWritersGoAtTheNextSave)
{
    TempFolder folder;
    const std::string target = folder / "Plan-q2.txt";
    writeBytes(target, "[Question 2 of 16]\r\n");
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".Plan-q2.txt." + ended + ".1", true},
        {".Plan-q2.txt." + ended + ".17", true},
        {".Plan-q2.txt." + self + ".999", false},
        {".Plan-q2.txt." + running + ".1", false},
        {".Plan-q2.txt.1.1", false},   // the first process of the system, always running
        {".Plan-q3.txt." + ended + ".1", false},
        {".Plan-q2.txt." + ended + ".1.txt", false},
        {".Plan-q2.txt." + ended, false},
        {"Plan-q2.txt." + ended + ".1", false},
        {".Plan-q2.txt.x" + ended + ".1", false},
    };
    for (const auto& c : cases)
        writeBytes(folder / c.name, "[Question 2 of 16]\r\n[FIELD2.1]=kept\r\n");
    std::filesystem::create_directory(folder / (".Plan-q2.txt." + ended + ".2"));

    writeFileAtomically(target, "[Question 2 of 16]\r\n[FIELD2.1]=new\r\n");

    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / (".Plan-q2.txt." + ended + ".2"))) << "a folder is no leftover";
    EXPECT_EQ(readBytes(target), "[Question 2 of 16]\r\n[FIELD2.1]=new\r\n");
}

// The leftovers go even when the save finds the file holding its bytes already.
TEST(AtomicFile, TemporaryFilesOfEndedWritersGoAlsoWhenNothingChanges)
{
    TempFolder folder;
    const std::string target = folder / "Acme.QAW";
    const std::string leftover = folder / (".Acme.QAW." + std::to_string(endedProcess()) + ".1");
    writeBytes(target, "Question1=True\r\n");
    writeBytes(leftover, "Question1=True\r\n");

    writeFileAtomically(target, "Question1=True\r\n");

    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"Acme.QAW"});
}

TEST(TemporaryFileName, TheWriterIsReadFromTheNameOfTheTargetsTemporaryFilesOnly)
{
    const std::string longName(230, 'n');
    const struct {
        std::string entry;
        std::string target;
        std::optional<pid_t> writer;
    } cases[] = {
        {".Acme-q2.txt.4711.1", "Acme-q2.txt", 4711},
        {".Acme-q2.txt.4194304.4294967295", "Acme-q2.txt", 4194304},
        {"." + longName.substr(0, 200) + ".12.3", longName, 12},
        {".Acme-q2.txt.12345678.1", "Acme-q2.txt", std::nullopt},
        {".Acme-q2.txt.1.12345678901", "Acme-q2.txt", std::nullopt},
        {".Acme-q2.txt.0.1", "Acme-q2.txt", std::nullopt},
        {".Acme-q2.txt.-5.1", "Acme-q2.txt", std::nullopt},
        {".Acme-q2.txt.12.", "Acme-q2.txt", std::nullopt},
        {".Acme-q2.txt..1", "Acme-q2.txt", std::nullopt},
        {".Acme-q2.txt.12.1.2", "Acme-q2.txt", std::nullopt},
        {".acme-q2.txt.12.1", "Acme-q2.txt", std::nullopt},
        {".Acme-q2.txt", "Acme-q2.txt", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(temporaryFileWriter(c.entry, c.target), c.writer) << c.entry;
    EXPECT_EQ(longestTemporaryName(11), std::string(".Acme-q2.txt.4194304.4294967295").size());
    EXPECT_EQ(longestTemporaryName(230), 220u);
}

TEST(AtomicFile, TheSameBytesLeaveTheFileInPlaceAndAnyOtherBytesReplaceIt)
{
    const auto inode = [](const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_ino;
    };
    const std::string big(20000, 'x');
    const struct {
        const char* what;
        std::string before;
        std::string after;
        bool replaced;
    } cases[] = {
        {"the same bytes", "[FIELD1.1]\t=Retail\r\n", "[FIELD1.1]\t=Retail\r\n", false},
        {"the same bytes, larger than one read", big, big, false},
        {"an empty file written empty", "", "", false},
        {"one byte differs", "abc", "abd", true},
        {"the last byte of a large file differs", big, big.substr(0, big.size() - 1) + "y", true},
        {"one byte more", "abc", "abcd", true},
        {"one byte less", "abc", "ab", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string target = folder / "Acme 1.txt";
        writeBytes(target, c.before);
        const auto before = inode(target);
        writeFileAtomically(target, c.after);
        EXPECT_EQ(readBytes(target), c.after);
        EXPECT_EQ(inode(target) != before, c.replaced);
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"Acme 1.txt"});
    }
}

// A file this process wrote counts as on the disk until anything touches it; whatever did, the
// same bytes written again flush it (leaving it in place) and it counts as on the disk again.
TEST(AtomicFile, AWrittenFileCountsAsOnTheDiskOnlyUntilItIsTouched)
{
    const auto state = [](const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st;
    };
    const std::string bytes = "[FIELD1.1]\t=Retail\r\n";
    const struct {
        const char* what;
        std::function<void(const std::string& path)> touch;
        bool stillKnown;
    } cases[] = {
        {"nothing", [](const std::string&) {}, true},
        {"the same bytes written in place by another program", [&](const std::string& path) { writeBytes(path, bytes); }, false},
        {"a copy of it renamed over it",
         [&](const std::string& path) {
             writeBytes(path + ".copy", bytes);
             std::rename((path + ".copy").c_str(), path.c_str());
         },
         false},
        {"its permissions changed", [](const std::string& path) { ::chmod(path.c_str(), 0600); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string target = folder / "Acme 1.txt";
        EXPECT_FALSE(knownOnDisk(target, state(target)));
        writeFileAtomically(target, bytes);
        EXPECT_TRUE(knownOnDisk(target, state(target)));

        // Past the file system's clock tick, so that a change shows in the file's times.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        c.touch(target);
        EXPECT_EQ(knownOnDisk(target, state(target)), c.stillKnown);

        const ino_t inode = state(target).st_ino;
        writeFileAtomically(target, bytes);
        EXPECT_EQ(state(target).st_ino, inode);
        EXPECT_TRUE(knownOnDisk(target, state(target)));
    }
    TempFolder folder;
    writeBytes(folder / "theirs.txt", bytes);
    EXPECT_FALSE(knownOnDisk(folder / "theirs.txt", state(folder / "theirs.txt")));
}

} // namespace

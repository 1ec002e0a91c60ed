// A wizard killed (SIGKILL) while its background writer is behind: the pages it saved stand in
// their files, new and whole, and nothing else is left beside them. The wizard is a process of
// its own (tests/processes/saving_wizard.cpp) whose writer is held while it saves, so none of
// the saves it makes before the kill has been flushed; a save that waited for the writer would
// never end, and the test fails on that too.
#include "core/session_state.h"
#include "test_program_folder.h"
#include "tests/core/file_fixtures.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the child's output lines up to `last`, failing when it ends or takes too long first.
bool readUpTo(QProcess& child, const QString& last, QStringList& lines)
{
    for (;;) {
        while (child.canReadLine()) {
            const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
            if (line == last)
                return true;
            lines << line;
        }
        if (child.state() != QProcess::Running || !child.waitForReadyRead(30000))
            return false;
    }
}

std::string replacedOnce(std::string bytes, const std::string& from, const std::string& to)
{
    const std::size_t at = bytes.find(from);
    if (at != std::string::npos)
        bytes.replace(at, from.size(), to);
    return bytes;
}

TEST(KilledWhileFlushing, EveryPageFileIsFoundNewAndWhole)
{
    TestProgramFolder folder;
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QStringLiteral(WIZARD_SAVING_WIZARD),
                {QString::fromStdString(folder.path().string()),
                 QString::fromStdString(folder.file("My Plans/Acme.QAW").string())});
    ASSERT_TRUE(child.waitForStarted());

    QStringList lines;
    ASSERT_TRUE(readUpTo(child, QStringLiteral("durable"), lines))
        << child.readAllStandardError().toStdString();
    std::vector<std::string> pageFiles;
    std::vector<std::string> before;
    for (const QString& line : lines) {
        ASSERT_TRUE(line.startsWith(QStringLiteral("file "))) << line.toStdString();
        pageFiles.push_back(line.mid(5).toStdString());
        before.push_back(testfiles::readBytes(pageFiles.back()));
        ASSERT_NE(before.back().find("=old\r\n"), std::string::npos) << before.back();
    }
    ASSERT_EQ(pageFiles.size(), 3u);

    child.write("go\n");
    QStringList ignored;
    const bool saved = readUpTo(child, QStringLiteral("saved"), ignored);
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(30000));
    ASSERT_TRUE(saved) << "the saves waited for the held writer, or the wizard failed: "
                       << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    std::set<std::string> expectedNames;
    for (std::size_t k = 0; k < pageFiles.size(); ++k) {
        EXPECT_EQ(testfiles::readBytes(pageFiles[k]),
                  replacedOnce(before[k], "=old\r\n", "=new\r\n"))
            << pageFiles[k];
        expectedNames.insert(fs::path(pageFiles[k]).filename().string());
    }
    EXPECT_EQ(testfiles::namesIn(fs::path(pageFiles.front()).parent_path().string()), expectedNames)
        << "no temporary file left behind";
}

} // namespace

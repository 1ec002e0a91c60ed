#pragma once
// A program folder of the test's own: the built program data copied into a temporary folder,
// a stand-in QUORVAPP.EXE that records every command line it is started with, and recorders
// for the fatal error report's end of the program. Fresh session state for every test.
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>

class TestProgramFolder {
public:
    TestProgramFolder();
    ~TestProgramFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& relative) const { return path_ / relative; }

    // The argument lists QUORVAPP.EXE was started with, each joined with "|", waiting up to a
    // few seconds for `count` of them.
    QStringList launches(int count = 1) const;

    // How many times the wizard asked to end.
    int programEnds() const { return programEnds_; }

    // Every fatal error report so far, as "label|description|number".
    const QStringList& fatalReports() const { return fatalReports_; }

private:
    std::filesystem::path path_;
    int programEnds_ = 0;
    QStringList fatalReports_;
};

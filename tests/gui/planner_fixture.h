#pragma once
// What the main planning application's tests share: the built QUORVAPP.EXE run as a script
// runs it (without any display), and answers forms made from the shipped example answers.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace planner {

struct Run {
    int exitCode;
    QString out;
    QString err;
};

inline const QString kBuiltPlanner = QString::fromUtf8(WIZARD_PROGRAM_DIR "/QUORVAPP.EXE");

// Runs the program (the built one unless another copy is named) with `arguments`. With a
// `fileSizeLimit`, no file the program writes can grow past that many bytes: a write beyond it
// fails as on a full disk, for root too. A `workingDirectory` is where relative paths start.
inline Run runPlanner(const QStringList& arguments, const QString& program = kBuiltPlanner,
                      rlim_t fileSizeLimit = RLIM_INFINITY, const QString& workingDirectory = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    if (fileSizeLimit != RLIM_INFINITY)
        process.setChildProcessModifier([fileSizeLimit] {
            // The signal such a write sends is ignored, so the write returns the error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

inline std::string fileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The answers form of a shipped example plan: "e-ex" for the existing business (Harbor Street
// Hardware), "e-nx" for the new one (Brightside Pet Grooming), written as `name` in `folder`.
inline std::filesystem::path writeExampleForm(const std::filesystem::path& folder, const std::string& prefix,
                                              const std::string& name)
{
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(WIZARD_SOURCE_DIR "/program/Template/Examples"))
        if (entry.path().filename().string().rfind(prefix + "q", 0) == 0)
            bytes += fileText(entry.path());
    const std::filesystem::path form = folder / name;
    std::ofstream(form, std::ios::binary) << bytes;
    return form;
}

} // namespace planner

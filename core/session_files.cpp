#include "core/session_files.h"

#include "core/answer_file.h"
#include "core/atomic_file.h"
#include "core/fatal_error.h"
#include "core/main_application.h"
#include "core/program_end.h"
#include "core/runtime_error.h"
#include "core/saved_session_form.h"
#include "core/session_state.h"
#include "core/string_table.h"
#include "core/text_file.h"
#include "core/user_messages.h"
#include "core/work_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace core {

namespace {

constexpr const char* kCorruptFileMessage = "The File you are trying to open may be invalide or corrupted.";

// Deletes the files, going on past any that cannot be deleted.
void deleteFiles(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        ::unlink(path.c_str());
}

} // namespace

SessionOpening OpenSessionFile(const std::string& fileTitle, const std::string& fullPath)
{
    SessionState& s = state();
    s.gsFileTitle = fileTitle;
    const auto dot = fileTitle.find('.');
    if (dot == std::string::npos)
        return SessionOpening::Refused;
    s.gsPlanName = fileTitle.substr(0, dot);
    s.gsSessionFile = fullPath;
    s.gsWorkFolder = workFolderOf(fullPath, s.gsPlanName);
    // A folder that exists already is what we want; one that cannot be made shows itself when
    // a page saves its answers there.
    ::mkdir(s.gsWorkFolder.c_str(), 0777);
    s.gbNewBusiness = kFalse;

    if (!fileExists(fullPath)) {
        InitGlobals();
        return SessionOpening::NewSession;
    }
    if (!ReadSavedSession(fullPath))
        return SessionOpening::OpeningEnded;
    if (fileExists(pageAnswerFilePath(PageId::Question1)))
        return SessionOpening::SavedSessionRestored;
    showMessage(loadString(5108) + "\r\n" + loadString(5109), MessageIcon::Critical);
    return SessionOpening::SavedSessionMissingAnswers;
}

bool ReadSavedSession(const std::string& file)
{
    bool complete = false;
    try {
        complete = readSavedSessionLines(readTextLines(file), state()) == SavedSessionReading::Complete;
    } catch (const RuntimeError&) {
        // A file that cannot be read is reported like one that cannot be understood.
    }
    if (!complete)
        showMessage(kCorruptFileMessage, MessageIcon::Critical);
    return complete;
}

void WriteSavedSession()
{
    writeTextFile(state().gsSessionFile, savedSessionLines(state()));
}

void ResetSession()
{
    InitGlobals();
    writeTextFile(state().gsSessionFile, {std::string()});
    DeleteAnswerFiles();
}

void DeleteAnswerFiles()
{
    try {
        deleteFiles(pageAnswerFiles());
    } catch (const RuntimeError&) {
        // A work folder that cannot be listed holds nothing this can delete.
    }
}

void CreateFile()
{
    const std::string sessionFile = state().gsSessionFile;
    std::vector<std::string> pageFiles;
    try {
        pageFiles = pageAnswerFiles();
        std::string answersForm;
        for (const std::string& path : pageFiles) {
            answersForm += readFileBytes(path);
            answersForm += "\r\n";
        }
        writeFileAtomically(sessionFile, answersForm);
    } catch (const RuntimeError& error) {
        ReportFatalError("CreateFile", error);
        return;
    }
    // Every answer is in the session file now; a page file left behind costs nothing of it.
    deleteFiles(pageFiles);
    if (!StartMainApplication(mainApplicationCommandLine(MainApplicationSwitch::Answers, sessionFile))) {
        ReportFatalError("CreateFile", RuntimeError(ErrorNumber::FileNotFound));
        return;
    }
    endProgram();
}

bool sessionStarted()
{
    return !state().gsWorkFolder.empty() && fileExists(pageAnswerFilePath(PageId::Question1));
}

} // namespace core

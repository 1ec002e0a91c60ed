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

#include <utility>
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

// Reads the saved-session form of a file into `s`, taking the values only when the reading is
// complete and sound; false otherwise (also when the file cannot be read), `s` then as it was.
bool readSavedSessionInto(const std::string& file, SessionState& s)
{
    try {
        return readSavedSessionLines(readTextLines(file), s) == SavedSessionReading::Complete;
    } catch (const RuntimeError&) {
        // A file that cannot be read is reported like one that cannot be understood.
        return false;
    }
}

} // namespace

SessionOpening OpenSessionFile(const std::string& fileTitle, const std::string& fullPath)
{
    SessionState& s = state();
    const std::string previousTitle = std::exchange(s.gsFileTitle, fileTitle);
    const auto dot = fileTitle.find('.');
    if (dot == std::string::npos)
        return SessionOpening::Refused;

    const bool exists = fileExists(fullPath);
    if (exists) {
        // The file is read before anything changes: a file that is not a complete, sound saved
        // session never becomes the session (so it is never written over by keeping the session
        // for later), and the session on hand goes on as it was.
        SessionState read = s;
        if (!readSavedSessionInto(fullPath, read)) {
            s.gsFileTitle = previousTitle;
            showMessage(kCorruptFileMessage, MessageIcon::Critical);
            return SessionOpening::OpeningEnded;
        }
        s = std::move(read);
    }

    s.gsFileTitle = fileTitle;
    s.gsPlanName = fileTitle.substr(0, dot);
    s.gsSessionFile = fullPath;
    s.gsWorkFolder = workFolderOf(fullPath, s.gsPlanName);
    // A folder that exists already is what we want; one that cannot be made shows itself when
    // a page saves its answers there.
    ::mkdir(s.gsWorkFolder.c_str(), 0777);
    s.gbNewBusiness = kFalse;

    if (!exists) {
        InitGlobals();
        return SessionOpening::NewSession;
    }
    if (fileExists(pageAnswerFilePath(PageId::Question1)))
        return SessionOpening::SavedSessionRestored;
    showMessage(loadString(5108) + "\r\n" + loadString(5109), MessageIcon::Critical);
    return SessionOpening::SavedSessionMissingAnswers;
}

bool ReadSavedSession(const std::string& file)
{
    const bool complete = readSavedSessionInto(file, state());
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
    // The file first: when it may not be written, nothing else changes either.
    writeTextFile(state().gsSessionFile, {std::string()});
    InitGlobals();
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
    std::string answersForm;
    try {
        pageFiles = pageAnswerFiles();
        for (const std::string& path : pageFiles) {
            answersForm += readFileBytes(path);
            answersForm += "\r\n";
        }
    } catch (const RuntimeError& error) {
        ReportFatalError("CreateFile", error);
        return;
    }
    try {
        writeFileAtomically(sessionFile, answersForm);
    } catch (const RuntimeError& error) {
        if (error.number() == ErrorNumber::PermissionDenied) {
            // A read-only session file or folder, which the user can make writable: nothing has
            // changed, so the wizard stays on the Conclusion page and Finish can be chosen again.
            showMessage("The plan could not be finished: the session file \"" + sessionFile
                            + "\" cannot be written.\r\n" + error.description()
                            + ".\r\n\r\nNothing was lost: the session file and the answers of every page are as"
                              " they were. Make the file writable, then choose Finish again.",
                        MessageIcon::Critical);
            return;
        }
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

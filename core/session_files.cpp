#include "core/session_files.h"

#include "core/answer_file.h"
#include "core/atomic_file.h"
#include "core/fatal_error.h"
#include "core/main_application.h"
#include "core/program_end.h"
#include "core/runtime_error.h"
#include "core/saved_session_form.h"
#include "core/session_state.h"
#include "core/text_file.h"
#include "core/user_messages.h"
#include "core/work_folder.h"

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

bool ReadSavedSession(const std::string& file, SessionState& into)
{
    std::string message = kCorruptFileMessage;
    bool complete = false;
    try {
        complete = readSavedSessionLines(readTextLines(file), into) == SavedSessionReading::Complete;
    } catch (const RuntimeError& error) {
        // A file that cannot be read (a pipe, a device, a file too large) is reported like one
        // that cannot be understood, with the file and the reason.
        message += "\r\n\r\n" + error.description() + ".";
    }
    if (!complete)
        showMessage(message, MessageIcon::Critical);
    return complete;
}

bool ReadSavedSession(const std::string& file)
{
    return ReadSavedSession(file, state());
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
        deleteFiles(pageAnswerFiles(state().gsWorkFolder, state().gsPlanName));
    } catch (const RuntimeError&) {
        // A work folder that cannot be listed holds nothing this can delete.
    }
}

std::string answersFormOf(const std::vector<std::string>& pageFiles)
{
    std::string answersForm;
    for (const std::string& path : pageFiles) {
        answersForm += readFileBytes(path);
        answersForm += "\r\n";
    }
    return answersForm;
}

void CreateFile()
{
    const SessionState& s = state();
    const std::string sessionFile = s.gsSessionFile;
    std::vector<std::string> pageFiles;
    std::string answersForm;
    try {
        pageFiles = pageAnswerFiles(s.gsWorkFolder, s.gsPlanName);
        answersForm = answersFormOf(pageFiles);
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

#pragma once
// A session from its opening to its end: checking that the chosen place can hold it, making
// the chosen file the session (or leaving the session on hand untouched), and deleting it when
// the user gives it up.
#include <optional>
#include <string>

namespace core {

// Why the place chosen for a session cannot hold it.
struct FolderProblem {
    std::string folder;   // the folder that does not take new files, or the session file that
                          // may not be written
    std::string reason;   // why ("Permission denied", "Read-only file system", "Permission
                          // denied (the file "/plans/Acme.QAW" is read-only)")
};

// Whether a session can live at `sessionFile`: the session file is written in its folder (kept
// for later, Finish), the page answer files in `workFolder` beside it. Tries to create (and
// removes) a file in the session file's folder and, when it exists, in the work folder; a file
// standing where the work folder goes is a problem too, and so is a folder without any write
// permission bit (which root could still write into). When the session file exists, it (or the
// file its link leads to) and the folder holding it must not be read-only either
// (writeRefusal). Nothing when the session can be kept there.
std::optional<FolderProblem> sessionFolderProblem(const std::string& sessionFile, const std::string& workFolder);

// What Question 1 does after OpenSessionFile.
enum class SessionOpening {
    Refused,                     // the title has no "."; only gsFileTitle changed; no message
    NewSession,                  // no file yet: fresh session state; show gsSessionFile
    SavedSessionRestored,        // saved session read: fill Question 1 from its answer file
    SavedSessionMissingAnswers,  // saved session read, no Question 1 answer file: the message
                                 // 5108 / 5109 was shown; show gsSessionFile
    OpeningEnded,                // the file is no complete, sound saved session (an answers
                                 // form, a reset session, another program's file, a value that
                                 // cannot be converted or a plan dimension out of range, a file
                                 // that cannot be read): the "invalide or corrupted" message was
                                 // shown, and nothing changed: the session on hand goes on
};

// Makes the chosen file the session: the session identity, the work folder (created when
// missing), gbNewBusiness cleared, then a fresh session state for a new name or the
// saved-session form read back for an existing file.
//
// An existing file is read first, before anything changes, and becomes the session only when
// it is a saved session read whole (see readSavedSessionLines: its first line carries
// "Question1=", every key has its line, every value converts and every plan dimension lies
// within what Questions 3 and 3a can set). Any other file, such as the answers form of a
// finished plan of any length, is never taken: the message is shown and the session on hand
// goes on: its identity (gsFileTitle, gsSessionFile, gsPlanName, gsWorkFolder), gbNewBusiness
// and every value of the session state stay as they were, no work folder is made, and since
// the file does not become gsSessionFile it is never written over.
SessionOpening OpenSessionFile(const std::string& fileTitle, const std::string& fullPath);

// Gives the session up: deletes the session file, its page answer files and its work folder
// when nothing else is left in it. What cannot be deleted stays; nothing is reported. The
// session state is left as it is.
void DeleteSession();

} // namespace core

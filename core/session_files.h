#pragma once
// The session's files: choosing a session file, the saved-session form (keeping a session for
// later and reading it back), resetting and deleting a session, and Finish, which joins the
// page answer files into the answers form and hands it to the main planning application.
#include <string>

namespace core {

// What Question 1 does after OpenSessionFile.
enum class SessionOpening {
    Refused,                     // the title has no "."; only gsFileTitle changed; no message
    NewSession,                  // no file yet: fresh session state; show gsSessionFile
    SavedSessionRestored,        // saved session read: fill Question 1 from its answer file
    SavedSessionMissingAnswers,  // saved session read, no Question 1 answer file: the message
                                 // 5108 / 5109 was shown; show gsSessionFile
    OpeningEnded,                // the file could not be read whole: the "invalide or
                                 // corrupted" message was shown; the values read so far stay
};

// Makes the chosen file the session: the session identity, the work folder (created when
// missing), gbNewBusiness cleared, then a fresh session state for a new name or the
// saved-session form read back for an existing file.
SessionOpening OpenSessionFile(const std::string& fileTitle, const std::string& fullPath);

// Reads the saved-session form of a file into the session state (see readSavedSessionLines).
// When the file cannot be read, ends before the last key or holds a value that cannot be
// converted, shows "The File you are trying to open may be invalide or corrupted." and
// returns false; the values read so far stay.
bool ReadSavedSession(const std::string& file);

// Writes the saved-session form to gsSessionFile, never leaving it half written. Throws
// core::RuntimeError, whose description says why, when it cannot be written; the file is
// then as it was.
void WriteSavedSession();

// A fresh session state, gsSessionFile rewritten to hold one empty line, then the page answer
// files deleted. Throws core::RuntimeError when the session file cannot be written; nothing
// is deleted then.
void ResetSession();

// Deletes every page answer file of the session. A file that cannot be deleted is skipped and
// the others are still deleted; nothing is reported.
void DeleteAnswerFiles();

// Finish. Writes the answers form to gsSessionFile: every page answer file copied whole and
// followed by CR LF, in name order, written through a temporary file and put in place only
// when complete; then deletes the page answer files, starts the main planning application
// with "-q" and the session file, and ends the wizard. Any failure goes to the fatal error
// report labelled "CreateFile"; a failure before the answers form is in place leaves the
// session file and every page answer file as they were.
void CreateFile();

// A session counts as started when its Question 1 answer file exists.
bool sessionStarted();

} // namespace core

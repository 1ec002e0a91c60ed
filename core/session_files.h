#pragma once
// The session's files: the saved-session form (keeping a session for later and reading it
// back), resetting a session, and Finish, which joins the page answer files into the answers
// form and hands it to the main planning application.
#include "core/session_state.h"

#include <string>
#include <vector>

namespace core {

// Reads the saved-session form of a file into the session state (see readSavedSessionLines).
// When the file cannot be read, is no saved session (its first line does not carry
// "Question1="), ends before the last key, holds a value that cannot be converted or a plan
// dimension out of range, shows "The File you are trying to open may be invalide or
// corrupted." and returns false; for a file that cannot be read (a pipe, a device, a file too
// large to be a saved session) the message goes on to name the file and the reason. The
// session state is then exactly as it was (nothing of a half-read file is taken).
bool ReadSavedSession(const std::string& file);

// The same into `into`, which is left exactly as it was when the file is refused.
bool ReadSavedSession(const std::string& file, SessionState& into);

// Writes the saved-session form to gsSessionFile, never leaving it half written; when the
// session file is a symbolic link, the file it leads to is written and the link stays. Throws
// core::RuntimeError, whose description says why, when it cannot be written; the file is then
// as it was. A read-only session file or folder (no write permission bit, or access() refuses)
// is refused before anything is written: error 70, its description naming the file or folder.
void WriteSavedSession();

// gsSessionFile rewritten to hold one empty line (through a link, like WriteSavedSession),
// then a fresh session state, then the page answer files deleted. Throws core::RuntimeError
// when the session file cannot be written (a read-only one: error 70, naming it); nothing has
// changed then: neither the session state nor any file.
void ResetSession();

// Deletes every page answer file of the session. A file that cannot be deleted is skipped and
// the others are still deleted; nothing is reported.
void DeleteAnswerFiles();

// The answers form of page answer files: each file whole and followed by CR LF, in the order
// given. Throws core::RuntimeError when a file cannot be read.
std::string answersFormOf(const std::vector<std::string>& pageFiles);

// Finish. Writes the answers form to gsSessionFile (through a link, like WriteSavedSession):
// every page answer file copied whole and followed by CR LF, in name order, written through a
// temporary file and put in place only when complete; then deletes the page answer files,
// starts the main planning application with "-q" and the session file, and ends the wizard.
// A session file that may not be written (read-only, or in a read-only folder: error 70) is
// not a fatal failure: a message names the file and says why, nothing has changed, and
// CreateFile returns without ending the wizard, so the Conclusion page stays and Finish can be
// chosen again. Any other failure goes to the fatal error report labelled "CreateFile"; a
// failure before the answers form is in place leaves the session file and every page answer
// file as they were.
void CreateFile();

// A session counts as started when its Question 1 answer file exists.
bool sessionStarted();

} // namespace core

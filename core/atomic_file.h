#pragma once
// Writing a whole file so that a crash, a full disk or a vanished folder never leaves it half
// written: the bytes go to a temporary file in the same folder, are flushed to the disk, and
// the temporary file then replaces the target in one rename. Every file of the user's that the
// wizard writes (the session file, the page answer files) goes through here.
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The file that writing `path` replaces: `path` itself, or, when `path` is a symbolic link,
// the file the link leads to (followed through a chain of links; a relative link is read from
// the link's folder). The file need not exist. Throws core::RuntimeError (75) for a loop of
// links.
std::string writeTarget(const std::string& path);

// Whether a file or folder is read-only: it has no write permission bit at all, or access()
// refuses to let this process write it. The bits count as well as access(), because access()
// lets root write anything. False when it does not exist.
bool isReadOnly(const std::string& path);

// Why writeFileAtomically refuses to write `path`, naming what refuses: the file it replaces
// (through any link) exists and is read-only, "the file "/plans/Acme.QAW" is read-only", or
// the folder that holds that file is, "the folder "/plans" is read-only". Nothing when the
// write may be tried (it may still fail for other reasons).
std::optional<std::string> writeRefusal(const std::string& path);

// Makes `bytes` the whole content of the file at `path`. When `path` is a symbolic link, the
// file it leads to is written (the temporary file beside that file, renamed over it) and the
// link stays. A read-only file or folder (see writeRefusal) is refused before anything is
// written: core::RuntimeError 70 "Permission denied (the file "..." is read-only)". On any
// failure the file at `path` is left exactly as it was (or absent), the temporary file is
// removed, and core::RuntimeError is thrown (the error number follows the failed system call:
// 61 for a full disk, 76 for a missing folder, 70 for a refused permission, 75 otherwise). A
// new file gets the usual permissions (0666 less the umask); a replaced one keeps its own. A file
// that already holds exactly `bytes` is left in place (only flushed, and not even that when this
// process saw it reach the disk unchanged since: see files_on_disk.h), so leaving a page without
// a change costs no new file and no wait for the disk.
//
// Temporary files of the same target left by a writer that was killed before its rename (see
// temporary_file_name.h) are removed first, when the process that wrote them no longer runs;
// those of this process and of any process still running stay.
void writeFileAtomically(const std::string& path, std::string_view bytes);

// A file whose new content already stands under its name, still to be made durable: its own
// flush, then its folder's (which makes the rename durable).
struct UnflushedFile {
    int descriptor = -1;   // the new file, open for flushing; flushWrittenFile closes it
    std::string path;      // where it stands (the file a link leads to, for a link)
};

// writeFileAtomically without the wait for the disk, for files saved while the user works:
// the temporary file is written and renamed over the target at once, so that a killed process
// leaves the new file whole, but neither it nor its folder is flushed; that is left to
// flushWrittenFile, which the caller runs later (on a background writer). Refuses and fails
// exactly as writeFileAtomically does, before the rename, leaving the file as it was. Nothing
// is left to do when the file already held `bytes` and is known to be on the disk; a file that
// held them without that is returned to be flushed. Should the machine itself stop before the
// flush, the file may be found as it was, as the new one, or (depending on the file system)
// empty: whoever tells the user that the work is kept waits for the flush first.
std::optional<UnflushedFile> writeFileWithoutFlush(const std::string& path, std::string_view bytes);

// Flushes the file to the disk, closes it, then flushes its folder, and records the file as on
// the disk when both succeeded and it still stands at its path. Throws core::RuntimeError, its
// number following the failed call as in writeFileAtomically (61 for a full disk, 75 for an
// input/output error), when the file's flush or close fails; a folder that cannot be flushed
// (some file systems refuse it) is no failure, as in writeFileAtomically.
void flushWrittenFile(const UnflushedFile& file);

} // namespace core

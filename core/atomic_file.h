#pragma once
// Writing a whole file so that a crash, a full disk or a vanished folder never leaves it half
// written: the bytes go to a temporary file in the same folder, are flushed to the disk, and
// the temporary file then replaces the target in one rename.
#include <string>
#include <string_view>

namespace core {

// Makes `bytes` the whole content of the file at `path`. On any failure the file at `path` is
// left exactly as it was (or absent), the temporary file is removed, and core::RuntimeError is
// thrown (the error number follows the failed system call: 61 for a full disk, 76 for a
// missing folder, 70 for a refused permission, 75 otherwise). A new file gets the usual
// permissions (0666 less the umask); a replaced one keeps its own.
void writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace core

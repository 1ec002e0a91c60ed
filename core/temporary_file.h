#pragma once
// The temporary file that a whole-file write fills before it renames it over its target: made
// beside the target, so that the rename stays within one file system, and written in full.
#include <string>
#include <string_view>

namespace core {

// Creates a new, empty temporary file beside `path` and returns its descriptor (open for
// writing), or -1 with errno set; its path goes to `temporary`, named as temporary_file_name.h
// says (".Acme-q1.txt.<pid>.<n>"). A name left behind by an earlier run is passed over.
int createTemporaryBeside(const std::string& path, std::string& temporary);

// Removes the temporary files of the target at `path` that a writer killed before its rename
// left behind: complete or partial copies that nothing else removes. Only regular files whose
// writer has ended go; those of this process, of a process still running, and anything that
// cannot be removed stay. A folder that cannot be listed is left for the write to report.
void removeLeftoverTemporaries(const std::string& path);

// Writes every byte, going on after partial writes; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes);

} // namespace core

#pragma once
// The temporary file that a whole-file write fills before it renames it over its target: made
// beside the target, so that the rename stays within one file system, and written in full.
#include <string>
#include <string_view>

namespace core {

// Creates a new, empty temporary file beside `path` and returns its descriptor (open for
// writing), or -1 with errno set; its path goes to `temporary`. Hidden, named after the target
// and this process (".Acme-q1.txt.<pid>.<n>"), and without the target's own ending, so that no
// listing of page answer files takes it for one; the target's name is shortened in it so that
// the temporary name stays within the length a file name may have whenever the target's name
// does. A name left behind by an earlier run is passed over.
int createTemporaryBeside(const std::string& path, std::string& temporary);

// Writes every byte, going on after partial writes; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes);

} // namespace core

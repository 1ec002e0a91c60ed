#pragma once
// The wizard's own text files (page answer files, the session file): Windows-1252 bytes on
// disk, UTF-8 in memory, every line ended by CR LF when written.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Whether an entry that is not a folder exists at `path`.
bool fileExists(const std::string& path);

// The most bytes any file the wizard reads may hold. The largest file the wizard writes is the
// saved-session form: 207 lines, each a key of at most 30 bytes and a value of at most 32,767
// bytes (the most a text box holds, one byte a character on disk), under 7 MB; the largest page
// answer file (91 fields, the same bound a field) stays under 3 MB. 16 MiB leaves room for
// both and still reads in a moment.
inline constexpr std::size_t kLargestReadableFile = 16u * 1024 * 1024;

// The whole file as bytes. Only a regular file (or a link to one) is read: a pipe, a device or
// a socket is refused at once, without waiting for it, and so is a file of more than
// kLargestReadableFile bytes, which is read no further than that. Throws core::RuntimeError (53
// for a missing file, 75 for a folder, a file that is not a regular one or one too large) whose
// description is the error's text and the path, "File not found: /plans/Acmeb/x.txt", followed
// for the last two by the reason in brackets.
std::string readFileBytes(const std::string& path);

// The whole file converted from Windows-1252, line ends kept. Throws like readFileBytes.
std::string readTextFile(const std::string& path);

// The lines of a text: each ends at CR LF, at a lone CR or at a lone LF; a last line without
// an end counts; an empty text has no line.
std::vector<std::string> splitLines(std::string_view text);

// The lines of a text that ends its lines with LF: a CR just before the LF is dropped, a lone
// CR stays in its line; a last line without an end counts; an empty text has no line.
std::vector<std::string_view> linesEndedByLf(std::string_view text);

// The lines of a file, converted from Windows-1252. Throws like readFileBytes.
std::vector<std::string> readTextLines(const std::string& path);

// The bytes of a file holding these lines: each converted to Windows-1252 and ended by CR LF.
std::string textFileBytes(const std::vector<std::string>& lines);

// Writes the lines as the whole file, through writeFileAtomically.
void writeTextFile(const std::string& path, const std::vector<std::string>& lines);

} // namespace core

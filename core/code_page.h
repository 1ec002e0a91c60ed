#pragma once
// Files are Windows-1252 text; in memory text is UTF-8. These convert at read and write.
#include <string>
#include <string_view>

namespace core {

// Every byte becomes one character (the five bytes Windows-1252 leaves unassigned map to the
// control characters of the same value, so no byte is lost).
std::string cp1252ToUtf8(std::string_view bytes);

// A character that Windows-1252 cannot hold, or a malformed UTF-8 sequence, becomes '?'.
std::string utf8ToCp1252(std::string_view text);

} // namespace core

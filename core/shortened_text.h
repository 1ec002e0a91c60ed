#pragma once
// Texts of a damaged file cut to a length a page, a window line or a message can carry, saying
// how long they were: a megabyte typed where a name belongs must not reach a layout or a
// terminal whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// `text` (UTF-8) as it stands when it has at most `limit` characters; otherwise its first
// `limit` characters, an ellipsis and how many characters the whole text has:
// "1111… (cut: 1,048,576 characters)". Characters are counted as code points; a cut never
// splits one.
std::string shortenedText(std::string_view text, std::size_t limit);

// A count with thousands separators: 108990 is "108,990".
std::string countText(std::size_t count);

} // namespace core

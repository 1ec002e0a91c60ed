/*
 * Cuts UTF-8 text by code points, never by bytes, and formats counts with thousands separators for
 * the note after the ellipsis.
 */
#include "core/shortened_text.h"

namespace core {

namespace {

// UTF-8 continuation bytes (10xxxxxx) belong to the character before them.
bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string shortenedText(std::string_view text, std::size_t limit)
{
    std::size_t characters = 0;
    std::size_t cutAt = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!startsCharacter(text[i]))
            continue;
        // Byte offset of the first character past the limit: a limit of 2 over "abc" cuts at 2.
        if (characters == limit)
            cutAt = i;
        ++characters;
    }
    if (characters <= limit)
        return std::string(text);
    return std::string(text.substr(0, cutAt)) + "\xE2\x80\xA6 (cut: " + countText(characters) + " characters)";
}

std::string countText(std::size_t count)
{
    std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: "1234" gets
        // one before "2".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

} // namespace core

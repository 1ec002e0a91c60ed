#pragma once
// Character tests and case folding for the wizard's own texts and file names, which compare
// ASCII letters without regard to case and leave every other byte as it is (whatever the
// process locale says).
#include <string_view>

namespace core {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal when every byte is, ASCII letters compared without regard to case.
constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    return true;
}

} // namespace core

#pragma once
// The program folder's per-page data files: "e-" + wording ("n" for a new business, "e" for
// an existing one) + kind letter + the page's file stem + ".txt", such as "e-nlq10.txt".
#include <string>
#include <string_view>

namespace core {

enum class TemplateFile : char {
    Link = 'l',          // Template/Link: the page's field definitions
    Instructions = 'i',  // Template/Instructions: the page's instruction text
    Example = 'x',       // Template/Examples: the example answers
};

inline std::string templateFileName(TemplateFile kind, std::string_view fileStem, bool newBusiness)
{
    return std::string("e-") + (newBusiness ? 'n' : 'e') + static_cast<char>(kind) + std::string(fileStem) + ".txt";
}

} // namespace core

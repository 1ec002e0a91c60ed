/*
 * Builds the name of a page's extra example file and reads at most a given number of its lines.
 */
#include "core/extra_example_file.h"

#include "core/program_folder.h"
#include "core/text_file.h"

namespace core {

std::string extraExampleFileName(std::string_view fileStem, bool newBusiness)
{
    // Stem "q7" for a new business gives "e" + 'n' + "xs" + "q7" + ".txt" = "enxsq7.txt".
    return std::string("e") + (newBusiness ? 'n' : 'e') + "xs" + std::string(fileStem) + ".txt";
}

std::vector<std::string> readExtraExampleLines(std::string_view fileStem, bool newBusiness, std::size_t limit)
{
    const std::string path = programPath("Template/Examples/" + extraExampleFileName(fileStem, newBusiness));
    if (!fileExists(path))
        return {};
    std::vector<std::string> lines = readTextLines(path);
    if (lines.size() > limit)
        lines.resize(limit);
    return lines;
}

} // namespace core

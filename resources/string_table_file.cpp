#include "resources/string_table_file.h"

#include <optional>

std::optional<std::string_view> embeddedStringTableData(std::string_view name);

namespace resources {

std::string_view stringTableFile()
{
    // The build embeds exactly this one file, under this name.
    return *embeddedStringTableData("strings.tsv");
}

} // namespace resources

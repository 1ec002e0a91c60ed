#pragma once
// Read-only access to the data files compiled into the program: "strings.tsv" (the numbered
// string table) and "designs/<page>.design" (the page designs).
#include <optional>
#include <string_view>

namespace resources {

// The bytes of an embedded file, by its path relative to resources/; nothing when absent.
std::optional<std::string_view> find(std::string_view name);

} // namespace resources

#pragma once
// The numbered string table (strings.tsv) as compiled into the program: both programs name
// what they show with it.
#include <string_view>

namespace resources {

// The bytes of strings.tsv.
std::string_view stringTableFile();

} // namespace resources

#pragma once
// How Question 12 reads an answer or example file back. Unlike the other grid pages it reads
// by place and checks the row names' keys:
// - the first line (the caption) is passed over, whatever it holds;
// - then one line per row-name box: the box takes the text after the line's first "=" only
//   when the key before it is the box's tag (a row renamed under another key keeps its name);
// - then one line per cell that is not computed, in cell order: the cell takes the text after
//   the first "=", whatever the key; a line without "=" uses up its cell and leaves it as it
//   is;
// - reading ends with the lines; what got no line keeps its text.
// A pure function of the lines, so that each rule can be checked in a table.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pages {

struct CurrentAssetValues {
    std::vector<std::optional<std::string>> boxes;   // per row-name box: its new text, if any
    std::vector<std::pair<int, std::string>> cells;  // cell index and its new text, in cell order
};

// `boxTags`: the row-name boxes' tags in box order; `entryCells`: the cells that take lines,
// in cell order (the computed ones left out).
CurrentAssetValues readCurrentAssetLines(const std::vector<std::string>& lines,
                                         const std::vector<std::string>& boxTags,
                                         const std::vector<int>& entryCells);

} // namespace pages

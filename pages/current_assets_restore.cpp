#include "pages/current_assets_restore.h"

namespace pages {

CurrentAssetValues readCurrentAssetLines(const std::vector<std::string>& lines,
                                         const std::vector<std::string>& boxTags,
                                         const std::vector<int>& entryCells)
{
    CurrentAssetValues values;
    values.boxes.resize(boxTags.size());
    std::size_t next = 1;   // the caption line is passed over
    for (std::size_t k = 0; k < boxTags.size() && next < lines.size(); ++k, ++next) {
        const std::string& line = lines[next];
        const auto equals = line.find('=');
        // The key before "=" must equal the tag exactly, so tag "Cash" takes "Petty" from
        // "Cash=Petty"; a line with another key still uses up its box's place.
        if (equals != std::string::npos && line.compare(0, equals, boxTags[k]) == 0)
            values.boxes[k] = line.substr(equals + 1);
    }
    for (std::size_t k = 0; k < entryCells.size() && next < lines.size(); ++k, ++next) {
        const std::string& line = lines[next];
        const auto equals = line.find('=');
        // Cell lines ignore the key; a line without "=" still moves on to the next line and the
        // next cell.
        if (equals != std::string::npos)
            values.cells.emplace_back(entryCells[k], line.substr(equals + 1));
    }
    return values;
}

} // namespace pages

/*
 * Looks a design up first among the program's own embedded designs and then in each added set, in
 * the order the sets were added; the first one that has the path wins.
 */
#include "resources/page_designs.h"

#include <vector>

std::optional<std::string_view> embeddedPageDesignData(std::string_view path);

namespace resources {

namespace {

std::vector<DesignSet>& addedSets()
{
    // A function-local static, so the list exists before the first addDesigns call, however early
    // that call comes.
    static std::vector<DesignSet> sets;
    return sets;
}

} // namespace

std::optional<std::string_view> findDesign(std::string_view path)
{
    if (auto bytes = embeddedPageDesignData(path))
        return bytes;
    for (const DesignSet set : addedSets())
        if (auto bytes = set(path))
            return bytes;
    return std::nullopt;
}

void addDesigns(DesignSet designs)
{
    addedSets().push_back(designs);
}

} // namespace resources

/*
 * Shortens a viewport height by a twips distance, rounded to whole pixels with std::lround, plus
 * extra pixels.
 */
#include "pages/period_grid_layout.h"

#include "platform/twips.h"

#include <cmath>

namespace pages {

int viewportHeightWithoutRows(int height, int clippedTwips, int extraPixels)
{
    const int clippedPixels = int(std::lround(clippedTwips / double(platform::kTwipsPerPixel)));
    return height - (clippedPixels + extraPixels);
}

} // namespace pages

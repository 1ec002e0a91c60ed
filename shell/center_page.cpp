/*
 * Works out a page's top-left offset inside the frame in twips, with a 640 by 480 screen as the
 * one special case.
 */
#include "shell/center_page.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace shell {

namespace {

bool fitsInteger(int value)
{
    // The range of a signed 16-bit integer, -32768 to 32767.
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

} // namespace

QPoint centerPagePosition(const QSize& screenTwips, const QSize& frameTwips, const QSize& pageTwips)
{
    const bool smallScreen = fitsInteger(screenTwips.height()) && fitsInteger(screenTwips.width())
        && screenTwips.height() == 7200 && screenTwips.width() == 9600;
    // For a frame of 9000 by 6000 and a page of 6000 by 4500, left is (9000-6000)/2 = 1500 and top
    // is (6000-4500)/3 = 500. A page larger than the frame gives a negative offset.
    const float left = (static_cast<float>(frameTwips.width()) - static_cast<float>(pageTwips.width())) / 2.0f;
    const float top = smallScreen
        ? 0.0f
        : (static_cast<float>(frameTwips.height()) - static_cast<float>(pageTwips.height())) / 3.0f;
    // lround rounds halves away from zero, so 0.5 becomes 1 and -0.5 becomes -1.
    return QPoint(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

} // namespace shell

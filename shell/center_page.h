#pragma once
// Where a page stands inside the frame.
#include <QPoint>
#include <QSize>

namespace shell {

// Left is centred in the frame; the top is 0 on a 640 x 480 screen (9600 x 7200 twips), else
// one third of the free height. Sizes in twips; a screen dimension that does not fit a 16-bit
// number counts as not 640 x 480. Single-precision arithmetic, as the frame always did.
QPoint centerPagePosition(const QSize& screenTwips, const QSize& frameTwips, const QSize& pageTwips);

} // namespace shell

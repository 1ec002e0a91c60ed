#pragma once
// Qt holds back a hidden widget's resize event until the widget is first shown. A scrolling
// text box given its text before then lays the text out for the size it had when it was made,
// and again for its own size once shown: delivering the resize first lays it out once.
class QWidget;

namespace platform {

// Sends `widget`, then each of its child widgets (a scrolling box's viewport, which the box's
// own resize has just placed), the resize event Qt keeps for it until it is shown.
void deliverPendingResize(QWidget& widget);

} // namespace platform

#pragma once
// The wizard's artwork, drawn with QPainter on plain QImages (no windowing platform needed).
#include <QImage>

namespace art {

// The Introduction page's picture: 555 x 347 pixels; the left 232 pixels carry the motif,
// the rest is a plain light field for the welcome text.
QImage introductionPicture();

// The 36 x 27 pictures of the example and completion panels of every question page.
QImage showExampleButton();   // a page under a magnifier
QImage backToAnswersButton(); // a page with a pencil
QImage inProgressButton();    // an hourglass
QImage completeButton();      // a check mark

// The program icon, drawn for one square size (small sizes get a simplified motif).
QImage programIcon(int size);

} // namespace art

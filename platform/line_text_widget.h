#pragma once
// A one-line text box as assistive technology finds it: the editable text Qt describes, and
// not showing while its containers clip it away entirely (a grid cell scrolled out of the
// grid's view, a row the page clipped), although Qt counts it as a visible widget.
#include <QLineEdit>

namespace platform {

class LineTextWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit LineTextWidget(QWidget* parent);

    // Whether no part of the box lies inside every container that holds it.
    bool clippedAway() const;
};

} // namespace platform

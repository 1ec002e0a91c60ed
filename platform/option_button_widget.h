#pragma once
// An option button that leaves exclusivity to its page (the Control clears the other options
// of its container): a click on the selected option keeps it selected, and the program may
// clear an option so that no option of a group is selected. Assistive technology hears it as
// the radio button it is (Qt would report a button without automatic exclusivity as a check
// box).
#include <QRadioButton>

namespace platform {

class OptionButtonWidget : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButtonWidget(QWidget* parent);

protected:
    void nextCheckState() override
    {
        if (!isChecked())
            setChecked(true);
    }
};

} // namespace platform

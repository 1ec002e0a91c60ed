#pragma once
// Keeps a menu opened by Alt+letter open when the Alt press of that same chord reaches it late.
//
// Qt's accessibility bridge, while a keystroke listener is attached (screen readers always attach
// one), holds every key press the window system delivers until the listener answers and then
// posts a copy. The shortcut check of each key runs on arrival, so Alt+V opens the View menu
// before the held Alt press is delivered; that press then goes to the open menu, which closes at
// an Alt press, and the menu bar gives the focus back without the field's selection.
//
// A key goes through the shortcut check (QEvent::ShortcutOverride) when it goes down, whoever
// holds its key press afterwards. An Alt press whose check ran before a menu showed was pressed
// before that menu existed: it is the Alt of the chord, not a request to close the menu, and is
// dropped. An Alt pressed while the menu is open is checked after the menu showed and closes it as
// before.
#include <QObject>

namespace shell {

class LateAltPressFilter : public QObject {
public:
    // Watches the application's events for as long as `parent` lives.
    explicit LateAltPressFilter(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool altPressChecked_ = false;        // an Alt went down and its key press has not been delivered yet
    bool altPressBeforeMenu_ = false;     // that press went down before the menu now showing opened
};

} // namespace shell

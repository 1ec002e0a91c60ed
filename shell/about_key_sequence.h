#pragma once
// The hidden key sequence on the About box's icon, as a pure rule so that every key in every
// state can be checked in a table. Key codes and the shift mask are the classic ones:
// 16 the Shift key, 17 the Ctrl key, a letter or digit key its character code; the mask holds
// 1 for Shift, 2 for Ctrl and 4 for Alt. The About box turns Qt's key events into these
// (aboutKeyCode, aboutShiftMask in about_box.h).

namespace shell {

inline constexpr int kKeyCodeShift = 16;
inline constexpr int kKeyCodeControl = 17;
inline constexpr int kShiftMaskShift = 1;
inline constexpr int kShiftMaskCtrl = 2;
inline constexpr int kShiftMaskAlt = 4;

// The fixed five-letter word typed after Ctrl (upper or lower case), and the fixed digit key.
inline constexpr char kAboutSequenceWord[] = "THANK";
inline constexpr int kAboutSequenceDigit = '8';

// The state after the last key, 0 to 7; at 7 the Shift key itself (with exactly Shift held)
// asks for the credits caption.
struct AboutKeyStep {
    int state = 0;
    bool showCredits = false;

    friend bool operator==(const AboutKeyStep&, const AboutKeyStep&) = default;
};

// State 0: the Ctrl key itself with exactly Ctrl held leads to 1, any other key stays at 0.
// States 1 to 5: the next letter of the word, no modifier held, its upper- or lower-case
// character code. State 6: the digit, no modifier held. A wrong key in states 1 to 6 returns
// to 0. State 7: the Shift key itself with exactly Shift held shows the credits; the state stays
// 7 whatever the key. A state outside 0 to 7 counts as 0.
AboutKeyStep aboutKeyStep(int state, int keyCode, int shift);

} // namespace shell

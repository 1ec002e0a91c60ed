/*
 * Advances the hidden key sequence by one key: Ctrl, the word's five letters, the digit, then
 * Shift. Each key needs its own exact modifier mask.
 */
#include "shell/about_key_sequence.h"

namespace shell {

namespace {

constexpr int kLastState = 7;

bool isLetterOfWord(int keyCode, int position)
{
    const int upper = kAboutSequenceWord[position];
    // The lower case comes from the ASCII offset, so 'T' gives 't'; any other letter or case is a
    // wrong key.
    const int lower = upper - 'A' + 'a';
    return keyCode == upper || keyCode == lower;
}

} // namespace

AboutKeyStep aboutKeyStep(int state, int keyCode, int shift)
{
    switch (state) {
    case 1: case 2: case 3: case 4: case 5:
        if (shift == 0 && isLetterOfWord(keyCode, state - 1))
            return {state + 1, false};
        return {0, false};
    case 6:
        if (shift == 0 && keyCode == kAboutSequenceDigit)
            return {kLastState, false};
        return {0, false};
    case kLastState:
        return {kLastState, keyCode == kKeyCodeShift && shift == kShiftMaskShift};
    default:
        return {keyCode == kKeyCodeControl && shift == kShiftMaskCtrl ? 1 : 0, false};
    }
}

} // namespace shell

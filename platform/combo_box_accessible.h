#pragma once
// What assistive technology learns of a combo box: named by the label that describes it (the
// accessible name the control set), with a labelled-by relation to that label, its selected
// item as its value. Qt on Linux would name a combo box by its selected item, so that Question
// 3's counts were heard as "10", "6", "6", "6".
namespace platform {

// Serves every combo box from now on; calling it again changes nothing. Call it before the first
// box is made: an interface that Qt made for a box before is kept for that box.
void useComboBoxAccessible();

} // namespace platform

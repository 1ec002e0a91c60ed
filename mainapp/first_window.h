#pragma once
// Which window the main planning application opens for the arguments it was started with.
#include "core/main_application_arguments.h"

namespace mainapp {

enum class FirstWindow {
    Home,  // the main window that offers to start the Q&A Wizard
    Plan,  // the plan of a finished answers form (or, for "-q", why the file is not one)
};

// "-q FILE" always shows the plan window, which says why when FILE is no answers form. "-ns"
// without a file shows the home window; "-ns FILE" shows the plan when FILE is a finished
// answers form and the home window otherwise (a kept session, a missing file). A FILE without
// a switch is told apart by its first line (see core::switchForOpenedFile).
FirstWindow firstWindowFor(const core::MainApplicationRequest& request);

} // namespace mainapp

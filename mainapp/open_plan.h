#pragma once
// Opening a plan in a window of its own, from the command line or the home window.
#include <QString>

namespace mainapp {

class PlanWindow;

// Shows the plan window for `answersFile`, a window that deletes itself when closed; a file
// that cannot be read as an answers form is said so in a message box over it.
PlanWindow* openPlanWindow(const QString& answersFile);

} // namespace mainapp

#pragma once
// What the benchmarks that drive the whole wizard share: a new session, the frame on screen,
// and a walk through the 30 question pages that writes every page answer file.
#include <memory>

class QTemporaryDir;

namespace shell {
class MDIWizard;
}

namespace bench {

// Opens a new session "Bench.QAW" in `folder` (a new session has the largest plan dimensions:
// ten products, five projection years, six segments, markets and media) and the wizard's frame,
// loaded, 1024 by 768, exposed and painted. nullptr, said on the standard error, when the
// session cannot be started or the frame does not load.
std::unique_ptr<shell::MDIWizard> openFrameOnNewSession(const QTemporaryDir& folder, bool newBusiness);

// Opens and closes every question page in `frame`; returns the largest number of line edits
// one page held.
int walkAllPages(shell::MDIWizard& frame);

} // namespace bench

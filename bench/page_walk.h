#pragma once
// Walks the wizard's 30 question pages in catalogue order, each opened and closed as Next
// would, so that every page answer file of the session is written.
namespace shell {
class MDIWizard;
}

namespace bench {

// Opens a new session "Bench.QAW" in `folder` with the largest plan dimensions (ten products,
// five projection years, six segments, markets and media); false when it cannot be started.
bool startBenchSession(const char* folder, bool newBusiness);

// Opens and closes every question page in `frame`; returns the largest number of line edits
// one page held.
int walkAllPages(shell::MDIWizard& frame);

} // namespace bench

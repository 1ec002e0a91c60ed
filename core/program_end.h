#pragma once
// Ending the wizard at once (after Finish, a fatal error, or the last step of closing the
// frame). The shell installs the real ending; tests install one that records it.
#include <functional>

namespace core {

using ProgramEndHandler = std::function<void()>;

// An empty handler puts back the default, which ends the process at once.
void setProgramEndHandler(ProgramEndHandler handler);

// Ends the wizard. Under a test handler it returns, and the caller must stop what it was doing.
void endProgram();

} // namespace core

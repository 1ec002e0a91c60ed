#pragma once
// What the commands for scripts (--csv, --pdf) share: the plan of an answers file read without
// a window, with what went wrong told on standard error.
#include "mainapp/plan_content.h"

#include <optional>

namespace mainapp {

// The plan of the answers file. When the file cannot be read as an answers form, says why on
// standard error and gives nothing; what the form could not give is printed as warnings.
std::optional<PlanContent> loadPlanForScript(const QString& answersFile);

// Tells a failure on standard error, after the program's name.
void tellScriptFailure(const QString& message);

} // namespace mainapp

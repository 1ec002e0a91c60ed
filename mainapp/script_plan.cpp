/*
 * Reads a plan for the script commands, sending the reason for failure, or each problem as a
 * warning, to standard error after the program's name.
 */
#include "mainapp/script_plan.h"

#include <cstdio>

namespace mainapp {

std::optional<PlanContent> loadPlanForScript(const QString& answersFile)
{
    PlanContent content = loadPlanContent(answersFile);
    if (!content.error.isEmpty()) {
        tellScriptFailure(content.error);
        return std::nullopt;
    }
    for (const QString& problem : content.problems)
        std::fprintf(stderr, "QUORVAPP.EXE: warning: %s.\n", qPrintable(problem));
    return content;
}

void tellScriptFailure(const QString& message)
{
    std::fprintf(stderr, "QUORVAPP.EXE: %s\n", qPrintable(message));
}

} // namespace mainapp

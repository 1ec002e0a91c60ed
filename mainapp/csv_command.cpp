/*
 * Runs the --csv command. It loads the answers file with loadPlanForScript, writes the plan's
 * tables through plan::writePlanCsvFiles and prints each path that call returns on standard
 * output. The outcome becomes an exit status, and a core::RuntimeError thrown while writing gives
 * status 1.
 */
#include "mainapp/csv_command.h"

#include "mainapp/exit_status.h"
#include "mainapp/script_plan.h"

#include "plan/csv.h"
#include "core/runtime_error.h"

#include <cstdio>

namespace mainapp {

int runCsvCommand(const std::string& folder, const std::string& answersFile)
{
    const std::optional<PlanContent> content = loadPlanForScript(QString::fromStdString(answersFile));
    if (!content)
        return exit_status::kNothingWritten;
    try {
        for (const std::string& path : plan::writePlanCsvFiles(content->tables, folder, answersFile))
            std::printf("%s\n", path.c_str());
        return exit_status::afterWriting(*content);
    } catch (const core::RuntimeError& error) {
        tellScriptFailure(QString::fromStdString(error.what()));
        return exit_status::kNothingWritten;
    }
}

} // namespace mainapp

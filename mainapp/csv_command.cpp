#include "csv_command.h"

#include "script_plan.h"

#include "core/plan_csv.h"
#include "core/runtime_error.h"

#include <cstdio>

int runCsvCommand(const std::string& folder, const std::string& answersFile)
{
    const std::optional<PlanContent> content = loadPlanForScript(QString::fromStdString(answersFile));
    if (!content)
        return 1;
    try {
        for (const std::string& path : core::writePlanCsvFiles(content->tables, folder))
            std::printf("%s\n", path.c_str());
        return 0;
    } catch (const core::RuntimeError& error) {
        tellScriptFailure(QString::fromStdString(error.what()));
        return 1;
    }
}

/*
 * Loads the answers file as a plan, writes its tables to the workbook and returns the exit status
 * for that plan; a plan that does not load, or a write that throws, returns kNothingWritten.
 */
#include "mainapp/xlsx_command.h"

#include "mainapp/exit_status.h"
#include "mainapp/script_plan.h"

#include "core/runtime_error.h"
#include "plan/workbook.h"

#include <cstdio>

namespace mainapp {

int runXlsxCommand(const std::string& workbookFile, const std::string& answersFile)
{
    const std::optional<PlanContent> content =
        loadPlanForScript(QString::fromStdString(answersFile));
    if (!content)
        return exit_status::kNothingWritten;
    try {
        plan::writePlanWorkbook(content->tables, workbookFile, answersFile);
    } catch (const core::RuntimeError& error) {
        tellScriptFailure(QString::fromStdString(error.what()));
        return exit_status::kNothingWritten;
    }
    // The workbook path reaches standard output only after the write has returned without
    // throwing.
    std::printf("%s\n", workbookFile.c_str());
    return exit_status::afterWriting(*content);
}

} // namespace mainapp

/*
 * Runs the --pdf command in the same steps as --csv: it loads the file through loadPlanForScript
 * and writes with writePlanPdf, whose non-empty return is the error to report. Otherwise it prints
 * the PDF's path and returns the exit status.
 */
#include "mainapp/pdf_command.h"

#include "mainapp/exit_status.h"
#include "mainapp/plan_printing.h"
#include "mainapp/script_plan.h"

#include <cstdio>

namespace mainapp {

int runPdfCommand(const QString& pdfFile, const QString& answersFile)
{
    const std::optional<PlanContent> content = loadPlanForScript(answersFile);
    if (!content)
        return exit_status::kNothingWritten;
    if (const QString error = writePlanPdf(*content, pdfFile); !error.isEmpty()) {
        tellScriptFailure(error);
        return exit_status::kNothingWritten;
    }
    std::printf("%s\n", qPrintable(pdfFile));
    return exit_status::afterWriting(*content);
}

} // namespace mainapp

#include "pdf_command.h"

#include "plan_printing.h"
#include "script_plan.h"

#include <cstdio>

int runPdfCommand(const QString& pdfFile, const QString& answersFile)
{
    const std::optional<PlanContent> content = loadPlanForScript(answersFile);
    if (!content)
        return 1;
    if (const QString error = writePlanPdf(*content, pdfFile); !error.isEmpty()) {
        tellScriptFailure(error);
        return 1;
    }
    std::printf("%s\n", qPrintable(pdfFile));
    return 0;
}

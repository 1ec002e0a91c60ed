#include "pdf_command.h"

#include "plan_content.h"
#include "plan_printing.h"

#include <QTextDocument>

#include <cstdio>

int runPdfCommand(const QString& pdfFile, const QString& answersFile)
{
    const PlanContent content = loadPlanContent(answersFile);
    if (!content.error.isEmpty()) {
        std::fprintf(stderr, "QUORVAPP.EXE: %s\n", qPrintable(content.error));
        return 1;
    }
    for (const QString& problem : content.problems)
        std::fprintf(stderr, "QUORVAPP.EXE: warning: %s.\n", qPrintable(problem));
    QTextDocument paper;
    fillPlanDocument(paper, planDocumentContent(content, 2));
    const QString error = writePlanPdf(paper, pdfFile, QString::fromStdString(content.plan.business.name));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "QUORVAPP.EXE: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(pdfFile));
    return 0;
}

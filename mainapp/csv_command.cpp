#include "csv_command.h"

#include "plan_content.h"

#include "core/plan_csv.h"
#include "core/runtime_error.h"

#include <cstdio>

int runCsvCommand(const std::string& folder, const std::string& answersFile)
{
    const PlanContent content = loadPlanContent(QString::fromStdString(answersFile));
    if (!content.error.isEmpty()) {
        std::fprintf(stderr, "QUORVAPP.EXE: %s\n", qPrintable(content.error));
        return 1;
    }
    for (const QString& problem : content.problems)
        std::fprintf(stderr, "QUORVAPP.EXE: warning: %s.\n", qPrintable(problem));
    try {
        for (const std::string& path : core::writePlanCsvFiles(content.tables, folder))
            std::printf("%s\n", path.c_str());
        return 0;
    } catch (const core::RuntimeError& error) {
        std::fprintf(stderr, "QUORVAPP.EXE: %s\n", error.what());
        return 1;
    }
}

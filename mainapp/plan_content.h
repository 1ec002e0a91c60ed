#pragma once
// Everything the main planning application shows or writes of one answers file: the plan read
// from it, its statements, its tables named with the wizard's own labels, and what could not be
// read. The plan window, the PDF and the CSV files all start from this.
#include "mainapp/answers_file.h"
#include "mainapp/plan_document.h"

#include "plan/model.h"
#include "plan/statements.h"
#include "plan/tables.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mainapp {

struct PlanContent {
    QString answersFile;
    QString error;  // why the file could not be read as an answers form; empty when it was
    plan::Plan plan;
    plan::PlanStatements statements;
    std::vector<plan::PlanTable> tables;
    std::vector<std::string> periodHeadings;
    // What could not be read, of the form and of the wizard's own label files, one sentence
    // each without its full stop.
    QStringList problems;
    // The plan in a few sentences written from its figures, for the opening of the plan.
    QStringList summary;
};

// Reads the answers file at `path` and works out its plan. A file that cannot be read gives an
// error and an empty plan; a damaged form gives every figure it holds and its problems.
PlanContent loadPlanContent(const QString& path);

// The plan document's content: the title, the problems as sentences, the tables and the charts
// drawn as pictures at `devicePixelRatio` (2 for paper, the screen's own for the window).
PlanDocumentContent planDocumentContent(const PlanContent& content, qreal devicePixelRatio);

} // namespace mainapp

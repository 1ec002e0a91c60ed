#pragma once
// The business plan as one document: its title, what could not be read, every table and the
// charts beside the tables they draw. The plan window shows this document, and printing and
// the PDF lay out the very same one, so screen and paper never differ.
#include "plan/tables.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

class QTextDocument;

namespace mainapp {

// A chart drawn as a picture, placed after the table whose CSV file name it gives.
struct PlanFigure {
    std::string afterTable;  // "sales.csv"
    QString name;            // a short name for the picture's resource: "sales"
    QImage image;
};

struct PlanDocumentContent {
    QString title;          // the business's name, or the answers file's name without one
    QStringList problems;   // what could not be read, one sentence each
    std::vector<plan::PlanTable> tables;
    std::vector<PlanFigure> figures;
};

// Fills `document` with the plan. The document keeps the figures' pictures as its resources.
void fillPlanDocument(QTextDocument& document, const PlanDocumentContent& content);

// The document's HTML alone (pictures by resource name): what fillPlanDocument sets.
QString planDocumentHtml(const PlanDocumentContent& content);

} // namespace mainapp

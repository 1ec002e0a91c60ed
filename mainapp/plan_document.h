#pragma once
// The business plan as one document: its title, the summary, what could not be read, every
// table and the charts beside the tables they draw. The plan window shows this document, and
// printing and the PDF lay out the very same tables and charts, after a cover page and a page of
// contents that only paper has.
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
    // Question 2's lines: the date, to whom, then the submitter's name, street, city, state,
    // ZIP code and telephone; the cover shows those given.
    QStringList submission;
    QStringList summary;  // sentences on the plan's figures, in reading order; none: no summary
};

// Where the document is read. Paper opens with a cover page and a page of contents whose page
// numbers printing fills in (see plan_pagination.h); the window has the contents as links.
enum class PlanMedium { Window, Paper };

// The name of the anchor at the heading of the document's n-th part (the summary, then each
// table), which the contents link to; on paper the contents' page number of that part stands in
// a fragment anchored as contentsPageAnchor(n).
QString partAnchor(int part);
QString contentsPageAnchor(int part);

// Fills `document` with the plan. The document keeps the figures' pictures as its resources.
void fillPlanDocument(QTextDocument& document, const PlanDocumentContent& content,
                      PlanMedium medium = PlanMedium::Window);

// The document's HTML alone (pictures by resource name): what fillPlanDocument sets.
QString planDocumentHtml(const PlanDocumentContent& content, PlanMedium medium = PlanMedium::Window);

} // namespace mainapp

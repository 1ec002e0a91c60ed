#pragma once
// The plan on paper: the plan document laid out on pages of a printer or a PDF file, US Letter
// in landscape so the twelve month columns fit beside the row names.
#include "mainapp/plan_content.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace mainapp {

// The page a plan is printed on: US Letter, landscape, half-inch margins.
QPageLayout planPageLayout();

// Sets the page a plan is printed on (planPageLayout) on `device`.
void setPlanPageLayout(QPagedPaintDevice& device);

// Lays `document` out on the device's pages (see paginatePlanDocument: a plan document for paper
// gets the pages of its contents), with the page number at the foot of each. False
// when the device could not take the pages (the painter could not begin or end on it).
bool printPlanDocument(const QTextDocument& document, QPagedPaintDevice& device);

// Writes `document` as a PDF file at `path` on pages of `layout`, whole or not at all, as
// core/output_files.h writes: an earlier file of that name stays byte for byte when the new one
// cannot be written, and a symbolic link at `path` is replaced, not written through. A `path`
// that is `answersFile` itself is refused. Returns the message for the user, naming the file and
// the reason; empty when the file was written.
QString writePlanPdf(const QTextDocument& document, const QString& path, const QString& title,
                     const QString& answersFile, const QPageLayout& layout);

// Writes the plan of `content` as a PDF file at `path` (see above), its charts drawn sharp for
// paper, titled with the plan's title. Returns the message for the user, empty when the file
// was written.
QString writePlanPdf(const PlanContent& content, const QString& path);

// Asks for a printer with the system's print dialog and prints the plan of `content` there; the
// plan is laid out for paper only once a printer was chosen. A plan printed to a file is written
// as writePlanPdf writes it. Returns the message for the user when it could not be printed;
// empty when it was, or when the dialog was cancelled.
QString printPlanWithDialog(const PlanContent& content, QWidget* parent);

} // namespace mainapp

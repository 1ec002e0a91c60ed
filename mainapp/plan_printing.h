#pragma once
// The plan on paper: the plan document laid out on pages of a printer or a PDF file, US Letter
// in landscape so the twelve month columns fit beside the row names.
#include "plan_content.h"

#include <QString>

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

// Sets the page a plan is printed on: US Letter, landscape, half-inch margins.
void setPlanPageLayout(QPagedPaintDevice& device);

// Lays `document` out on the device's pages, with the page number at the foot of each.
void printPlanDocument(const QTextDocument& document, QPagedPaintDevice& device);

// Writes `document` as a PDF file at `path`, whole or not at all: an earlier file of that name
// stays as it was when the new one cannot be written. Returns the message for the user, empty
// when the file was written.
QString writePlanPdf(const QTextDocument& document, const QString& path, const QString& title);

// Writes the plan of `content` as a PDF file at `path`, its charts drawn sharp for paper, titled
// with the plan's title. Returns the message for the user, empty when the file was written.
QString writePlanPdf(const PlanContent& content, const QString& path);

// Asks for a printer with the system's print dialog and prints the plan of `content` there; the
// plan is laid out for paper only once a printer was chosen.
void printPlanWithDialog(const PlanContent& content, QWidget* parent);

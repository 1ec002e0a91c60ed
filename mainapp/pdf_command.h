#pragma once
// "QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE": writes the plan in an answers file as a PDF,
// without a window, so plans can be made in scripts.
#include <QString>

namespace mainapp {

// Runs the command in a running QApplication (the charts are drawn with widgets, on the
// offscreen platform when there is no display); messages go to standard error. Returns the
// exit status (exit_status.h): 0 when the PDF was written from a clean form, 3 when it was
// written and what the form could not give was reported as warnings, 1 when the answers file
// cannot be read or the PDF is refused or cannot be written (nothing was written then).
int runPdfCommand(const QString& pdfFile, const QString& answersFile);

} // namespace mainapp

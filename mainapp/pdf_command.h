#pragma once
// "QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE": writes the plan in an answers file as a PDF,
// without a window, so plans can be made in scripts.
#include <QString>

// Runs the command in a running QApplication (the charts are drawn with widgets, on the
// offscreen platform when there is no display); messages go to standard error. Returns the
// exit status: 0 when the PDF was written (what the form could not give is reported as
// warnings), 1 when the answers file cannot be read or the PDF cannot be written.
int runPdfCommand(const QString& pdfFile, const QString& answersFile);

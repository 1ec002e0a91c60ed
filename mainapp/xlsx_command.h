#pragma once
// "QUORVAPP.EXE --xlsx FILE ANSWERS_FILE": writes the plan in an answers file as a spreadsheet
// workbook, without a window, so plans can be made in scripts.
#include <string>

namespace mainapp {

// Runs the command; messages go to standard error. Returns the exit status (exit_status.h): 0
// when the workbook was written from a clean form, 3 when it was written and what the form
// could not give was reported as warnings, 1 when the answers file cannot be read or is not an
// answers form, or the workbook is refused or cannot be written (an earlier file stays as it
// was then).
int runXlsxCommand(const std::string& workbookFile, const std::string& answersFile);

} // namespace mainapp

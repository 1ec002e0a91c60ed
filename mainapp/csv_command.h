#pragma once
// "QUORVAPP.EXE --csv FOLDER ANSWERS_FILE": writes the tables of the plan in an answers
// file as CSV files into FOLDER, without a window, so plans can be made in scripts.
#include <string>

namespace mainapp {

// Runs the command; messages go to standard error. Returns the exit status (exit_status.h): 0
// when the files were written from a clean form, 3 when they were written and what the form
// could not give was reported as warnings, 1 when the answers file cannot be read or is not an
// answers form, or the files are refused or cannot be written (the folder is as it was then).
int runCsvCommand(const std::string& folder, const std::string& answersFile);

} // namespace mainapp

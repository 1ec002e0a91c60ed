#pragma once
// Instruction texts: one whole file per page and wording in Template/Instructions of the program
// folder, plus Welcome.txt and Finish.txt.
#include <string>

namespace core {

// The whole file <program folder>/Template/Instructions/<name>, bytes read as Windows-1252 text,
// line ends kept. Any failure (a missing file included) goes to the fatal error report with the
// label "gsInstruction"; an empty text is returned only when a test handler lets it return.
std::string gsInstruction(const std::string& name);

// The instruction file of a page: "e-" + (n new / e existing) + "i" + stem + ".txt".
std::string instructionFileName(const std::string& stem, bool newBusiness);

} // namespace core

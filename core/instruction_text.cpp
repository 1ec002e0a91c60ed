/*
 * Names a page's instruction file and reads a named instruction file whole, sending any read
 * failure to the fatal error report.
 */
#include "core/instruction_text.h"

#include "core/fatal_error.h"
#include "core/program_folder.h"
#include "core/runtime_error.h"
#include "core/template_file_name.h"
#include "core/text_file.h"

namespace core {

std::string instructionFileName(const std::string& stem, bool newBusiness)
{
    return templateFileName(TemplateFile::Instructions, stem, newBusiness);
}

std::string gsInstruction(const std::string& name)
{
    try {
        return readTextFile(programPath("Template/Instructions/" + name));
    } catch (const RuntimeError& error) {
        ReportFatalError("gsInstruction", error);
    }
    // Reached only when a test handler lets ReportFatalError return.
    return std::string();
}

} // namespace core

#include "core/instruction_text.h"

#include "core/code_page.h"
#include "core/fatal_error.h"
#include "core/program_folder.h"
#include "core/runtime_error.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace core {

std::string readTextFile(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw RuntimeError(errorFromErrno(errno).number(), std::string("File not found: ") + path);
    if (S_ISDIR(st.st_mode))
        throw RuntimeError(ErrorNumber::PathFileAccessError, "Path/File access error: " + path);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw RuntimeError(errorFromErrno(errno).number(), std::string("Cannot open ") + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw RuntimeError(ErrorNumber::PathFileAccessError, "Cannot read " + path);
    return cp1252ToUtf8(bytes);
}

std::string instructionFileName(const std::string& stem, bool newBusiness)
{
    return std::string("e-") + (newBusiness ? "n" : "e") + "i" + stem + ".txt";
}

std::string gsInstruction(const std::string& name)
{
    try {
        return readTextFile(programPath("Template/Instructions/" + name));
    } catch (const RuntimeError& error) {
        ReportFatalError("gsInstruction", error);
    }
    return std::string();
}

} // namespace core

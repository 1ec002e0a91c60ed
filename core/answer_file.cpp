/*
 * Names, writes and reads the per-question answer files. Writers build the lines with
 * answerFileLines and pass them to the text-file layer, either waiting for the disk or not.
 * Readers split each line at its first "=" and skip lines without one.
 */
#include "core/answer_file.h"

#include "core/page_catalogue.h"
#include "core/session_state.h"
#include "core/text_file.h"

namespace core {

std::string pageAnswerFilePath(const std::string& workFolder, const std::string& planName,
                               std::string_view fileStem)
{
    // No separator is added: "W\" + "Plan" + "-" + "Intro" + ".txt" gives "W\Plan-Intro.txt".
    return workFolder + planName + "-" + std::string(fileStem) + ".txt";
}

std::string pageAnswerFilePath(PageId question)
{
    // Takes the folder and plan name from the current session, so the path follows whichever plan
    // is open when this is called.
    const SessionState& s = state();
    return pageAnswerFilePath(s.gsWorkFolder, s.gsPlanName, catalogueEntry(question).fileStem);
}

std::vector<std::string> answerFileLines(const std::string& caption,
                                         const std::vector<AnswerLine>& answers)
{
    std::vector<std::string> lines;
    lines.reserve(answers.size() + 1);
    lines.push_back("[" + caption + "]");
    for (const AnswerLine& answer : answers)
        lines.push_back(answer.key + "=" + answer.value);
    return lines;
}

void writeAnswerFile(const std::string& path, const std::string& caption,
                     const std::vector<AnswerLine>& answers)
{
    writeTextFile(path, answerFileLines(caption, answers));
}

std::optional<UnflushedFile> writeAnswerFileWithoutFlush(const std::string& path, const std::string& caption,
                                                         const std::vector<AnswerLine>& answers)
{
    return writeFileWithoutFlush(path, textFileBytes(answerFileLines(caption, answers)));
}

std::vector<AnswerLine> answerLinesOf(const std::vector<std::string>& lines)
{
    std::vector<AnswerLine> answers;
    for (const std::string& line : lines) {
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        // Splitting at the first "=" keeps later ones in the value: "a=b=c" gives key "a" and
        // value "b=c".
        answers.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
    return answers;
}

std::vector<AnswerLine> readAnswerLines(const std::string& path)
{
    return answerLinesOf(readTextLines(path));
}

std::vector<std::string> readAnswerValues(const std::string& path)
{
    std::vector<std::string> values;
    // Checked first so that a missing file yields no values instead of the exception
    // readAnswerLines would throw.
    if (!fileExists(path))
        return values;
    for (AnswerLine& answer : readAnswerLines(path))
        values.push_back(std::move(answer.value));
    return values;
}

} // namespace core

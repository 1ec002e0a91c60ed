#pragma once
// Page answer files: one per question page in the session's work folder, a "[caption]" line
// followed by one key=value line per answer. Example files in the program folder have the
// same form, so the same readers fill a page from either.
#include "core/atomic_file.h"
#include "core/page_id.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// One answer: the tag of the control that holds it (link-file tags end with a tab) and the
// control's text. The value may be empty and may itself hold "=".
struct AnswerLine {
    std::string key;
    std::string value;
    friend bool operator==(const AnswerLine&, const AnswerLine&) = default;
};

// <work folder><plan name>-<file stem>.txt; the work folder ends with its separator.
std::string pageAnswerFilePath(const std::string& workFolder, const std::string& planName,
                               std::string_view fileStem);
// The answer file of a question in the session on hand.
std::string pageAnswerFilePath(PageId question);

// The lines of an answer file: "[" + caption + "]", then key + "=" + value per answer.
std::vector<std::string> answerFileLines(const std::string& caption,
                                         const std::vector<AnswerLine>& answers);

// Creates or replaces the file (Windows-1252, CR LF), never leaving it half written, through
// writeFileAtomically: a link is written through to its file, a read-only file or folder is
// refused (error 70, naming it). Throws core::RuntimeError; the file is then as it was.
void writeAnswerFile(const std::string& path, const std::string& caption,
                     const std::vector<AnswerLine>& answers);

// The same, without the wait for the disk (see writeFileWithoutFlush): the new file stands in
// place on return; what is left to make it durable is returned, for flushWrittenFile.
std::optional<UnflushedFile> writeAnswerFileWithoutFlush(const std::string& path, const std::string& caption,
                                                         const std::vector<AnswerLine>& answers);

// The answer lines among these lines: each line holding "=" split at its first "="; the
// others (the caption line) are skipped.
std::vector<AnswerLine> answerLinesOf(const std::vector<std::string>& lines);

// By tag: the answer lines of a file, in file order. Throws core::RuntimeError, also for a
// missing file.
std::vector<AnswerLine> readAnswerLines(const std::string& path);

// By order: the values of the file's answer lines, in file order; none when the file does not
// exist. Throws core::RuntimeError when an existing file cannot be read.
std::vector<std::string> readAnswerValues(const std::string& path);

} // namespace core

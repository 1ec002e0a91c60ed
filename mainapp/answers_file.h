#pragma once
// Loading an answers file from disk for display.
#include "core/answers_form.h"

#include <QString>

#include <vector>

namespace mainapp {

struct LoadedAnswers {
    core::AnswersForm form;  // the parsed form; no blocks when there is an error
    QString error;  // the message for the user; empty when the file was read as an answers form
};

// Reads the file at `path` (a regular file of reasonable size) and parses it. Every failure,
// from a missing file to one that is not an answers form, comes back as a message that names
// the file and the reason.
LoadedAnswers loadAnswersFile(const QString& path);

} // namespace mainapp

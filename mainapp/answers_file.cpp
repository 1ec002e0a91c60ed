/*
 * Turns a path into a LoadedAnswers for display. QFileInfo checks that the path names an existing
 * regular file no larger than kLargestAnswersFile; the file is then read and its bytes handed to
 * core::parseAnswersForm. Each failure stops at its step and only sets the message. cannotOpen
 * builds the message for file-system trouble and notAnswers for content, with problemText giving
 * the reason for a parse problem.
 */
#include "mainapp/answers_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace mainapp {

namespace {

// A finished session holds a few kilobytes; anything far larger is some other file.
constexpr qint64 kLargestAnswersFile = 16 * 1024 * 1024;

QString cannotOpen(const QString& path, const QString& reason)
{
    return QStringLiteral("The answers file '%1' could not be opened: %2.").arg(path, reason);
}

QString notAnswers(const QString& path, const QString& reason)
{
    return QStringLiteral("The file '%1' is not an answers file: %2.").arg(path, reason);
}

QString problemText(core::AnswersFormProblem problem)
{
    switch (problem) {
    case core::AnswersFormProblem::Empty:
        return QStringLiteral("it holds no answers");
    case core::AnswersFormProblem::NotText:
        return QStringLiteral("it holds binary data, not text");
    case core::AnswersFormProblem::NoCaption:
        return QStringLiteral("it does not begin with a page caption such as [Question 1 of 16]. "
                              "A session kept for later becomes an answers file when it is "
                              "finished in the Q&A Wizard");
    case core::AnswersFormProblem::None:
        break;
    }
    // None gives an empty reason; loadAnswersFile calls problemText only for a problem other than
    // None.
    return QString();
}

} // namespace

LoadedAnswers loadAnswersFile(const QString& path)
{
    LoadedAnswers loaded;
    if (path.isEmpty()) {
        loaded.error = QStringLiteral("No answers file was named when the program was started.");
        return loaded;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        loaded.error = cannotOpen(path, QStringLiteral("it does not exist"));
        return loaded;
    }
    if (info.isDir()) {
        loaded.error = cannotOpen(path, QStringLiteral("it is a folder"));
        return loaded;
    }
    if (!info.isFile()) {
        loaded.error = cannotOpen(path, QStringLiteral("it is not a regular file"));
        return loaded;
    }
    if (info.size() > kLargestAnswersFile) {
        loaded.error = notAnswers(path, QStringLiteral("it is far too large (%1 bytes)").arg(info.size()));
        return loaded;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Qt's error text is lowered so that it reads as the end of the sentence after the colon.
        loaded.error = cannotOpen(path, file.errorString().toLower());
        return loaded;
    }
    // Reading no more than the limit bounds memory even if the file grew after the size check.
    const QByteArray bytes = file.read(kLargestAnswersFile);
    if (file.error() != QFileDevice::NoError) {
        loaded.error = cannotOpen(path, file.errorString().toLower());
        return loaded;
    }
    loaded.form = core::parseAnswersForm(std::string_view(bytes.constData(), bytes.size()));
    // The parsed form is kept even when it has a problem; the caller tells failure by a non-empty
    // error.
    if (loaded.form.problem != core::AnswersFormProblem::None)
        loaded.error = notAnswers(path, problemText(loaded.form.problem));
    return loaded;
}

} // namespace mainapp

/*
 * Shows message boxes and file-open dialogs, either through an installed DialogProvider or, when
 * none is set, with Qt's QMessageBox and a non-native QFileDialog parented to the active window.
 * messageBox fills a MessageRequest and takes the application title when none is given;
 * chooseFileToOpen passes its request on unchanged. The provider pointer and the title are
 * process-wide and shared by every caller.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace platform {

namespace {

// Not owned here; setDialogProvider(nullptr) brings back the Qt dialogs.
DialogProvider* installedProvider = nullptr;

// A function-local static, created on first call, so the default title is in place for any caller.
QString& titleOfApplication()
{
    static QString title = QStringLiteral("Wizard");
    return title;
}

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    // Exclamation maps to Qt's Warning; None drops out of the switch to NoIcon.
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QList<QMessageBox::StandardButton> buttons;
    QList<MessageAnswer> answers;
};

// The two lists run in parallel: the answer at position i is returned when button i is clicked.
// Ok, and any value not listed, give a single Ok button.
ButtonSet buttonSet(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {{QMessageBox::Ok, QMessageBox::Cancel}, {MessageAnswer::Ok, MessageAnswer::Cancel}};
    case MessageButtons::YesNo:
        return {{QMessageBox::Yes, QMessageBox::No}, {MessageAnswer::Yes, MessageAnswer::No}};
    case MessageButtons::YesNoCancel:
        return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
                {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel}};
    case MessageButtons::Ok:
        break;
    }
    return {{QMessageBox::Ok}, {MessageAnswer::Ok}};
}

MessageAnswer showMessageBox(const MessageRequest& request)
{
    // CR LF, and a CR on its own, break the line: CR CR LF leaves an empty line between two
    // paragraphs, as on the platform the texts were written for.
    QMessageBox box(toQtIcon(request.icon), request.title,
                    QString(request.text).replace(QLatin1String("\r\n"), QLatin1String("\n"))
                        .replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const ButtonSet set = buttonSet(request.buttons);
    QList<QPushButton*> pushButtons;
    for (QMessageBox::StandardButton button : set.buttons)
        pushButtons.append(box.addButton(button));
    // defaultButton is a zero-based position clamped to the buttons shown: with YesNo, 5 picks No
    // and -1 picks Yes.
    box.setDefaultButton(pushButtons.value(qBound(0, request.defaultButton, int(pushButtons.size()) - 1)));
    // Escape maps to Cancel where one is shown, or to the lone Ok; YesNo gets no escape button.
    if (set.answers.contains(MessageAnswer::Cancel))
        box.setEscapeButton(pushButtons[set.answers.indexOf(MessageAnswer::Cancel)]);
    else if (set.answers.size() == 1)
        box.setEscapeButton(pushButtons[0]);
    box.exec();
    // If the click matches none of the added buttons, the last answer is returned: Cancel for
    // OkCancel and YesNoCancel, No for YesNo, and Ok for Ok.
    const qsizetype chosen = pushButtons.indexOf(static_cast<QPushButton*>(box.clickedButton()));
    return chosen >= 0 ? set.answers[chosen] : set.answers.last();
}

// One entry of a "Name (*.QAW)|*.QAW" filter: the name shown and its patterns.
struct FilterEntry {
    QString name;
    QStringList patterns;
};

std::vector<FilterEntry> filterEntries(const QString& filter)
{
    std::vector<FilterEntry> entries;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts pair up as name then patterns, and an unpaired last part is dropped:
    // "Text|*.txt;*.log|All|*.*" gives two entries, the first with two patterns.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries.push_back({parts[i], parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    return entries;
}

// The entries as Qt name filters: the patterns go in parentheses after the filter's name, which
// is shown as written (the dialog hides the added patterns). Qt matches them without regard to
// case.
QStringList nameFilters(const std::vector<FilterEntry>& entries)
{
    QStringList result;
    for (const FilterEntry& entry : entries)
        result.append(QStringLiteral("%1 (%2)").arg(entry.name, entry.patterns.join(QLatin1Char(' '))));
    return result;
}

// The extension of the first pattern ("QAW" for "*.QAW"), which a name typed without one
// receives, so that typing Acme chooses Acme.QAW; empty when the pattern names none.
QString defaultSuffix(const std::vector<FilterEntry>& entries)
{
    // With no entries or no patterns the suffix is empty, and Qt adds none.
    if (entries.empty() || entries.front().patterns.isEmpty())
        return {};
    const QString pattern = entries.front().patterns.constFirst().trimmed();
    if (!pattern.startsWith(QLatin1String("*.")))
        return {};
    const QString suffix = pattern.mid(2);
    // Wildcards in the extension give no suffix: "*.*" and "*.QA?" add nothing.
    const bool plain = !suffix.isEmpty() && !suffix.contains(QLatin1Char('*')) && !suffix.contains(QLatin1Char('?'));
    return plain ? suffix : QString();
}

std::optional<FileChoice> showFileOpenDialog(const FileOpenRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    // Qt's own dialog is used so that HideNameFilterDetails can hide the patterns that nameFilters
    // appends.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    const std::vector<FilterEntry> entries = filterEntries(request.filter);
    dialog.setNameFilters(nameFilters(entries));
    dialog.setDefaultSuffix(defaultSuffix(entries));
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(request.initialFolder);
    // A cancelled dialog, or one with no selection, gives no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    // The choice holds the bare file name first, then the full path as selected.
    return FileChoice{QFileInfo(path).fileName(), path};
}

} // namespace

void setDialogProvider(DialogProvider* provider)
{
    installedProvider = provider;
}

DialogProvider* dialogProvider()
{
    return installedProvider;
}

QString applicationTitle()
{
    return titleOfApplication();
}

void setApplicationTitle(const QString& title)
{
    titleOfApplication() = title;
}

MessageAnswer messageBox(const QString& text, MessageIcon icon, MessageButtons buttons,
                         int defaultButton, const QString& title)
{
    MessageRequest request;
    request.text = text;
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    request.title = title.isEmpty() ? applicationTitle() : title;
    if (installedProvider)
        return installedProvider->message(request);
    return showMessageBox(request);
}

std::optional<FileChoice> chooseFileToOpen(const FileOpenRequest& request)
{
    if (installedProvider)
        return installedProvider->fileOpen(request);
    return showFileOpenDialog(request);
}

} // namespace platform

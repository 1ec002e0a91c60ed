#pragma once
// Message boxes and the file-open dialog. Tests install a DialogProvider that answers from a
// script; without one the real Qt dialogs are shown.
#include <QString>

#include <optional>

class QWidget;

namespace platform {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    int defaultButton = 0;   // 0 first, 1 second, 2 third button
    QString title;           // already resolved: never empty
};

struct FileOpenRequest {
    QString filter;          // "Q&A Wizard Files (*.QAW)|*.QAW": description|pattern pairs
    QString initialFolder;
    bool hideReadOnly = true;   // the dialog never offers opening read-only
};

struct FileChoice {
    QString fileTitle;       // name with extension, as typed or chosen
    QString fullPath;
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual MessageAnswer message(const MessageRequest& request) = 0;
    virtual std::optional<FileChoice> fileOpen(const FileOpenRequest& request) = 0;
};

// nullptr puts the real dialogs back.
void setDialogProvider(DialogProvider* provider);
// The provider installed now; nullptr while the real dialogs are shown.
DialogProvider* dialogProvider();

// The title of message boxes that name none ("Wizard" until the frame sets its own).
QString applicationTitle();
void setApplicationTitle(const QString& title);

// A modal message box; an empty title shows the application title. CR LF in the text breaks
// the line, and so does a CR on its own (CR CR LF: an empty line between paragraphs). Closing the box without a button (Esc) answers Cancel where there is a Cancel
// button and OK on a box with OK only; a Yes/No box cannot be closed without an answer.
MessageAnswer messageBox(const QString& text, MessageIcon icon = MessageIcon::None,
                         MessageButtons buttons = MessageButtons::Ok, int defaultButton = 0,
                         const QString& title = QString());

// The file-open dialog; nothing when cancelled. A name that does not exist may be typed; it
// is returned as typed (no extension is added). Patterns match without regard to case.
std::optional<FileChoice> chooseFileToOpen(const FileOpenRequest& request);

} // namespace platform

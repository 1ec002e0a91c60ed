#pragma once
// The wizard's own help window. No Linux desktop opens a .hlp file, so help/quorv8.hlp holds
// the user guide as HTML, shown here: a top-level window beside the frame (not modal) with the
// guide in a text browser whose links lead between its topics, Back, Forward and Contents
// buttons, and Esc to close it.
#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace shell {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows the guide at `path` from its beginning.
    void showFile(const QString& path);

    QTextBrowser* browser() const { return browser_; }

private:
    void updateTitle();
    void nameFocusedLink();

    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* contents_;
    QPushButton* close_;
    bool placed_ = false;
};

// "&Help Topics...": program folder + "/help/" + name, shown in the help window of `owner`
// (made when there is none; closing it only hides it). A missing or unreadable file shows nothing and reports nothing.
// Returns the window showing the file, nullptr when nothing was shown.
HelpWindow* showHelpFile(QWidget* owner, const QString& name);

} // namespace shell

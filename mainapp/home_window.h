#pragma once
// The main window shown when the wizard was left without answers: it offers to start the
// Q&A Wizard again and to open a finished plan, from the newest plans of the plans folder, with
// a file dialog, or dropped on the window as a .QAW file.
#include <QWidget>

class QListWidget;

namespace mainapp {

class HomeWindow : public QWidget {
    Q_OBJECT
public:
    // `sessionFile` is the session the wizard left (empty when none was chosen); it is named
    // when it still exists. `plansFolder` is where the user's plans are kept
    // (core::plansFolder): its newest finished plans are listed.
    HomeWindow(const QString& sessionFile, const QString& plansFolder, QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void startWizard();
    void chooseAPlan();
    // The plans of the folder listed, or a line that says there are none.
    void listRecentPlans(QLayout* layout);

    QString plansFolder_;
};

} // namespace mainapp

#pragma once
// The main window shown when the wizard was left without answers: it offers to start the
// Q&A Wizard again.
#include <QWidget>

namespace mainapp {

class HomeWindow : public QWidget {
    Q_OBJECT
public:
    // `sessionFile` is the session the wizard left (empty when none was chosen); it is named
    // when it still exists.
    explicit HomeWindow(const QString& sessionFile, QWidget* parent = nullptr);

private:
    void startWizard();
};

} // namespace mainapp

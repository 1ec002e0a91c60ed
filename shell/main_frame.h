#pragma once
// MDIWizard: the program's only top-level window. Every page is shown inside it, one at a
// time, in the one child window it keeps for pages; it carries the menus, checks the system
// language at start, places pages and runs the closing sequence when it is closed.
#include "core/durability_queue.h"
#include "core/page_id.h"
#include "pages/page_host.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace platform {
class Control;
class MenuForm;
}

namespace pages {
class WizardPage;
}

namespace shell {

class MDIWizard : public QMainWindow, public pages::PageHost {
    Q_OBJECT
public:
    MDIWizard();
    ~MDIWizard() override;

    // The frame's load: the language check (false: the regional-settings message was shown and
    // the program must end without showing a page), the menu texts, the caption and the
    // application title.
    bool load();

    // pages::PageHost
    void centerPage(platform::Page& page) override;
    void showPage(core::PageId page) override;
    void closePage(pages::WizardPage& page) override;
    bool autoCheckQuestions() const override;
    core::DurabilityQueue& pageFileWriter() override;
    bool waitForPageFiles() override;

    // The page on screen (nullptr while none is open).
    pages::WizardPage* pageOnScreen() const;

    // The menu item with this name.
    platform::Control* menuItem(const QString& name) const;

    // Refreshes the View and Preference menus from the page on screen, as opening them does.
    void refreshViewMenu();
    void refreshPreferenceMenu();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void connectMenus();
    void onMenu(const QString& name, std::function<void()> command);
    void pressPageButton(QChar accessKey);
    void toggleExampleView();
    void toggleCompleted();
    void showBuildInformation();
    QMdiSubWindow* subWindowOf(const platform::Page& page) const;
    void putInPageWindow(platform::Page& form);
    void takeOutOfPageWindow(QWidget& form);
    void settlePageWindow();

    // First, so that it goes last: its end waits for the page files still being flushed.
    core::DurabilityQueue pageFileWriter_;
    QMdiArea* area_;
    std::unique_ptr<platform::MenuForm> menus_;
    QMdiSubWindow* pageWindow_ = nullptr;
    QWidget* closedPageHolder_ = nullptr;
    std::vector<QPointer<pages::WizardPage>> closedPages_;
    std::vector<std::unique_ptr<pages::WizardPage>> open_;   // the page on screen last
};

} // namespace shell

#include "shell/main_frame.h"

#include "core/fatal_error.h"
#include "core/main_application.h"
#include "core/product_title.h"
#include "core/program_folder.h"
#include "core/session_state.h"
#include "pages/wizard_page.h"
#include "platform/dialogs.h"
#include "platform/load_form_strings.h"
#include "platform/menu_form.h"
#include "shell/late_alt_press_filter.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "shell/about_box.h"
#include "shell/center_page.h"
#include "shell/help_window.h"
#include "shell/page_factory.h"
#include "shell/session_closing.h"
#include "shell/start_up_texts.h"
#include "shell/tellmark_products.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>

#include <string>
#include <string_view>
#include <utility>

namespace shell {

namespace {

const QString kApplicationTitle = QString::fromLatin1(core::kProductTitle);

QSize toTwips(const QSize& pixels) { return pixels * platform::kTwipsPerPixel; }

// The page buttons that the View menu mirrors (caption and enabled state), by their names in
// the page designs. The Introduction page names its List of Questions and Back buttons
// Command1 and Command2.
struct ViewMenuButton {
    const char* button;
    const char* item;
};
constexpr ViewMenuButton kViewMenuButtons[] = {
    {"cmdBack", "mnuViewBack"},     {"Command2", "mnuViewBack"},     {"cmdNext", "mnuViewNext"},
    {"cmdListofQ", "mnuViewList"},  {"Command1", "mnuViewList"},
};

// The frame's icon, read from the program folder's pictures once a run (reading them decodes
// every file), again only when the program folder is another one.
QIcon programIcon()
{
    // Never destroyed: its pictures must not outlive the application object at exit.
    static auto* read = new std::pair<std::string, QIcon>;
    const std::string images = core::programPath("Template/Images");
    if (read->second.isNull() || read->first != images) {
        QIcon icon;
        for (const char* name : {"wizard-16.png", "wizard-32.png", "wizard-48.png", "wizard.png"})
            icon.addFile(QString::fromStdString(core::programPath(std::string("Template/Images/") + name)));
        *read = {images, icon};
    }
    return read->second;
}

} // namespace

MDIWizard::MDIWizard()
    : area_(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("Wizard"));
    setWindowIcon(programIcon());
    area_->setBackground(Qt::black);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->viewport()->installEventFilter(this);
    setCentralWidget(area_);
    menus_ = platform::MenuForm::fromDesign(QStringLiteral("MDIWizard"), menuBar());
    connectMenus();
    new LateAltPressFilter(this);
}

MDIWizard::~MDIWizard()
{
    // Pages closed but not yet destroyed go before the window that holds their forms.
    for (const QPointer<pages::WizardPage>& closed : closedPages_)
        delete closed.data();
}

bool MDIWizard::load()
{
    if (platform::systemLanguageId() != 1033) {
        platform::messageBox(regionalSettingsMessage(), platform::MessageIcon::Critical, platform::MessageButtons::Ok, 0,
                             QStringLiteral("Wizard"));
        return false;
    }
    platform::LoadFormStrings(*menus_);
    setWindowTitle(kApplicationTitle + QStringLiteral(" - Wizard"));
    platform::setApplicationTitle(kApplicationTitle);
    return true;
}

platform::Control* MDIWizard::menuItem(const QString& name) const
{
    return menus_->find(name);
}

void MDIWizard::onMenu(const QString& name, std::function<void()> command)
{
    if (platform::Control* item = menuItem(name))
        connect(item, &platform::Control::clicked, this, std::move(command));
}

void MDIWizard::connectMenus()
{
    onMenu(QStringLiteral("mnuFileMainMenu"), [this] {
        core::state().gbExit = core::kFalse;
        close();
    });
    onMenu(QStringLiteral("mnuFilesExit"), [this] {
        core::state().gbExit = core::kTrue;
        close();
    });
    onMenu(QStringLiteral("mnuViewBack"), [this] { pressPageButton(QLatin1Char('B')); });
    onMenu(QStringLiteral("mnuViewNext"), [this] { pressPageButton(QLatin1Char('N')); });
    onMenu(QStringLiteral("mnuViewList"), [this] { pressPageButton(QLatin1Char('L')); });
    onMenu(QStringLiteral("mnuViewExample"), [this] { toggleExampleView(); });
    onMenu(QStringLiteral("mnuViewTemplate"), [this] { toggleExampleView(); });
    onMenu(QStringLiteral("mnuPrefComplete"), [this] { toggleCompleted(); });
    onMenu(QStringLiteral("mnuPrefProgress"), [this] { toggleCompleted(); });
    onMenu(QStringLiteral("mnuBPHelp"), [this] { showHelpFile(this, QStringLiteral("quorv8.hlp")); });
    onMenu(QStringLiteral("mnuHelpOther"), [] { showTellmarkProducts(QString::fromLatin1(kProductTitle)); });
    onMenu(QStringLiteral("mnuHelpAbout"), [this] { showAboutBox(this); });
    if (platform::Control* view = menuItem(QStringLiteral("mnuView")); view && view->action()->menu())
        connect(view->action()->menu(), &QMenu::aboutToShow, this, &MDIWizard::refreshViewMenu);
    if (platform::Control* pref = menuItem(QStringLiteral("mnuPref")); pref && pref->action()->menu())
        connect(pref->action()->menu(), &QMenu::aboutToShow, this, &MDIWizard::refreshPreferenceMenu);
    onMenu(QStringLiteral("mnuPrefAuto"), [this] {
        platform::Control* autoCheck = menuItem(QStringLiteral("mnuPrefAuto"));
        autoCheck->setValue(!autoCheck->value());
    });
}

bool MDIWizard::autoCheckQuestions() const
{
    platform::Control* autoCheck = menuItem(QStringLiteral("mnuPrefAuto"));
    return autoCheck && autoCheck->value();
}

core::DurabilityQueue& MDIWizard::pageFileWriter()
{
    return pageFileWriter_;
}

bool MDIWizard::waitForPageFiles()
{
    return core::reportDurabilityFailure(pageFileWriter_.waitUntilDone());
}

pages::WizardPage* MDIWizard::pageOnScreen() const
{
    return open_.empty() ? nullptr : open_.back().get();
}

QMdiSubWindow* MDIWizard::subWindowOf(const platform::Page& page) const
{
    return pageWindow_ && pageWindow_->widget() == &page ? pageWindow_ : nullptr;
}

// Every page is shown in the same sub-window, rather than one built for each page (its title
// bar, its menu and their icons), placed in the area and destroyed again.
void MDIWizard::putInPageWindow(platform::Page& form)
{
    if (!pageWindow_) {
        pageWindow_ = new QMdiSubWindow(area_->viewport(), Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        pageWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        pageWindow_->setOption(QMdiSubWindow::RubberBandMove, false);
        closedPageHolder_ = new QWidget(pageWindow_);
        closedPageHolder_->hide();
        area_->addSubWindow(pageWindow_);
        // The window stays from page to page while its title changes: a screen reader keeps the
        // name it was told first ("Question 1 of 16") until it is told of a new one.
        connect(pageWindow_, &QWidget::windowTitleChanged, pageWindow_, [window = pageWindow_] {
            QAccessibleEvent renamed(window, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        });
    }
    // The window is activated anew once the page is in, so the focus goes to the new page as it
    // goes to any window that comes on screen. (A page that opened this one before closing still
    // sits in the window: it leaves it now.)
    if (area_->activeSubWindow())
        area_->setActiveSubWindow(nullptr);
    if (QWidget* previous = pageWindow_->widget())
        takeOutOfPageWindow(*previous);
    pageWindow_->setWidget(&form);
    // The window takes the size the page needs; a page of the size of the one before leaves it
    // as it is, without a resize and the title bar's layout that follows one.
    pageWindow_->setFixedSize(pageWindow_->sizeHint());
}

void MDIWizard::centerPage(platform::Page& page)
{
    QMdiSubWindow* window = subWindowOf(page);
    if (!window)
        return;
    const QSize screen = platform::screenSizeTwips();
    const QPoint topLeft = centerPagePosition(screen, toTwips(frameGeometry().size()), toTwips(window->size()));
    window->move(topLeft / platform::kTwipsPerPixel);
}

// A page leaving the window waits, hidden, in a child of the window until it is destroyed.
// Still inside the window, it keeps the window's font and palette and is destroyed as any
// child is; a page without a parent would have them resolved anew for each of its controls
// and be destroyed as a window of its own.
void MDIWizard::takeOutOfPageWindow(QWidget& form)
{
    form.hide();
    form.setParent(closedPageHolder_);
}

void MDIWizard::showPage(core::PageId id)
{
    for (const auto& open : open_) {
        if (open->id() == id) {
            if (QMdiSubWindow* window = subWindowOf(open->form()))
                area_->setActiveSubWindow(window);
            return;
        }
    }
    std::unique_ptr<pages::WizardPage> created;
    try {
        created = createPage(id, *this);
    } catch (const core::RuntimeError& error) {
        core::ReportFatalError("ShowPage", error);
        return;
    }
    pages::WizardPage* page = created.get();
    open_.push_back(std::move(created));
    putInPageWindow(page->form());
    if (!page->load())
        return;
    QMdiSubWindow* window = subWindowOf(page->form());
    if (!window)
        return;
    window->show();
    area_->setActiveSubWindow(window);
    settlePageWindow();
}

// Showing the window laid it out with the page in place and took its title bar's regions at its
// size. The layout request that the page's arrival left queued would only make the window lay
// its title bar out once more (eliding the title for each border and corner), so the layout is
// brought up to date here and the request dropped.
void MDIWizard::settlePageWindow()
{
    if (QLayout* layout = pageWindow_->layout())
        layout->activate();
    QCoreApplication::removePostedEvents(pageWindow_, QEvent::LayoutRequest);
}

void MDIWizard::closePage(pages::WizardPage& page)
{
    page.unload();
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->get() != &page)
            continue;
        std::unique_ptr<pages::WizardPage> closing = std::move(*it);
        open_.erase(it);
        // The page's own event may still be running: take it off the screen now, destroy it
        // later. The sub-window waits, hidden and empty, for the next page.
        platform::Page& form = closing->form();
        if (subWindowOf(form)) {
            takeOutOfPageWindow(form);
            pageWindow_->setWidget(nullptr);
            pageWindow_->hide();
        }
        std::erase_if(closedPages_, [](const QPointer<pages::WizardPage>& closed) { return closed.isNull(); });
        closedPages_.emplace_back(closing.release());
        closedPages_.back()->deleteLater();
        return;
    }
}

void MDIWizard::refreshViewMenu()
{
    const QStringList items{QStringLiteral("mnuViewBack"), QStringLiteral("mnuViewNext"),
                            QStringLiteral("mnuViewExample"), QStringLiteral("mnuViewTemplate"),
                            QStringLiteral("mnuViewList")};
    for (const QString& name : items)
        if (platform::Control* item = menuItem(name))
            item->setEnabled(false);
    pages::WizardPage* page = pageOnScreen();
    if (!page)
        return;
    for (const auto& [buttonName, itemName] : kViewMenuButtons) {
        // The Conclusion page's Next finishes the plan, which the View menu never does.
        if (page->id() == core::PageId::Conclusion && itemName == std::string_view("mnuViewNext"))
            continue;
        const platform::Control* button = page->form().find(QString::fromLatin1(buttonName));
        platform::Control* item = menuItem(QString::fromLatin1(itemName));
        if (!button || !item || button->kind() != platform::ControlKind::CommandButton)
            continue;
        item->setEnabled(button->enabled());
        item->setCaption(button->caption());
    }
    const platform::Control* example = page->form().find(QStringLiteral("sspExample"));
    if (example && example->kind() == platform::ControlKind::Panel) {
        const bool showing = page->mbExample();
        menuItem(QStringLiteral("mnuViewExample"))->setEnabled(!showing);
        menuItem(QStringLiteral("mnuViewTemplate"))->setEnabled(showing);
    }
}

void MDIWizard::refreshPreferenceMenu()
{
    platform::Control* complete = menuItem(QStringLiteral("mnuPrefComplete"));
    platform::Control* progress = menuItem(QStringLiteral("mnuPrefProgress"));
    complete->setEnabled(false);
    progress->setEnabled(false);
    pages::WizardPage* page = pageOnScreen();
    if (!page || !page->form().find(QStringLiteral("sspCompleted")))
        return;
    const core::SessionState& s = core::state();
    const int index = s.gintCurrentQuestion;
    const bool isComplete = index >= 1 && index <= core::kQuestionCount
        && core::isTrue(s.gabQuestionComplete[static_cast<std::size_t>(index)]);
    progress->setEnabled(isComplete);
    complete->setEnabled(!isComplete);
}

void MDIWizard::pressPageButton(QChar accessKey)
{
    if (pages::WizardPage* page = pageOnScreen())
        page->form().pressAccessKey(accessKey);
}

void MDIWizard::toggleExampleView()
{
    if (pages::WizardPage* page = pageOnScreen())
        page->toggleExampleView();
}

void MDIWizard::toggleCompleted()
{
    if (pages::WizardPage* page = pageOnScreen())
        page->toggleCompleted();
}

void MDIWizard::showBuildInformation()
{
    const QDate modified = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    platform::messageBox(buildInformation(WIZARD_VERSION_MAJOR, WIZARD_VERSION_MINOR, WIZARD_VERSION_REVISION, modified),
                         platform::MessageIcon::Information);
}

bool MDIWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::KeyboardModifiers held = mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (mouse->button() == Qt::RightButton && held != Qt::NoModifier)
            showBuildInformation();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Qt lets a page's buttons answer their access keys (Alt+N for Next) only while the focus is
// inside the page. When it is elsewhere (the menu bar let it go to the frame, or to nothing),
// the key press ends here and presses the button of the page on screen all the same, so the
// keyboard never stops working.
void MDIWizard::keyPressEvent(QKeyEvent* event)
{
    const bool altLetter = (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier
        && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    if (pages::WizardPage* page = pageOnScreen(); altLetter && page
        && page->form().pressAccessKey(QChar(event->key()))) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MDIWizard::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (pages::WizardPage* page = pageOnScreen())
        centerPage(page->form());
}

void MDIWizard::closeEvent(QCloseEvent* event)
{
    pages::WizardPage* page = pageOnScreen();
    if (page && !page->mayLeave()) {
        event->ignore();
        return;
    }
    if (page)
        closePage(*page);
    // Keeping the session for later, deleting it, File > Exit and the end of the wizard all come
    // once every page file saved is on the disk. A flush that failed is reported here, as a
    // failed save of its page is, and the closing then goes on as it does after one.
    waitForPageFiles();
    if (closeSession() == ClosingDecision::Stay) {
        event->ignore();
        showPage(core::state().gfrmCurrent);
        return;
    }
    if (!core::isTrue(core::state().gbExit))
        core::StartMainApplication(core::mainApplicationCommandLine(core::MainApplicationSwitch::NoAnswers,
                                                                   core::state().gsSessionFile));
    event->accept();
}

} // namespace shell

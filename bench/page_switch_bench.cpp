// Leaving a page after an edit: one value typed into a cell with real key presses, Next
// clicked, the next page painted; beside bare Qt doing the same with the same widgets and
// writing the same bytes, without waiting for the disk.
//
// Product: the grid family's largest page is open (untimed); the clock runs while a click puts
// the caret in its first editable cell, Ctrl+A and the digits of a new amount are typed, Next
// is clicked: the wizard saves the page (its answer file changed by the new amount, written and
// renamed into place; its flushes run on the background writer, waited for after the clock
// stops), closes it and opens the next page, shown and painted. Bare: the same page's widgets, built from its
// recipe in the titled MDI sub-window the bare frame reuses, get the same click and key
// presses and the click on Next; then the bytes the wizard wrote to the page's answer file are
// written with write() to a new file beside the bare copy and renamed over it (no fsync), and
// the next page's widgets are built in the sub-window, the first ones deleted, shown and
// painted. Both clocks stop with the event queue empty.
//
//   page_switch_bench [runs] [program folder]
#include "bare_page_window.h"
#include "fair_comparison.h"
#include "page_cases.h"
#include "page_walk.h"
#include "widget_recipe.h"

#include "core/answer_file.h"
#include "core/text_file.h"
#include "pages/wizard_page.h"
#include "platform/page.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The page window's title and place, as the wizard shows them.
struct PageWindowLook {
    QString title;
    QPoint position;
};

PageWindowLook lookOf(const QWidget& form)
{
    const QWidget* window = form.parentWidget();
    return window ? PageWindowLook{window->windowTitle(), window->pos()} : PageWindowLook{};
}

// The first cell a user can type into, in the order the page holds its widgets.
QLineEdit* firstEditableCell(const QWidget& page)
{
    for (QLineEdit* edit : page.findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
            return edit;
    return nullptr;
}

QPushButton* nextButton(const QWidget& page)
{
    for (QPushButton* button : page.findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == QStringLiteral("&Next >"))
            return button;
    return nullptr;
}

// A click into the cell, Ctrl+A and the amount's digits typed, then a click on Next.
void typeAndPressNext(QWidget& page, int amount)
{
    if (QLineEdit* cell = firstEditableCell(page)) {
        QTest::mouseClick(cell, Qt::LeftButton);
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, QString::number(amount));
    }
    if (QPushButton* next = nextButton(page))
        QTest::mouseClick(next, Qt::LeftButton);
}

// The page saves without waiting for the disk: write, close and rename.
void writeAndRename(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".new";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0 || ::write(file, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        std::perror(temporary.c_str());
    if (file >= 0)
        ::close(file);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        std::perror(path.c_str());
}

struct SwitchCase {
    core::PageId page;
    bench::WidgetRecipe shown;
    PageWindowLook look;
    bench::WidgetRecipe next;
    PageWindowLook nextLook;
    std::string nextName;
};

void openOnly(shell::MDIWizard& frame, core::PageId page)
{
    if (pages::WizardPage* previous = frame.pageOnScreen())
        frame.closePage(*previous);
    frame.showPage(page);
    bench::drainEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareEnvironment();
    QApplication app(argc, argv);
    const bench::BenchArguments arguments = bench::readArguments(argc, argv, 30);

    QTemporaryDir plans;
    const std::unique_ptr<shell::MDIWizard> opened = bench::openFrameOnNewSession(plans, true);
    if (!opened)
        return 1;
    shell::MDIWizard& frame = *opened;
    bench::BarePageWindow bareWindow;
    bench::showExposed(bareWindow);
    const std::string bareAnswers =
        plans.filePath(QStringLiteral("bare-answers.txt")).toStdString();

    std::printf("page switch after an edit on %s, %d runs a side\n",
                qPrintable(QGuiApplication::platformName()), arguments.runs);
    int amount = 100;
    for (const bench::PageCase& page : bench::largestGridPages()) {
        bench::setDimensions(page);
        SwitchCase shown{page.page, {}, {}, {}, {}, {}};
        openOnly(frame, page.page);
        shown.shown = bench::recipeOf(frame.pageOnScreen()->form());
        shown.look = lookOf(frame.pageOnScreen()->form());
        typeAndPressNext(frame.pageOnScreen()->form(), amount++);
        bench::drainEvents();
        const pages::WizardPage* next = frame.pageOnScreen();
        if (!next || next->id() == page.page) {
            std::printf("switch from %s: Next did not open another page\n",
                        bench::pageName(page.page).c_str());
            continue;
        }
        shown.next = bench::recipeOf(next->form());
        shown.nextLook = lookOf(next->form());
        shown.nextName = bench::pageName(next->id());
        const std::string answerFile = core::pageAnswerFilePath(page.page);
        std::string written = core::readFileBytes(answerFile);

        const bench::Comparison comparison = bench::compare(
            arguments.runs,
            [&] {
                openOnly(frame, page.page);
                const double time = bench::timeDrained(
                    [&] { typeAndPressNext(frame.pageOnScreen()->form(), amount); });
                // The page's flush runs on the wizard's background writer, which the user does not
                // wait for; it ends here, untimed, so that it does not fall into the bare side's round.
                frame.waitForPageFiles();
                written = core::readFileBytes(answerFile); // the bytes the bare side writes
                return time;
            },
            [&] {
                bareWindow.openPage(shown.shown, shown.look.title, shown.look.position);
                bench::drainEvents();
                const double time = bench::timeDrained([&] {
                    typeAndPressNext(*bareWindow.page(), amount);
                    writeAndRename(bareAnswers, written);
                    bareWindow.openPage(shown.next, shown.nextLook.title, shown.nextLook.position);
                });
                ++amount; // a new amount each round: the product's page always has a change to save
                return time;
            });
        bench::printComparison("switch " + bench::pageName(page.page) + " -> " + shown.nextName
                                   + " after an edit (" + std::to_string(written.size())
                                   + " bytes saved)",
                               comparison);
    }
    return 0;
}

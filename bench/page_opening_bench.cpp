// Opening every page (the 30 question pages, the Introduction, the List of Questions and the
// Conclusion) beside bare Qt building the same widgets in the same kind of page window.
//
// Product: the page on screen is closed (unloaded, its answers saved), the page is built from
// its design with its added columns, loaded with its link file and its saved answers, shown in
// the wizard's titled page window and painted. Bare: the widgets the opened page shows, taken
// once from the page as a recipe, are created with plain Qt classes and the same geometry,
// texts, pictures, fonts and colours, and shown under the page's title in one titled MDI
// sub-window that is reused from page to page as the wizard's is, the previous page deleted
// first. Both clocks stop with the event queue empty.
//
//   page_opening_bench [runs] [program folder]
//   page_opening_bench --callgrind "<page name>" [program folder]
//       opens the page once on each side after a warm-up round, in countedProductOpening and
//       countedBareOpening, for valgrind --tool=callgrind --collect-atstart=no --toggle-collect=...
#include "bare_page_window.h"
#include "fair_comparison.h"
#include "page_cases.h"
#include "page_walk.h"
#include "widget_recipe.h"

#include "pages/wizard_page.h"
#include "platform/page.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// The page's title and place, as the wizard's page window shows them.
struct PageWindowLook {
    QString title;
    QPoint position;
};

PageWindowLook lookOf(const QWidget& form)
{
    const QWidget* window = form.parentWidget();
    return window ? PageWindowLook{window->windowTitle(), window->pos()} : PageWindowLook{};
}

using Clock = std::chrono::steady_clock;

// The two sides hold no lambda of their own, so that callgrind's --toggle-collect on their
// names counts everything they do.
[[gnu::noinline]] double openProductPage(shell::MDIWizard& frame, core::PageId page)
{
    const auto start = Clock::now();
    if (pages::WizardPage* previous = frame.pageOnScreen())
        frame.closePage(*previous);
    frame.showPage(page);
    bench::drainEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[gnu::noinline]] double openBarePage(bench::BarePageWindow& window,
                                      const bench::WidgetRecipe& page, const PageWindowLook& look)
{
    const auto start = Clock::now();
    window.openPage(page, look.title, look.position);
    bench::drainEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The opening after the warm-up, alone under these names for --toggle-collect.
[[gnu::noinline]] double countedProductOpening(shell::MDIWizard& frame, core::PageId page)
{
    return openProductPage(frame, page);
}

[[gnu::noinline]] double countedBareOpening(bench::BarePageWindow& window,
                                            const bench::WidgetRecipe& page,
                                            const PageWindowLook& look)
{
    return openBarePage(window, page, look);
}

// "3 buttons, 24 labels, 50 line edits, ..."
std::string describe(const std::map<std::string, int>& counts)
{
    std::string text;
    for (const auto& [kind, number] : counts)
        text += (text.empty() ? "" : ", ") + std::to_string(number) + " " + kind;
    return text;
}

int callgrindOnce(shell::MDIWizard& frame, bench::BarePageWindow& bareWindow,
                  const std::string& name)
{
    for (const bench::PageCase& page : bench::everyPage()) {
        if (bench::pageName(page.page) != name)
            continue;
        bench::setDimensions(page);
        openProductPage(frame, page.page);
        const bench::WidgetRecipe shown = bench::recipeOf(frame.pageOnScreen()->form());
        const PageWindowLook look = lookOf(frame.pageOnScreen()->form());
        openBarePage(bareWindow, shown, look); // warm-up of both sides
        const double product = countedProductOpening(frame, page.page);
        const double bare = countedBareOpening(bareWindow, shown, look);
        std::printf("%s opened once: product %.2f ms bare %.2f ms\n", name.c_str(), product, bare);
        return 0;
    }
    std::fprintf(stderr, "No page is named \"%s\"\n", name.c_str());
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareEnvironment();
    QApplication app(argc, argv);
    const bool callgrind = argc > 2 && std::strcmp(argv[1], "--callgrind") == 0;
    // In --callgrind the program folder is the third argument; readArguments reads the second.
    char* shifted[] = {argv[0], const_cast<char*>("1"), callgrind && argc > 3 ? argv[3] : nullptr};
    const bench::BenchArguments arguments = callgrind
        ? bench::readArguments(argc > 3 ? 3 : 2, shifted, 1)
        : bench::readArguments(argc, argv, 30);

    QTemporaryDir plans;
    const std::unique_ptr<shell::MDIWizard> opened = bench::openFrameOnNewSession(plans, true);
    if (!opened)
        return 1;
    shell::MDIWizard& frame = *opened;
    bench::BarePageWindow bareWindow;
    bench::showExposed(bareWindow);
    if (callgrind)
        return callgrindOnce(frame, bareWindow, argv[2]);

    std::printf("page opening on %s, %d runs a side\n", qPrintable(QGuiApplication::platformName()),
                arguments.runs);
    for (const bench::PageCase& page : bench::everyPage()) {
        bench::setDimensions(page);
        openProductPage(frame, page.page); // its answer file exists from here on
        const bench::WidgetRecipe shown = bench::recipeOf(frame.pageOnScreen()->form());
        const PageWindowLook look = lookOf(frame.pageOnScreen()->form());
        bench::paintsSinceLastCall();
        int productPaints = 0;
        int barePaints = 0;
        const bench::Comparison comparison = bench::compare(
            arguments.runs,
            [&] {
                const double time = openProductPage(frame, page.page);
                productPaints += bench::paintsSinceLastCall();
                return time;
            },
            [&] {
                const double time = openBarePage(bareWindow, shown, look);
                barePaints += bench::paintsSinceLastCall();
                return time;
            });
        const int rounds = arguments.runs + 1;
        bench::printComparison("open " + bench::pageName(page.page) + " ("
                                   + describe(bench::kindCounts(shown)) + "; paints a run: product "
                                   + std::to_string(productPaints / rounds) + ", bare "
                                   + std::to_string(barePaints / rounds) + ")",
                               comparison);
    }
    return 0;
}

// Opening each grid family's largest page beside bare Qt building the same widgets.
//
// Product: the page on screen is closed (unloaded, its answers saved), the page is built from
// its design with its added columns, loaded with its link file and its saved answers, shown
// and painted. Bare: the widgets the opened page shows (line edits, labels, pictures, panels,
// buttons, the instructions box, the grid's scroll bar and containers), taken once from the
// page as a recipe, are created with plain Qt classes and the same geometry, texts, pictures,
// fonts and colours in one widget of an exposed window of the same size, shown and painted, the
// previous one deleted first. Both clocks stop with the event queue empty.
//
//   page_opening_bench [runs] [program folder]
#include "fair_comparison.h"
#include "page_walk.h"
#include "widget_recipe.h"

#include "core/page_catalogue.h"
#include "core/page_id.h"
#include "core/session_state.h"
#include "pages/wizard_page.h"
#include "platform/page.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// The largest grid of each family: monthly pages with a new business projecting one year
// (twelve month columns), year-end pages with an existing business projecting five years
// (seven year columns).
struct PageCase {
    core::PageId page;
    bool newBusiness;
    int yearProjection;
};

const PageCase kPages[] = {
    {core::PageId::Question4, true, 1},   {core::PageId::Question5, false, 5},
    {core::PageId::Question9, true, 1},   {core::PageId::Question12, false, 5},
    {core::PageId::Question12a, false, 5}, {core::PageId::Question15, true, 1},
    {core::PageId::Question15b, true, 1}, {core::PageId::Question15e, true, 1},
};

void setDimensions(const PageCase& page)
{
    core::SessionState& s = core::state();
    s.gbNewBusiness = page.newBusiness ? core::kTrue : core::kFalse;
    s.gintYearProjection = page.yearProjection;
}

double openPage(shell::MDIWizard& frame, core::PageId page)
{
    return bench::timeDrained([&frame, page] {
        if (pages::WizardPage* previous = frame.pageOnScreen())
            frame.closePage(*previous);
        frame.showPage(page);
    });
}

// The widgets the page showed, built again with bare Qt, the previous ones deleted first.
double bareWidgets(QWidget& window, QPointer<QWidget>& previous, const bench::WidgetRecipe& page)
{
    return bench::timeDrained([&window, &previous, &page] {
        delete previous;
        QWidget* built = bench::buildFromRecipe(page, &window);
        built->move(0, 0);
        built->show();
        previous = built;
    });
}

// "3 buttons, 24 labels, 50 line edits, ..."
std::string describe(const std::map<std::string, int>& counts)
{
    std::string text;
    for (const auto& [kind, number] : counts)
        text += (text.empty() ? "" : ", ") + std::to_string(number) + " " + kind;
    return text;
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
    QWidget bareWindow;
    bareWindow.resize(1024, 768);
    bench::showExposed(bareWindow);
    QPointer<QWidget> barePage;

    std::printf("page opening on %s, %d runs a side\n", qPrintable(QGuiApplication::platformName()), arguments.runs);
    for (const PageCase& page : kPages) {
        const core::CatalogueEntry& entry = core::catalogueEntry(page.page);
        setDimensions(page);
        openPage(frame, page.page);   // its answer file exists from here on
        const bench::WidgetRecipe shown = bench::recipeOf(frame.pageOnScreen()->form());
        bench::paintsSinceLastCall();
        int productPaints = 0;
        int barePaints = 0;
        const bench::Comparison comparison = bench::compare(
            arguments.runs,
            [&] {
                const double time = openPage(frame, page.page);
                productPaints += bench::paintsSinceLastCall();
                return time;
            },
            [&] {
                const double time = bareWidgets(bareWindow, barePage, shown);
                barePaints += bench::paintsSinceLastCall();
                return time;
            });
        const int rounds = arguments.runs + 1;
        bench::printComparison("open " + std::string(entry.formName) + " (" + describe(bench::kindCounts(shown))
                                   + "; paints a run: product "
                                   + std::to_string(productPaints / rounds) + ", bare " + std::to_string(barePaints / rounds) + ")",
                               comparison);
    }
    return 0;
}

// Opening each grid family's largest page beside bare Qt building the same widgets.
//
// Product: the page on screen is closed (unloaded, its answers saved), the page is built from
// its design with its added columns, loaded with its link file and its saved answers, shown
// and painted. Bare: a plain widget with as many line edits and labels as the page holds,
// placed like cells in a grid, is created in the same exposed window size, shown and painted,
// the previous one deleted first. Both clocks stop with the event queue empty.
//
//   page_opening_bench [runs] [program folder]
#include "fair_comparison.h"
#include "page_walk.h"

#include "core/page_catalogue.h"
#include "core/page_id.h"
#include "core/session_state.h"
#include "pages/wizard_page.h"
#include "platform/page.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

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

struct WidgetCount {
    int lineEdits;
    int labels;
};

WidgetCount countWidgets(const QWidget& page)
{
    return {int(page.findChildren<QLineEdit*>().size()), int(page.findChildren<QLabel*>().size())};
}

// The same number of line edits and labels in one widget, rows of cells under a row of labels.
double bareWidgets(QWidget& window, QPointer<QWidget>& previous, WidgetCount count)
{
    return bench::timeDrained([&window, &previous, count] {
        delete previous;
        auto* page = new QWidget(&window);
        page->setGeometry(0, 0, window.width(), window.height());
        for (int n = 0; n < count.labels; ++n)
            (new QLabel(QStringLiteral("Month %1").arg(n), page))->setGeometry(10 + 100 * (n % 10), 10 + 20 * (n / 10), 91, 17);
        for (int n = 0; n < count.lineEdits; ++n) {
            auto* edit = new QLineEdit(QStringLiteral("$0"), page);
            edit->setAlignment(Qt::AlignRight);
            edit->setGeometry(10 + 100 * (n % 10), 200 + 23 * (n / 10), 91, 19);
        }
        page->show();
        previous = page;
    });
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
        const WidgetCount count = countWidgets(frame.pageOnScreen()->form());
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
                const double time = bareWidgets(bareWindow, barePage, count);
                barePaints += bench::paintsSinceLastCall();
                return time;
            });
        const int rounds = arguments.runs + 1;
        bench::printComparison("open " + std::string(entry.formName) + " (" + std::to_string(count.lineEdits)
                                   + " line edits, " + std::to_string(count.labels) + " labels; paints a run: product "
                                   + std::to_string(productPaints / rounds) + ", bare " + std::to_string(barePaints / rounds) + ")",
                               comparison);
    }
    return 0;
}

// Peak resident memory, one side a process (a process's peak cannot be taken back):
//   memory_bench wizard <recipe file> [program folder]
//       walks all 30 question pages, then prints "peak <KiB> pages <n> widgets <n>" and writes
//       to the recipe file the widgets of the largest page (the most widgets) of every page
//       family: the grid families, the balance sheet, the capital pages and each page of its own
//   memory_bench bare <recipe file>
//       a bare main window with the wizard's menus, an MDI area and, in a titled sub-window
//       each, all those pages' widgets built at once with plain Qt classes, painted; prints
//       "peak <KiB>"
// bench/run.sh runs both and prints the comparison.
#include "fair_comparison.h"
#include "page_walk.h"
#include "widget_recipe.h"

#include "core/page_catalogue.h"
#include "pages/page_families.h"
#include "pages/wizard_page.h"
#include "platform/page.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/resource.h>

namespace {

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int widgetCount(const bench::WidgetRecipe& recipe)
{
    int count = 1;
    for (const bench::WidgetRecipe& child : recipe.children)
        count += widgetCount(child);
    return count;
}

struct LargestPage {
    QString title;
    bench::WidgetRecipe widgets;
    int count = 0;
};

int wizardSide(const QString& recipeFile, char* programFolder, char* argv0)
{
    // readArguments reads the program folder from its second argument.
    char* shifted[] = {argv0, const_cast<char*>("1"), programFolder};
    bench::readArguments(programFolder ? 3 : 2, shifted, 1);
    QTemporaryDir plans;
    const std::unique_ptr<shell::MDIWizard> frame = bench::openFrameOnNewSession(plans, true);
    if (!frame)
        return 1;
    std::map<pages::PageFamily, LargestPage> largest;
    for (const core::CatalogueEntry& entry : core::pageCatalogue()) {
        if (pages::WizardPage* previous = frame->pageOnScreen())
            frame->closePage(*previous);
        frame->showPage(entry.page);
        bench::drainEvents();
        const pages::WizardPage* shown = frame->pageOnScreen();
        if (!shown)
            continue;
        bench::WidgetRecipe recipe = bench::recipeOf(shown->form());
        LargestPage& kept = largest[pages::familyEntry(entry.page).family];
        if (const int count = widgetCount(recipe); count > kept.count)
            kept = {shown->form().parentWidget() ? shown->form().parentWidget()->windowTitle()
                                                 : QString(),
                    std::move(recipe), count};
    }
    if (pages::WizardPage* last = frame->pageOnScreen())
        frame->closePage(*last);
    bench::drainEvents();
    const long peak = peakKiB();
    QFile file(recipeFile);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QDataStream out(&file);
    int widgets = 0;
    out << quint32(largest.size());
    for (const auto& [family, page] : largest) {
        out << page.title << page.widgets;
        widgets += page.count;
    }
    std::printf("peak %ld pages %zu widgets %d\n", peak, largest.size(), widgets);
    return 0;
}

int bareSide(const QString& recipeFile)
{
    QFile file(recipeFile);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QDataStream in(&file);
    quint32 pages = 0;
    in >> pages;
    QMainWindow window;
    const std::pair<const char*, int> menus[] = {
        {"&File", 2}, {"&View", 7}, {"&Preference", 4}, {"&Help", 4}};
    for (const auto& [title, items] : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int item = 0; item < items; ++item)
            menu->addAction(QStringLiteral("Item %1").arg(item));
    }
    auto* area = new QMdiArea;
    area->setBackground(Qt::black);
    window.setCentralWidget(area);
    for (quint32 page = 0; page < pages && in.status() == QDataStream::Ok; ++page) {
        QString title;
        bench::WidgetRecipe recipe;
        in >> title >> recipe;
        QWidget* built = bench::buildFromRecipe(recipe, nullptr);
        built->setFixedSize(recipe.geometry.size());
        built->setWindowTitle(title);
        auto* sub = new QMdiSubWindow(
            area->viewport(), Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub->setWidget(built);
        area->addSubWindow(sub);
        sub->move(int(page) * 8, int(page) * 8);
    }
    window.resize(1024, 768);
    bench::showExposed(window);
    std::printf("peak %ld\n", peakKiB());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareEnvironment();
    QApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "wizard") == 0)
        return wizardSide(QString::fromLocal8Bit(argv[2]), argc > 3 ? argv[3] : nullptr, argv[0]);
    if (argc > 2 && std::strcmp(argv[1], "bare") == 0)
        return bareSide(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr,
                 "usage: memory_bench wizard <recipe file> [program folder] | memory_bench bare "
                 "<recipe file>\n");
    return 2;
}

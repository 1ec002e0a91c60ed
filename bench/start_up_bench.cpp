// Start-up to the Introduction page painted, beside a bare main window with a multiple-document
// area, a menu bar and one sub-window painted. Each run builds its window from nothing and
// deletes it afterwards; the string table and the files read once a process are warm after
// the first round, which is not counted.
//
//   start_up_bench [runs] [program folder]
#include "fair_comparison.h"

#include "core/page_id.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <cstdio>
#include <memory>

namespace {

double startWizard()
{
    // The frame is built inside the clock, menus and all, as the bare window builds its own.
    std::unique_ptr<shell::MDIWizard> frame;
    const double time = bench::timeDrained([&frame] {
        frame = std::make_unique<shell::MDIWizard>();
        if (!frame->load())
            std::fprintf(stderr, "The wizard's frame did not load\n");
        frame->resize(1024, 768);
        bench::showExposed(*frame);
        frame->showPage(core::PageId::Introduction);
    });
    frame.reset();
    bench::drainEvents();
    return time;
}

double startBareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    const double time = bench::timeDrained([&window] {
        for (const char* title : {"&File", "&View", "&Preference", "&Help"}) {
            QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(title));
            for (int item = 0; item < 4; ++item)
                menu->addAction(QStringLiteral("Item %1").arg(item));
        }
        auto* area = new QMdiArea;
        window->setCentralWidget(area);
        auto* page = new QWidget;
        for (int line = 0; line < 6; ++line)
            (new QLabel(QStringLiteral("A line of the welcome text"), page))->move(10, 10 + 20 * line);
        QMdiSubWindow* sub = area->addSubWindow(page);
        sub->resize(640, 480);
        window->resize(1024, 768);
        bench::showExposed(*window);
        sub->show();
    });
    window.reset();
    bench::drainEvents();
    return time;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareEnvironment();
    QApplication app(argc, argv);
    const bench::BenchArguments arguments = bench::readArguments(argc, argv, 20);
    bench::printComparison("start-up to the Introduction page painted",
                           bench::compare(arguments.runs, startWizard, startBareWindow));
    return 0;
}

// Peak resident memory, one side a process (a process's peak cannot be taken back):
//   memory_bench wizard [program folder]   walks all 30 pages, then prints "peak <KiB> lineEdits <n>"
//   memory_bench bare <n>                   a bare main window with a multiple-document area, a
//                                           menu bar and one sub-window holding n line edits,
//                                           painted, then prints "peak <KiB>"
// bench/run.sh runs both and prints the comparison.
#include "fair_comparison.h"
#include "page_walk.h"

#include "shell/main_frame.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace {

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int wizardSide(int argc, char* argv[])
{
    // The program folder is the third argument here; readArguments reads the second.
    char* shifted[] = {argv[0], const_cast<char*>("1"), argc > 2 ? argv[2] : nullptr};
    bench::readArguments(argc > 2 ? 3 : 2, shifted, 1);
    QTemporaryDir plans;
    if (!bench::startBenchSession(plans.path().toLocal8Bit().constData(), true))
        return 1;
    shell::MDIWizard frame;
    if (!frame.load())
        return 1;
    frame.resize(1024, 768);
    bench::showExposed(frame);
    const int lineEdits = bench::walkAllPages(frame);
    std::printf("peak %ld lineEdits %d\n", peakKiB(), lineEdits);
    return 0;
}

int bareSide(int lineEdits)
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* page = new QWidget;
    for (int n = 0; n < lineEdits; ++n)
        (new QLineEdit(QStringLiteral("$0"), page))->setGeometry(10 + 100 * (n % 10), 10 + 23 * (n / 10), 91, 19);
    area->addSubWindow(page)->resize(1000, 700);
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
    if (argc > 1 && std::strcmp(argv[1], "wizard") == 0)
        return wizardSide(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "bare") == 0)
        return bareSide(std::max(1, std::atoi(argv[2])));
    std::fprintf(stderr, "usage: memory_bench wizard [program folder] | memory_bench bare <line edits>\n");
    return 2;
}

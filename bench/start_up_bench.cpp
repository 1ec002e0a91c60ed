// Start-up to the Introduction page painted, beside a bare main window that shows the same:
// a multiple-document area, a menu bar with the wizard's four menus and their items, and one
// sub-window holding the start picture, the welcome text in a scrolling text box and the three
// buttons, all painted. Each run builds its window from nothing, reads the picture and the text
// and deletes the window afterwards; the string table and the files read once a process are
// warm after the first round, which is not counted.
//
//   start_up_bench [runs] [program folder]
#include "fair_comparison.h"

#include "core/page_id.h"
#include "core/program_folder.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>

#include <cstdio>
#include <memory>
#include <utility>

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
    // The wizard's menus: File, View, Preference and Help with as many items as the frame's.
    const std::pair<const char*, int> menus[] = {{"&File", 2}, {"&View", 7}, {"&Preference", 4}, {"&Help", 4}};
    auto window = std::make_unique<QMainWindow>();
    const double time = bench::timeDrained([&window, &menus] {
        for (const auto& [title, items] : menus) {
            QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(title));
            for (int item = 0; item < items; ++item)
                menu->addAction(QStringLiteral("Item %1").arg(item));
        }
        auto* area = new QMdiArea;
        area->setBackground(Qt::black);
        window->setCentralWidget(area);
        auto* page = new QWidget;
        page->setFixedSize(574, 385);
        auto* picture = new QLabel(page);
        picture->setGeometry(10, 6, 232, 345);
        picture->setPixmap(QPixmap(QString::fromStdString(core::programPath("Template/Images/start.bmp"))));
        auto* text = new QTextBrowser(page);
        text->setGeometry(242, 30, 302, 299);
        QFile welcome(QString::fromStdString(core::programPath("Template/Instructions/Welcome.txt")));
        if (welcome.open(QIODevice::ReadOnly))
            text->setPlainText(QString::fromUtf8(welcome.readAll()));
        int left = 55;
        for (const char* caption : {"&List of Questions", "< &Back", "&Next >"}) {
            auto* button = new QPushButton(QString::fromLatin1(caption), page);
            button->setGeometry(left, 358, 90, 22);
            left += 180;
        }
        QMdiSubWindow* sub = area->addSubWindow(page);
        sub->setWindowTitle(QStringLiteral("Introduction"));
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

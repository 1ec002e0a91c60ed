// The bare side of cold_start_bench: a program linked with Qt alone that shows what the
// wizard shows on start-up and writes "painted" once its window is exposed and its event queue
// is empty: a maximised main window with the wizard's icon (read from the same four picture
// files), its four menus with as many items, a black MDI area and one titled sub-window
// holding the start picture, the welcome text in a scrolling text box and three buttons, all
// in the wizard's dialog font.
//
//   bare_start_up [program folder]
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>

#include <cstdio>
#include <unistd.h>
#include <utility>

int main(int argc, char* argv[])
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("program");
    const QString images = folder + QStringLiteral("/Template/Images/");
    QApplication app(argc, argv);
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Wizard"));
    QIcon icon;
    for (const char* name : {"wizard-16.png", "wizard-32.png", "wizard-48.png", "wizard.png"})
        icon.addFile(images + QLatin1String(name));
    window.setWindowIcon(icon);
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
    auto* page = new QWidget;
    page->setFixedSize(574, 385);
    page->setWindowTitle(QStringLiteral("Introduction"));
    auto* picture = new QLabel(page);
    picture->setGeometry(10, 6, 232, 345);
    picture->setPixmap(QPixmap(images + QStringLiteral("start.bmp")));
    auto* text = new QTextBrowser(page);
    text->setGeometry(242, 30, 302, 299);
    QFile welcome(folder + QStringLiteral("/Template/Instructions/Welcome.txt"));
    if (welcome.open(QIODevice::ReadOnly))
        text->setPlainText(QString::fromUtf8(welcome.readAll()));
    int left = 55;
    for (const char* caption : {"&List of Questions", "< &Back", "&Next >"}) {
        auto* button = new QPushButton(QString::fromLatin1(caption), page);
        button->setGeometry(left, 358, 90, 22);
        left += 180;
    }
    auto* sub = new QMdiSubWindow(area->viewport(),
                                  Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setWidget(page);
    area->addSubWindow(sub);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    sub->setFixedSize(sub->sizeHint());
    sub->move(225, 120);
    sub->show();
    area->setActiveSubWindow(sub);
    while (!(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    for (int round = 0; round < 8; ++round) { // the event queue drained as the benchmarks drain it
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    _exit(0); // the exit is not part of the start
}

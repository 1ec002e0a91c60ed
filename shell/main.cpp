// The wizard executable: the frame opens with the Introduction page.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool displayAvailable()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fprintf(stderr, "The wizard needs a graphical display: set DISPLAY (for example run it under xvfb-run) and try again.\n");
        return 1;
    }
    QApplication app(argc, argv);
    return app.exec();
}

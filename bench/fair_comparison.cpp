/*
 * Benchmark helpers: compare runs the two sides in alternation, draining the event queue after
 * each one, and median reduces each side's list of times. A single PaintCounter, created on first
 * use and installed as an application-wide event filter, counts paint events until
 * paintsSinceLastCall reads it and resets it to zero. readArguments creates the counter, so it
 * must be called after the application object exists.
 */
#include "fair_comparison.h"

#include "core/program_folder.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Counts paint events delivered anywhere in the application.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returns the base result (false), so counting never consumes the paint event; the event
        // still reaches its target.
        return QObject::eventFilter(watched, event);
    }
};

PaintCounter& paintCounter()
{
    // Created once, on the first call; the lambda needs QCoreApplication::instance() to be
    // non-null at that point.
    static PaintCounter* counter = [] {
        auto* created = new PaintCounter;
        QCoreApplication::instance()->installEventFilter(created);
        return created;
    }();
    return *counter;
}

} // namespace

void drainEvents()
{
    // A round that posts new events (an update request from a layout, a deferred delete) is
    // followed by another; a handful of rounds empties the queue of every page.
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void showExposed(QWidget& window)
{
    window.show();
    // Waits at most 500 rounds of up to 10 ms each, about five seconds, then drains the queue even
    // if the window was never exposed.
    for (int wait = 0; wait < 500 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++wait)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    drainEvents();
}

double timeDrained(const std::function<void()>& step)
{
    const auto start = Clock::now();
    step();
    drainEvents();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Comparison compare(int runs, const std::function<double()>& product, const std::function<double()>& bare)
{
    Comparison result;
    // Gives runs + 1 rounds: with runs = 20, round 0 is discarded and 20 pairs are kept.
    for (int run = 0; run <= runs; ++run) {
        const double productTime = product();
        drainEvents();
        const double bareTime = bare();
        drainEvents();
        if (run == 0)
            continue;   // the warm-up round fills caches on both sides
        result.product.push_back(productTime);
        result.bare.push_back(bareTime);
    }
    return result;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For example, {3,1,2} sorts to {1,2,3} and yields 2, while {4,1,3,2} yields (2+3)/2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printComparison(const std::string& name, const Comparison& comparison)
{
    const double product = median(comparison.product);
    const double bare = median(comparison.bare);
    // A bare median of 0, for example from no recorded runs, prints a ratio of 0 instead of
    // dividing by zero.
    std::printf("%s: product %.2f ms bare %.2f ms ratio %.2f\n", name.c_str(), product, bare,
                bare > 0 ? product / bare : 0.0);
    std::fflush(stdout);
}

int paintsSinceLastCall()
{
    PaintCounter& counter = paintCounter();
    const int count = counter.count;
    counter.count = 0;
    return count;
}

BenchArguments readArguments(int argc, char* argv[], int fallback)
{
    BenchArguments arguments{fallback, QString()};
    if (argc > 1)
        arguments.runs = std::max(1, std::atoi(argv[1]));
    arguments.programFolder = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                       : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../program"));
    core::setProgramFolder(QDir(arguments.programFolder).absolutePath().toStdString());
    // Called here only for its side effect, so paint counting starts before any benchmark runs.
    paintCounter();
    return arguments;
}

void prepareEnvironment()
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LANG", "en_US.UTF-8", 1);
}

} // namespace bench

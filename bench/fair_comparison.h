#pragma once
// Timing the wizard beside bare Qt doing the same work, fairly: both sides run in one process,
// alternately, after a warm-up round; each side's window is exposed before its clock starts,
// and each clock stops only once the event queue is empty, so deferred layout, polish and
// painting are counted on both sides. The figures are medians over the runs.
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace bench {

// Processes every pending event, posted ones and deferred deletes included, until none is
// left (paint requests posted while painting are processed too).
void drainEvents();

// Shows `window` and waits until the platform has exposed it and its first paint is done.
void showExposed(QWidget& window);

// Milliseconds `step` takes, the event queue drained at the end.
double timeDrained(const std::function<void()>& step);

struct Comparison {
    std::vector<double> product;
    std::vector<double> bare;
};

// Runs `product` and `bare` alternately `runs` times each, after one warm-up round of both
// that is not counted. Each function returns the milliseconds of its timed part.
Comparison compare(int runs, const std::function<double()>& product, const std::function<double()>& bare);

double median(std::vector<double> values);

// "<name>: product <median ms> bare <median ms> ratio <product/bare>"
void printComparison(const std::string& name, const Comparison& comparison);

// Paint events delivered to widgets since the last call: shows that a side really painted.
int paintsSinceLastCall();

// The number of runs from the first argument (default `fallback`), and the program folder
// from the second (default: the build's program folder beside the bench folder), set for the
// wizard's data files. Call after QApplication exists.
struct BenchArguments {
    int runs;
    QString programFolder;
};
BenchArguments readArguments(int argc, char* argv[], int fallback);

// Sets the offscreen platform unless another was chosen, and a UTF-8 locale.
void prepareEnvironment();

} // namespace bench

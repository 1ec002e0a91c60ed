// The main planning application reading and rendering a damaged answers form, beside the same
// plan clean: the shipped example plan of an existing business, and the same form with one
// amount a megabyte long and 20,000 keys that name nothing. Each run reads the file, works out
// the plan, builds the plan document and lays it out as a PDF in memory, as `--pdf` does.
// The damage should cost about what its bytes take to read: the ratio stays small.
//
//   damaged_plan_bench [runs] [program folder]
#include "fair_comparison.h"

#include "mainapp/plan_content.h"
#include "mainapp/plan_printing.h"

#include "core/program_folder.h"
#include "core/atomic_file.h"
#include "core/text_file.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::string examplePlanBytes()
{
    std::string bytes;
    const std::filesystem::path examples = core::programFolder() + "/Template/Examples";
    for (const auto& file : std::filesystem::directory_iterator(examples))
        if (file.path().filename().string().rfind("e-exq", 0) == 0)
            bytes += core::readFileBytes(file.path().string());
    return bytes;
}

// The clean form with the value of one amount replaced by a megabyte of digits and a block
// of 20,000 unknown keys at its end.
std::string damagedPlanBytes(std::string bytes)
{
    const std::string key = "[FIELD15.7]\t=";
    const auto value = bytes.find(key) + key.size();
    bytes.replace(value, bytes.find('\r', value) - value, std::string(1 << 20, '9'));
    bytes += "[Question 16 of 16]\r\n";
    for (int key = 0; key < 20000; ++key)
        bytes += "[EXTRA" + std::to_string(key) + "]=$1\r\n";
    return bytes;
}

double readAndRender(const QString& path)
{
    const auto start = Clock::now();
    const mainapp::PlanContent content = mainapp::loadPlanContent(path);
    QTextDocument document;
    mainapp::fillPlanDocument(document, mainapp::planDocumentContent(content, 2));
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    mainapp::setPlanPageLayout(writer);
    mainapp::printPlanDocument(document, writer);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareEnvironment();
    QApplication app(argc, argv);
    const bench::BenchArguments arguments = bench::readArguments(argc, argv, 10);

    QTemporaryDir folder;
    const QString clean = folder.filePath(QStringLiteral("Clean.QAW"));
    const QString damaged = folder.filePath(QStringLiteral("Damaged.QAW"));
    const std::string cleanBytes = examplePlanBytes();
    core::writeFileAtomically(clean.toStdString(), cleanBytes);
    core::writeFileAtomically(damaged.toStdString(), damagedPlanBytes(cleanBytes));

    const bench::Comparison times = bench::compare(arguments.runs, [&damaged] { return readAndRender(damaged); },
                                                   [&clean] { return readAndRender(clean); });
    const double product = bench::median(times.product);
    const double bare = bench::median(times.bare);
    std::printf("damaged plan: product %.2f ms clean %.2f ms ratio %.2f\n", product, bare,
                bare > 0 ? product / bare : 0.0);
    return 0;
}

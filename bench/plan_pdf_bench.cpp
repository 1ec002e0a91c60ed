// The main planning application's "--pdf" of the largest plan beside printing the same HTML
// and the same chart pictures straight from a QTextDocument to a QPdfWriter.
//
// Product: what "QUORVAPP.EXE --pdf PDF_FILE ANSWERS_FILE" runs once its application object
// exists: the answers form (bench/largest_plan.*: five years, ten products, six segments,
// markets and media) read, the plan worked out, its charts drawn, the plan document built and
// laid out page by page into a PDF that is put in place whole. Bare: the plan document's HTML
// and chart pictures, taken once from the product untimed, set into a new QTextDocument (the
// pictures as its resources) in the plan's paper font, and printed with QTextDocument::print
// to a QPdfWriter of the same resolution, page layout, title and creator, writing a plain
// file. The product's own work is reading the form, the plan, the charts, the HTML and the
// durable output.
//
//   plan_pdf_bench [runs] [program folder]
#include "fair_comparison.h"
#include "largest_plan.h"

#include "core/atomic_file.h"
#include "mainapp/application_title.h"
#include "mainapp/pdf_command.h"
#include "mainapp/plan_content.h"
#include "mainapp/plan_document.h"
#include "mainapp/plan_printing.h"

#include <QApplication>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The command prints the PDF's name when it is written: kept off this program's lines.
double runPdfCommandQuietly(const QString& pdf, const QString& answers)
{
    std::fflush(stdout);
    const int kept = ::dup(STDOUT_FILENO);
    const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(sink, STDOUT_FILENO);
    const auto start = Clock::now();
    const int status = mainapp::runPdfCommand(pdf, answers);
    const double time = millisecondsSince(start);
    std::fflush(stdout);
    ::dup2(kept, STDOUT_FILENO);
    ::close(kept);
    ::close(sink);
    if (status != 0 && status != 3)
        std::fprintf(stderr, "--pdf ended with %d\n", status);
    return time;
}

double printBare(const QString& pdf, const QString& html, const mainapp::PlanDocumentContent& paper)
{
    const auto start = Clock::now();
    QTextDocument document;
    for (const mainapp::PlanFigure& figure : paper.figures)
        document.addResource(QTextDocument::ImageResource,
                             QUrl(QStringLiteral("chart:%1.png").arg(figure.name)), figure.image);
    QFont font = document.defaultFont();
    font.setPointSizeF(7);
    document.setDefaultFont(font);
    document.setHtml(html);
    QPdfWriter writer(pdf);
    writer.setTitle(paper.title);
    writer.setCreator(mainapp::applicationTitle());
    writer.setResolution(300);
    writer.setPageLayout(mainapp::planPageLayout());
    document.print(&writer);
    return millisecondsSince(start);
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(mainapp::applicationTitle());
    const bench::BenchArguments arguments = bench::readArguments(argc, argv, 10);

    QTemporaryDir folder;
    const QString answers = folder.filePath(QStringLiteral("Largest.QAW"));
    const std::string form = bench::largestPlanForm();
    if (form.empty()) {
        std::fprintf(stderr, "The example plan's pages could not be read\n");
        return 1;
    }
    core::writeFileAtomically(answers.toStdString(), form);
    const mainapp::PlanContent content = mainapp::loadPlanContent(answers);
    const mainapp::PlanDocumentContent paper = mainapp::planDocumentContent(content, 2);
    const QString html = mainapp::planDocumentHtml(paper);
    const QString productPdf = folder.filePath(QStringLiteral("product.pdf"));
    const QString barePdf = folder.filePath(QStringLiteral("bare.pdf"));

    const bench::Comparison times = bench::compare(
        arguments.runs, [&] { return runPdfCommandQuietly(productPdf, answers); },
        [&] { return printBare(barePdf, html, paper); });
    std::printf("plan PDF of the largest plan (%zu products, %d years, %zu tables, %zu charts, "
                "%lld problems read; PDF "
                "product %lld bytes, bare %lld bytes)\n",
                content.plan.sales.size(), content.plan.years, paper.tables.size(),
                paper.figures.size(), static_cast<long long>(content.problems.size()),
                QFileInfo(productPdf).size(), QFileInfo(barePdf).size());
    bench::printComparison("plan PDF", times);
    return 0;
}

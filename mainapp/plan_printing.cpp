#include "mainapp/plan_printing.h"

#include "mainapp/application_title.h"
#include "mainapp/output_file_device.h"
#include "mainapp/plan_pagination.h"
#include "mainapp/window_style.h"

#include "core/output_files.h"
#include "core/runtime_error.h"

#include <QColor>
#include <QMarginsF>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace mainapp {

namespace {

// Charts on paper are drawn at twice the screen's pixels, so they stay sharp when printed.
constexpr qreal kPaperPixelRatio = 2;

// Fills `document` with the plan laid out for paper and returns the plan's title.
QString fillPaperDocument(QTextDocument& document, const PlanContent& content)
{
    const PlanDocumentContent paper = planDocumentContent(content, kPaperPixelRatio);
    fillPlanDocument(document, paper, PlanMedium::Paper);
    return paper.title;
}

} // namespace

void setPlanPageLayout(QPagedPaintDevice& device)
{
    device.setPageLayout(planPageLayout());
}

QPageLayout planPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.5, 0.5, 0.5),
                       QPageLayout::Inch);
}

bool printPlanDocument(const QTextDocument& document, QPagedPaintDevice& device)
{
    // The document is laid out anew for the page, in screen pixels (96 per inch) so that its
    // fonts and pictures keep their proportions, and the painter scales it to the device. The
    // window's copy keeps its screen layout.
    constexpr qreal kLayoutDpi = 96;
    constexpr qreal kFooterHeight = 24;
    std::unique_ptr<QTextDocument> paper(document.clone());
    QFont font = paper->defaultFont();
    font.setPointSizeF(7);
    paper->setDefaultFont(font);
    paper->setDocumentMargin(0);
    const QRectF inches = device.pageLayout().paintRect(QPageLayout::Inch);
    const QSizeF page(inches.width() * kLayoutDpi, inches.height() * kLayoutDpi);
    paper->setPageSize(QSizeF(page.width(), page.height() - kFooterHeight));
    paginatePlanDocument(*paper);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(device.logicalDpiX() / kLayoutDpi, device.logicalDpiY() / kLayoutDpi);
    const qreal bodyHeight = paper->pageSize().height();
    // The painter scales layout pixels to the device, so the footer's size is given in them.
    QFont footerFont = font;
    footerFont.setPixelSize(9);
    for (int number = 1; number <= paper->pageCount(); ++number) {
        if (number > 1 && !device.newPage())
            return false;
        painter.save();
        const QRectF body(0, (number - 1) * bodyHeight, page.width(), bodyHeight);
        painter.translate(0, -body.top());
        // Qt draws every line that touches the rectangle, clipped; a reader's program would still
        // read a clipped line on both pages. Drawn a little inside the page, the last line of
        // the page before (whose leading may reach over the edge) and a line at the top of the
        // next page are left to their own pages.
        constexpr qreal kEdgeInset = 3;
        paper->drawContents(&painter, body.adjusted(0, kEdgeInset, 0, -0.5));
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(QColor::fromString(windowstyle::quietInk()));
        painter.drawText(QRectF(0, page.height() - kFooterHeight + 8, page.width(), kFooterHeight - 8),
                         Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(number).arg(paper->pageCount()));
    }
    return painter.end();
}

QString writePlanPdf(const QTextDocument& document, const QString& path, const QString& title,
                     const QString& answersFile, const QPageLayout& layout)
{
    try {
        core::refuseTheAnswersFile(path.toStdString(), answersFile.toStdString());
        std::vector<core::OutputFile> outputs;
        core::OutputFile& pdf = outputs.emplace_back(path.toStdString());
        bool drawn = false;
        {
            OutputFileDevice device(pdf);
            QPdfWriter writer(&device);
            writer.setTitle(title);
            writer.setCreator(applicationTitle());
            writer.setResolution(300);
            writer.setPageLayout(layout);
            drawn = printPlanDocument(document, writer);
        }
        // A failed write shows in finish(); a PDF that Qt could not finish, in neither.
        pdf.finish();
        if (!drawn || pdf.size() == 0)
            return QStringLiteral("The file \"%1\" could not be written: the PDF could not be drawn.").arg(path);
        core::putInPlace(outputs);
        return {};
    } catch (const core::RuntimeError& error) {
        return QString::fromStdString(error.description());
    }
}

QString writePlanPdf(const PlanContent& content, const QString& path)
{
    QTextDocument document;
    const QString title = fillPaperDocument(document, content);
    return writePlanPdf(document, path, title, content.answersFile, planPageLayout());
}

QString printPlanWithDialog(const PlanContent& content, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setPlanPageLayout(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Business Plan"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QTextDocument document;
    const QString title = fillPaperDocument(document, content);
    // Printed to a file, the plan is written as the PDF export writes it, on the pages chosen.
    if (!printer.outputFileName().isEmpty())
        return writePlanPdf(document, printer.outputFileName(), title, content.answersFile, printer.pageLayout());
    printer.setDocName(title);
    if (!printPlanDocument(document, printer))
        return QStringLiteral("The plan could not be printed.");
    return {};
}

} // namespace mainapp

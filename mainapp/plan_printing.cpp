#include "plan_printing.h"

#include "application_title.h"

#include <QColor>
#include <QMarginsF>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

#include <memory>

namespace {

// Charts on paper are drawn at twice the screen's pixels, so they stay sharp when printed.
constexpr qreal kPaperPixelRatio = 2;

// Fills `document` with the plan laid out for paper and returns the plan's title.
QString fillPaperDocument(QTextDocument& document, const PlanContent& content)
{
    const PlanDocumentContent paper = planDocumentContent(content, kPaperPixelRatio);
    fillPlanDocument(document, paper);
    return paper.title;
}

} // namespace

void setPlanPageLayout(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                     QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
}

void printPlanDocument(const QTextDocument& document, QPagedPaintDevice& device)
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

    QPainter painter(&device);
    painter.scale(device.logicalDpiX() / kLayoutDpi, device.logicalDpiY() / kLayoutDpi);
    const qreal bodyHeight = paper->pageSize().height();
    // The painter scales layout pixels to the device, so the footer's size is given in them.
    QFont footerFont = font;
    footerFont.setPixelSize(9);
    for (int number = 1; number <= paper->pageCount(); ++number) {
        if (number > 1)
            device.newPage();
        painter.save();
        const QRectF body(0, (number - 1) * bodyHeight, page.width(), bodyHeight);
        painter.translate(0, -body.top());
        paper->drawContents(&painter, body);
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(QColor(0x55, 0x55, 0x55));
        painter.drawText(QRectF(0, page.height() - kFooterHeight + 8, page.width(), kFooterHeight - 8),
                         Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(number).arg(paper->pageCount()));
    }
}

QString writePlanPdf(const QTextDocument& document, const QString& path, const QString& title)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("The PDF file '%1' could not be written: %2.").arg(path, file.errorString().toLower());
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(applicationTitle());
        writer.setResolution(300);
        setPlanPageLayout(writer);
        printPlanDocument(document, writer);
    }
    if (!file.commit())
        return QStringLiteral("The PDF file '%1' could not be written: %2.").arg(path, file.errorString().toLower());
    return {};
}

QString writePlanPdf(const PlanContent& content, const QString& path)
{
    QTextDocument document;
    const QString title = fillPaperDocument(document, content);
    return writePlanPdf(document, path, title);
}

void printPlanWithDialog(const PlanContent& content, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setPlanPageLayout(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Business Plan"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument document;
    printer.setDocName(fillPaperDocument(document, content));
    printPlanDocument(document, printer);
}

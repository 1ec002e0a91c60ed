#include "plan_printing.h"

#include "application_title.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

#include <memory>

void setPlanPageLayout(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                     QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
}

void printPlanDocument(const QTextDocument& document, QPagedPaintDevice& device)
{
    // The document is laid out anew for the page; the window's copy keeps its screen layout.
    std::unique_ptr<QTextDocument> paper(document.clone());
    QFont font = paper->defaultFont();
    font.setPointSizeF(7);
    paper->setDefaultFont(font);
    paper->print(&device);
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

void printPlanWithDialog(const QTextDocument& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setPlanPageLayout(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Business Plan"));
    if (dialog.exec() == QDialog::Accepted)
        printPlanDocument(document, printer);
}

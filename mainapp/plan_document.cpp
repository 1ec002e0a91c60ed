#include "mainapp/plan_document.h"

#include "mainapp/window_style.h"

#include "plan/cell_text.h"

#include <QTextDocument>
#include <QUrl>

namespace mainapp {

namespace {

using RowKind = plan::PlanTableRow::Kind;

QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QString figureUrl(const PlanFigure& figure)
{
    return QStringLiteral("chart:%1.png").arg(figure.name);
}

QString cellHtml(const plan::PlanCell& cell, bool total, bool warning)
{
    const bool negative = cell.kind != plan::PlanCell::Kind::Text
        && cell.kind != plan::PlanCell::Kind::Empty && cell.value < 0;
    // Texts the owner typed read from the left; a result in words ("Yes") stands under the
    // figures like the other results.
    const bool text = cell.kind == plan::PlanCell::Kind::Text && !total;
    QString style = QStringLiteral("padding: 2px 2px;");
    if (negative || warning)
        style += QStringLiteral(" color: %1;").arg(windowstyle::warningInk());
    if (total)
        style += QStringLiteral(" font-weight: bold; background-color: %1;").arg(windowstyle::totalRowShade());
    return QStringLiteral("<td align=\"%1\" style=\"%2\">%3</td>")
        .arg(text ? QStringLiteral("left") : QStringLiteral("right"), style,
             escaped(plan::planCellText(cell)));
}

QString rowHtml(const plan::PlanTableRow& row, int columns)
{
    if (row.kind == RowKind::Heading)
        return QStringLiteral("<tr><td colspan=\"%1\" style=\"padding: 6px 6px 2px 6px; font-weight: bold;"
                              " color: %2;\">%3</td></tr>")
            .arg(columns + 1).arg(windowstyle::headingInk(), escaped(row.label));
    const bool total = row.kind == RowKind::Total;
    // A failed check reads in the red of negative figures, its name in bold.
    QString html = QStringLiteral("<tr><td style=\"padding: 2px 6px;%1\">%2</td>")
                       .arg(total ? QStringLiteral(" font-weight: bold; background-color: %1;").arg(windowstyle::totalRowShade())
                             : row.warning ? QStringLiteral(" font-weight: bold; color: %1;").arg(windowstyle::warningInk())
                                           : QString(),
                            escaped(row.label));
    for (const plan::PlanCell& cell : row.cells)
        html += cellHtml(cell, total, row.warning);
    for (auto missing = static_cast<int>(row.cells.size()); missing < columns; ++missing)
        html += QStringLiteral("<td></td>");
    return html + QStringLiteral("</tr>");
}

QString tableHtml(const plan::PlanTable& table)
{
    const int columns = static_cast<int>(table.columns.size());
    QString html = QStringLiteral("<h2 style=\"color: %1;\">%2</h2>")
                       .arg(windowstyle::headingInk(), escaped(table.title));
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\""
                           " style=\"border-collapse: collapse; border: 1px solid %1;\">").arg(windowstyle::tableRuleInk());
    // Every column has its share of the width, the names a seventh (a quarter beside a few
    // columns), so a row's name stays on one line and figures never break inside.
    const int nameShare = columns > 8 ? 14 : 25;
    const int figureShare = columns ? (100 - nameShare) / columns : 0;
    html += QStringLiteral("<thead><tr style=\"background-color: %1;\"><th width=\"%2%\"></th>")
                .arg(windowstyle::headingRowShade()).arg(nameShare);
    for (const std::string& heading : table.columns)
        html += QStringLiteral("<th align=\"right\" width=\"%1%\" style=\"padding: 3px 2px; color: %2;\">%3</th>")
                    .arg(figureShare).arg(windowstyle::headingInk(), escaped(heading));
    html += QStringLiteral("</tr></thead>");
    for (const plan::PlanTableRow& row : table.rows)
        html += rowHtml(row, columns);
    html += QStringLiteral("</table>");
    if (!table.note.empty())
        html += QStringLiteral("<p style=\"color: %1;\">%2</p>")
                    .arg(windowstyle::quietInk(), escaped(table.note).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    return html;
}

QString problemsHtml(const QStringList& problems)
{
    if (problems.isEmpty())
        return {};
    QString html = QStringLiteral("<p style=\"color: %1; font-weight: bold;\">Not everything in the answers"
                                  " file could be read. Figures that could not be read count as $0:</p><ul>")
                       .arg(windowstyle::warningInk());
    for (const QString& problem : problems)
        html += QStringLiteral("<li style=\"color: %1;\">%2.</li>")
                    .arg(windowstyle::warningInk(), problem.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

} // namespace

QString planDocumentHtml(const PlanDocumentContent& content)
{
    QString html = QStringLiteral("<html><body><h1 style=\"color: %1;\">%2</h1>"
                                  "<p style=\"color: %3;\">Business Plan</p>")
                       .arg(windowstyle::headingInk(), content.title.toHtmlEscaped(), windowstyle::quietInk());
    html += problemsHtml(content.problems);
    for (const plan::PlanTable& table : content.tables) {
        html += tableHtml(table);
        for (const PlanFigure& figure : content.figures)
            if (figure.afterTable == table.fileName)
                html += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\"></p>")
                            .arg(figureUrl(figure))
                            .arg(qRound(figure.image.deviceIndependentSize().width()));
    }
    return html + QStringLiteral("</body></html>");
}

void fillPlanDocument(QTextDocument& document, const PlanDocumentContent& content)
{
    for (const PlanFigure& figure : content.figures)
        document.addResource(QTextDocument::ImageResource, QUrl(figureUrl(figure)), figure.image);
    document.setHtml(planDocumentHtml(content));
}

} // namespace mainapp

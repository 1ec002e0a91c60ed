#include "mainapp/plan_document.h"

#include "mainapp/heading_lines.h"
#include "mainapp/window_style.h"

#include "plan/cell_text.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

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
    // A figure stays on one line: a narrow column would otherwise break "-$13,702" after its sign.
    if (!text)
        style += QStringLiteral(" white-space: nowrap;");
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

QString columnHeadingHtml(const std::string& heading)
{
    QStringList lines = headingLines(heading);
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

// The style that starts a block on a new page of paper.
QString pageBreakStyle(bool newPage)
{
    return newPage ? QStringLiteral(" page-break-before: always;") : QString();
}

// A column whose cells all hold words (names, results, sentences) rather than figures.
bool isTextColumn(const plan::PlanTable& table, std::size_t column)
{
    bool words = false;
    for (const plan::PlanTableRow& row : table.rows) {
        if (column >= row.cells.size() || row.cells[column].kind == plan::PlanCell::Kind::Empty)
            continue;
        if (row.cells[column].kind != plan::PlanCell::Kind::Text)
            return false;
        words = true;
    }
    return words;
}

// The share of the width, in percent, of each value column after the names' share. Figures
// share it alike; in a table of words only, each column takes its share by its longest text,
// so a one-word result does not take the room a sentence needs.
std::vector<int> columnShares(const plan::PlanTable& table, int namesShare)
{
    const std::size_t columns = table.columns.size();
    std::vector<int> weights(columns, 1);
    bool allWords = columns > 1;
    for (std::size_t column = 0; column < columns; ++column)
        allWords = allWords && isTextColumn(table, column);
    if (allWords)
        for (std::size_t column = 0; column < columns; ++column) {
            std::size_t longest = table.columns[column].size();
            for (const plan::PlanTableRow& row : table.rows)
                if (column < row.cells.size())
                    longest = std::max(longest, row.cells[column].text.size());
            weights[column] = static_cast<int>(std::clamp<std::size_t>(longest, 8, 80));
        }
    int total = 0;
    for (const int weight : weights)
        total += weight;
    std::vector<int> shares;
    for (const int weight : weights)
        shares.push_back(total ? (100 - namesShare) * weight / total : 0);
    return shares;
}

QString tableHtml(const plan::PlanTable& table, int part, bool newPage)
{
    const int columns = static_cast<int>(table.columns.size());
    QString html = QStringLiteral("<h2 style=\"color: %1;%2\"><a name=\"%3\"></a>%4</h2>")
                       .arg(windowstyle::headingInk(), pageBreakStyle(newPage), partAnchor(part),
                            escaped(table.title));
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\""
                           " style=\"border-collapse: collapse; border: 1px solid %1;\">").arg(windowstyle::tableRuleInk());
    // Every column has its share of the width, the names a seventh (a quarter beside a few
    // columns), so a row's name stays on one line and figures never break inside.
    // A heading stands over its column's cells: right over figures, left over words.
    const int nameShare = columns > 8 ? 14 : 25;
    const std::vector<int> shares = columnShares(table, nameShare);
    html += QStringLiteral("<thead><tr style=\"background-color: %1;\"><th width=\"%2%\"></th>")
                .arg(windowstyle::headingRowShade()).arg(nameShare);
    for (std::size_t column = 0; column < table.columns.size(); ++column)
        html +=
            QStringLiteral(
                "<th align=\"%1\" width=\"%2%\" style=\"padding: 3px 2px; color: %3;\">%4</th>")
                .arg(isTextColumn(table, column) ? QStringLiteral("left") : QStringLiteral("right"))
                .arg(shares[column])
                .arg(windowstyle::headingInk(), columnHeadingHtml(table.columns[column]));
    html += QStringLiteral("</tr></thead>");
    for (const plan::PlanTableRow& row : table.rows)
        html += rowHtml(row, columns);
    html += QStringLiteral("</table>");
    // The note's lines as paragraphs of their own, close together: a page ends between two of
    // them, never inside a paragraph, whose line above the page's edge Qt would also draw
    // (clipped) on the next page, where a reader's program reads it twice.
    const QStringList lines = escaped(table.note).split(QLatin1Char('\n'));
    for (qsizetype line = 0; !table.note.empty() && line < lines.size(); ++line)
        html +=
            QStringLiteral("<p style=\"color: %1; margin-top: %2px; margin-bottom: %3px;\">%4</p>")
                .arg(windowstyle::quietInk())
                .arg(line == 0 ? 12 : 0)
                .arg(line + 1 == lines.size() ? 12 : 0)
                .arg(lines[line]);
    return html;
}

QString problemsHtml(const QStringList& problems, bool newPage)
{
    if (problems.isEmpty())
        return {};
    QString html =
        QStringLiteral("<p style=\"color: %1; font-weight: bold;%2\">Not everything in the answers"
                       " file could be read. Figures that could not be read count as $0:</p><ul>")
            .arg(windowstyle::warningInk(), pageBreakStyle(newPage));
    for (const QString& problem : problems)
        html += QStringLiteral("<li style=\"color: %1;\">%2.</li>")
                    .arg(windowstyle::warningInk(), problem.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

// The parts the contents list, in order: the summary when there is one, then every table.
QStringList partTitles(const PlanDocumentContent& content)
{
    QStringList titles;
    if (!content.summary.isEmpty())
        titles << QStringLiteral("Summary");
    for (const plan::PlanTable& table : content.tables)
        titles << QString::fromStdString(table.title);
    return titles;
}

QString centredLine(const QString& text, const QString& style)
{
    return QStringLiteral("<p align=\"center\" style=\"%1\">%2</p>")
        .arg(style, text.toHtmlEscaped());
}

// The cover page: the business's name, "Business Plan", the date, and to whom and by whom the
// plan is submitted, of Question 2's lines those given.
QString coverHtml(const PlanDocumentContent& content)
{
    const auto line = [&](qsizetype index) {
        return index < content.submission.size() ? content.submission[index].trimmed() : QString();
    };
    // The cover's texts stand a third down the page, below a tall blank line: Qt lays out no
    // margin above the first line of a page.
    QString html = QStringLiteral("<p style=\"margin: 0; font-size: 80pt;\">&nbsp;</p>");
    html += centredLine(content.title,
                        QStringLiteral("font-size: 28pt; font-weight: bold; color: %1;")
                            .arg(windowstyle::headingInk()));
    html += centredLine(QStringLiteral("Business Plan"),
                        QStringLiteral("margin-top: 8px; font-size: 18pt; color: %1;")
                            .arg(windowstyle::headingInk()));
    const QString large = QStringLiteral("font-size: 12pt;");
    if (!line(0).isEmpty())
        html += centredLine(line(0), QStringLiteral("margin-top: 16px; ") + large);
    const QString caption = QStringLiteral("margin-top: 40px; font-size: 10pt; color: %1;")
                                .arg(windowstyle::quietInk());
    if (!line(1).isEmpty())
        html += centredLine(QStringLiteral("Submitted to"), caption) + centredLine(line(1), large);
    // The submitter: name, street, then "City, State ZIP", then the telephone.
    const QString stateAndZip =
        QStringList{line(5), line(6)}.filter(QRegularExpression(".")).join(QLatin1Char(' '));
    const QString place = QStringList{line(4), stateAndZip}
                              .filter(QRegularExpression("."))
                              .join(QStringLiteral(", "));
    const QStringList by =
        QStringList{line(2), line(3), place, line(7)}.filter(QRegularExpression("."));
    if (!by.isEmpty()) {
        html += centredLine(QStringLiteral("Submitted by"), caption);
        for (const QString& text : by)
            html += centredLine(text, large);
    }
    return html;
}

// The page of contents: each part's title and, once printing has laid the plan out, its page.
QString contentsPageHtml(const QStringList& parts)
{
    QString html =
        QStringLiteral(
            "<h1 style=\"color: %1; page-break-before: always;\">Contents</h1>"
            "<table width=\"60%\" cellspacing=\"0\" cellpadding=\"0\" style=\"font-size: 11pt;\">")
            .arg(windowstyle::headingInk());
    for (int part = 0; part < parts.size(); ++part)
        html +=
            QStringLiteral(
                "<tr><td style=\"padding: 4px 6px;\">%1</td>"
                "<td align=\"right\" style=\"padding: 4px 6px;\"><a name=\"%2\">0</a></td></tr>")
                .arg(parts[part].toHtmlEscaped(), contentsPageAnchor(part));
    return html + QStringLiteral("</table>");
}

// The window's contents: a link to each part.
QString contentsLinksHtml(const QStringList& parts)
{
    QString html =
        QStringLiteral("<h2 style=\"color: %1;\">Contents</h2><ul>").arg(windowstyle::headingInk());
    for (int part = 0; part < parts.size(); ++part)
        html += QStringLiteral("<li><a href=\"#%1\">%2</a></li>")
                    .arg(partAnchor(part), parts[part].toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

QString summaryHtml(const QStringList& summary, bool newPage)
{
    if (summary.isEmpty())
        return {};
    QString html = QStringLiteral("<h2 style=\"color: %1;%2\"><a name=\"%3\"></a>Summary</h2>")
                       .arg(windowstyle::headingInk(), pageBreakStyle(newPage), partAnchor(0));
    for (const QString& sentence : summary)
        html +=
            QStringLiteral("<p style=\"font-size: 10pt;\">%1</p>").arg(sentence.toHtmlEscaped());
    return html;
}

} // namespace

QString partAnchor(int part)
{
    return QStringLiteral("part-%1").arg(part);
}

QString contentsPageAnchor(int part)
{
    return QStringLiteral("page-of-part-%1").arg(part);
}

QString planDocumentHtml(const PlanDocumentContent& content, PlanMedium medium)
{
    const bool paper = medium == PlanMedium::Paper;
    const QStringList parts = partTitles(content);
    QString html = QStringLiteral("<html><body>");
    if (paper)
        html += coverHtml(content) + contentsPageHtml(parts);
    else
        html += QStringLiteral(
                    "<h1 style=\"color: %1;\">%2</h1><p style=\"color: %3;\">Business Plan</p>")
                    .arg(windowstyle::headingInk(), content.title.toHtmlEscaped(),
                         windowstyle::quietInk());
    // On paper the plan itself starts on the page after the contents.
    bool newPage = paper;
    html +=
        summaryHtml(content.summary, std::exchange(newPage, newPage && content.summary.isEmpty()));
    html += problemsHtml(content.problems,
                         std::exchange(newPage, newPage && content.problems.isEmpty()));
    if (!paper && !parts.isEmpty())
        html += contentsLinksHtml(parts);
    int part = content.summary.isEmpty() ? 0 : 1;
    for (const plan::PlanTable& table : content.tables) {
        html += tableHtml(table, part++, std::exchange(newPage, false));
        for (const PlanFigure& figure : content.figures)
            if (figure.afterTable == table.fileName)
                html += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\"></p>")
                            .arg(figureUrl(figure))
                            .arg(qRound(figure.image.deviceIndependentSize().width()));
    }
    return html + QStringLiteral("</body></html>");
}

void fillPlanDocument(QTextDocument& document, const PlanDocumentContent& content,
                      PlanMedium medium)
{
    for (const PlanFigure& figure : content.figures)
        document.addResource(QTextDocument::ImageResource, QUrl(figureUrl(figure)), figure.image);
    // Words are broken only where they end: a word wider than its column widens the column.
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setHtml(planDocumentHtml(content, medium));
}

} // namespace mainapp

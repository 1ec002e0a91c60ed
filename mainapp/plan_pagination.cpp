#include "mainapp/plan_pagination.h"

#include "mainapp/plan_document.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <optional>

namespace mainapp {

namespace {

// The text anchored as `name`: where it starts and how long it is.
struct AnchoredText {
    int position = 0;
    int length = 0;
    QTextCharFormat format;
};

std::optional<AnchoredText> findAnchor(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(name))
                return AnchoredText{fragment.fragment().position(), fragment.fragment().length(),
                                    fragment.fragment().charFormat()};
    return std::nullopt;
}

// The page (from 1) that the first line of `block` is drawn on.
int pageOf(const QTextDocument& document, const QTextBlock& block)
{
    const QRectF bounds = document.documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineCount() ? block.layout()->lineAt(0) : QTextLine();
    const double middle = bounds.top() + (line.isValid() ? line.y() + line.height() / 2 : 0);
    return static_cast<int>(std::floor(middle / document.pageSize().height())) + 1;
}

// Lays the whole document out afresh. Laid out again only from a changed block on, a table
// that runs on to the next page can keep a height from before and be drawn over what follows it.
void layOutAgain(QTextDocument& paper)
{
    paper.markContentsDirty(0, paper.characterCount());
}

// The block of each part's heading, in part order.
std::vector<QTextBlock> partHeadings(const QTextDocument& document)
{
    std::vector<QTextBlock> headings;
    for (int part = 0;; ++part) {
        const std::optional<AnchoredText> heading = findAnchor(document, partAnchor(part));
        if (!heading)
            return headings;
        headings.push_back(document.findBlock(heading->position));
    }
}

// A heading whose next line (its table's column headings, the summary's first sentence) falls
// on a later page starts that page itself.
void keepHeadingsWithWhatFollows(QTextDocument& paper)
{
    QTextBlockFormat startsAPage;
    startsAPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Each heading moved moves the ones after it: they are looked at one by one, in order.
    for (const QTextBlock& heading : partHeadings(paper))
        if (heading.next().isValid() && pageOf(paper, heading) < pageOf(paper, heading.next())) {
            QTextCursor(heading).mergeBlockFormat(startsAPage);
            layOutAgain(paper);
        }
}

std::vector<int> partPages(const QTextDocument& paper)
{
    std::vector<int> pages;
    for (const QTextBlock& heading : partHeadings(paper))
        pages.push_back(pageOf(paper, heading));
    return pages;
}

void writeContentsPages(QTextDocument& paper, const std::vector<int>& pages)
{
    for (int part = 0; part < static_cast<int>(pages.size()); ++part) {
        const std::optional<AnchoredText> number = findAnchor(paper, contentsPageAnchor(part));
        if (!number)
            continue;
        // The number keeps the anchor's format, and so its name for the next round.
        QTextCursor cursor(&paper);
        cursor.setPosition(number->position);
        cursor.setPosition(number->position + number->length, QTextCursor::KeepAnchor);
        cursor.insertText(QString::number(pages[static_cast<std::size_t>(part)]), number->format);
    }
    layOutAgain(paper);
}

} // namespace

std::vector<int> paginatePlanDocument(QTextDocument& paper)
{
    // Writing the numbers can only lengthen the contents by a digit or two, so the pages settle
    // at the second round; the rounds are bounded all the same.
    constexpr int kRounds = 4;
    std::vector<int> written;
    for (int round = 0; round < kRounds; ++round) {
        keepHeadingsWithWhatFollows(paper);
        const std::vector<int> pages = partPages(paper);
        if (pages == written)
            break;
        writeContentsPages(paper, pages);
        written = pages;
    }
    return written;
}

} // namespace mainapp

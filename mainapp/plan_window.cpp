#include "plan_window.h"

#include "window_style.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

QLabel* cell(const QString& text, const char* row, const char* kind)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setProperty("row", row);
    label->setProperty("kind", kind);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Figures line up on the right; negative ones are red, as in the wizard.
QLabel* answerCell(const core::Answer& answer, const char* row)
{
    const bool figure = core::looksLikeFigure(answer.value);
    QLabel* label = cell(fromUtf8(answer.value), row,
                         figure && answer.value.front() == '-' ? "negative" : "answer");
    label->setAlignment((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(!figure);
    return label;
}

// Gives the key column of every table the width of the widest key of the plan, so the answers
// of all sections start at the same place; at most half a table: a longer key wraps rather
// than squeeze its answer.
void alignKeyColumns(const std::vector<QGridLayout*>& grids)
{
    const int widestAllowed = windowstyle::kTableWidth / 2;
    int widest = 0;
    for (QGridLayout* grid : grids) {
        grid->parentWidget()->ensurePolished();  // the style sheet's padding counts
        for (int row = 0; row < grid->rowCount(); ++row) {
            auto* key = static_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
            const int width = key->sizeHint().width();
            if (width > widestAllowed)
                key->setWordWrap(true);
            widest = std::max(widest, std::min(width, widestAllowed));
        }
    }
    for (QGridLayout* grid : grids)
        grid->setColumnMinimumWidth(0, widest);
}

} // namespace

PlanWindow::PlanWindow(const QString& answersFile, std::vector<core::AnswerBlock> blocks,
                       QWidget* parent)
    : QMainWindow(parent)
{
    core::sortByCaption(blocks);
    setWindowTitle(QStringLiteral("Business Plan - %1").arg(QFileInfo(answersFile).fileName()));

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(6);
    layout->addWidget(header(answersFile, blocks.size()));
    if (blocks.empty()) {
        auto* none = new QLabel(QStringLiteral("There are no answers to show."));
        none->setStyleSheet(windowstyle::quietTextStyle());
        layout->addWidget(none);
    }
    std::vector<QGridLayout*> tables;
    for (const core::AnswerBlock& block : blocks)
        if (QGridLayout* table = addSection(layout, block))
            tables.push_back(table);
    alignKeyColumns(tables);
    layout->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    setCentralWidget(scroll);
    resize(windowstyle::kTableWidth + 80, 720);
}

QWidget* PlanWindow::header(const QString& answersFile, std::size_t sections)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("Business Plan"));
    title->setStyleSheet(windowstyle::titleStyle());
    layout->addWidget(title);
    const QString count = sections == 1 ? QStringLiteral("1 section")
                                        : QStringLiteral("%1 sections").arg(sections);
    auto* file = new QLabel(answersFile.isEmpty() ? count
                                                  : QStringLiteral("%1  \u2014  %2").arg(answersFile, count));
    file->setTextFormat(Qt::PlainText);
    file->setStyleSheet(windowstyle::quietTextStyle());
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    file->setWordWrap(true);
    layout->addWidget(file);
    return box;
}

QGridLayout* PlanWindow::addSection(QVBoxLayout* layout, const core::AnswerBlock& block)
{
    auto* caption = new QLabel(fromUtf8(block.caption));
    caption->setTextFormat(Qt::PlainText);
    caption->setStyleSheet(windowstyle::sectionStyle());
    caption->setFixedWidth(windowstyle::kTableWidth);
    layout->addSpacing(12);
    layout->addWidget(caption);
    if (block.answers.empty()) {
        auto* none = new QLabel(QStringLiteral("No answers on this page."));
        none->setStyleSheet(windowstyle::quietTextStyle());
        layout->addWidget(none);
        return nullptr;
    }
    QGridLayout* table = answersTable(block);
    layout->addWidget(table->parentWidget());
    return table;
}

// A grid of labels rather than an item view: it is as tall as its rows, wraps long texts and
// lets the window scroll as a whole.
QGridLayout* PlanWindow::answersTable(const core::AnswerBlock& block)
{
    auto* table = new QFrame;
    table->setObjectName(QStringLiteral("answerTable"));
    table->setStyleSheet(windowstyle::tableStyle());
    table->setFixedWidth(windowstyle::kTableWidth);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    grid->setColumnStretch(1, 1);
    grid->addWidget(cell(QStringLiteral("Item"), "header", "key"), 0, 0);
    grid->addWidget(cell(QStringLiteral("Answer"), "header", "key"), 0, 1);
    int row = 1;
    for (const core::Answer& answer : block.answers) {
        const char* shade = row % 2 == 0 ? "odd" : "even";
        grid->addWidget(cell(fromUtf8(answer.key), shade, "key"), row, 0);
        grid->addWidget(answerCell(answer, shade), row, 1);
        ++row;
    }
    return grid;
}

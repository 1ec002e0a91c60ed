/*
 * Puts a question page on a PeriodGrid: row-name boxes and editable cells become fields, while
 * computed cells are locked and kept aside. defineFields needs buildFields to have run first,
 * since it reads one link-file line per registered field.
 */
#include "pages/period_grid_page.h"

#include "pages/field_colours.h"
#include "platform/control.h"

namespace pages {

PeriodGridPage::PeriodGridPage(core::PageId id, PageHost& host, const PeriodGridParameters& parameters)
    : QuestionPage(id, host), grid_(new PeriodGrid(form(), parameters, [this] { return mbExample(); }))
{
}

void PeriodGridPage::buildFields()
{
    // hideUnusedRows needs the built columns and has to come before the scroll bar is placed.
    grid_->build();
    hideUnusedRows();
    grid_->hideClippedRowNames();
    grid_->placeScrollBar();
    const QList<platform::Control*>& boxes = grid_->rowNameBoxes();
    for (int k = 0; k < boxes.size(); ++k)
        addField(boxes[k], k);
    const FieldBehaviour cellBehaviour{
        true, grid_->parameters().parenthesisIsNegative ? NegativeMark::MinusOrParen : NegativeMark::Minus};
    const QList<platform::Control*>& cells = grid_->cells();
    for (int n = 0; n < cells.size(); ++n) {
        // Skipping addField keeps computed cells out of fields().size(), the count defineFields
        // passes to applyLinkFile.
        if (isComputedCell(n)) {
            computedCells_.append(cells[n]);
            cells[n]->setLocked(true);
            cells[n]->setTabStop(false);
            cells[n]->setBackColor(computedBackgroundColour());
            cells[n]->setForeColor(computedTextColour());
        } else {
            // Cells take the grid's field index for cell n; the row-name boxes above took indexes
            // 0 to boxes.size() - 1.
            addField(cells[n], grid_->fieldIndexOfCell(n), cellBehaviour);
        }
    }
}

void PeriodGridPage::setExampleLook(bool example)
{
    QuestionPage::setExampleLook(example);
    for (platform::Control* cell : std::as_const(computedCells_))
        cell->setForeColor(example ? exampleTextColour() : computedTextColour());
}

void PeriodGridPage::defineFields()
{
    applyLinkFile(fields().size());
    grid_->writeHeadings();
}

std::vector<core::AnswerLine> PeriodGridPage::answerLines() const
{
    // The row-name boxes always, tagged or not; then the cells that have a tag.
    std::vector<core::AnswerLine> lines;
    for (const platform::Control* box : grid_->rowNameBoxes())
        lines.push_back({box->tag().toStdString(), box->text().toStdString()});
    for (const platform::Control* cell : grid_->cells())
        if (!cell->tag().isEmpty())
            lines.push_back({cell->tag().toStdString(), cell->text().toStdString()});
    return lines;
}

bool PeriodGridPage::pageKey(QKeyEvent* event)
{
    // Every key goes to the grid to note, and false is returned whatever the key.
    grid_->noteKey(event);
    return false;
}

void PeriodGridPage::fieldLeft(AnswerField& field)
{
    const platform::Control* control = field.control;
    // Leaving a txtYear1 cell skips the common leave handling when the grid says that cell ignores
    // leaving.
    if (control->name() == QLatin1String("txtYear1") && grid_->cellIgnoresLeaving(control->index()))
        return;
    QuestionPage::fieldLeft(field);
}

} // namespace pages

#pragma once
// A question page whose fields stand on the scrolling period grid: the row-name boxes that
// count as fields, then the cells. The grid is built at load from the plan's dimensions, its
// link file read one line per field until the field count, its headings written, its answers
// restored by order and coloured by sign; saving writes every row-name box and every tagged
// cell. A page family configures the grid and overrides the few hooks where it differs
// (hidden rows, what a save computes, what fills value labels or computed cells).
//
// Computed cells (Question 12's Accounts Receivable and Inventory) show a figure the page
// works out: they are locked at load, black on the button face and without a tab stop, and
// are no fields - the link file has no line for them, they are never validated nor saved.
#include "pages/period_grid.h"
#include "pages/question_page.h"

namespace pages {

class PeriodGridPage : public QuestionPage {
    Q_OBJECT
public:
    PeriodGridPage(core::PageId id, PageHost& host, const PeriodGridParameters& parameters);

    const PeriodGrid& grid() const { return *grid_; }

protected:
    PeriodGrid& grid() { return *grid_; }

    // Load: the columns, the hidden rows, the scroll bar, then every field registered.
    void buildFields() override;
    // Disables and clips the rows the plan does not use (after the columns exist, before the
    // scroll bar is placed); none by default.
    virtual void hideUnusedRows() {}
    // Whether cell n shows a computed figure (asked once the columns exist); none by default.
    virtual bool isComputedCell(int) const { return false; }
    // The computed cells, in cell order.
    const QList<platform::Control*>& computedCells() const { return computedCells_; }
    // Load: the link file, one line per field, then the column headings.
    void defineFields() override;

    std::vector<core::AnswerLine> answerLines() const override;
    bool pageKey(QKeyEvent* event) override;
    void fieldLeft(AnswerField& field) override;
    // Every field as the common page does; the computed cells stay locked, in the example's
    // colours while it shows and black on the button face after.
    void setExampleLook(bool example) override;
    // Every grid checks the focused cell before the example shows, so that a rejected text
    // is never saved on the way.
    bool validatesBeforeSwitch() const override { return true; }

private:
    PeriodGrid* grid_;
    QList<platform::Control*> computedCells_;
};

} // namespace pages

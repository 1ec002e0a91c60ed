#pragma once
// A question page whose fields stand on the scrolling period grid: the row-name boxes that
// count as fields, then the cells. The grid is built at load from the plan's dimensions, its
// link file read one line per field until the field count, its headings written, its answers
// restored by order and coloured by sign; saving writes every row-name box and every tagged
// cell. A page family configures the grid and overrides the few hooks where it differs
// (hidden rows, what a save computes, what fills value labels or computed cells).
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
    // Load: the link file, one line per field, then the column headings.
    void defineFields() override;

    std::vector<core::AnswerLine> answerLines() const override;
    bool pageKey(QKeyEvent* event) override;
    void fieldLeft(AnswerField& field) override;

private:
    PeriodGrid* grid_;
};

} // namespace pages

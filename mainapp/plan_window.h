#pragma once
// The window that shows a finished business plan: one section per page of the wizard, its
// caption as a heading and its answers as a two-column table.
#include "core/answers_form.h"

#include <QMainWindow>

#include <vector>

class QGridLayout;
class QVBoxLayout;

class PlanWindow : public QMainWindow {
    Q_OBJECT
public:
    // The sections come in question order (see core::sortByCaption). `blocks` may be empty
    // (a file that could not be read): the window then says so.
    PlanWindow(const QString& answersFile, std::vector<core::AnswerBlock> blocks,
               QWidget* parent = nullptr);

private:
    static QWidget* header(const QString& answersFile, std::size_t sections);
    // The section's table (its layout), or nothing for a page without answers.
    static QGridLayout* addSection(QVBoxLayout* layout, const core::AnswerBlock& block);
    static QGridLayout* answersTable(const core::AnswerBlock& block);
};

#pragma once
// The window that shows a finished business plan: the plan document with its statements and
// charts on one tab, the charts to look at closely on another (View menu, Ctrl+1 and Ctrl+2),
// and the File menu that prints the plan or exports it as PDF, CSV or a spreadsheet workbook.
#include "mainapp/plan_content.h"

#include <QMainWindow>

class QTabWidget;
class QTextBrowser;

namespace mainapp {

class PlanWindow : public QMainWindow {
    Q_OBJECT
public:
    // Shows the plan of the answers file at `answersFile`. A file that cannot be read leaves
    // the window saying why, with nothing to print or export.
    explicit PlanWindow(const QString& answersFile, QWidget* parent = nullptr);

    const PlanContent& content() const { return content_; }

private:
    void buildMenus();
    void exportPdf();
    void exportCsv();
    void exportSpreadsheet();
    void print();
    // Where an export is offered first: beside the answers file, named after it.
    QString suggestedPath(const QString& suffix) const;
    void tellSaved(const QString& what);
    void tellFailed(const QString& message);

    PlanContent content_;
    QTextBrowser* view_;
    QTabWidget* tabs_ = nullptr;  // none when the file could not be read
};

} // namespace mainapp

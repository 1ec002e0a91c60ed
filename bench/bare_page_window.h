#pragma once
// The bare side's frame: a main window of the wizard's size holding an MDI area and one titled
// sub-window, made once and reused for every page as the wizard reuses its page window, so
// that the title bar and the sub-window's layout cost both sides alike.
#include <QMainWindow>
#include <QPoint>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace bench {

struct WidgetRecipe;

class BarePageWindow : public QMainWindow {
public:
    BarePageWindow();

    // Takes the page shown out of the sub-window and deletes it, hides the sub-window, then
    // builds `page` from its recipe and shows it in the sub-window at `position` under `title`,
    // activated, as the wizard closes one page and opens the next.
    void openPage(const WidgetRecipe& page, const QString& title, QPoint position);

    // The page shown (nullptr before the first).
    QWidget* page() const { return page_; }

private:
    QMdiArea* area_;
    QMdiSubWindow* window_;
    QPointer<QWidget> page_;
};

} // namespace bench

/*
 * Builds a main window whose central black MDI area holds one sub-window, made in the constructor
 * and hidden until the first page opens. Each openPage call deletes the previous page and puts the
 * newly built one into that same sub-window. The page is held in a QPointer, so page() reads null
 * if the widget is destroyed elsewhere.
 */
#include "bare_page_window.h"

#include "widget_recipe.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace bench {

BarePageWindow::BarePageWindow()
    : area_(new QMdiArea(this))
    , window_(new QMdiSubWindow(area_->viewport(),
                                Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint))
{
    // The wizard's menus: File, View, Preference and Help with as many items as the frame's.
    const std::pair<const char*, int> menus[] = {
        {"&File", 2}, {"&View", 7}, {"&Preference", 4}, {"&Help", 4}};
    for (const auto& [title, items] : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(title));
        for (int item = 0; item < items; ++item)
            menu->addAction(QStringLiteral("Item %1").arg(item));
    }
    area_->setBackground(Qt::black);
    setCentralWidget(area_);
    // With the attribute off, closing the sub-window hides it instead of deleting it, so later
    // openPage calls can reuse it.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->setOption(QMdiSubWindow::RubberBandMove, false);
    area_->addSubWindow(window_);
    window_->hide();
    resize(1024, 768);
}

void BarePageWindow::openPage(const WidgetRecipe& page, const QString& title, QPoint position)
{
    if (page_) {
        page_->hide();
        window_->setWidget(nullptr);
        delete page_;
    }
    window_->hide();
    area_->setActiveSubWindow(nullptr);
    QWidget* built = buildFromRecipe(page, nullptr);
    built->setFixedSize(page.geometry.size()); // a page's size is fixed by its design
    built->setWindowTitle(title);
    window_->setWidget(built);
    // Runs after setWidget, so the hint covers the title bar plus the page's fixed size.
    window_->setFixedSize(window_->sizeHint());
    window_->move(position);
    window_->show();
    area_->setActiveSubWindow(window_);
    page_ = built;
}

} // namespace bench

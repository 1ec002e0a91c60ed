/*
 * Creates a plan window and shows it first, then warns over it when its content carries a load
 * error, so the message has a visible parent.
 */
#include "mainapp/open_plan.h"

#include "mainapp/application_title.h"
#include "mainapp/plan_window.h"

#include <QMessageBox>

namespace mainapp {

PlanWindow* openPlanWindow(const QString& answersFile)
{
    auto* window = new PlanWindow(answersFile);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (!window->content().error.isEmpty())
        QMessageBox::warning(window, applicationTitle(), window->content().error);
    return window;
}

} // namespace mainapp

/*
 * Starts a benchmark session with fixed plan dimensions in the shared session state, then walks
 * the catalogue pages in a wizard frame. Before each page is shown, the page on screen is closed.
 * Events are drained each time so the page is built before its line edits are counted.
 */
#include "page_walk.h"

#include "fair_comparison.h"

#include "core/page_catalogue.h"
#include "core/session_lifecycle.h"
#include "core/session_state.h"
#include "pages/wizard_page.h"
#include "platform/page.h"
#include "shell/main_frame.h"

#include <QLineEdit>

#include <algorithm>
#include <string>

namespace bench {

bool startBenchSession(const char* folder, bool newBusiness)
{
    const std::string session = std::string(folder) + "/Bench.QAW";
    // Anything but a new session counts as failure, so the dimensions below are never written over
    // an existing session.
    if (core::OpenSessionFile("Bench.QAW", session) != core::SessionOpening::NewSession)
        return false;
    core::SessionState& s = core::state();
    s.gbNewBusiness = newBusiness ? core::kTrue : core::kFalse;
    s.gintYearProjection = 5;
    s.gintNbProduct = 10;
    s.gintNbSegment = 6;
    s.gintNbDifMarket = 6;
    s.gintDifAdvertising = 6;
    s.gintStartMonth = 1;
    s.gintCurrentYear = 2025;
    return true;
}

int walkAllPages(shell::MDIWizard& frame)
{
    int largest = 0;
    for (const core::CatalogueEntry& entry : core::pageCatalogue()) {
        if (pages::WizardPage* previous = frame.pageOnScreen())
            frame.closePage(*previous);
        frame.showPage(entry.page);
        drainEvents();
        // A page that did not show is skipped, and the result stays 0 if none shows.
        if (pages::WizardPage* shown = frame.pageOnScreen())
            largest = std::max(largest, int(shown->form().findChildren<QLineEdit*>().size()));
    }
    // The loop closes each page only when it opens the next, so the last one is closed here.
    if (pages::WizardPage* last = frame.pageOnScreen())
        frame.closePage(*last);
    drainEvents();
    return largest;
}

} // namespace bench

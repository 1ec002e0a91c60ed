#include "page_walk.h"

#include "fair_comparison.h"

#include "core/answer_file.h"
#include "core/page_catalogue.h"
#include "core/session_lifecycle.h"
#include "core/session_state.h"
#include "pages/wizard_page.h"
#include "platform/page.h"
#include "shell/main_frame.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>

namespace bench {

std::unique_ptr<shell::MDIWizard> openFrameOnNewSession(const QTemporaryDir& folder, bool newBusiness)
{
    const std::string session = folder.filePath(QStringLiteral("Bench.QAW")).toStdString();
    if (!folder.isValid() || core::OpenSessionFile("Bench.QAW", session) != core::SessionOpening::NewSession) {
        std::fprintf(stderr, "Could not start a session in %s\n", folder.path().toLocal8Bit().constData());
        return nullptr;
    }
    core::SessionState& s = core::state();
    s.gbNewBusiness = newBusiness ? core::kTrue : core::kFalse;
    s.gintCurrentYear = 2025;
    // Question 1 answered, as it is in any session past its first page: Question 1 reopened
    // without its answers would stop at a message.
    core::writeAnswerFile(core::pageAnswerFilePath(core::PageId::Question1), "Question 1 of 16",
                          {{"[FIELD1.1]", "Service"},
                           {"[FIELD1.2]", newBusiness ? "New Business" : "Existing Business"},
                           {"[FIELD1.5]", "Bench"},
                           {"[FIELD1.6]", "2025"}});
    auto frame = std::make_unique<shell::MDIWizard>();
    if (!frame->load()) {
        std::fprintf(stderr, "The wizard's frame did not load\n");
        return nullptr;
    }
    frame->resize(1024, 768);
    showExposed(*frame);
    return frame;
}

int walkAllPages(shell::MDIWizard& frame)
{
    int largest = 0;
    for (const core::CatalogueEntry& entry : core::pageCatalogue()) {
        if (pages::WizardPage* previous = frame.pageOnScreen())
            frame.closePage(*previous);
        frame.showPage(entry.page);
        drainEvents();
        if (pages::WizardPage* shown = frame.pageOnScreen())
            largest = std::max(largest, int(shown->form().findChildren<QLineEdit*>().size()));
    }
    if (pages::WizardPage* last = frame.pageOnScreen())
        frame.closePage(*last);
    drainEvents();
    return largest;
}

} // namespace bench

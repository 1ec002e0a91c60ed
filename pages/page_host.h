#pragma once
// What a page needs of the frame it is shown in: placing it, opening another page, closing
// itself, the Preference menu's "&Auto check questions", and the background writer that makes
// saved page answer files durable.
#include "core/page_id.h"

namespace core {
class DurabilityQueue;
}

namespace platform {
class Page;
}

namespace pages {

class WizardPage;

class PageHost {
public:
    virtual ~PageHost() = default;

    // Places a page inside the frame (centred, one third of the free height from the top).
    virtual void centerPage(platform::Page& page) = 0;

    // Opens a page inside the frame: builds it from its design and runs its load, unless it is
    // open already; then it becomes the active page.
    virtual void showPage(core::PageId page) = 0;

    // Closes a page: its unload runs, then it is destroyed (later, once its event is over).
    virtual void closePage(WizardPage& page) = 0;

    // Whether "&Auto check questions" is checked.
    virtual bool autoCheckQuestions() const = 0;

    // The writer that flushes saved page answer files to the disk in the background, in the
    // order they were saved.
    virtual core::DurabilityQueue& pageFileWriter() = 0;

    // Waits until every page answer file saved so far is on the disk. A flush that failed is
    // reported as the failed save it belongs to (the fatal error report, "<Qn>SaveFile"), and
    // false returned.
    virtual bool waitForPageFiles() = 0;
};

} // namespace pages

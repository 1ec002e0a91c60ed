#pragma once
// Any page the frame shows: the Introduction page, the question pages, the List of Questions
// dialog and the Conclusion page. It owns its widget tree, built afresh from its design at
// every opening and destroyed when the page closes.
#include "core/page_id.h"
#include "platform/control.h"
#include "platform/page.h"

#include <QObject>

#include <memory>

namespace pages {

class PageHost;

class WizardPage : public QObject {
    Q_OBJECT
public:
    WizardPage(core::PageId id, const QString& formName, PageHost& host);
    ~WizardPage() override;

    core::PageId id() const { return id_; }
    platform::Page& form() const { return *form_; }

    // Runs the page's load: texts, answers, page references; the page is visible afterwards.
    // False when the load failed (the failure has been reported).
    virtual bool load() = 0;

    // Runs when the page closes: saves its answers and so on.
    virtual void unload() {}

    // Asked before the page is left by any road (its buttons, the View menu, the frame's
    // closing): false keeps the page open, for instance because the box being left holds a
    // value that was just rejected.
    virtual bool mayLeave() { return true; }

    // The example and completion panels, for the frame's View and Preference menus. A page
    // without such panels keeps these defaults.
    // Whether the page shows its example rather than the user's answers.
    virtual bool mbExample() const { return false; }
    // Switches between the user's answers and the example, as a left click on the example
    // panel does.
    virtual void toggleExampleView() {}
    // Marks the question complete, or back in progress, as a left click on the completion
    // panel does.
    virtual void toggleCompleted() {}

protected:
    PageHost& host() const { return host_; }

    // Connects a command button of the page to a handler.
    template <typename Page>
    void onClick(const QString& buttonName, void (Page::*handler)())
    {
        if (platform::Control* button = form_->find(buttonName))
            connect(button, &platform::Control::clicked, static_cast<Page*>(this), handler);
    }

private:
    core::PageId id_;
    PageHost& host_;
    std::unique_ptr<platform::Page> form_;
};

} // namespace pages

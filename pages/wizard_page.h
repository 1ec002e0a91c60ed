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
    virtual bool mbExample() const { return false; }
    virtual void sspExample_MouseDown(const platform::MouseArgs&) {}
    virtual void sspExample_MouseUp(const platform::MouseArgs&) {}
    virtual void sspCompleted_MouseDown(const platform::MouseArgs&) {}
    virtual void sspCompleted_MouseUp(const platform::MouseArgs&) {}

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

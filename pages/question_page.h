#pragma once
// The life cycle every question page shares: placing itself, its texts in the session's
// wording, its instruction text, its completion mark, the page references of Back and Next,
// and its buttons. Page families build on it with their fields.
#include "core/page_catalogue.h"
#include "pages/wizard_page.h"

#include <string>

namespace pages {

class QuestionPage : public WizardPage {
    Q_OBJECT
public:
    QuestionPage(core::PageId id, PageHost& host);

    bool load() override;
    void unload() override;

    bool mbExample() const override { return mbExample_; }
    void sspCompleted_MouseDown(const platform::MouseArgs& args) override;
    void sspCompleted_MouseUp(const platform::MouseArgs& args) override;

    const core::CatalogueEntry& entry() const { return entry_; }

    // "Q10", "Q3a": the start of the labels this page's failures are reported under.
    std::string labelPrefix() const;

    // Sets the completion panel's picture from the page's completion flag.
    void LoadCompleteIcon();

protected:
    // Reports a failure of one of the page's procedures and returns false.
    bool reportFailure(const std::string& procedure, const std::exception& error);

    bool mbExample_ = false;

private:
    void goBack();
    void goNext();
    void openListOfQuestions();

    const core::CatalogueEntry& entry_;
};

} // namespace pages

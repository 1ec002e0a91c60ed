/*
 * Runs the list of questions page. Questions in use for the session's product count go into
 * ListView1 when complete (with the Complete picture) and into ListView2 otherwise, in catalogue
 * order. Each item carries its catalogue index. Choosing a completed item stores the page it leads
 * to in selected_ and enables Go to; choosing an open item clears selected_ and disables Go to. Go
 * to opens selected_ and Cancel opens the session's current page, each after closing this page.
 */
#include "shell/list_of_questions_page.h"

#include "core/fatal_error.h"
#include "core/page_catalogue.h"
#include "core/runtime_error.h"
#include "core/session_state.h"
#include "pages/page_host.h"
#include "platform/load_form_strings.h"
#include "platform/pictures.h"

#include <QListWidget>

namespace shell {

namespace {

// The key under which the scaled picture goes into ImageList1 and which each completed item names.
const QString kCompleteImage = QStringLiteral("Complete");
// Complete.bmp is scaled to this height in pixels, keeping its aspect ratio.
constexpr int kSmallImageHeight = 16;

// Returns nullptr when the control is missing or its widget is no QListWidget, so the constructor
// then connects nothing for it.
QListWidget* listWidget(platform::Control* control)
{
    return control ? qobject_cast<QListWidget*>(control->widget()) : nullptr;
}

} // namespace

ListOfQuestionsPage::ListOfQuestionsPage(pages::PageHost& host)
    : WizardPage(core::PageId::ListOfQuestions, QStringLiteral("frmListofQuestion"), host)
{
    onClick(QStringLiteral("cmdGoto"), &ListOfQuestionsPage::goTo);
    onClick(QStringLiteral("cmdCancel"), &ListOfQuestionsPage::cancel);
    platform::Control* completed = form().find(QStringLiteral("ListView1"));
    platform::Control* open = form().find(QStringLiteral("ListView2"));
    // A click on an item, or selecting it with the keyboard, chooses it.
    if (QListWidget* list = listWidget(completed)) {
        // A selection change also covers the keyboard; a change that leaves nothing selected is
        // ignored.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            if (!list->selectedItems().isEmpty())
                completedItemChosen(list->row(list->selectedItems().first()));
        });
        // currentRow() is -1 when no row is current, which completedItemChosen rejects.
        connect(completed, &platform::Control::clicked, this, [this, list] { completedItemChosen(list->currentRow()); });
        // A double click opens the page only while a completed question is chosen.
        connect(completed, &platform::Control::doubleClicked, this, [this] {
            if (selected_ != core::PageId::None)
                goTo();
        });
    }
    if (QListWidget* list = listWidget(open)) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            if (!list->selectedItems().isEmpty())
                openQuestionChosen();
        });
        connect(open, &platform::Control::clicked, this, &ListOfQuestionsPage::openQuestionChosen);
    }
}

bool ListOfQuestionsPage::load()
{
    try {
        host().centerPage(form());
        platform::LoadFormStrings(form());
        const QPixmap complete = platform::loadPicture("Template/Images/Complete.bmp");
        form().find(QStringLiteral("ImageList1"))
            ->addImage(kCompleteImage, complete.scaledToHeight(kSmallImageHeight, Qt::SmoothTransformation));
        // The lists are filled only after ImageList1 holds the Complete picture that completed
        // items name.
        fillLists();
        form().show();
        if (platform::Control* completed = form().find(QStringLiteral("ListView1")))
            completed->setFocus();
    } catch (const core::RuntimeError& error) {
        core::ReportFatalError("ListofQuestionFormLoad", error);
        return false;
    }
    return true;
}

void ListOfQuestionsPage::fillLists()
{
    const core::SessionState& s = core::state();
    platform::Control* completed = form().find(QStringLiteral("ListView1"));
    platform::Control* open = form().find(QStringLiteral("ListView2"));
    for (const core::CatalogueEntry& entry : core::pageCatalogue()) {
        if (!core::productPageInUse(entry.page, s.gintNbProduct))
            continue;
        // The same index is stored as the item's data and used to index gabQuestionComplete.
        const int index = core::catalogueIndex(entry.page);
        const QString name = QString::fromUtf8(entry.shortName.data(), static_cast<qsizetype>(entry.shortName.size()));
        if (core::isTrue(s.gabQuestionComplete[static_cast<std::size_t>(index)]))
            completed->addListItem(name, kCompleteImage, index);
        else
            open->addListItem(name, QString(), index);
    }
}

void ListOfQuestionsPage::completedItemChosen(int row)
{
    platform::Control* completed = form().find(QStringLiteral("ListView1"));
    // A row of -1, or one past the end, leaves selected_ and Go to as they were.
    if (row < 0 || row >= completed->listCount())
        return;
    // Every item leads to the page it names, in either wording.
    selected_ = core::questionAt(completed->listItemData(row));
    form().find(QStringLiteral("cmdGoto"))->setEnabled(true);
}

void ListOfQuestionsPage::openQuestionChosen()
{
    // An open question cannot be gone to, so choosing one withdraws any earlier choice.
    selected_ = core::PageId::None;
    form().find(QStringLiteral("cmdGoto"))->setEnabled(false);
}

void ListOfQuestionsPage::goTo()
{
    // selected_ is copied before closePage, which unloads this page and schedules its deletion.
    const core::PageId target = selected_;
    host().closePage(*this);
    host().showPage(target);
}

void ListOfQuestionsPage::cancel()
{
    host().closePage(*this);
    // gfrmCurrent is the page the list was opened from, so Cancel returns there.
    host().showPage(core::state().gfrmCurrent);
}

} // namespace shell

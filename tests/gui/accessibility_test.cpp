// What assistive technology hears of the pages: option buttons as radio buttons that follow the
// selection the keys make, heard within a group named by their question; combo boxes named by
// their question rather than their value; the completion mark and the example panel as toggle
// buttons that follow the page; grid headings read without their line breaks; the Introduction's
// and Conclusion's texts as read-only texts named by their page.
#include "question_pages_fixture.h"

#include <QAccessible>

using core::PageId;

namespace {

QAccessibleInterface* accessibleOf(const platform::Control* control)
{
    return QAccessible::queryAccessibleInterface(control->widget());
}

// The option of a group that is selected; nullptr when none is.
platform::Control* selectedOf(const QList<platform::Control*>& options)
{
    for (platform::Control* option : options)
        if (option->value())
            return option;
    return nullptr;
}

class Accessibility : public QuestionPagesTest {};

TEST_F(Accessibility, OptionButtonsAreRadioButtonsThatFollowTheSelection)
{
    // Before a session is chosen: changing the business type asks nothing.
    core::resetSessionState();
    open(PageId::Question1);
    settle();
    const QList<platform::Control*> options = page().form().array(QStringLiteral("optType"));
    ASSERT_EQ(options.size(), 5);
    for (const platform::Control* option : options) {
        QAccessibleInterface* accessible = accessibleOf(option);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::RadioButton) << option->caption().toStdString();
        EXPECT_EQ(accessible->text(QAccessible::Name), platform::withoutAccessKeyMarker(option->caption()));
        EXPECT_TRUE(accessible->state().checkable);
        EXPECT_EQ(bool(accessible->state().checked), option->value());
    }

    // The arrow keys move the selection within the group; the page still keeps one selected.
    platform::Control* selected = selectedOf(options);
    ASSERT_NE(selected, nullptr);
    selected->setFocus();
    settle();
    key(Qt::Key_Left);
    int checked = 0;
    for (const platform::Control* option : options) {
        checked += accessibleOf(option)->state().checked ? 1 : 0;
        EXPECT_EQ(bool(accessibleOf(option)->state().checked), option->value());
    }
    EXPECT_EQ(checked, 1);
    EXPECT_FALSE(accessibleOf(selected)->state().checked);

    // A screen reader's press selects the option, as a click does.
    QAccessibleInterface* last = accessibleOf(options.last());
    ASSERT_NE(last->actionInterface(), nullptr);
    last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_TRUE(options.last()->value());
    EXPECT_TRUE(last->state().checked);
}

// Each option is heard within its group, whose name is the question and whose children are the
// group's options alone, in their order ("1 of 5"); on screen the options stay on their panel.
TEST_F(Accessibility, OptionGroupsAreHeardWithTheirQuestion)
{
    // Question 1 last, before a session is chosen: its options then change the session's type
    // without asking.
    const struct {
        PageId page;
        const char* options;
        const char* question;
        int count;
    } groups[] = {
        {PageId::Question3, "optYear", "Label2", 5},
        {PageId::Question3a, "optMonth", "Label2", 12},
        {PageId::Question1, "optType", "Label2", 5},
        {PageId::Question1, "optNewBusiness", "Label4", 2},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(std::string(g.options));
        if (g.page == PageId::Question1)
            core::resetSessionState();
        openPage(g.page);
        const QString question = platform::spokenText(text(g.question));
        ASSERT_FALSE(question.isEmpty());
        const QList<platform::Control*> options = page().form().array(QString::fromLatin1(g.options));
        ASSERT_EQ(options.size(), g.count);
        QAccessibleInterface* group = accessibleOf(options.first())->parent();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(group->text(QAccessible::Name), question);
        EXPECT_EQ(group->childCount(), g.count);
        const auto labelled = group->relations(QAccessible::Label);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled.first().first->object(), control(g.question)->widget());
        for (int i = 0; i < g.count; ++i) {
            QAccessibleInterface* option = accessibleOf(options[i]);
            EXPECT_EQ(option->parent(), group);
            EXPECT_EQ(group->indexOfChild(option), i);
            EXPECT_EQ(group->child(i), option);
        }

        // The panel or frame lists the group in place of its options, once.
        QAccessibleInterface* container = group->parent();
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->object(), options.first()->container()->widget());
        EXPECT_GE(container->indexOfChild(group), 0);
        EXPECT_EQ(container->child(container->indexOfChild(group)), group);
        int listed = 0;
        for (int i = 0; i < container->childCount(); ++i) {
            EXPECT_NE(container->child(i)->role(), QAccessible::RadioButton) << "an option outside its group";
            listed += container->child(i) == group ? 1 : 0;
        }
        EXPECT_EQ(listed, 1);

        // The arrow keys move within the group that the screen reader reads.
        platform::Control* selected = selectedOf(options);
        ASSERT_NE(selected, nullptr);
        selected->setFocus();
        settle();
        key(Qt::Key_Right);
        ASSERT_NE(focused(), selected);
        QAccessibleInterface* now = group->focusChild();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->object(), focused()->widget());
        EXPECT_TRUE(now->state().checked);
        EXPECT_EQ(group->indexOfChild(now), int(options.indexOf(focused())));
    }
}

// Question 3's counts are heard by their questions, not as "10", "6", "6", "6", and point to
// the label that asks; the value is the count chosen, also after the keys change it.
TEST_F(Accessibility, ComboBoxesAreNamedByTheirQuestion)
{
    openPage(PageId::Question3);
    const struct {
        const char* combo;
        const char* question;
    } boxes[] = {{"Combo1", "Label3"}, {"Combo2", "Label5"}, {"Combo3", "Label7"}, {"Combo4", "Label9"}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(std::string(b.combo));
        platform::Control* combo = control(b.combo);
        QAccessibleInterface* heard = accessibleOf(combo);
        ASSERT_NE(heard, nullptr);
        const QString question = platform::spokenText(text(b.question));
        ASSERT_FALSE(question.isEmpty());
        EXPECT_EQ(heard->role(), QAccessible::ComboBox);
        EXPECT_EQ(heard->text(QAccessible::Name), question);
        const auto labelled = heard->relations(QAccessible::Label);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled.first().first->object(), control(b.question)->widget());

        combo->setFocus();
        settle();
        const int before = combo->listIndex();
        key(before + 1 < combo->listCount() ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(combo->listIndex(), before);
        EXPECT_EQ(heard->text(QAccessible::Value), combo->text());
        EXPECT_EQ(heard->text(QAccessible::Name), question) << "the count chosen is the value, not the name";
    }
}

// The completion mark and the example panel are toggle buttons that say the page's state, and
// follow it when the menu commands change it.
TEST_F(Accessibility, CompletionMarkAndExamplePanelFollowThePage)
{
    openPage(PageId::Question3);
    const platform::Control* mark = control("sspCompleted");
    const platform::Control* example = control("sspExample");
    const struct {
        const char* command;
        const platform::Control* panel;
        bool checked;
        const char* name;
    } steps[] = {
        {nullptr, mark, false, "Question in Progress"},
        {nullptr, example, false, "Viewing Template"},
        {"mnuPrefComplete", mark, true, "Question Complete"},
        {"mnuViewExample", example, true, "Viewing Example"},
        {"mnuViewTemplate", example, false, "Viewing Template"},
        {"mnuPrefProgress", mark, false, "Question in Progress"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command ? step.command : step.name);
        if (step.command)
            menu(step.command);
        QAccessibleInterface* panel = accessibleOf(step.panel);
        EXPECT_EQ(panel->role(), QAccessible::Button);
        EXPECT_TRUE(panel->state().checkable);
        EXPECT_EQ(bool(panel->state().checked), step.checked);
        EXPECT_EQ(panel->text(QAccessible::Name), QString::fromLatin1(step.name));
    }
    EXPECT_FALSE(complete(PageId::Question3));
    EXPECT_FALSE(page().mbExample());
}

TEST_F(Accessibility, GridHeadingsReadWithoutLineBreaks)
{
    core::SessionState& s = core::state();
    s.gbNewBusiness = core::kTrue;
    s.gintNbProduct = 2;
    s.gintYearProjection = 3;
    s.gintStartMonth = 1;
    s.gintCurrentYear = 2025;
    open(PageId::Question4);
    settle();
    const QList<platform::Control*> headings = page().form().array(QStringLiteral("lblTitle"));
    ASSERT_FALSE(headings.isEmpty());
    for (const platform::Control* heading : headings) {
        ASSERT_TRUE(heading->caption().contains(QLatin1String("\r\n"))) << "a heading of two lines";
        const QString name = accessibleOf(heading)->text(QAccessible::Name);
        EXPECT_FALSE(name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'))) << name.toStdString();
        EXPECT_EQ(name, QString(heading->caption()).replace(QLatin1String("\r\n"), QLatin1String(" ")));
    }
}

TEST_F(Accessibility, TheIntroductionAndConclusionTextsAreReadOnlyTextsNamedByTheirPage)
{
    struct Case {
        PageId page;
        const char* box;
        const char* name;
    };
    for (const Case& c : {Case{PageId::Introduction, "rhtWelcome", "Introduction"},
                          Case{PageId::Conclusion, "rhtFinish", "Conclusion"}}) {
        if (c.page == PageId::Conclusion) {
            openPage(PageId::Question16);
            press("cmdNext");
        } else {
            openPage(c.page);
        }
        ASSERT_EQ(pageOnScreen(), c.page);
        QAccessibleInterface* accessible = accessibleOf(control(c.box));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_TRUE(accessible->role() == QAccessible::StaticText || accessible->role() == QAccessible::EditableText)
            << accessible->role();
        EXPECT_TRUE(accessible->state().readOnly);
        EXPECT_TRUE(accessible->state().focusable);
        ASSERT_NE(accessible->textInterface(), nullptr) << "the reader can read the text itself";
        EXPECT_EQ(accessible->textInterface()->text(0, 12), control(c.box)->text().left(12));
    }
}

} // namespace

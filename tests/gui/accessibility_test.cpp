// What assistive technology hears of the pages: option buttons as radio buttons that follow the
// selection the keys make, grid headings read without their line breaks, and the Introduction's
// and Conclusion's texts as read-only texts named by their page.
#include "question_pages_fixture.h"

#include <QAccessible>

using core::PageId;

namespace {

QAccessibleInterface* accessibleOf(const platform::Control* control)
{
    return QAccessible::queryAccessibleInterface(control->widget());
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
    platform::Control* selected = nullptr;
    for (platform::Control* option : options)
        if (option->value())
            selected = option;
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

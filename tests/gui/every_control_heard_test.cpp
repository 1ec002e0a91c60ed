// Every control the keyboard reaches, on every page the wizard shows and in both wordings, is
// heard by a name that says what it is (not empty, not just its value) and in the role of its
// kind. One walk as a user makes it: the Introduction, Next with Alt+N through every question
// page to the Conclusion, then the List of Questions; on each page Tab from where the focus
// starts until it comes round again. Every offender is listed with its page and what was heard.
#include "question_pages_fixture.h"

#include <QAccessible>
#include <QMetaEnum>

#include <iostream>
#include <set>

using core::PageId;

namespace {

// What a control of a kind that takes the focus must be heard as.
struct HeardAs {
    platform::ControlKind kind;
    std::set<QAccessible::Role> roles;   // any of these
    bool readOnly;                       // the reader is told the text cannot be changed
    bool checkable;                      // the reader is told it toggles
};

const HeardAs kExpected[] = {
    {platform::ControlKind::TextBox, {QAccessible::EditableText}, false, false},
    {platform::ControlKind::ComboBox, {QAccessible::ComboBox}, false, false},
    {platform::ControlKind::OptionButton, {QAccessible::RadioButton}, false, true},
    {platform::ControlKind::CheckBox, {QAccessible::CheckBox}, false, true},
    {platform::ControlKind::CommandButton, {QAccessible::Button}, false, false},
    {platform::ControlKind::ListView, {QAccessible::List}, false, false},
    {platform::ControlKind::RichTextBox, {QAccessible::StaticText, QAccessible::EditableText}, true, false},
    {platform::ControlKind::Panel, {QAccessible::Button}, false, true},
};

const HeardAs* expectationFor(platform::ControlKind kind)
{
    for (const HeardAs& expected : kExpected)
        if (expected.kind == kind)
            return &expected;
    return nullptr;
}

// Letters and digits alone, lower case: "$1,000" and "1000" read alike.
QString bare(const QString& text)
{
    QString letters;
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            letters.append(c.toLower());
    return letters;
}

QString pageName(PageId id)
{
    switch (id) {
    case PageId::Introduction: return QStringLiteral("Introduction");
    case PageId::ListOfQuestions: return QStringLiteral("List of Questions");
    case PageId::Conclusion: return QStringLiteral("Conclusion");
    default: return QString::fromUtf8(core::catalogueEntry(id).shortName.data(),
                                      qsizetype(core::catalogueEntry(id).shortName.size()));
    }
}

QString controlName(const platform::Control& control)
{
    return control.index() < 0 ? control.name() : QStringLiteral("%1(%2)").arg(control.name()).arg(control.index());
}

// What the reader heard of one control, or an empty text when it was heard as it should be.
QString fault(const platform::Control& control)
{
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control.widget());
    if (!heard)
        return QStringLiteral("no accessible interface");
    const QString name = heard->text(QAccessible::Name);
    // The text a box holds. A button's caption is its name, and Qt gives a list its name as its
    // value: neither holds a text of its own.
    const bool holdsText = control.kind() == platform::ControlKind::TextBox ||
                           control.kind() == platform::ControlKind::ComboBox ||
                           control.kind() == platform::ControlKind::RichTextBox;
    const QString value = !holdsText                                  ? QString()
                          : heard->text(QAccessible::Value).isEmpty() ? control.text()
                                                                      : heard->text(QAccessible::Value);
    const QString what = QStringLiteral("%1 heard as role %2, name \"%3\", value \"%4\"")
                             .arg(platform::kindName(control.kind()))
                             .arg(QLatin1String(QMetaEnum::fromType<QAccessible::Role>().valueToKey(heard->role())))
                             .arg(name, value);
    QStringList wrong;
    if (name.trimmed().isEmpty())
        wrong << QStringLiteral("no name");
    else if (!bare(value).isEmpty() && bare(name) == bare(value))
        wrong << QStringLiteral("named by its value");
    const HeardAs* expected = expectationFor(control.kind());
    if (!expected) {
        wrong << QStringLiteral("a kind that should not take the focus");
    } else {
        if (!expected->roles.count(heard->role()))
            wrong << QStringLiteral("wrong role");
        if (expected->readOnly && !heard->state().readOnly)
            wrong << QStringLiteral("not read-only");
        if (expected->checkable && !heard->state().checkable)
            wrong << QStringLiteral("not checkable");
    }
    return wrong.isEmpty() ? QString() : what + QStringLiteral(": ") + wrong.join(QStringLiteral(", "));
}

class EveryControlHeard : public QuestionPagesTest {
protected:
    // Answers of Questions 1 and 3 that put every page in use: all ten products, and the
    // wording asked for.
    void answerTheFirstQuestions(bool newBusiness)
    {
        setPlan({newBusiness, 10, 3, 6, 3, 2025});
        core::writeAnswerFile(pageFile(PageId::Question1), "Question 1 of 16",
                              {{"[FIELD1.1]", "Retail"},
                               {"[FIELD1.2]", newBusiness ? "New Business" : "Existing Business"},
                               {"[FIELD1.4]", sessionPath("Acme.QAW")},
                               {"[FIELD1.5]", "Acme Tools"},
                               {"[FIELD1.6]", "2025"}});
        core::writeAnswerFile(pageFile(PageId::Question3), "Question 3 of 16",
                              {{"[FIELD3.1]", "3"}, {"[FIELD3.2]", "10"}, {"[FIELD3.3]", "6"},
                               {"[FIELD3.4]", "6"}, {"[FIELD3.5]", "6"}});
    }

    // The controls Tab reaches on the page on screen, from where the focus is until it comes
    // round to a control reached before.
    std::vector<platform::Control*> tabRound()
    {
        std::vector<platform::Control*> reached;
        std::set<const QWidget*> seen;
        const PageId here = pageOnScreen();
        for (int presses = 0; presses < 600; ++presses) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || seen.count(focus))
                break;
            seen.insert(focus);
            if (focus != &page().form()) {
                platform::Control* owner = page().form().controlOf(focus);
                EXPECT_NE(owner, nullptr) << pageName(here).toStdString() << ": Tab reached a "
                                          << focus->metaObject()->className() << " no control owns";
                if (owner)
                    reached.push_back(owner);
            }
            key(Qt::Key_Tab);
            if (pageOnScreen() != here) {
                ADD_FAILURE() << "Tab left " << pageName(here).toStdString();
                break;
            }
        }
        return reached;
    }

    // Checks every control Tab reaches on the page on screen; how many it checked.
    int checkThePage(const char* wording)
    {
        const QString where = pageName(pageOnScreen()) + QStringLiteral(" (") + QLatin1String(wording) + QLatin1Char(')');
        const std::vector<platform::Control*> reached = tabRound();
        EXPECT_FALSE(reached.empty()) << where.toStdString() << ": Tab reaches no control";
        for (const platform::Control* control : reached)
            if (const QString wrong = fault(*control); !wrong.isEmpty())
                ADD_FAILURE() << where.toStdString() << ", " << controlName(*control).toStdString() << ": "
                              << wrong.toStdString();
        return int(reached.size());
    }

    void pressAlt(Qt::Key letter)
    {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        settle();
    }
};

TEST_F(EveryControlHeard, EveryFocusableControlOfEveryPageIsNamedAndInItsRole)
{
    ScriptedDialogs dialogs;   // no page asks anything on this walk
    int pagesWalked = 0;
    int controlsChecked = 0;
    for (const bool newBusiness : {true, false}) {
        const char* wording = newBusiness ? "new business" : "existing business";
        SCOPED_TRACE(wording);
        answerTheFirstQuestions(newBusiness);
        openPage(PageId::Introduction);
        std::vector<PageId> walked;
        while (walked.size() <= core::kQuestionCount + 1) {
            walked.push_back(pageOnScreen());
            controlsChecked += checkThePage(wording);
            if (pageOnScreen() == PageId::Conclusion)
                break;
            pressAlt(Qt::Key_N);
        }
        std::vector<PageId> expected{PageId::Introduction};
        for (const core::CatalogueEntry& entry : core::pageCatalogue())
            expected.push_back(entry.page);
        expected.push_back(PageId::Conclusion);
        ASSERT_EQ(walked, expected);
        ASSERT_EQ(core::isTrue(core::state().gbNewBusiness), newBusiness);

        pressAlt(Qt::Key_L);
        ASSERT_EQ(pageOnScreen(), PageId::ListOfQuestions);
        controlsChecked += checkThePage(wording);
        pagesWalked += int(walked.size()) + 1;
        wizard().closePage(page());
        settle();
    }
    std::cout << "[ walked   ] " << pagesWalked << " pages, " << controlsChecked << " controls checked\n";
}

} // namespace

#pragma once
// A started session "Acme" in the test's own program folder, the frame active on screen, and
// what the question page tests look at: completion flags, answer files on disk, typing into a
// field and leaving it with the keyboard.
#include "core/page_catalogue.h"
#include "core/session_lifecycle.h"
#include "tests/support/scripted_dialogs.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

// The plan's dimensions as Questions 1, 3 and 3a set them.
struct Plan {
    bool newBusiness = true;
    int products = 2;
    int yearProjection = 3;
    int rowsInUse = 6;      // segments, target markets and advertising media
    int startMonth = 3;
    int currentYear = 2025;
};

class QuestionPagesTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        ASSERT_EQ(core::OpenSessionFile("Acme.QAW", sessionPath("Acme.QAW")), core::SessionOpening::NewSession);
    }

    static void setPlan(const Plan& plan)
    {
        core::SessionState& s = core::state();
        s.gbNewBusiness = core::toBoolean(plan.newBusiness);
        s.gintNbProduct = static_cast<core::Integer>(plan.products);
        s.gintYearProjection = static_cast<core::Integer>(plan.yearProjection);
        s.gintNbSegment = s.gintNbDifMarket = s.gintDifAdvertising = static_cast<core::Integer>(plan.rowsInUse);
        s.gintStartMonth = static_cast<core::Integer>(plan.startMonth);
        s.gintCurrentYear = static_cast<core::Integer>(plan.currentYear);
    }

    static bool complete(core::PageId question)
    {
        return core::isTrue(core::state().gabQuestionComplete[static_cast<std::size_t>(core::catalogueIndex(question))]);
    }

    static void setComplete(core::PageId question, bool value)
    {
        core::state().gabQuestionComplete[static_cast<std::size_t>(core::catalogueIndex(question))] = core::toBoolean(value);
    }

    static bool answerFileExists(core::PageId question) { return std::filesystem::exists(pageFile(question)); }

    // Chooses Preference > "&Auto check questions" until it shows the wanted check mark.
    void setAutoCheck(bool on)
    {
        if (wizard().autoCheckQuestions() != on)
            menu("mnuPrefAuto");
        ASSERT_EQ(wizard().autoCheckQuestions(), on);
    }

    // Lets queued calls (the focus given back to a rejected field) and deferred deletions run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The control that has the keyboard focus, on the page on screen.
    platform::Control* focused() const { return page().form().controlOf(QApplication::focusWidget()); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
    }

    // Gives a field the focus, types a text over its contents as the user would and leaves the
    // field with Tab.
    void typeAndLeave(const char* name, int index, const QString& text)
    {
        platform::Control* field = control(name, index);
        field->setFocus();
        settle();
        QTest::keyClicks(field->widget(), text);
        key(Qt::Key_Tab);
    }

    std::string fileOf(core::PageId question) const { return readBytes(pageFile(question)); }

    // Opens a page as the only one on screen (the page a button led to is closed first).
    void openPage(core::PageId id)
    {
        while (wizard().pageOnScreen()) {
            wizard().closePage(*wizard().pageOnScreen());
            settle();
        }
        open(id);
        ASSERT_EQ(pageOnScreen(), id);
        settle();
    }

    // A click on the example panel: the page switches between the answers and the example.
    void clickExample()
    {
        QTest::mouseClick(control("sspExample")->widget(), Qt::LeftButton);
        settle();
    }

    // A grid page: its cells, the value label of a column, its scroll bar, and how many
    // elements a control array holds.
    platform::Control* cell(int n) const { return control("txtYear1", n); }
    int cellCount() const { return int(page().form().array(QStringLiteral("txtYear1")).size()); }
    QString label(int column) const { return text("lblYear", column); }
    int scrollValue() const { return control("HScroll1")->scrollValue(); }
    int count(const char* array) const { return int(page().form().array(QString::fromLatin1(array)).size()); }
};

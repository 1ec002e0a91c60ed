#pragma once
// A wizard frame started in the test's own program folder under an English locale, with the
// page on screen, its controls and buttons, and the session's files at hand.
#include "core/answer_file.h"
#include "core/page_id.h"
#include "core/session_state.h"
#include "pages/wizard_page.h"
#include "platform/control.h"
#include "platform/page.h"
#include "shell/main_frame.h"
#include "test_program_folder.h"
#include "tests/support/qt_printers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class WizardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "en_US.UTF-8");
        start(frame);
    }

    // A new run of the wizard after the last one ended: its frame gone from the screen, the
    // session state as at program start, and a new frame, which the helpers below then use.
    // Files on disk stay.
    void restart()
    {
        wizard().hide();
        core::resetSessionState();
        restarted_ = std::make_unique<shell::MDIWizard>();
        current_ = restarted_.get();
        start(*current_);
    }

    // The frame of the run on hand: `frame`, or the frame of the run after restart().
    shell::MDIWizard& wizard() const { return *current_; }

    static void start(shell::MDIWizard& wizard)
    {
        ASSERT_TRUE(wizard.load());
        wizard.show();
        // Focus changes, and so a field losing the focus, need the frame to be the active window.
        wizard.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&wizard] { return QApplication::activeWindow() == &wizard; }));
    }

    core::PageId pageOnScreen() const
    {
        return wizard().pageOnScreen() ? wizard().pageOnScreen()->id() : core::PageId::None;
    }

    pages::WizardPage& page() const { return *wizard().pageOnScreen(); }

    platform::Control* control(const char* name, int index = -1) const
    {
        platform::Control* found = page().form().find(QString::fromLatin1(name), index);
        EXPECT_NE(found, nullptr) << name << "(" << index << ") on " << page().form().formName().toStdString();
        return found;
    }

    QString text(const char* name, int index = -1) const { return control(name, index)->text(); }

    // Presses a command button of the page on screen as a click would, and lets the pages that
    // closed go.
    void press(const char* button)
    {
        static_cast<QAbstractButton*>(control(button)->widget())->click();
        QCoreApplication::processEvents();
    }

    // Chooses a menu item, its menu refreshed first as opening it would.
    void menu(const char* name)
    {
        wizard().refreshViewMenu();
        wizard().refreshPreferenceMenu();
        wizard().menuItem(QString::fromLatin1(name))->action()->trigger();
        QCoreApplication::processEvents();
    }

    void open(core::PageId id)
    {
        wizard().showPage(id);
        QCoreApplication::processEvents();
    }

    // Index of the selected option of a group; -1 when none is.
    int selectedOption(const char* group) const
    {
        for (const platform::Control* option : page().form().array(QString::fromLatin1(group)))
            if (option->value())
                return option->index();
        return -1;
    }

    std::filesystem::path plans() const { return folder.file("My Plans"); }
    std::string sessionPath(const std::string& title) const { return (plans() / title).string(); }

    // The session file chosen as a new name in My Plans, as Browse would.
    platform::FileChoice newSessionChoice(const std::string& title) const
    {
        return {QString::fromStdString(title), QString::fromStdString(sessionPath(title))};
    }

    static std::string readBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void writeBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Lines joined with CR LF after every line, as the wizard writes its files.
    static std::string crlf(const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + "\r\n";
        return bytes;
    }

    static std::string pageFile(core::PageId question) { return core::pageAnswerFilePath(question); }

    TestProgramFolder folder;
    shell::MDIWizard frame;

private:
    std::unique_ptr<shell::MDIWizard> restarted_;
    shell::MDIWizard* current_ = &frame;
};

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
        ASSERT_TRUE(frame.load());
        frame.show();
        // Focus changes, and so a field losing the focus, need the frame to be the active window.
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &frame; }));
    }

    core::PageId pageOnScreen() const
    {
        return frame.pageOnScreen() ? frame.pageOnScreen()->id() : core::PageId::None;
    }

    pages::WizardPage& page() const { return *frame.pageOnScreen(); }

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
        frame.refreshViewMenu();
        frame.refreshPreferenceMenu();
        frame.menuItem(QString::fromLatin1(name))->action()->trigger();
        QCoreApplication::processEvents();
    }

    void open(core::PageId id)
    {
        frame.showPage(id);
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
};

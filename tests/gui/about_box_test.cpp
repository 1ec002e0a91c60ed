// The About box, its hidden key sequence, the user information it reads and the
// other-products message, driven through the real frame: menu items triggered as a click
// triggers them, keys pressed into the About box's window and reaching the focused icon.
#include "platform/dialogs.h"
#include "platform/system.h"
#include "shell/about_box.h"
#include "shell/about_key_sequence.h"
#include "shell/about_texts.h"
#include "shell/tellmark_products.h"
#include "shell/user_info.h"
#include "tests/support/application_title.h"
#include "tests/support/scripted_dialogs.h"
#include "wizard_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>

using platform::MessageButtons;
using platform::MessageIcon;
using shell::AboutBox;
using shell::AboutKeyStep;

namespace {

// Caption that fraStatic shows once the whole key sequence has been typed. kUserInformation is the
// caption it shows otherwise, and the edge cases compare the end state against one of the two.
const QString kCredits = QStringLiteral("Give Credit Where Credit Is Due:");
const QString kUserInformation = QStringLiteral("User Information");
// Used both as the program title the tests put in force and as the text expected in lbProgram and
// in the About box's window title.
const QString kProduct = QStringLiteral("Quorvex 8.0");

// ---- The rule alone: every state with right and wrong keys.

struct KeyRuleCase {
    // Shown with each failed expectation so the table row can be found.
    const char* name;
    // The key sequence's state before the key; the rule treats values outside 0 to 7 as 0, as the
    // last row shows.
    int state;
    int keyCode;
    // Modifier bits held with the key, built from kShiftMask, kCtrlMask and kAltMask.
    int shift;
    // State after the key, and whether this key makes the box show the credits.
    AboutKeyStep expected;
};

// Key codes as shell::aboutKeyStep takes them; the Qt mapping test below shows Key_Control,
// Key_Shift and Key_Alt arriving as these values.
constexpr int kCtrl = 17, kShift = 16, kAlt = 18;
// Bits of the shift argument. "Exactly Ctrl held" means the mask equals kCtrlMask alone, so Ctrl
// with Shift (2 | 1 = 3) does not start the sequence.
constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

// States 0 to 6 each accept one key and drop to 0 on any other. State 0 takes Ctrl with mask 2,
// states 1 to 5 take T, H, A, N, K in either case with no modifier, and state 6 takes '8' with no
// modifier. State 7 never moves, and shows the credits only for Shift with mask 1. For example,
// state 1 with 'T' and mask 0 gives 2, but with mask 1 it gives 0.
const KeyRuleCase kKeyRuleCases[] = {
    {"0: Ctrl with exactly Ctrl held starts", 0, kCtrl, kCtrlMask, {1, false}},
    {"0: Ctrl with Shift also held does not", 0, kCtrl, kCtrlMask | kShiftMask, {0, false}},
    {"0: Ctrl with Alt also held does not", 0, kCtrl, kCtrlMask | kAltMask, {0, false}},
    {"0: Ctrl reported without its mask does not", 0, kCtrl, 0, {0, false}},
    {"0: the first letter does not", 0, 'T', 0, {0, false}},
    {"0: Shift does not", 0, kShift, kShiftMask, {0, false}},
    {"1: T", 1, 'T', 0, {2, false}},
    {"1: t (lower-case code)", 1, 't', 0, {2, false}},
    {"1: T with Shift held", 1, 'T', kShiftMask, {0, false}},
    {"1: T with Ctrl held", 1, 'T', kCtrlMask, {0, false}},
    {"1: Ctrl again", 1, kCtrl, kCtrlMask, {0, false}},
    {"1: H (a later letter)", 1, 'H', 0, {0, false}},
    {"2: H", 2, 'H', 0, {3, false}},
    {"2: h", 2, 'h', 0, {3, false}},
    {"2: Shift alone", 2, kShift, kShiftMask, {0, false}},
    {"3: A", 3, 'A', 0, {4, false}},
    {"3: a", 3, 'a', 0, {4, false}},
    {"3: A with Alt held", 3, 'A', kAltMask, {0, false}},
    {"3: Alt alone", 3, kAlt, kAltMask, {0, false}},
    {"4: N", 4, 'N', 0, {5, false}},
    {"4: n", 4, 'n', 0, {5, false}},
    {"4: M", 4, 'M', 0, {0, false}},
    {"5: K", 5, 'K', 0, {6, false}},
    {"5: k", 5, 'k', 0, {6, false}},
    {"5: the digit too early", 5, '8', 0, {0, false}},
    {"6: 8", 6, '8', 0, {7, false}},
    {"6: 8 with Shift held", 6, '8', kShiftMask, {0, false}},
    {"6: 8 with Ctrl held", 6, '8', kCtrlMask, {0, false}},
    {"6: 9", 6, '9', 0, {0, false}},
    {"6: another key", 6, 0, 0, {0, false}},
    {"6: Shift before the digit", 6, kShift, kShiftMask, {0, false}},
    {"7: Shift with exactly Shift held shows the credits", 7, kShift, kShiftMask, {7, true}},
    {"7: Shift with Ctrl also held waits", 7, kShift, kShiftMask | kCtrlMask, {7, false}},
    {"7: Shift reported without its mask waits", 7, kShift, 0, {7, false}},
    {"7: a letter waits", 7, 'X', 0, {7, false}},
    {"7: Ctrl waits", 7, kCtrl, kCtrlMask, {7, false}},
    {"out of range counts as 0", 12, kCtrl, kCtrlMask, {1, false}},
};

TEST(AboutKeySequenceRule, EveryStateWithRightAndWrongKeys)
{
    for (const KeyRuleCase& c : kKeyRuleCases) {
        // The rule is pure: it returns the next state and the credits flag without touching any
        // widget.
        const AboutKeyStep step = shell::aboutKeyStep(c.state, c.keyCode, c.shift);
        EXPECT_EQ(step.state, c.expected.state) << c.name;
        EXPECT_EQ(step.showCredits, c.expected.showCredits) << c.name;
    }
}

// Letters come out as their upper-case code and the keypad's 8 as '8'. Keys outside the sequence's
// set (F2, Space) give 0, yet their modifiers still count, as Space with Alt giving mask 4 shows.
TEST(AboutKeySequenceRule, QtKeyEventsBecomeKeyCodesAndShiftMask)
{
    const struct {
        Qt::Key key;
        // Qt 6's QKeyEvent::modifiers() adds the modifier of a modifier key being pressed, so
        // Key_Control with NoModifier reports Ctrl and maps to mask 2.
        Qt::KeyboardModifiers raw;   // as the platform reports them, before the key itself
        int keyCode;
        int shift;
    } cases[] = {
        {Qt::Key_Control, Qt::NoModifier, 17, 2},        // Qt counts the pressed modifier as held
        {Qt::Key_Shift, Qt::NoModifier, 16, 1},
        {Qt::Key_Shift, Qt::ControlModifier, 16, 3},
        {Qt::Key_Alt, Qt::NoModifier, 18, 4},
        {Qt::Key_T, Qt::NoModifier, 'T', 0},
        {Qt::Key_T, Qt::ShiftModifier, 'T', 1},
        {Qt::Key_8, Qt::NoModifier, '8', 0},
        {Qt::Key_8, Qt::KeypadModifier, '8', 0},          // the keypad's 8 is the digit too
        {Qt::Key_F2, Qt::NoModifier, 0, 0},
        {Qt::Key_Space, Qt::AltModifier, 0, 4},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.raw);
        EXPECT_EQ(shell::aboutKeyCode(event), c.keyCode) << c.key;
        // The mask is taken from event.modifiers(), not from raw, so it includes that adjustment.
        EXPECT_EQ(shell::aboutShiftMask(event.modifiers()), c.shift) << c.key;
    }
}

// ---- Texts.

TEST(AboutTexts, VersionLineFromTheBuildsVersionNumbers)
{
    // Format is "Version major.minor (revision)"; the numbers are not padded, as 10.12 (345)
    // shows.
    EXPECT_EQ(shell::aboutVersionLine(8, 0, 2), QStringLiteral("Version 8.0 (2)"));
    EXPECT_EQ(shell::aboutVersionLine(10, 12, 345), QStringLiteral("Version 10.12 (345)"));
    // Ties the build's version macros to the text the About box is expected to show in lbVersion.
    EXPECT_EQ(shell::aboutVersionLine(WIZARD_VERSION_MAJOR, WIZARD_VERSION_MINOR, WIZARD_VERSION_REVISION),
              QStringLiteral("Version 8.0 (2)"));
}

TEST(AboutTexts, CopyrightNoticeIsThreeLinesYearPublisherRights)
{
    // The notice separates its lines with CR LF. The About box shows the same three lines joined
    // by plain newlines, as the lbCopyRight check further down expects.
    const QStringList lines = shell::copyrightNotice().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << shell::copyrightNotice().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Copyright \u00A9 2026"));
    EXPECT_EQ(lines[1], QStringLiteral("Tellmark, Inc."));
    EXPECT_EQ(lines[2], QStringLiteral("All rights reserved."));
}

TEST(TellmarkProducts, FourParagraphsNamingTheProduct)
{
    // Puts kProduct in force as the program title while this object lives; the message below,
    // though, names the product passed to it.
    ApplicationTitle title(kProduct);
    const QString text = shell::tellmarkProductsMessage(QStringLiteral("Acme Planner"));
    // Paragraphs are separated by CR CR LF. Splitting on that must leave exactly four non-empty
    // paragraphs with no stray CR or LF, which the loop at the end checks.
    const QStringList paragraphs = text.split(QStringLiteral("\r\r\n"));
    ASSERT_EQ(paragraphs.size(), 4) << text.toStdString();
    EXPECT_EQ(paragraphs[0],
              QStringLiteral("Thank you for purchasing one of Tellmark's business productivity tools. Tellmark, Inc. is "
                             "dedicated to providing a wide range of business information and practical guidance, "
                             "supported by solution-oriented productivity tools like Acme Planner."));
    EXPECT_TRUE(paragraphs[1].contains(QStringLiteral("Small Business Hub at www.tellmark.example "))) << paragraphs[1].toStdString();
    EXPECT_TRUE(paragraphs[2].contains(QStringLiteral("ready-to-use business information that saves")));
    EXPECT_TRUE(paragraphs[3].contains(QStringLiteral("online business tools")));
    for (const QString& paragraph : paragraphs) {
        EXPECT_FALSE(paragraph.isEmpty());
        EXPECT_FALSE(paragraph.contains(QLatin1Char('\r')) || paragraph.contains(QLatin1Char('\n')));
    }
}

TEST(TellmarkProducts, AnEmptyProductTitleNamesTheProgramTitle)
{
    {
        ApplicationTitle title(kProduct);
        // An empty product title falls back to the program title in force, so the two calls give
        // the same text.
        EXPECT_EQ(shell::tellmarkProductsMessage(QString()), shell::tellmarkProductsMessage(kProduct));
    }
    // With a different title in force the fallback follows it, which shows the title is read at
    // call time.
    ApplicationTitle title(QStringLiteral("Wizard"));
    EXPECT_TRUE(shell::tellmarkProductsMessage(QString()).contains(QStringLiteral("tools like Wizard.\r\r\n")));
}

// ---- User information in the settings store.

// The per-user settings store in a folder of the test's own.
class ConfigFolder {
public:
    // Sends user-scope INI settings into the temporary folder so each test starts from an empty
    // store. folder_ is built before this body runs, so its path is already valid here.
    ConfigFolder() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path()); }

    // Writes one value under the application key and the "UserInfo" section, the same place
    // CUserInfo reads from.
    static void store(const char* key, const QString& value)
    {
        platform::setSettingsValue(QStringLiteral("Quorvex 8.0Ostrevan\\"), QStringLiteral("UserInfo"),
                                   QString::fromLatin1(key), value);
    }

private:
    // Removed with its contents when the ConfigFolder goes.
    QTemporaryDir folder_;
};

TEST(UserInfo, ReadsNameAndCompanyAndStoresWhatIsAssigned)
{
    ConfigFolder config;
    ApplicationTitle title(kProduct);
    // The key CUserInfo uses in the store must match the one ConfigFolder::store writes to, or the
    // reads below would find nothing.
    EXPECT_EQ(shell::CUserInfo::settingsApplication(), QStringLiteral("Quorvex 8.0Ostrevan\\"));
    {
        // With nothing stored, both fields read as empty strings rather than failing.
        const shell::CUserInfo absent;
        EXPECT_EQ(absent.userName(), QString());
        EXPECT_EQ(absent.companyName(), QString());
    }
    ConfigFolder::store("UserName", QStringLiteral("Jane Doe"));
    ConfigFolder::store("CompanyName", QStringLiteral("Doe Bakery"));
    // Built after the values were stored, so it sees them.
    shell::CUserInfo info;
    EXPECT_EQ(info.userName(), QStringLiteral("Jane Doe"));
    EXPECT_EQ(info.companyName(), QStringLiteral("Doe Bakery"));
    info.setUserName(QStringLiteral("John Roe"));
    info.setCompanyName(QStringLiteral("Roe Hardware"));
    // The setters write straight to the store; this reads the raw value back without going through
    // CUserInfo.
    EXPECT_EQ(platform::settingsValue(QStringLiteral("Quorvex 8.0Ostrevan\\"), QStringLiteral("UserInfo"),
                                      QStringLiteral("UserName")),
              QStringLiteral("John Roe"));
    // A fresh object reads what the setters wrote, so the values persist beyond the object that
    // set them.
    const shell::CUserInfo again;
    EXPECT_EQ(again.userName(), QStringLiteral("John Roe"));
    EXPECT_EQ(again.companyName(), QStringLiteral("Roe Hardware"));
}

// ---- The About box in the real frame.

class AboutBoxFixture : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        // Every About box test starts with the frame on the Introduction page.
        open(core::PageId::Introduction);
    }

    // The About box on screen, nullptr when none is.
    AboutBox* aboutBox() const
    {
        // Only direct children of the frame are searched, and closed or hidden boxes are skipped.
        // OK hides the box without deleting it, so an earlier box can still be a child.
        for (AboutBox* box : wizard().findChildren<AboutBox*>(QString(), Qt::FindDirectChildrenOnly))
            if (!box->isClosed() && box->isVisible())
                return box;
        return nullptr;
    }

    template <typename T>
    T* part(const char* name) const
    {
        // Looks the part up by object name inside the visible box; with no box, or no such child,
        // this gives nullptr.
        T* found = aboutBox() ? aboutBox()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        // A non-fatal failure naming the part, so a missing widget is reported by name.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void openAboutBox()
    {
        // Triggers Help > About the way a click triggers the menu item.
        menu("mnuHelpAbout");
        AboutBox* box = aboutBox();
        ASSERT_NE(box, nullptr);
        // Waits until the box is the active window, so the key clicks that follow reach it and not
        // the frame.
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
    }

    // One per test, so each test starts from an empty settings store.
    ConfigFolder config;
    // Answers the message boxes the code shows; tests queue each expected message with
    // expectMessage before it appears.
    ScriptedDialogs dialogs;
};

// Every text fits its label: nothing is clipped.
void expectWholeText(const QLabel* label)
{
    ASSERT_NE(label, nullptr);
    const QSize needed = label->sizeHint();
    // A word-wrapped label needs only its minimum width, since it can wrap; an unwrapped one needs
    // its full size hint.
    EXPECT_GE(label->width(), label->wordWrap() ? label->minimumSizeHint().width() : needed.width()) << label->objectName().toStdString();
    // For wrapped text the needed height is measured at the label's actual width.
    const int height = label->wordWrap() ? label->heightForWidth(label->width()) : needed.height();
    EXPECT_GE(label->height(), height) << label->objectName().toStdString();
}

TEST_F(AboutBoxFixture, ShowsProgramVersionNoticeAndUserWithoutBlockingTheFrame)
{
    // Stored before opening because the box reads the user information when it opens, as
    // ReopenReadsTheStoreAgain shows.
    ConfigFolder::store("UserName", QStringLiteral("Jane Doe"));
    ConfigFolder::store("CompanyName", QStringLiteral("Doe Bakery"));
    openAboutBox();
    AboutBox* box = aboutBox();

    EXPECT_EQ(box->objectName(), QStringLiteral("frmAboutBox"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About Quorvex 8.0"));
    EXPECT_EQ(part<QLabel>("lbProgram")->text(), kProduct);
    EXPECT_EQ(part<QLabel>("lbVersion")->text(), QStringLiteral("Version 8.0 (2)"));
    // The notice's CR LF pairs appear here as single newlines.
    EXPECT_EQ(part<QLabel>("lbCopyRight")->text(), QStringLiteral("Copyright \u00A9 2026\nTellmark, Inc.\nAll rights reserved."));
    EXPECT_TRUE(part<QLabel>("lbCopyRight")->wordWrap());
    EXPECT_EQ(part<QGroupBox>("fraStatic")->title(), kUserInformation);
    EXPECT_EQ(part<QLabel>("lblInfo")->text(), QStringLiteral("Jane Doe\nDoe Bakery"));
    // User information is drawn in navy, RGB 0, 0, 128.
    EXPECT_EQ(part<QLabel>("lblInfo")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(part<QPushButton>("cmdOk")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(part<QPushButton>("cmdOther")->text(), QStringLiteral("Other &Products"));

    const struct {
        const char* label;
        qreal points;
        bool bold;
    } fonts[] = {{"lbProgram", 18, true}, {"lbVersion", 12, false}, {"lbCopyRight", 8.25, false}, {"lblInfo", 9, false}};
    for (const auto& f : fonts) {
        const QFont font = part<QLabel>(f.label)->font();
        EXPECT_EQ(font.family(), QStringLiteral("Arial")) << f.label;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), f.points) << f.label;
        EXPECT_EQ(font.bold(), f.bold) << f.label;
    }
    for (const char* label : {"lbProgram", "lbVersion", "lbCopyRight", "lblInfo"})
        expectWholeText(part<QLabel>(label));

    // The frame's icon, on the box and as the icon's picture, sized to it.
    const QLabel* icon = part<QLabel>("picIcon");
    // Equal cache keys mean the box carries the frame's own icon, not merely a similar copy.
    EXPECT_EQ(box->windowIcon().cacheKey(), wizard().windowIcon().cacheKey());
    ASSERT_FALSE(icon->pixmap().isNull());
    // The picture is the frame's icon rendered at 32 by 32, scaled by the label's device pixel
    // ratio, so the comparison holds on high-density screens.
    EXPECT_EQ(icon->pixmap().toImage(), wizard().windowIcon().pixmap(QSize(32, 32), icon->devicePixelRatioF()).toImage());
    EXPECT_GE(icon->width(), icon->pixmap().deviceIndependentSize().width());
    // Strong focus lets both a click and Tab give the icon the focus, which the key sequence needs
    // because keys reach the focused widget.
    EXPECT_EQ(icon->focusPolicy(), Qt::StrongFocus);

    // Fixed size, centred on the screen, a dialog of the frame without minimise, maximise or
    // close box (a dialog owned by the frame stays out of the task bar).
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    // A Qt::Dialog parented to the frame.
    EXPECT_EQ(box->windowType(), Qt::Dialog);
    EXPECT_EQ(box->parentWidget(), &wizard());
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QPoint screenCentre = box->screen()->availableGeometry().center();
    // Allows two pixels of rounding between the box's centre and the screen's available-area
    // centre.
    EXPECT_LE((box->frameGeometry().center() - screenCentre).manhattanLength(), 2);

    // Not modal: nothing blocks the frame, whose View > Next still moves on.
    EXPECT_FALSE(box->isModal());
    // No modal widget is active, so the frame's menu commands keep working while the box is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    menu("mnuViewNext");
    EXPECT_EQ(pageOnScreen(), core::PageId::Question1);
    // Moving the frame to another page leaves the same box open.
    EXPECT_EQ(aboutBox(), box);

    QTest::mouseClick(part<QPushButton>("cmdOk"), Qt::LeftButton);
    EXPECT_EQ(aboutBox(), nullptr);
    // OK hides the box; the pointer stays valid because the box is not deleted.
    EXPECT_TRUE(box->isHidden());
}

// ---- The edge cases, one table.
//
// The script is a list of user actions, separated by spaces:
//   open         Help > "&About Quorvex Suite..." (the menu item triggered as a click does)
//   menu-other   Help > "&Other Products"
//   other, ok    a mouse click on the About box's Other Products or OK button
//   esc          the Esc key in the About box
//   icon         a mouse click on the icon, which gives it the focus
//   tab          the Tab key in the About box (from OK, where the focus starts, to the icon)
//   ctrl, shift  the Ctrl or Shift key itself
//   t, T, 8 ...  a letter (lower or upper case, as typed with or without Caps Lock) or digit key
//   A+k          key k with modifier A held (shift+h, shift+ctrl, ctrl+shift, ctrl+8): QTest
//                presses the modifier key first, as a user does
// Keys go to the About box's window and reach the widget that has the focus.

struct UserInfo {
    // nullopt means the key is not written at all, which is different from storing an empty
    // string.
    std::optional<QString> name;
    std::optional<QString> company;
};

struct EdgeCase {
    const char* name;
    UserInfo stored;
    const char* script;
    // Expected caption of fraStatic after the script.
    QString caption;           // fraStatic at the end
    int state;                 // of the key sequence at the end
    // Name and company joined by a newline; a missing value leaves its side of the newline empty.
    QString info;              // lblInfo at the end
};

const UserInfo kJane{QStringLiteral("Jane Doe"), QStringLiteral("Doe Bakery")};
const QString kJaneInfo = QStringLiteral("Jane Doe\nDoe Bakery");

// Each script is traced through the rule. In "open icon ctrl t h x ctrl t h a n k 8 shift", x at
// state 3 drops to 0, the second Ctrl starts again at 1, and the final Shift at 7 shows the
// credits. In "ctrl ctrl ...", the second Ctrl at state 1 drops to 0, and t at 0 stays 0.
const EdgeCase kEdgeCases[] = {
    // The right sequence.
    {"RightSequenceInLowerCase", kJane, "open icon ctrl t h a n k 8 shift", kCredits, 7, kJaneInfo},
    {"RightSequenceInUpperCase", kJane, "open icon ctrl T H A N K 8 shift", kCredits, 7, kJaneInfo},
    {"RightSequenceInMixedCase", kJane, "open icon ctrl T h A n K 8 shift", kCredits, 7, kJaneInfo},
    {"KeyboardOnlyTabToTheIcon", kJane, "open tab ctrl t h a n k 8 shift", kCredits, 7, kJaneInfo},
    {"BeforeTheLastShiftOnlyTheStateMoves", kJane, "open icon ctrl t h a n k 8", kUserInformation, 7, kJaneInfo},
    {"AfterTheDigitOtherKeysWaitForShift", kJane, "open icon ctrl t h a n k 8 x 9 ctrl shift", kCredits, 7, kJaneInfo},
    {"AtTheEndShiftWithCtrlHeldWaits", kJane, "open icon ctrl t h a n k 8 ctrl+shift", kUserInformation, 7, kJaneInfo},
    {"CreditsStayAfterMoreKeys", kJane, "open icon ctrl t h a n k 8 shift x ctrl", kCredits, 7, kJaneInfo},
    // Wrong keys.
    {"WithoutCtrlNothingStarts", kJane, "open icon t h a n k 8 shift", kUserInformation, 0, kJaneInfo},
    {"CtrlWithShiftHeldDoesNotStart", kJane, "open icon shift+ctrl t h a n k 8 shift", kUserInformation, 0, kJaneInfo},
    {"AWrongLetterStartsOver", kJane, "open icon ctrl t h x n k 8 shift", kUserInformation, 0, kJaneInfo},
    {"AWrongLetterThenTheWholeSequence", kJane, "open icon ctrl t h x ctrl t h a n k 8 shift", kCredits, 7, kJaneInfo},
    {"CtrlTwiceIsAWrongKey", kJane, "open icon ctrl ctrl t h a n k 8 shift", kUserInformation, 0, kJaneInfo},
    {"LettersOutOfOrder", kJane, "open icon ctrl h t a n k 8 shift", kUserInformation, 0, kJaneInfo},
    {"AWrongDigit", kJane, "open icon ctrl t h a n k 9 shift", kUserInformation, 0, kJaneInfo},
    {"TheDigitWithCtrlHeld", kJane, "open icon ctrl t h a n k ctrl+8 shift", kUserInformation, 0, kJaneInfo},
    {"ShiftBeforeTheDigit", kJane, "open icon ctrl t h a n k shift 8 shift", kUserInformation, 0, kJaneInfo},
    // Shift held while typing the letters.
    {"ShiftHeldForTheFirstLetter", kJane, "open icon ctrl shift+t h a n k 8 shift", kUserInformation, 0, kJaneInfo},
    {"ShiftHeldForAMiddleLetter", kJane, "open icon ctrl t h shift+a n k 8 shift", kUserInformation, 0, kJaneInfo},
    {"ShiftHeldForAllLetters", kJane, "open icon ctrl shift+t shift+h shift+a shift+n shift+k 8 shift", kUserInformation, 0,
     kJaneInfo},
    // Closing and reopening.
    {"ReopenAfterOkShowsUserInformationAndStartsAtZero", kJane, "open icon ctrl t h a n k 8 shift ok open",
     kUserInformation, 0, kJaneInfo},
    {"ReopenAfterOkNeedsCtrlAgain", kJane, "open icon ctrl t h a n k 8 shift ok open icon t h a n k 8 shift",
     kUserInformation, 0, kJaneInfo},
    {"ReopenAfterEscMidSequenceStartsAtZero", kJane, "open icon ctrl t h a esc open icon n k 8 shift", kUserInformation, 0,
     kJaneInfo},
    {"ReopenThenTheWholeSequence", kJane, "open icon ctrl t h ok open icon ctrl t h a n k 8 shift", kCredits, 7, kJaneInfo},
    {"AboutAgainWhileOpenKeepsTheBoxAsItIs", kJane, "open icon ctrl t h a n k 8 shift open", kCredits, 7, kJaneInfo},
    // User information.
    {"NoUserInformationStored", {}, "open", kUserInformation, 0, QStringLiteral("\n")},
    {"OnlyTheCompanyStored", {std::nullopt, QStringLiteral("Doe Bakery")}, "open", kUserInformation, 0,
     QStringLiteral("\nDoe Bakery")},
    {"OnlyTheNameStored", {QStringLiteral("Jane Doe"), std::nullopt}, "open", kUserInformation, 0,
     QStringLiteral("Jane Doe\n")},
    {"ReopenReadsTheStoreAgain", {}, "open ok store-jane open", kUserInformation, 0, kJaneInfo},
    // The other-products message from both places.
    {"SameProductTitleFromTheMenuAndTheAboutBox", kJane, "menu-other open other", kUserInformation, 0, kJaneInfo},
    {"OtherProductsKeepsTheSequence", kJane, "open icon ctrl t h a n k 8 other icon shift", kCredits, 7, kJaneInfo},
};

// gtest prints the case's name instead of a byte dump of the struct.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class AboutBoxEdgeCases : public AboutBoxFixture, public testing::WithParamInterface<EdgeCase> {
protected:
    // Sends one key token to the box's window. Parts before the last "+" are held modifiers, and
    // the last part is the key pressed.
    void key(const QString& token)
    {
        AboutBox* box = aboutBox();
        ASSERT_NE(box, nullptr) << "no About box for " << token.toStdString();
        QWindow* window = box->windowHandle();
        ASSERT_NE(window, nullptr);
        const QStringList parts = token.split(QLatin1Char('+'));
        Qt::KeyboardModifiers held;
        // Stops before the last part; any modifier name other than shift or ctrl counts as Alt.
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            held |= parts[i] == QStringLiteral("shift") ? Qt::ShiftModifier
                : parts[i] == QStringLiteral("ctrl")    ? Qt::ControlModifier
                                                        : Qt::AltModifier;
        const QString pressed = parts.last();
        // QTest::keyClick presses the held modifiers before the key, as a user does.
        if (pressed == QStringLiteral("ctrl"))
            QTest::keyClick(window, Qt::Key_Control, held);
        else if (pressed == QStringLiteral("shift"))
            QTest::keyClick(window, Qt::Key_Shift, held);
        else if (pressed == QStringLiteral("tab"))
            QTest::keyClick(window, Qt::Key_Tab, held);
        else if (pressed == QStringLiteral("esc"))
            QTest::keyClick(window, Qt::Key_Escape, held);
        else if (pressed.size() == 1)
            QTest::keyClick(window, pressed[0].toLatin1(), held);
        else
            FAIL() << "unknown key " << token.toStdString();
        // Lets the key's handlers and any focus change finish before the next action.
        QCoreApplication::processEvents();
    }

    void run(const QString& action)
    {
        if (action == QStringLiteral("open")) {
            // Opening an already open box must keep its state, as
            // AboutAgainWhileOpenKeepsTheBoxAsItIs expects.
            openAboutBox();
        } else if (action == QStringLiteral("menu-other")) {
            menu("mnuHelpOther");
        } else if (action == QStringLiteral("other") || action == QStringLiteral("ok")) {
            QTest::mouseClick(part<QPushButton>(action == QStringLiteral("ok") ? "cmdOk" : "cmdOther"), Qt::LeftButton);
            QCoreApplication::processEvents();
        } else if (action == QStringLiteral("icon")) {
            QWidget* icon = part<QLabel>("picIcon");
            QTest::mouseClick(icon, Qt::LeftButton);
            // Keys only reach the sequence when the icon has the focus, so a failed click stops
            // the script here.
            ASSERT_EQ(QApplication::focusWidget(), icon);
        } else if (action == QStringLiteral("store-jane")) {
            ConfigFolder::store("UserName", *kJane.name);
            ConfigFolder::store("CompanyName", *kJane.company);
        } else {
            key(action);
            // Tab must land on the icon, otherwise the following keys would go to OK.
            if (action == QStringLiteral("tab")) {
                ASSERT_EQ(QApplication::focusWidget(), part<QLabel>("picIcon"));
            }
        }
    }
};

TEST_P(AboutBoxEdgeCases, EndsInTheExpectedState)
{
    const EdgeCase& c = GetParam();
    // Writes only the values the case provides, leaving absent ones unset in the store.
    if (c.stored.name)
        ConfigFolder::store("UserName", *c.stored.name);
    if (c.stored.company)
        ConfigFolder::store("CompanyName", *c.stored.company);
    const QStringList script = QString::fromLatin1(c.script).split(QLatin1Char(' '));
    // The expected message names kProduct whether it comes from the menu or from the box.
    const QString expectedMessage = shell::tellmarkProductsMessage(kProduct);
    // One message for each "other" and "menu-other" action. All of them are queued before the
    // script runs, because each click shows its message box at once.
    const auto messages = script.count(QStringLiteral("other")) + script.count(QStringLiteral("menu-other"));
    for (qsizetype i = 0; i < messages; ++i)
        dialogs.expectMessage(expectedMessage);

    for (const QString& action : script) {
        SCOPED_TRACE(action.toStdString());
        run(action);
        // ASSERTs in the helpers leave only the helper, so the script is stopped here once one of
        // them has failed.
        if (HasFatalFailure())
            return;
    }

    ASSERT_NE(aboutBox(), nullptr);
    EXPECT_EQ(part<QGroupBox>("fraStatic")->title(), c.caption);
    // The state is read from the box itself, so a state that moved without a visible change is
    // still checked.
    EXPECT_EQ(aboutBox()->keyState(), c.state);
    EXPECT_EQ(part<QLabel>("lblInfo")->text(), c.info);
    // Exactly one message for each message action: no extra messages and none missing.
    ASSERT_EQ(dialogs.messages().size(), std::size_t(messages));
    for (const platform::MessageRequest& message : dialogs.messages()) {
        EXPECT_EQ(message.title, QStringLiteral("Tellmark Products"));
        EXPECT_EQ(message.icon, MessageIcon::Information);
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
        EXPECT_EQ(message.text, expectedMessage);
        // Both places pass the program title, so each message ends its first paragraph with it.
        EXPECT_TRUE(message.text.contains(QStringLiteral("productivity tools like Quorvex 8.0.\r\r\n")));
    }
}

// Test names come from the case names, which are single CamelCase words so they stay valid gtest
// names.
INSTANTIATE_TEST_SUITE_P(KeySequences, AboutBoxEdgeCases, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

} // namespace

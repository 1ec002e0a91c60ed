/*
 * Checks where the shell places the page inside its frame, and the exact wording of two start-up
 * texts. Every expectation is a fixed value, so a change in the arithmetic or in a single
 * character fails.
 */
#include "shell/center_page.h"
#include "shell/start_up_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(CenterPage, CentredAtOneThirdOfTheFreeHeightExceptOnA640By480Screen)
{
    // Worked case: x is half the frame's free width, (9600 - 8610) / 2 = 495, and y is a third of
    // its free height, (7200 - 5775) / 3 = 475; y is 0 only on the screen the comments call 640 x
    // 480.
    const QSize page(8610, 5775);
    const struct {
        QSize screen;
        QSize frame;
        QPoint expected;
    } cases[] = {
        {{9600, 7200}, {9600, 7200}, {495, 0}},                 // 640 x 480: at the top
        {{19200, 15360}, {19200, 15360}, {5295, 3195}},         // 1280 x 1024
        {{7200, 9600}, {9600, 7200}, {495, 475}},               // rotated: not 640 x 480
        {{9600, 7200 + 65536}, {9600, 7200}, {495, 475}},       // too large for 16 bits: not 640 x 480
        {{15000, 12000}, {8000, 5000}, {-305, -258}},           // frame smaller than the page
    };
    // The rotated case shows the offsets come from the frame, not the screen; a frame smaller than
    // the page gives negative offsets, with -775 / 3 truncated to -258.
    for (const auto& c : cases)
        EXPECT_EQ(shell::centerPagePosition(c.screen, c.frame, page), c.expected) << c.screen.width() << "x" << c.screen.height();
}

TEST(StartUpTexts, RegionalSettingsMessageIsExact)
{
    EXPECT_EQ(shell::regionalSettingsMessage(),
              QStringLiteral("In order for this application to perform correctly, you must set the regional settings of your "
                             "computer for English [United States].\r\n\r\nTo change the settings, click on the ''Start'' "
                             "button, and then point to ''Settings'', click Control Panel, and double click on the "
                             "''Regional Settings''.If you are using Windows NT, you must set it as system default local."
                             "\r\n\r\n You must restart your computer before the new setting will take effect. Select "
                             "''OK'' to close the application."));
}

TEST(StartUpTexts, BuildInformationNamesVersionAndDate)
{
    EXPECT_EQ(shell::buildInformation(8, 0, 2, QDate(2026, 12, 1)),
              QStringLiteral("Programme : Wizard 8.0 (802)\r\n\r\nCrée le : 21 avril 1998\r\nModifié le : 1 Dec 2026\r\n\r\n"
                             "Programmeur : Rombaud\r\n"));
    // A null date leaves the modified field empty but keeps its line ending.
    EXPECT_TRUE(shell::buildInformation(8, 0, 2, QDate()).contains(QStringLiteral("Modifié le : \r\n")));
}

} // namespace

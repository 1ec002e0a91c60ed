/*
 * Builds two fixed message texts as QStrings with CR LF line breaks. The first asks for English
 * (United States) regional settings. The second is the build-information box, which joins the
 * version numbers and the executable's modified date to fixed lines. Neither function reads
 * anything but its arguments.
 */
#include "shell/start_up_texts.h"

#include <QLocale>

namespace shell {

QString regionalSettingsMessage()
{
    const QString crlf = QStringLiteral("\r\n");
    // The pieces are joined with no separator, so the spaces between sentences sit at the ends and
    // starts of the literals.
    return QStringLiteral("In order for this application to perform correctly, ")
        + QStringLiteral("you must set the regional settings of your computer for English ")
        + QStringLiteral("[United States].") + crlf + crlf
        + QStringLiteral("To change the settings, click on the ''Start'' button, ")
        + QStringLiteral("and then point to ''Settings'', click Control Panel, ")
        + QStringLiteral("and double click on the ''Regional Settings''.")
        + QStringLiteral("If you are using Windows NT, you must set it as system ")
        + QStringLiteral("default local.") + crlf + crlf
        + QStringLiteral(" You must restart your computer before the new setting will ")
        + QStringLiteral("take effect. Select ''OK'' to close the application.");
}

QString buildInformation(int major, int minor, int revision, const QDate& modified)
{
    const QString crlf = QStringLiteral("\r\n");
    // English month abbreviations whatever the user's locale: "21 Apr 1998".
    const QString date = modified.isValid() ? QLocale::c().toString(modified, QStringLiteral("d MMM yyyy")) : QString();
    // QString::arg fills every copy of the lowest-numbered marker. Major 8, minor 0 and revision 3
    // therefore give "Programme : Wizard 8.0 (803)".
    return QStringLiteral("Programme : Wizard %1.%2 (%1%2%3)").arg(major).arg(minor).arg(revision) + crlf + crlf
        + QStringLiteral("Crée le : 21 avril 1998") + crlf
        + QStringLiteral("Modifié le : ") + date + crlf + crlf
        + QStringLiteral("Programmeur : Rombaud") + crlf;
}

} // namespace shell

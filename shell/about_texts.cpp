#include "shell/about_texts.h"

namespace shell {

QString aboutVersionLine(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2 (%3)").arg(major).arg(minor).arg(revision);
}

QString copyrightNotice()
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Copyright \u00A9 2026") + crlf
        + QString::fromLatin1(kPublisher) + crlf
        + QStringLiteral("All rights reserved.");
}

} // namespace shell

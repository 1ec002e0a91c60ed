#pragma once
// The wizard's messages word for word, as the user reads them (their spelling included): the
// tests expect message boxes by these texts, so a changed wording shows as a failure.
#include <QString>

namespace message_text {

inline const QString kKeepForLater =
    QStringLiteral("Do you want to work on the current Q and A session later ?");
inline const QString kDeleteSession = QStringLiteral("The current session will be deleteted. Continue ?");
inline const QString kOverwriteSession =
    QStringLiteral("By changing that option, the current session will be overwrite. Continue ?");
inline const QString kCorruptFile =
    QStringLiteral("The File you are trying to open may be invalide or corrupted.");
inline const QString kMissingFiles =
    QStringLiteral("Some files or data cannot be found.\r\nMaybe these files have been deleted or moved.");
inline const QString kEnterCorrectValue = QStringLiteral("Enter a correct value");

} // namespace message_text

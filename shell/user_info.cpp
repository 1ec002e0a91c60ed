/*
 * Keeps the user's and company's names in memory and in the per-user settings store. The
 * constructor loads both values once. Each setter changes the cached copy and then writes it
 * through at once, so the getters never read the store again.
 */
#include "shell/user_info.h"

#include "platform/dialogs.h"
#include "platform/system.h"

namespace shell {

namespace {

const QString kUserNameKey = QStringLiteral("UserName");
const QString kCompanyNameKey = QStringLiteral("CompanyName");

} // namespace

QString CUserInfo::settingsApplication()
{
    // The location is built on every call from the current application title. An object built
    // before the frame sets that title reads from a different place than one built after.
    return platform::applicationTitle() + QStringLiteral("Ostrevan\\");
}

CUserInfo::CUserInfo()
    : userName_(platform::settingsValue(settingsApplication(), settingsSection(), kUserNameKey))
    , companyName_(platform::settingsValue(settingsApplication(), settingsSection(), kCompanyNameKey))
{
}

void CUserInfo::setUserName(const QString& name)
{
    userName_ = name;
    platform::setSettingsValue(settingsApplication(), settingsSection(), kUserNameKey, name);
}

void CUserInfo::setCompanyName(const QString& name)
{
    companyName_ = name;
    platform::setSettingsValue(settingsApplication(), settingsSection(), kCompanyNameKey, name);
}

} // namespace shell

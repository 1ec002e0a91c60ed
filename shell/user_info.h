#pragma once
// CUserInfo: the user's name and company, as the About box shows them, kept in the per-user
// settings store under the application title + "Ostrevan\", section "UserInfo".
#include <QString>

namespace shell {

class CUserInfo {
public:
    // Reads both values; an absent value is empty.
    CUserInfo();

    QString userName() const { return userName_; }
    QString companyName() const { return companyName_; }

    // Stores the new value at the same place in the settings store (the wizard never does).
    void setUserName(const QString& name);
    void setCompanyName(const QString& name);

    // "Quorvex 8.0Ostrevan\" once the frame has set the application title.
    static QString settingsApplication();
    static QString settingsSection() { return QStringLiteral("UserInfo"); }

private:
    QString userName_;
    QString companyName_;
};

} // namespace shell

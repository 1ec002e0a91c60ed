#pragma once
// Sets the application title for one test and puts the previous one back.
#include "platform/dialogs.h"

#include <QString>

class ApplicationTitle {
public:
    explicit ApplicationTitle(const QString& title) : previous_(platform::applicationTitle())
    {
        platform::setApplicationTitle(title);
    }
    ~ApplicationTitle() { platform::setApplicationTitle(previous_); }
    ApplicationTitle(const ApplicationTitle&) = delete;
    ApplicationTitle& operator=(const ApplicationTitle&) = delete;

private:
    QString previous_;
};

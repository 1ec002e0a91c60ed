// Facts of the system the wizard reads: the language of the POSIX locale, the screen size and
// the per-user settings store.
#include "platform/system.h"
#include "tests/support/qt_printers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The expected identifiers follow a pattern: codeset and modifier suffixes do not change the
// result; the empty name, C and POSIX give the same value as en_US; a known language with an
// unknown territory (en_XX) gives the value of the bare language; and an unknown language gives
// 0x0400.
TEST(SystemLanguage, LocaleNamesGiveTheirLanguageIdentifier)
{
    const struct {
        const char* locale;
        int id;
    } cases[] = {
        {"", 1033},           {"C", 1033},          {"C.UTF-8", 1033},     {"POSIX", 1033},
        {"en_US", 1033},      {"en_US.UTF-8", 1033}, {"en_US.ISO-8859-1@euro", 1033},
        {"en_GB.UTF-8", 2057}, {"en_AU", 3081},     {"en_CA.UTF-8", 4105}, {"de_DE.UTF-8", 1031},
        {"de_AT", 3079},      {"fr_FR.UTF-8", 1036}, {"fr_CA", 3084},      {"es_ES.UTF-8", 3082},
        {"es_MX", 2058},      {"it_IT", 1040},      {"nl_NL", 1043},       {"pt_BR.UTF-8", 1046},
        {"pt_PT", 2070},      {"ja_JP.eucJP", 1041}, {"zh_CN.GB18030", 2052}, {"zh_TW", 1028},
        {"ru_RU.KOI8-R", 1049}, {"sv_SE", 1053},    {"en", 9},             {"en_XX", 9},
        {"de", 7},            {"xx_YY", 0x0400},    {"tlh", 0x0400},
    };
    for (const auto& c : cases) {
        // Puts the locale name into any failure message, because all cases share one assertion.
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(platform::languageIdFromLocale(c.locale), c.id);
    }
}

// Sets the locale variables for one test and puts them back afterwards.
class LocaleVariables : public testing::Test {
protected:
    // Remembers the current values of the three variables, so that TearDown can undo the changes
    // the test makes to the process environment.
    void SetUp() override
    {
        for (const char* name : names)
            if (const char* value = std::getenv(name))
                saved[name] = value;
    }
    // Restores each saved variable and removes any that did not exist before, so that later tests
    // in the same process see the original environment.
    void TearDown() override
    {
        for (const char* name : names)
            if (saved.count(name))
                setenv(name, saved[name].c_str(), 1);
            else
                unsetenv(name);
    }
    // A null value removes the variable, which is how a case says "unset"; an empty string is set
    // as an empty value.
    void set(const char* name, const char* value)
    {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // The variables that systemLanguageId is expected to consult, listed in the order they take
    // precedence.
    static constexpr const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> saved;
};

// In each case the first non-empty variable, in the order LC_ALL, LC_MESSAGES, LANG, decides the
// result; with all of them unset the result matches the C locale.
TEST_F(LocaleVariables, SystemLanguageReadsLcAllThenLcMessagesThenLang)
{
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int id;
    } cases[] = {
        {"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", 1031},
        {nullptr, "fr_FR.UTF-8", "en_US.UTF-8", 1036},
        {"", "", "en_GB.UTF-8", 2057},   // empty counts as unset
        {nullptr, nullptr, "C.UTF-8", 1033},
        {nullptr, nullptr, nullptr, 1033},
    };
    // Every case sets all three variables, so nothing from an earlier case carries over.
    for (const auto& c : cases) {
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        // Prints the three inputs, with "-" for an unset variable, so that a failing case can be
        // identified.
        EXPECT_EQ(platform::systemLanguageId(), c.id) << (c.lcAll ? c.lcAll : "-") << " "
                                                      << (c.lcMessages ? c.lcMessages : "-") << " "
                                                      << (c.lang ? c.lang : "-");
    }
}

TEST(ScreenSize, IsThePrimaryScreenInTwips)
{
    // The expected size is 15 twips per pixel of the primary screen, in both width and height.
    EXPECT_EQ(platform::screenSizeTwips(), QGuiApplication::primaryScreen()->size() * 15);
}

TEST(SettingsStore, KeepsValuesPerApplicationAndSection)
{
    // The temporary folder is removed when config goes out of scope, along with any settings
    // written into it.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Sends user-scope INI settings to the temporary folder, so the test neither reads nor writes
    // the real user's settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    // A key that was never written reads back as an empty string.
    EXPECT_EQ(platform::settingsValue(QStringLiteral("Quorvex Suite"), QStringLiteral("User"), QStringLiteral("Name")),
              QString());
    platform::setSettingsValue(QStringLiteral("Quorvex Suite"), QStringLiteral("User"), QStringLiteral("Name"),
                               QStringLiteral("Ada Smith"));
    // A value containing ';' and '&' must read back unchanged.
    platform::setSettingsValue(QStringLiteral("Quorvex Suite"), QStringLiteral("User"), QStringLiteral("Company"),
                               QStringLiteral("Acme; Sons & Co"));
    EXPECT_EQ(platform::settingsValue(QStringLiteral("Quorvex Suite"), QStringLiteral("User"), QStringLiteral("Name")),
              QStringLiteral("Ada Smith"));
    EXPECT_EQ(platform::settingsValue(QStringLiteral("Quorvex Suite"), QStringLiteral("User"), QStringLiteral("Company")),
              QStringLiteral("Acme; Sons & Co"));
    // The same key in another section, and the same section under another application, both stay
    // empty: values are kept apart by application and by section.
    EXPECT_EQ(platform::settingsValue(QStringLiteral("Quorvex Suite"), QStringLiteral("Other"), QStringLiteral("Name")),
              QString());
    EXPECT_EQ(platform::settingsValue(QStringLiteral("Other App"), QStringLiteral("User"), QStringLiteral("Name")),
              QString());
    // Each application's values go into one INI file named after it, inside the redirected folder.
    EXPECT_TRUE(QFileInfo::exists(config.path() + QStringLiteral("/Quorvex Suite.ini")));
}

} // namespace

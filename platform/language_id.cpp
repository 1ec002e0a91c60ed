// The language identifier of a POSIX locale name, numbered as the wizard's string table and
// its language check expect (1033 English, United States).
#include "platform/system.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

struct LanguageOfCountry {
    std::string_view locale;   // language_COUNTRY
    int id;
};

// Looked up by the two-letter language before the separator and the country after it. Country and
// language are compared with case, so "en_us" misses this table and falls back to the language
// alone.
constexpr LanguageOfCountry countryLanguages[] = {
    {"ar_EG", 3073}, {"ar_SA", 1025}, {"bg_BG", 1026}, {"ca_ES", 1027}, {"cs_CZ", 1029},
    {"da_DK", 1030}, {"de_AT", 3079}, {"de_CH", 2055}, {"de_DE", 1031}, {"de_LI", 5127},
    {"de_LU", 4103}, {"el_GR", 1032}, {"en_AU", 3081}, {"en_CA", 4105}, {"en_GB", 2057},
    {"en_IE", 6153}, {"en_IN", 16393}, {"en_NZ", 5129}, {"en_US", 1033}, {"en_ZA", 7177},
    {"es_AR", 11274}, {"es_CL", 13322}, {"es_CO", 9226}, {"es_ES", 3082}, {"es_MX", 2058},
    {"es_US", 21514}, {"et_EE", 1061}, {"fi_FI", 1035}, {"fr_BE", 2060}, {"fr_CA", 3084},
    {"fr_CH", 4108}, {"fr_FR", 1036}, {"fr_LU", 5132}, {"ga_IE", 2108}, {"he_IL", 1037},
    {"hi_IN", 1081}, {"hr_HR", 1050}, {"hu_HU", 1038}, {"id_ID", 1057}, {"is_IS", 1039},
    {"it_CH", 2064}, {"it_IT", 1040}, {"ja_JP", 1041}, {"ko_KR", 1042}, {"lt_LT", 1063},
    {"lv_LV", 1062}, {"ms_MY", 1086}, {"nb_NO", 1044}, {"nl_BE", 2067}, {"nl_NL", 1043},
    {"nn_NO", 2068}, {"pl_PL", 1045}, {"pt_BR", 1046}, {"pt_PT", 2070}, {"ro_RO", 1048},
    {"ru_RU", 1049}, {"sk_SK", 1051}, {"sl_SI", 1060}, {"sv_FI", 2077}, {"sv_SE", 1053},
    {"th_TH", 1054}, {"tr_TR", 1055}, {"uk_UA", 1058}, {"vi_VN", 1066}, {"zh_CN", 2052},
    {"zh_HK", 3076}, {"zh_SG", 4100}, {"zh_TW", 1028},
};

// Languages without a listed country: the language alone (its neutral identifier).
struct PrimaryLanguage {
    std::string_view language;
    int id;
};

// Several Norwegian codes share one identifier, so "nb", "nn" and "no" cannot be told apart once a
// country lookup has failed.
constexpr PrimaryLanguage primaryLanguages[] = {
    {"ar", 0x01}, {"bg", 0x02}, {"ca", 0x03}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06},
    {"de", 0x07}, {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B}, {"fr", 0x0C},
    {"he", 0x0D}, {"hu", 0x0E}, {"is", 0x0F}, {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12},
    {"nl", 0x13}, {"nb", 0x14}, {"nn", 0x14}, {"no", 0x14}, {"pl", 0x15}, {"pt", 0x16},
    {"ro", 0x18}, {"ru", 0x19}, {"hr", 0x1A}, {"sk", 0x1B}, {"sv", 0x1D}, {"th", 0x1E},
    {"tr", 0x1F}, {"id", 0x21}, {"uk", 0x22}, {"sl", 0x24}, {"et", 0x25}, {"lv", 0x26},
    {"lt", 0x27}, {"vi", 0x2A}, {"hi", 0x39}, {"ga", 0x3C}, {"ms", 0x3E},
};

// A language the table does not know: the "user default" identifier, never 1033.
constexpr int unknownLanguage = 0x0400;
constexpr int englishUnitedStates = 1033;

} // namespace

int languageIdFromLocale(const std::string& locale)
{
    // language[_COUNTRY][.codeset][@modifier]
    const std::string_view name(locale);
    // The codeset and modifier are cut first. For example, "en_US.UTF-8@euro" becomes "en_US".
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    // An empty, "C" or "POSIX" locale counts as English, United States, the same result as
    // "en_US".
    if (base.empty() || base == "C" || base == "POSIX")
        return englishUnitedStates;
    // A hyphen is accepted as well as an underscore, so "en-US" finds the same entry as "en_US".
    const std::size_t separator = base.find_first_of("_-");
    const std::string_view language = base.substr(0, separator);
    if (separator != std::string_view::npos) {
        const std::string_view country = base.substr(separator + 1);
        for (const LanguageOfCountry& entry : countryLanguages)
            if (entry.locale.substr(0, 2) == language && entry.locale.substr(3) == country)
                return entry.id;
    }
    // A locale whose country is not listed, such as "de_XX", still gets its language's neutral
    // identifier from here.
    for (const PrimaryLanguage& entry : primaryLanguages)
        if (entry.language == language)
            return entry.id;
    return unknownLanguage;
}

int systemLanguageId()
{
    // An empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return languageIdFromLocale(value);
    // With none of the variables set, the empty locale gives English, United States.
    return languageIdFromLocale(std::string());
}

} // namespace platform

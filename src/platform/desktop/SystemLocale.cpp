/*
 * Turns POSIX locale names into a language and a three-letter region with ICU's help, and picks
 * the name from the environment.
 */
#include "platform/desktop/SystemLocale.h"

#include "core/Strings.h"

#include <unicode/locid.h>

namespace tw {

namespace {
std::string_view FirstSet(std::initializer_list<const char*> variables)
{
    for (const char* variable : variables)
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}
} // namespace

SystemLocale SystemLocale::Parse(std::string_view name)
{
    // "pt_BR.UTF-8" becomes "pt_BR", and "C.UTF-8" becomes "C", which the next line then catches.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};

    icu::Locale locale(std::string(name).c_str());
    SystemLocale result{locale.getLanguage(), locale.getISO3Country()};
    if (result.language == "zh") {
        UErrorCode status = U_ZERO_ERROR;
        // Fills in the script that a name leaves out: zh_TW gets Hant, zh_CN Hans.
        locale.addLikelySubtags(status);
        result.language += std::string_view(locale.getScript()) == "Hant" ? "-Hant" : "-Hans";
    }
    return result;
}

SystemLocale SystemLocale::FromEnvironment()
{
    SystemLocale locale = Parse(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
    const std::string_view preferred = FirstSet({"LANGUAGE"});
    // LANGUAGE replaces only the language: "de:en" with LANG=en_US.UTF-8 gives "de" and "USA".
    if (!preferred.empty() && !locale.language.empty()) locale.language = Parse(Split(preferred, ':').front()).language;
    return locale;
}

} // namespace tw

/*
 * Checks how texts fit by relabelling what is showing in each language and gathering what the
 * driver reports. Labels that hold plain English text first get their keys, so that a change of
 * language reaches them. Those that show a name are then noted, and on each pass they show the
 * widest name of their kind. At the end the noted keys and the chosen language are put back.
 */
#include "support/Languages.h"

#include "core/Assets.h"
#include "core/Strings.h"
#include "core/text/LocalizationCsv.h"
#include "driver/Driver.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/Localization.h"

namespace tw {

namespace {

/// Gives its key to each label that code has filled with a whole English text, such as the name of a fish.
void BindFilledLabels()
{
    // Built once, on the first call. When two keys share a text, the first in key order is kept.
    static const auto keysByText = [] {
        std::map<std::string, std::string> keys;
        for (const auto& [key, text] : PackagedTexts("EN")) keys.emplace(text, key);
        return keys;
    }();
    for (Text* label : Scene::Root().GetAllInChildren<Text>()) {
        if (!label->Key().empty()) continue;
        if (const auto found = keysByText.find(label->GetText()); found != keysByText.end())
            label->SetKey(found->second);
    }
}

/// The keys of one kind of name differ only in their number.
constexpr std::array<std::string_view, 4> NAME_KINDS{"fishname", "fishery", "rod", "line"};

std::string_view KindOf(std::string_view key)
{
    // "fishname12" gives "fishname". A key of digits alone gives an empty kind, as npos + 1 is 0.
    return key.substr(0, key.find_last_not_of("0123456789") + 1);
}

/// The key of the current language's widest name of that kind.
const std::string& WidestName(std::string_view kind)
{
    static std::map<std::string, std::string> known;
    // The entry goes in before the search, so a kind without any text is remembered too, as an
    // empty key. References into a std::map outlast later insertions, so the result can be
    // returned by reference.
    const auto [entry, isNew] = known.try_emplace(Localization::Language() + std::string(kind));
    if (!isNew) return entry->second;
    float widest = 0;
    for (const auto& [key, text] : PackagedTexts(Localization::Language())) {
        const float width = KindOf(key) == kind ? TextLayout(text, {}).Size().x : 0;
        if (width > widest) std::tie(widest, entry->second) = std::pair(width, key);
    }
    return entry->second;
}

/// The labels that show a name, each with its key.
std::map<Text*, std::string> NameLabels()
{
    std::map<Text*, std::string> labels;
    for (Text* label : Scene::Root().GetAllInChildren<Text>())
        if (std::ranges::count(NAME_KINDS, KindOf(label->Key()))) labels.emplace(label, label->Key());
    return labels;
}

} // namespace

std::map<std::string, std::string> PackagedTexts(std::string_view language)
{
    std::map<std::string, std::string> texts;
    for (const std::string& path : Assets::List(Format("text/{0}", language), ".txt")) {
        const std::string content = Assets::Read(path);
        for (const std::string_view line : Split(content, '\n')) {
            const size_t equals = line.find('=');
            // Only the first equals sign divides: "a=b=c" is the text "b=c" under "a".
            if (line.starts_with('#') || equals == line.npos) continue;
            std::string text(Trim(line.substr(equals + 1)));
            // A backslash followed by an n in the file becomes a real line break.
            for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
            texts.emplace(Trim(line.substr(0, equals)), std::move(text));
        }
    }
    return texts;
}

std::vector<std::string> TextProblemsInEveryLanguage()
{
    // Must come before NameLabels, which picks labels by their keys.
    BindFilledLabels();
    const auto names = NameLabels();
    const std::string chosen = Localization::Language();
    std::vector<std::string> problems;
    for (const std::string_view language : LANGUAGE_CODES) {
        Localization::SetLanguage(language);
        for (const auto& [label, key] : names) label->SetKey(WidestName(KindOf(key)));
        for (const std::string& problem : Driver::TextProblems())
            problems.push_back(Format("in {0}, {1}", language, problem));
    }
    for (const auto& [label, key] : names) label->SetKey(key);
    Localization::SetLanguage(chosen);
    return problems;
}

} // namespace tw

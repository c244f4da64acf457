#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// One language's texts by key, as its own files have them: no English fills the gaps.
std::map<std::string, std::string> PackagedTexts(std::string_view language);

/// Driver::TextProblems for what is showing, relabelled in each language in turn, with the widest name of a fish,
/// fishery, rod or line wherever one stands. A text that code has pieced together stays as it is, so only a tour that
/// starts in a language checks those.
std::vector<std::string> TextProblemsInEveryLanguage();

} // namespace tw

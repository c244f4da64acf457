#pragma once

#include "core/Format.h"

#include <string>
#include <string_view>

/// Every text that the player reads, by key. The built-in table serves until another is loaded.
namespace tw::Localization {

/// Has every label that is bound to a key take its text from here, until shutdown.
void BindLabels();

/// The key's text in the current language, or in the first one when it has none there. An empty key gives an empty
/// text. A key that the table lacks gives the key itself, and is reported as a fault once.
std::string Get(std::string_view key);

/// The key's text with its placeholders filled (see Format).
template <class... Args>
    requires(sizeof...(Args) > 0)
std::string Get(std::string_view key, const Args&... args)
{
    return Format(Get(key), args...);
}

bool Has(std::string_view key);

/// The current language's code. When there is none yet, the stored or else the device's language is selected.
const std::string& Language();

/// Selects and stores the language, or English when the table lacks it, and relabels every text that is bound to a
/// key. The current language changes nothing.
void SetLanguage(std::string_view code);

/// The stored language, or else the device's.
std::string PreferredLanguage();

/// Replaces the table. False, and nothing changes, when the header names no language or a quote never closes. Without
/// a current language the stored one is taken, or else the third of the header.
bool LoadCSV(std::string_view csv);

/// What keeps a text from outside from being a table worth loading, which has an English column, at least one row and
/// no quote that never closes; empty when there is nothing.
std::string TableProblem(std::string_view csv);

} // namespace tw::Localization

#pragma once

#include <string>
#include <string_view>

namespace tw {

inline constexpr size_t MIN_NICK_LENGTH = 2;
inline constexpr size_t MAX_NICK_LENGTH = 12;

/// The characters (not bytes) of a UTF-8 text.
size_t CountCharacters(std::string_view text);

/// Whether the UTF-8 text holds only letters and digits, of any script.
bool HasOnlyNickLetters(std::string_view text);

/// Empty when the nickname is acceptable. Otherwise the whole nickname in lower case, when it holds a word of the
/// bad-word list, or else its first character that is a control character or not UTF-8. The length is not checked.
std::string CheckNick(std::string_view nick);

} // namespace tw

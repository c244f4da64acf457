#pragma once

#include <string>
#include <string_view>

namespace tw {

/// Whether an address from outside may be opened or fetched: http or https with a host, and no blank or control
/// character.
bool IsWebUrl(std::string_view url);

/// Whether the text is only a host: a name, an IPv4 address or an IPv6 address in brackets.
bool IsHostName(std::string_view host);

/// Escapes every byte but letters, digits and "-._~", so that the text is one inert piece of an address.
std::string PercentEncode(std::string_view text);

} // namespace tw

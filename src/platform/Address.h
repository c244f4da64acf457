#pragma once

#include <string_view>

// Addresses can come from the server, so only these kinds are ever fetched or opened. Neither may hold blanks or
// control characters.
namespace tw {

/// True for an http or https address with a host.
bool IsWebAddress(std::string_view address);

/// True for a "mailto:" address with a recipient.
bool IsMailAddress(std::string_view address);

} // namespace tw

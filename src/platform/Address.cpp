/*
 * Sorts addresses by their scheme, compared without regard to case, after a few checks on the
 * characters.
 */
#include "platform/Address.h"

#include <algorithm>
#include <cctype>

namespace tw {

namespace {
bool HasScheme(std::string_view address, std::string_view scheme)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto isUnprintable = [](unsigned char letter) { return letter == ' ' || std::iscntrl(letter); };
    return address.size() > scheme.size() && std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lower) &&
           address.find_first_of("/?#", scheme.size()) != scheme.size() && std::ranges::none_of(address, isUnprintable);
}
} // namespace

bool IsWebAddress(std::string_view address)
{
    return HasScheme(address, "http://") || HasScheme(address, "https://");
}

bool IsMailAddress(std::string_view address)
{
    return HasScheme(address, "mailto:");
}

} // namespace tw

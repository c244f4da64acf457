/*
 * Checks and escapes addresses byte by byte with plain ASCII comparisons, so the locale has no
 * influence.
 */
#include "core/Url.h"

#include <fmt/format.h>

#include <algorithm>

namespace tw {

namespace {

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool IsWebUrl(std::string_view url)
{
    // As unsigned char, bytes from 0x80 up stay positive and are not mistaken for control
    // characters.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, Lower))
            return url.find_first_of("/\\?#:", scheme.size()) != scheme.size();
    }
    return false;
}

bool IsHostName(std::string_view host)
{
    // The search skips the opening bracket, and the first character outside the set must be the
    // closing one: "[::1]" stops at index 4, its last.
    if (host.size() > 2 && host.starts_with('[') && host.ends_with(']'))
        return host.find_first_not_of("0123456789abcdefABCDEF:.", 1) == host.size() - 1;
    return !host.empty() && std::ranges::all_of(host, IsUnreserved);
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace tw

#pragma once

#include <string>
#include <string_view>

namespace tw::server {

class Request;
struct Profile;

/// What the save keeps of a secret: its SHA-256 in hexadecimal. The secrets are long and random, so a plain hash holds.
std::string HashOf(std::string_view secret);

/// Gives the account a new key for the device that logs in, keeps its hash alone, and returns the key.
std::string IssueDeviceKey(Profile& profile);

/// Whether the request comes from the device that the account is on: the one that logged in last, holding the key that
/// it was given then. An account saved before devices had keys has none until its next login.
bool IsOnItsDevice(const Profile& profile, const Request& request);

} // namespace tw::server

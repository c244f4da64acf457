#pragma once

#include "server/World.h"

#include <string_view>

namespace tw::server {

/// Makes a guest's account with a name, starting money and the first fishery, and gives its id.
int64_t CreateAccount(World& world);

/// Whether a computer angler or an account other than `asker` has the name, in any letter case.
bool IsNameTaken(World& world, std::string_view name, int64_t asker = 0);

} // namespace tw::server

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// Whether a program of that name is on the PATH.
bool IsProgramInstalled(std::string_view name);

/// Starts the program that the first argument names, through no shell, and does not wait for it. False when it could
/// not be started.
bool StartProgram(std::vector<std::string> arguments);

} // namespace tw

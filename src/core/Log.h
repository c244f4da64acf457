#pragma once

#include <string_view>

/// Lines for whoever runs the program, on standard error. Keys and tokens never go here.
namespace tw::Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

} // namespace tw::Log

/*
 * Serves settings from memory and reads the file again when its modification time differs from the
 * last one noted. Each read lays the file over a copy of the defaults and replaces the current
 * settings as its last step, so a failure on the way leaves them untouched.
 */
#include "server/Settings.h"

#include "core/Log.h"
#include "core/tables/Sheet.h"

#include <fmt/format.h>

#include <fstream>

namespace tw::server {

namespace {

// Stands for a file whose time cannot be read. Deleting the file therefore counts as a change and
// brings the defaults back.
constexpr auto ABSENT = std::filesystem::file_time_type::min();

std::filesystem::file_time_type VersionOf(const std::filesystem::path& path)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    return error ? ABSENT : time;
}

} // namespace

SettingsFile::SettingsFile(std::filesystem::path path, Settings defaults) : path(std::move(path))
{
    SetDefaults(std::move(defaults));
}

const Settings& SettingsFile::Current()
{
    try {
        if (VersionOf(path) != readVersion) Read();
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
    return current;
}

void SettingsFile::SetDefaults(Settings settings)
{
    defaults = std::move(settings);
    // An error here reaches the caller, unlike one in Current, which logs it.
    Read();
}

void SettingsFile::Read()
{
    // Noted before parsing, so that a bad edit is tried and logged once and not again at every
    // call until the file's time changes.
    readVersion = VersionOf(path);
    Settings settings = defaults;
    if (readVersion != ABSENT) {
        std::ifstream file(path);
        if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
        try {
            Sheet::ReadStrictly(Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})), settings);
        } catch (const JsonError& error) {
            throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
        }
    }
    current = std::move(settings);
}

} // namespace tw::server

/*
 * Turns faults into test failures, reads a tour's settings from the environment and takes its
 * checked pictures.
 */
#include "support/Play.h"

#include "support/Languages.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

std::string_view Setting(const char* name)
{
    // An unset variable reads as empty, since a string_view must not be made from null.
    const char* const value = std::getenv(name);
    return value ? value : "";
}

} // namespace

Play::Play()
{
    onFault = [](std::string_view what) { ADD_FAILURE() << what; };
}

Tour::Tour()
{
    // "1280x720" splits into two parts and sets the size; an unset variable leaves the default.
    if (const auto size = Split(Setting("TIDEWHIRL_TOUR_SIZE"), 'x'); size.size() == 2)
        screenSize = {ParseNumber<int>(size[0]).value(), ParseNumber<int>(size[1]).value()};
    storedLanguage = Setting("TIDEWHIRL_TOUR_LANGUAGE");
}

void Tour::Shot(std::string_view name, float afterSeconds)
{
    Wait(afterSeconds);
    // A tour with a language of its own checks just that one.
    for (const std::string& problem : storedLanguage.empty() ? TextProblemsInEveryLanguage() : TextProblems())
        ADD_FAILURE() << name << ": " << problem;

    const std::filesystem::path folder = Setting("TIDEWHIRL_TOUR");
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    Screenshot().SavePng(folder / (std::string(name) + ".png"));
}

void OpenMenu(MenuID menu, std::string value1, std::string value2)
{
    // Settled before and after, so the screen neither opens into a running change nor is read
    // halfway.
    Driver::Settle();
    UIManager::Instance()->OpenStackedUI(menu, std::move(value1), std::move(value2));
    Driver::Settle();
}

} // namespace tw

#include "tutorial/Pupil.h"

#include <set>

namespace tw {
namespace {

TEST_F(Tour, Tutorial)
{
    serverOptions.settings.tutorial = true;
    StartInLobby();

    std::set<std::string> seen;
    const auto shoot = [&](const std::string& sight) {
        if (seen.insert(sight).second) Shot(Format("tutorial-{0:D2}-{1}", int(seen.size()), sight), 0.6f);
    };
    Pupil{.reads = true, .onSight = shoot}.PlayToTheEnd();
}

} // namespace
} // namespace tw

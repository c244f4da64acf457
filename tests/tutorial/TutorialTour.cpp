#include "driver/Pupil.h"
#include "support/Play.h"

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
    // A skilled player wins the first fight before its lesson on the fever is due.
    Pupil{.style = Angler::Style::SLACK, .reads = true, .onSight = shoot}.PlayTo(111);
    Pupil{.reads = true, .onSight = shoot}.PlayToTheEnd();
}

TEST_F(Tour, TutorialStepRefused)
{
    serverOptions.settings.tutorial = true;
    StartInLobby();
    AnswerNext(Packet::GUIDE_STEP, {{"ret", 9}});
    Pupil{}.PlayUntil([] { return IsShowing("MessageBox"); });
    Shot("tutorial-refused", 0.6f);
}

} // namespace
} // namespace tw

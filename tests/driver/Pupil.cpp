/*
 * Plays the tutorial by looking at what shows and answering it. PlayUntil repeats Act until its
 * condition holds, and each Act glances for a few frames, then deals with the first thing it
 * knows: a talk, a focus page, a fight, the minigame or a popup. The kinds are tried in that
 * order, so a talk goes before whatever else is showing.
 */
#include "driver/Pupil.h"

#include "driver/Stacking.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "tutorial/GuideManager.h"
#include "tutorial/talk/TalkManager.h"
#include "ui/stack/StackManager.h"

namespace tw {

namespace {

/// No step takes longer, not even a fight.
constexpr double LONGEST_STEP_SECONDS = 240;

/// The buttons that lead out of a popup, in the order in which they are tried.
constexpr std::array WAYS_ON{"CardpackOpenPopup/ok",         "CardpackOpenPopup/skip",         "CardpackOpenPopup/open",
                             "GuideRewardPopup/ok",          "TackleBoxRewardPopup/ok",        "FailPopup/ok",
                             "MinigameRewardPopup/plain/ok", "MinigameRewardPopup/plain/claim"};

} // namespace

int32_t CurrentStep()
{
    return GuideManager::IsPlaying() ? GuideManager::Instance()->CurrentGuideID() : 0;
}

void Pupil::PlayUntil(const std::function<bool()>& condition) const
{
    int32_t step = -1;
    double since = 0;
    while (!condition()) {
        // The exchange stores the current step and hands back the one before, so the limit runs
        // anew from each change of step and not over the whole play.
        if (std::exchange(step, CurrentStep()) != CurrentStep()) since = Time::UnscaledNow();
        if (Time::UnscaledNow() - since > LONGEST_STEP_SECONDS)
            throw std::runtime_error("the tutorial hangs at " + std::to_string(step));
        Act(condition);
    }
}

void Pupil::PlayTo(int32_t guideID) const
{
    PlayUntil([=] { return CurrentStep() == guideID; });
}

void Pupil::PlayToTheEnd() const
{
    PlayUntil([] { return !GuideManager::IsPlaying(); });
}

bool Pupil::Answer(std::string_view path, const std::string& sight) const
{
    if (!Driver::IsShowing(path)) return false;
    if (onSight) onSight(sight);
    // Looked up again, since the callback may have run frames or changed the scene. The answer
    // counts as given even if the node has gone.
    if (const auto nodes = Driver::FindAll(path); !nodes.empty())
        Driver::TapAt(nodes.front()->Get<Widget>()->CanvasBounds().Center());
    return true;
}

void Pupil::Act(const std::function<bool()>& stop) const
{
    constexpr int GLANCE_FRAMES = 10;
    for (int frame = 0; frame < GLANCE_FRAMES; ++frame) {
        Driver::Frames();
        if (stop()) return;
    }

    if (Driver::IsShowing("TalkManager/talk")) {
        // Where no skip button shows, this does nothing and the lines are tapped through instead.
        if (!reads) Answer("TalkManager/skip", "skip");
        for (const Node* line : Driver::FindAll("talkBox/text_talk")) Answer("talkBox", line->Get<Text>()->Key());
    } else if (const auto spots = Driver::FindAll("FocusPage/spot"); !spots.empty()) {
        Answer("FocusPage/spot", "page_" + std::to_string(CurrentStep()));
    } else if (Battle::battleState == Battle::BATTLE) {
        const int32_t step = CurrentStep();
        // A change of step ends the fight too, so that the next Act looks afresh.
        Angler(style).FightUntil([&] { return stop() || CurrentStep() != step; });
        Driver::Release();
    } else if (Driver::IsShowing("RecyclingGame") && !Driver::IsShowing("MinigameRewardPopup")) {
        if (CurrentStep() != 0 && StackManager::Peek()->StackKind() == IStacked::Kind::SCREEN)
            Stacking::MissAndWaitForReward();
    } else {
        // One tap for each Act. "FailPopup/ok" at step 12 is reported as "FailPopup_12".
        for (const std::string_view path : WAYS_ON)
            if (Answer(path, std::string(Split(path, '/').front()) + "_" + std::to_string(CurrentStep()))) break;
    }
}

} // namespace tw

/*
 * Runs the tutorial as a state machine that Run looks at once a frame. READY starts the current
 * step, SHOW polls its condition, WAIT idles until a callback arrives, and HIDE ends the run.
 * NextGuideStep leaves a step, saves progress on the server if a save point was reached, and has
 * FindNextGuide choose what follows and set READY again. A refusal by the server leads to Abandon,
 * which parks the guide in WAIT and offers the way back to the title.
 */
#include "tutorial/GuideManager.h"

#include "core/rules/GuideRules.h"
#include "data/ServerNotices.h"
#include "engine/markup/Binder.h"
#include "foundation/Localization.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "tutorial/FocusPage.h"
#include "tutorial/GuidePages.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/reward/StepReward.h"
#include "tutorial/talk/TalkManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace tw {

namespace {

// An id is the guide's number times this, plus the step: 506 is step 6 of guide 5,
// STORE_PURCHASES. A guide's step ids must therefore stay below 100.
constexpr int32_t IDS_PER_GUIDE = 100;

// Kept outside the manager, so the progress outlasts any one GuideManager.
int32_t savedGuideID = 0;
const ResetOnShutdown reset{savedGuideID};

GuideKind GuideOf(int32_t guideID)
{
    return guideID == Rules::GUIDE_START ? GuideKind::FISHING_1ST : GuideKind(guideID / IDS_PER_GUIDE);
}

/// What ending the step saves; 0 for nothing.
int32_t SavedIDAfter(int32_t guideID)
{
    const auto point = std::ranges::find(Rules::GUIDE_SAVE_POINTS, guideID, &Rules::GuideSavePoint::reached);
    return point == Rules::GUIDE_SAVE_POINTS.end() ? 0 : point->saved;
}

} // namespace

TW_BEHAVIOUR(GuideManager, Behaviour) {}

int32_t GuideManager::SavedGuideID()
{
    return savedGuideID;
}

void GuideManager::SetSavedGuideID(int32_t guideID)
{
    savedGuideID = guideID;
}

bool GuideManager::IsUnfinished()
{
    return savedGuideID != Rules::GUIDE_NONE && savedGuideID != Rules::GUIDE_FINISHED;
}

void GuideManager::Awake()
{
    SingletonBehaviour::Awake();
    dataList = LoadGuideList();
}

void GuideManager::LateUpdate()
{
    if (guidePages) guidePages->SetBetweenPages(isPlaying && !currentPage);
}

void GuideManager::OnDestroy()
{
    SingletonBehaviour::OnDestroy();
    // The pages were created under the UI's guide root, so they are removed here by hand.
    if (guidePages) guidePages->DestroyNode();
}

int32_t GuideManager::CurrentGuideID() const
{
    return int32_t(currentGuide) * IDS_PER_GUIDE + currentStepID;
}

bool GuideManager::StartGuide()
{
    if (!IsUnfinished()) return false;
    if (isPlaying) return true;
    if (!guidePages) guidePages = &Instantiate<GuidePages>("GuideLayer", UIManager::Instance()->GuideRoot());
    // Sets READY before Run starts, which also clears a HIDE left by an earlier run; with HIDE
    // still set the loop would end at once.
    JumpTo(savedGuideID);
    StartRoutine(Run());
    return true;
}

void GuideManager::StopGuide()
{
    if (!isPlaying) return;
    // Set before the talk is closed: should closing run the talk's action, NextGuideStep ignores
    // it.
    guideState = GuideState::HIDE;
    TalkManager::Instance()->Close();
}

Routine GuideManager::Run()
{
    isPlaying = true;
    GameManager::ServerNoticeList().clear();

    for (co_await NextFrame(); guideState != GuideState::HIDE; co_await NextFrame()) {
        if (guideState == GuideState::SHOW) {
            GuideSteps::CheckCondition(*this);
        } else if (guideState == GuideState::READY) {
            const StepData* const step = GetStepData(currentGuide, currentStepID);
            // Leaves with the state still READY, so CheckAutoPopup below is not called.
            if (!step) break;
            StartStep(*step);
        }
    }
    isPlaying = false;
    if (guideState == GuideState::HIDE && MainUI::Instance()) MainUI::Instance()->CheckAutoPopup();
}

void GuideManager::StartStep(const StepData& step)
{
    // The state stays READY, so the step is tried again each frame until its page can be shown.
    if (step.stepKind == StepKind::FOCUS && !GuidePages::CanShow(step)) return;

    // Set before the switch, because a case may change the state within its call, as NONE does
    // through NextGuideStep; set afterwards, this would overwrite it.
    guideState = GuideState::SHOW;
    switch (step.stepKind) {
    case StepKind::FOCUS: currentPage = guidePages->Show(step, CurrentGuideID()); break;
    case StepKind::SET: GuideSteps::SetCustomizeStep(*this, *guidePages); break;
    case StepKind::TALK: TalkManager::Instance()->ShowEvent(step.valueID, NextAction()); break;
    case StepKind::REWARD: SendGuideStepReward(step.valueID, NextAction(), WhileAlive([this] { Abandon(); })); break;
    case StepKind::NONE: NextGuideStep(); break;
    }
}

void GuideManager::NextGuideStep()
{
    if (!isPlaying || guideState == GuideState::HIDE) return;
    guideState = GuideState::WAIT;
    HidePage();
    // A step played again after a restart can reach a point that is already saved; the comparison
    // keeps it from being sent again.
    if (const int32_t savedID = SavedIDAfter(CurrentGuideID()); savedID > savedGuideID)
        SaveStep(savedID);
    else
        FindNextGuide(currentGuide, currentStepID + 1);
}

void GuideManager::NextGuideStepAfter(float seconds)
{
    // WAIT stops Run from checking the condition during the delay, so one that stays true cannot
    // schedule this anew each frame.
    guideState = GuideState::WAIT;
    After(seconds, NextAction());
}

Action GuideManager::NextAction()
{
    return WhileAlive([this] { NextGuideStep(); });
}

void GuideManager::SaveStep(int32_t savedID)
{
    const auto onReply = [this](const Reply& reply) {
        if (!reply.Ok()) return Abandon();
        // Progress is what the server answers, not what was sent; play goes on from the current
        // step either way.
        savedGuideID = reply.json.Get<int32_t>("guideStep");
        FindNextGuide(currentGuide, currentStepID + 1);
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::GUIDE_STEP, {{"guideStep", savedID}}, WhileAlive(onReply));
}

// Step ids must run on without a gap, since the first one missing ends its guide. If guide 5 stops
// at step 9, asking for step 10 leads to step 1 of guide 6. The recursion ends at a kind that the
// script does not list, which also ends the whole run.
void GuideManager::FindNextGuide(GuideKind kind, int32_t step)
{
    if (!std::ranges::count(dataList, kind, &GuideData::guideKind))
        guideState = GuideState::HIDE;
    else if (GetStepData(kind, step))
        SetGuideStep(kind, step);
    else
        FindNextGuide(GuideKind(int(kind) + 1), 1);
}

// The pointer leads into dataList itself, which lets SetTalk change a step in place.
StepData* GuideManager::GetStepData(GuideKind kind, int32_t step)
{
    const auto guide = std::ranges::find(dataList, kind, &GuideData::guideKind);
    if (guide == dataList.end()) return nullptr;
    const auto found = std::ranges::find(guide->stepList, step, &StepData::stepID);
    return found == guide->stepList.end() ? nullptr : &*found;
}

void GuideManager::SetGuideStep(GuideKind kind, int32_t step)
{
    currentGuide = kind;
    currentStepID = step;
    guideState = GuideState::READY;
}

void GuideManager::JumpTo(int32_t guideID)
{
    SetGuideStep(GuideOf(guideID), guideID % IDS_PER_GUIDE);
}

// Has to come before the step starts, as StartStep reads valueID then. An id that is not in the
// script is ignored.
void GuideManager::SetTalk(int32_t guideID, int32_t talkID)
{
    if (StepData* step = GetStepData(GuideOf(guideID), guideID % IDS_PER_GUIDE)) step->valueID = talkID;
}

void GuideManager::HidePage()
{
    // Cleared as it is hidden, so a second call does nothing and LateUpdate sees that no page is
    // up.
    if (currentPage) std::exchange(currentPage, nullptr)->SetActive(false);
}

// Uses WAIT and not HIDE: Run keeps idling behind the box, whereas HIDE would end it and let the
// lobby check its own popups. The saved step is left untouched.
void GuideManager::Abandon()
{
    // The way out is the title, and the guide starts again from its last saved step: the box says so.
    guideState = GuideState::WAIT;
    PopupManager::Instance()->ShowPopup("", Localization::Get("guide_refused"), PopupType::OK,
                                        [] { UIManager::Instance()->GoTitle(); });
    UIManager::Instance()->EndLoad(true);
}

} // namespace tw

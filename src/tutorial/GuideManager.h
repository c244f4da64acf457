#pragma once

#include "foundation/Singleton.h"
#include "tutorial/GuideData.h"

namespace tw {

class FocusPage;
class GuidePages;

/// Leads a new player through the tutorial's guides, step by step, and saves the progress on the server. It lives in
/// the fishing scene. A guide id is a hundred times the guide's number plus its step; see docs/tutorial.md.
class GuideManager : public SingletonBehaviour<GuideManager> {
public:
    static void Declare(Binder<GuideManager>& bind);

    /// A step is about to start (READY), runs (SHOW) or is ending (WAIT). HIDE ends the tutorial.
    enum class GuideState { WAIT, READY, SHOW, HIDE };

    /// The last guide id that the server holds for the player; see core/rules/GuideRules.h. It outlasts the scene.
    static int32_t SavedGuideID();
    static void SetSavedGuideID(int32_t guideID);

    /// Whether the player has yet to finish the tutorial. The lobby keeps its own pointing hands away until then.
    static bool IsUnfinished();

    /// Whether a guide is playing; false outside the fishing scene.
    static bool IsPlaying() { return Instance() && Instance()->CheckPlaying(); }

    bool CheckPlaying() const { return isPlaying; }
    GuideKind CurrentGuide() const { return currentGuide; }
    int32_t CurrentGuideID() const;

    /// Whether a guide was playing or has been started. When not, the lobby's automatic popups are due.
    bool StartGuide();
    void StopGuide();

    /// Ends the step, saves if it is a save point, and moves on. Ignored while no guide plays.
    void NextGuideStep();
    void NextGuideStepAfter(float seconds);

    /// NextGuideStep, for a callback that may outlive the scene.
    Action NextAction();

    /// Goes to the step without saving, and without hiding a page.
    void JumpTo(int32_t guideID);

    /// Changes what a step says, for as long as the scene lasts.
    void SetTalk(int32_t guideID, int32_t talkID);
    void HidePage();

    /// After a refusal that leaves the step without an end: shows the error and returns to the title, from where the
    /// tutorial resumes at its last save.
    void Abandon();

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    StepData* GetStepData(GuideKind kind, int32_t step);
    void SetGuideStep(GuideKind kind, int32_t step);
    void FindNextGuide(GuideKind kind, int32_t step);
    void SaveStep(int32_t savedID);

    Routine Run();
    void StartStep(const StepData& step);

    std::vector<GuideData> dataList;
    /// Built with the talk panel, above the screens, when the first guide starts.
    Ref<GuidePages> guidePages;
    Ref<FocusPage> currentPage;

    GuideState guideState = GuideState::WAIT;
    GuideKind currentGuide = GuideKind::NONE;
    int32_t currentStepID = 0;
    bool isPlaying = false;
};

} // namespace tw

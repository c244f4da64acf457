#pragma once

#include "foundation/Singleton.h"
#include "tutorial/talk/TalkEvent.h"

#include <deque>
#include <optional>

namespace tw {

class Animator;
class TalkCommon;
class Widget;

/// The sprites of one character, in the order of the emotions.
class TalkCharacter : public Behaviour {
public:
    static void Declare(Binder<TalkCharacter>& bind);

    std::vector<std::string> sp_emotion;
};

/// Plays the tutorial's talks: up to two characters, who speak one line for each tap. Its template is TalkPanel.
class TalkManager : public SingletonBehaviour<TalkManager> {
public:
    static void Declare(Binder<TalkManager>& bind);

    /// What the talk waits for, as bits.
    enum EventState { READY = 0, PLAY_NPC = 1, PLAY_DIALOGUE = 2 };

    /// `onEnd` runs when the talk has ended or was skipped. An unknown id plays the first talk.
    void ShowEvent(int32_t event_id, Action onEnd);

    /// Hides the talk at once. Its `onEnd` does not run.
    void Close();

    /// Whether a talk shows.
    static bool IsTalking() { return Instance() && Instance()->eventGO && Instance()->eventGO->ActiveSelf(); }

    void EndEventState(EventState bits) { eventState &= ~bits; }

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    /// What the talk speaks of, with the clearance around it, if it shows.
    std::optional<Rect> Subject() const;
    void KeepClearOf(const std::optional<Rect>& subject);

    TalkCommon& CornerOf(const TalkEventData& item) const;
    void ShowCharacter(const TalkEventData& item);
    void ShowDialogue(const TalkEventData& item);
    void ShowPicture(std::string_view name);
    void PlayClose();

    void OnClickBtnNext();
    void OnClickBtnSkip() { OnEndBgHide(); }
    void OnEndBgHide();

    Ref<Node> eventGO;
    Ref<Animator> bgAnimator;
    std::vector<Ref<TalkCommon>> talkCommons;
    std::vector<Ref<TalkCharacter>> talkCharacters;
    std::vector<Ref<Node>> pictures;
    /// Where the characters stand, within the panel.
    Ref<Widget> stage;
    /// Around what the talk speaks of; the narrowest room beside it that the talk moves into; and the smallest share
    /// of their size that a character is made to leave it in view.
    float clearance = 0;
    float minRoom = 0;
    float minFigure = 1;

    std::vector<TalkEvent> talkEvent;
    /// What is left of the talk that is playing.
    std::deque<TalkEventData> mTalkEvent;
    std::vector<std::string> about;
    int eventState = READY;
    Action onEndEvent;
};

} // namespace tw

#pragma once

#include "foundation/Singleton.h"
#include "tutorial/talk/TalkEvent.h"

#include <deque>

namespace tw {

class Animator;
class TalkCommon;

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

    void EndEventState(EventState bits) { eventState &= ~bits; }

private:
    void Awake() override;
    void Update() override;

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

    std::vector<TalkEvent> talkEvent;
    /// What is left of the talk that is playing.
    std::deque<TalkEventData> mTalkEvent;
    int eventState = READY;
    Action onEndEvent;
};

} // namespace tw

#include "tutorial/talk/TalkManager.h"

#include "core/Format.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "tutorial/talk/TalkCommon.h"

namespace tw {

TW_BEHAVIOUR(TalkCharacter, Behaviour)
{
    TW_FIELDS(sp_emotion);
}

TW_BEHAVIOUR(TalkManager, Behaviour)
{
    TW_FIELDS(eventGO, bgAnimator, talkCommons, talkCharacters, pictures);
    TW_HANDLERS(OnClickBtnNext, OnClickBtnSkip, OnEndBgHide);
}

void TalkManager::Awake()
{
    SingletonBehaviour::Awake();
    talkEvent = LoadTalkEvents();
}

void TalkManager::ShowEvent(int32_t event_id, Action onEnd)
{
    Close();
    const auto found = std::ranges::find(talkEvent, event_id, &TalkEvent::id);
    const TalkEvent& talk = found == talkEvent.end() ? talkEvent.at(0) : *found;
    mTalkEvent.assign(talk.data.begin(), talk.data.end());
    onEndEvent = std::move(onEnd);
    eventGO->SetActive(true);
}

void TalkManager::Close()
{
    eventGO->SetActive(false);
    eventState = READY;
    mTalkEvent.clear();
    ShowPicture({});
    for (const auto& corner : talkCommons) corner->Clear();
}

void TalkManager::Update()
{
    if (mTalkEvent.empty()) return;
    if (eventState != READY) {
        // Only a character's animation could end the wait.
        if (std::ranges::none_of(talkCommons, [](const auto& corner) { return corner->CharacterShown(); })) Close();
        return;
    }

    const TalkEventData item = std::move(mTalkEvent.front());
    mTalkEvent.pop_front();
    switch (item.eventType) {
    case TalkEventData::EventType::Character: return ShowCharacter(item);
    case TalkEventData::EventType::Dialogue: return ShowDialogue(item);
    case TalkEventData::EventType::Close: return PlayClose();
    }
}

TalkCommon& TalkManager::CornerOf(const TalkEventData& item) const
{
    return *talkCommons.at(size_t(item.corner));
}

void TalkManager::ShowCharacter(const TalkEventData& item)
{
    eventState |= PLAY_NPC;
    TalkCommon& corner = CornerOf(item);
    item.actionType == TalkEventData::ActionType::Show ? corner.Enter() : corner.Dim();
    const int kind = int(item.characterKind);
    corner.SetCharacter(talkCharacters.at(kind)->sp_emotion.at(size_t(item.emotion)), Format("npc{0}name", kind + 1));
}

void TalkManager::ShowDialogue(const TalkEventData& item)
{
    eventState |= PLAY_DIALOGUE;
    for (const auto& corner : talkCommons) corner.Get() == &CornerOf(item) ? corner->Say(item.key) : corner->Dim();
    ShowPicture(item.picture);
}

void TalkManager::ShowPicture(std::string_view name)
{
    for (const auto& picture : pictures) picture->SetActive(picture->Name() == name);
}

void TalkManager::PlayClose()
{
    eventState |= PLAY_NPC;
    for (const auto& corner : talkCommons) corner->Leave();
    if (mTalkEvent.empty()) bgAnimator->SetTrigger("hide");
}

void TalkManager::OnClickBtnNext()
{
    for (const auto& corner : talkCommons) corner->EndLine();
}

void TalkManager::OnEndBgHide()
{
    Close();
    if (const Action onEnd = std::exchange(onEndEvent, {})) onEnd();
}

} // namespace tw

#include "tutorial/talk/TalkCommon.h"

#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorial/talk/TalkManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(TalkCommon, Behaviour)
{
    TW_FIELDS(anim_char, img_char, anim_talkbox, text_talk, text_name);
}

bool TalkCommon::CharacterShown() const
{
    return anim_char->ActiveSelf();
}

void TalkCommon::Clear()
{
    anim_char->SetActive(false);
    anim_talkbox->SetActive(false);
}

void TalkCommon::SetCharacter(std::string_view sprite, std::string_view nameKey)
{
    img_char->SetSprite(sprite);
    text_name->SetKey(nameKey);
}

void TalkCommon::Enter()
{
    CharacterShown() ? anim_char->Play("Change") : anim_char->SetActive(true);
}

void TalkCommon::Dim()
{
    if (!CharacterShown()) return;
    anim_char->SetTrigger("inActive");
    anim_char->SetInteger("state", 0);
}

void TalkCommon::Leave()
{
    if (CharacterShown()) anim_char->SetTrigger("end");
}

void TalkCommon::Say(std::string_view key)
{
    anim_char->SetInteger("state", 1);
    text_talk->SetKey(key);
    anim_talkbox->SetActive(true);
}

void TalkCommon::EndLine()
{
    if (!anim_talkbox->ActiveSelf() || anim_talkbox->CurrentState() != "Shown") return;
    SoundManager::Instance()->PlayPositive();
    anim_talkbox->SetTrigger("hide");
    anim_char->SetInteger("state", 0);
}

TW_BEHAVIOUR(TalkAniController, Behaviour)
{
    TW_HANDLERS(OnEndEnter, OnEndExit, OnEndDialogue);
}

void TalkAniController::OnEndEnter()
{
    TalkManager::Instance()->EndEventState(TalkManager::PLAY_NPC);
}

void TalkAniController::OnEndExit()
{
    OnEndEnter();
    SetActive(false);
}

void TalkAniController::OnEndDialogue()
{
    TalkManager::Instance()->EndEventState(TalkManager::PLAY_DIALOGUE);
    SetActive(false);
}

} // namespace tw

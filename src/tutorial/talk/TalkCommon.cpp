/*
 * Drives one corner of the talk panel through two animators, one for the character and one for the
 * talk box. The methods start an animation and return; TalkAniController later reports its end to
 * TalkManager, as PLAY_NPC for a character and PLAY_DIALOGUE for a box. The character's integer
 * "state" is 1 from Say until EndLine or Dim sets it back to 0.
 */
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

// Keeps the size and the anchor from before Arrange changes them. Arrange works from these copies,
// so repeated calls do not add up.
void TalkCommon::Awake()
{
    const Placement& place = img_char->GetPlacement();
    characterSize = {place.length[0].value, place.length[1].value};
    boxAnchor = anim_talkbox->Get<Widget>()->GetPlacement().anchor.value_or(Spot{});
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
    // A character who is already there plays the change instead of entering again.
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
    // The object stays active until OnEndExit, so CharacterShown remains true while the character
    // is leaving.
    if (CharacterShown()) anim_char->SetTrigger("end");
}

void TalkCommon::Say(std::string_view key)
{
    anim_char->SetInteger("state", 1);
    text_talk->SetKey(key);
    anim_talkbox->SetActive(true);
}

// The top position mirrors the anchor's height: a fraction of 0.1 becomes 0.9. Size and anchor are
// written only when they differ, so a repeated call leaves the layout alone.
void TalkCommon::Arrange(bool boxOnTop, float characterShare)
{
    const Vec2 size = characterShare * characterSize;
    if (img_char->Size() != size) img_char->SetSize(size);

    Widget& box = *anim_talkbox->Get<Widget>();
    const float anchorY = boxOnTop ? 1 - boxAnchor.fraction.y : boxAnchor.fraction.y;
    if (box.GetPlacement().anchor->fraction.y != anchorY) box.EditPlacement().anchor->fraction.y = anchorY;
}

// Uses the size kept by Awake, since Arrange may have shrunk the image. An anchor left of the
// middle measures from the left edge, any other from the right: in a canvas from 0 to 1000, a
// right margin of 20 and a width of 300 give an x of 680.
Rect TalkCommon::FullCharacter() const
{
    const Rect room = Get<Widget>()->CanvasBounds();
    const Placement& place = img_char->GetPlacement();
    const float x = place.anchor->fraction.x < 0.5f ? room.min.x + place.margin.left
                                                    : room.max.x - place.margin.right - characterSize.x;
    const float y = room.min.y + place.margin.bottom;
    return {{x, y}, Vec2{x, y} + characterSize};
}

// Holds even while the box is at the top, as it does not read the anchor. With a margin of 10 and
// a height of 100, the centre lies 60 above the lower edge.
Rect TalkCommon::BoxAtTheBottom() const
{
    const Rect room = Get<Widget>()->CanvasBounds();
    const Widget& box = *anim_talkbox->Get<Widget>();
    const Vec2 half = box.Size() / 2.0f;
    const Vec2 centre{room.Center().x, room.min.y + box.GetPlacement().margin.bottom + half.y};
    return {centre - half, centre + half};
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

// Leaving is reported as PLAY_NPC just like entering, so the talk can wait for both in the same
// way.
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

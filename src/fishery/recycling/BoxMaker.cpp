/*
 * Gives the stand, the boxes and the press their falling and contact behaviour. Init makes a box a
 * trigger while it is carried, Drop hands it to gravity, and contacts then set the Dropped flag
 * that RecyclingGame polls. A DropCheckBox reports a box at a wall or at the bottom through
 * OnCheckOver, which runs the callback given to Drop.
 */
#include "fishery/recycling/BoxMaker.h"

#include "engine/markup/Binder.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/Image.h"
#include "fishery/recycling/RecyclingGame.h"
#include "player/CallOnce.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

Vec2 SizeOf(BoxMaker::BoxType dropBox)
{
    constexpr float HEIGHT = 110;
    if (dropBox == BoxMaker::BoxType::DROPBOX_S) return {125, HEIGHT};
    if (dropBox == BoxMaker::BoxType::DROPBOX_M) return {150, HEIGHT};
    return {160, HEIGHT};
}

} // namespace

TW_BEHAVIOUR(BoxMaker, Behaviour)
{
    TW_FIELDS(boxType, gravityScale, dropClip, rd, onLanded, onPressed);
    TW_OPTIONAL(boxImage);
}

void BoxMaker::Awake()
{
    rd->onCollisionEnter.Connect(this, &BoxMaker::OnCollisionEnter);
}

void BoxMaker::Init()
{
    if (!isDropbox()) return;
    rd->isTrigger = true;
    boxImage->SetSize(SizeOf(boxType));
}

// The callback waits in the slot for its kind: OnMeetPress uses the press's, OnCheckOver a box's.
// A box turns solid here, having been a trigger since Init.
void BoxMaker::Drop(Action onEnd)
{
    (isCompress() ? onResultEvent : onOverEvent) = std::move(onEnd);
    rd->kind = Body2D::Kind::DYNAMIC;
    rd->gravityScale = gravityScale;
    if (isDropbox()) rd->isTrigger = false;
}

void BoxMaker::OnCheckOver(bool inactive)
{
    if (!Alive) return;
    Dropped = true;
    if (inactive) SetActive(false);
    CallOnce(onOverEvent);
}

void BoxMaker::OnCollisionEnter(Body2D& body)
{
    BoxMaker* const other = body.Get<BoxMaker>();
    if (!other) return;

    // The one that is struck marks the other, so a falling box is recorded by the stand or the box
    // it lands on.
    if (other->isDropbox()) other->Dropped = true;
    if (!std::exchange(bPlayedDropSound, true)) {
        SoundManager::Instance()->PlayEffect(dropClip);
        onLanded();
    }
    if (other->isCompress()) OnMeetPress(*other);
}

void BoxMaker::OnMeetPress(BoxMaker& press)
{
    // Boxes under the press also sound and fire onPressed, but the stand alone completes the
    // press's fall.
    if (boxType == BoxType::STAND) CallOnce(press.onResultEvent);
    GetInParent<RecyclingGame>()->PlayPressSound();
    onPressed();
}

TW_BEHAVIOUR(DropCheckBox, Behaviour)
{
    TW_FIELDS(boxType);
}

void DropCheckBox::Awake()
{
    Body2D& body = *Ref<Body2D>(Get<Body2D>());
    body.onTriggerEnter.Connect(this, &DropCheckBox::OnTriggerEnter);
    body.onCollisionEnter.Connect(this, &DropCheckBox::OnCollisionEnter);
    body.onCollisionExit.Connect(this, &DropCheckBox::OnCollisionExit);
}

void DropCheckBox::OnTriggerEnter(Body2D& body)
{
    BoxMaker* const box = body.Get<BoxMaker>();
    if (!box) return;
    // A static body no longer falls, so the press stops at the trigger it enters.
    if (box->isCompress()) body.kind = Body2D::Kind::STATIC;
    if (box->isDropbox() && boxType == CheckBoxType::BOTTOM) box->OnCheckOver(true);
}

void DropCheckBox::OnCollisionEnter(Body2D& body)
{
    BoxMaker* const box = body.Get<BoxMaker>();
    if (box && box->isDropbox() && boxType == CheckBoxType::WALL) box->OnCheckOver(false);
}

void DropCheckBox::OnCollisionExit(Body2D& body)
{
    if (BoxMaker* const box = body.Get<BoxMaker>()) box->Alive = true;
}

} // namespace tw

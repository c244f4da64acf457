/*
 * Plays one scripted talk at a time from a queue. ShowEvent copies the talk's steps into
 * mTalkEvent, and Update takes one step per frame while eventState is READY. Each step raises a
 * bit in eventState, which holds the queue until EndEventState clears it. LateUpdate meanwhile
 * fits the stage and the corners around the nodes named in `about`. Close resets all of this
 * without a callback, while OnEndBgHide resets it and then runs the end action.
 */
#include "tutorial/talk/TalkManager.h"

#include "core/Format.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "tutorial/talk/TalkCommon.h"
#include "ui/UIManager.h"

namespace tw {

TW_BEHAVIOUR(TalkCharacter, Behaviour)
{
    TW_FIELDS(sp_emotion);
}

TW_BEHAVIOUR(TalkManager, Behaviour)
{
    TW_FIELDS(eventGO, bgAnimator, talkCommons, talkCharacters, pictures, stage, clearance, minRoom, minFigure);
    TW_HANDLERS(OnClickBtnNext, OnClickBtnSkip, OnEndBgHide);
}

void TalkManager::Awake()
{
    SingletonBehaviour::Awake();
    talkEvent = LoadTalkEvents();
}

void TalkManager::ShowEvent(int32_t event_id, Action onEnd)
{
    // A talk that is still playing is dropped here: its steps and bits go, and its end action is
    // replaced below without having run.
    Close();
    const auto found = std::ranges::find(talkEvent, event_id, &TalkEvent::id);
    const TalkEvent& talk = found == talkEvent.end() ? talkEvent.at(0) : *found;
    mTalkEvent.assign(talk.data.begin(), talk.data.end());
    about = talk.about;
    onEndEvent = std::move(onEnd);
    eventGO->SetActive(true);
}

void TalkManager::Close()
{
    eventGO->SetActive(false);
    eventState = READY;
    mTalkEvent.clear();
    about.clear();
    ShowPicture({});
    for (const auto& corner : talkCommons) corner->Clear();
}

void TalkManager::Update()
{
    // Once the last step is taken nothing more happens here, whatever bits are set. The panel then
    // stays up until Close or OnEndBgHide runs.
    if (mTalkEvent.empty()) return;
    if (eventState != READY) {
        // Only a character's animation could end the wait.
        if (std::ranges::none_of(talkCommons, [](const auto& corner) { return corner->CharacterShown(); })) Close();
        return;
    }

    // The step leaves the queue before its handler runs, so PlayClose can tell from an empty queue
    // that it was the last one.
    const TalkEventData item = std::move(mTalkEvent.front());
    mTalkEvent.pop_front();
    switch (item.eventType) {
    case TalkEventData::EventType::Character: return ShowCharacter(item);
    case TalkEventData::EventType::Dialogue: return ShowDialogue(item);
    case TalkEventData::EventType::Close: return PlayClose();
    }
}

void TalkManager::LateUpdate()
{
    if (eventGO->ActiveSelf()) KeepClearOf(Subject());
}

// Joins the bounds of the named nodes that are active into one rectangle: (100,100)-(200,200) and
// (300,50)-(400,150) give (100,50)-(400,200). An active node that is named must carry a Widget.
// The result is empty when no named node shows.
std::optional<Rect> TalkManager::Subject() const
{
    std::optional<Rect> all;
    for (const std::string& path : about) {
        const Node* const node = UIManager::Instance()->Root().Find(path);
        if (!node || !node->ActiveInHierarchy()) continue;
        const Rect bounds = node->Get<Widget>()->CanvasBounds();
        all = all ? Rect{glm::min(all->min, bounds.min), glm::max(all->max, bounds.max)} : bounds;
    }
    if (all) all = all->Grown(clearance);
    return all;
}

// The characters and their box stand beside what the talk speaks of, in the wider room to its left or right, when
// that room is wide enough for the box. Where it is not, the box goes to the top when it would lie over it at the
// bottom, and a character who would stand over it is made small enough to stand beside it or below it.
void TalkManager::KeepClearOf(const std::optional<Rect>& subject)
{
    const Rect panel = stage->ParentWidget()->CanvasBounds();
    Insets room;
    bool beside = false;
    if (subject) {
        // With a canvas and panel 1000 wide, a subject from x 100 to 400 and minRoom 500, left is
        // 100 and right is 600. The right side is wide enough, so room.left becomes 400 and the
        // stage starts at the subject's right edge.
        const float left = subject->min.x;
        const float right = Canvas::Extent().x - subject->max.x;
        beside = std::max(left, right) >= minRoom;
        if (beside && left >= right) room.right = std::max(0.0f, panel.max.x - left);
        if (beside && left < right) room.left = std::max(0.0f, subject->max.x - panel.min.x);
    }
    const Insets& now = stage->GetPlacement().margin;
    // Written only when a side differs, because this runs each frame and the margins mostly stay
    // the same.
    if (now.left != room.left || now.right != room.right) stage->EditPlacement().margin = room;

    const auto apart = [&](const Rect& rect) { return !subject || rect.Intersection(*subject).Empty(); };
    for (const auto& corner : talkCommons) {
        if (beside || !subject) {
            corner->Arrange(false, 1);
            continue;
        }
        const Rect figure = corner->FullCharacter();
        const bool left = figure.Center().x < Canvas::Extent().x / 2;
        // The width between the figure's outer edge and the subject, and the height from the
        // figure's foot up to the subject. Either is negative when the subject reaches past that
        // edge, and the clamp below then falls back on minFigure.
        const Vec2 free{left ? subject->min.x - figure.min.x : figure.max.x - subject->max.x,
                        subject->min.y - figure.min.y};
        // Being clear in one direction is enough, so the larger share wins. A figure of 300 by 600
        // with 150 free beside and 240 below gets max(0.5, 0.4) = 0.5, unless minFigure is larger.
        // minFigure must not exceed 1, as std::clamp needs ordered bounds.
        const float share =
            apart(figure) ? 1
                          : std::clamp(std::max(free.x / figure.Size().x, free.y / figure.Size().y), minFigure, 1.0f);
        corner->Arrange(!apart(corner->BoxAtTheBottom()), share);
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
    // talkCharacters must follow the order of characterKind, which counts from 0, while the name
    // keys count from 1: kind 0 reads "npc1name".
    corner.SetCharacter(talkCharacters.at(kind)->sp_emotion.at(size_t(item.emotion)), Format("npc{0}name", kind + 1));
}

void TalkManager::ShowDialogue(const TalkEventData& item)
{
    eventState |= PLAY_DIALOGUE;
    // Where the room is narrow the two corners overlap, and the box of the one who speaks goes in front.
    CornerOf(item).GetNode().SetAsLastSibling();
    for (const auto& corner : talkCommons) corner.Get() == &CornerOf(item) ? corner->Say(item.key) : corner->Dim();
    ShowPicture(item.picture);
}

void TalkManager::ShowPicture(std::string_view name)
{
    // A name that matches none hides them all, so a picture stays for the next line only if that
    // line names it again.
    for (const auto& picture : pictures) picture->SetActive(picture->Name() == name);
}

void TalkManager::PlayClose()
{
    eventState |= PLAY_NPC;
    for (const auto& corner : talkCommons) corner->Leave();
    // A close step in the middle of a talk only sends the characters off; the background hides
    // when no steps are left.
    if (mTalkEvent.empty()) bgAnimator->SetTrigger("hide");
}

void TalkManager::OnClickBtnNext()
{
    // A tap does not move the queue itself. The corners get it, and Update goes on once the bits
    // are clear.
    for (const auto& corner : talkCommons) corner->EndLine();
}

void TalkManager::OnEndBgHide()
{
    Close();
    // Runs after Close, so that an action which starts another talk does not have it wiped. The
    // member is emptied first, so a second call cannot run the same action again.
    if (const Action onEnd = std::exchange(onEndEvent, {})) onEnd();
}

} // namespace tw

#include "tutorial/FocusPage.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

#include <array>
#include <optional>
#include <vector>

namespace tw {

TW_BEHAVIOUR(FocusPage, Behaviour)
{
    TW_FIELDS(target, avoid, spotMargin, bubbleGap, body, spot, bubble, captionText);
}

void FocusPage::Show(std::string_view captionKey)
{
    captionText->SetKey(captionKey);
    body->SetActive(false);
    SetActive(true);
}

void FocusPage::SetTarget(Widget& widget)
{
    control = &widget;
    ScrollView* const list = widget.GetInParent<ScrollView>();
    if (list && list->CanvasBounds().Intersection(widget.CanvasBounds()) != widget.CanvasBounds())
        list->CenterOn(widget);
}

void FocusPage::FindTarget()
{
    const Node* const node = target.empty() ? nullptr : UIManager::Instance()->Root().Find(target);
    if (node && node->ActiveInHierarchy()) SetTarget(*node->Get<Widget>());
}

void FocusPage::LateUpdate()
{
    if (!control) FindTarget();
    body->SetActive(control && control->ActiveInHierarchy());
    if (!body->ActiveSelf()) return;

    const Rect light = control->CanvasBounds().Grown(spotMargin);
    if (spot->Size() != light.Size()) spot->SetSize(light.Size());
    spot->SetAnchoredPosition(light.Center() - Canvas::Extent() / 2.0f);
    PlaceBubble(light.Grown(bubbleGap));
}

std::optional<Rect> FocusPage::Subject() const
{
    const Node* const subject = avoid.empty() ? nullptr : UIManager::Instance()->Root().Find(avoid);
    if (!subject || !subject->ActiveInHierarchy()) return std::nullopt;
    // The bubble's padding is clear, and may lie over it.
    return bubble->GetFlow().padding.Inside(subject->Get<Widget>()->CanvasBounds());
}

// Above the light and what the page speaks of, if there is room, else below them, else beside them on the side of the
// screen's middle, level with the control; failing that, the same around the light alone, off what it speaks of; and
// failing that, above, below or beside the light, where it fits best. The bubble's padding is clear: each of these
// keeps it on the screen where there is room for that, so that the frame stays off the window's edges, and lets it run
// off the screen where there is not.
void FocusPage::PlaceBubble(const Rect& light)
{
    const Vec2 extent = Canvas::Extent();
    const Vec2 half = bubble->Size() / 2.0f;
    const Vec2 slack = bubble->GetFlow().padding.Total() / 2.0f;
    const std::optional<Rect> subject = Subject();
    const auto clearOfSubject = [&](Vec2 centre) {
        return !subject || Rect{centre - half, centre + half}.Intersection(*subject).Empty();
    };

    const Vec2 level = light.Center();
    const bool toRight = level.x < extent.x / 2;
    // `offScreen` is how much of the bubble may lie beyond the window's edge.
    const auto onScreen = [&](Vec2 centre, Vec2 offScreen) {
        return glm::clamp(centre, half - offScreen, extent - half + offScreen);
    };
    const auto placesBeside = [&](const Rect& clear, Vec2 offScreen) {
        const Vec2 room = 2.0f * half - offScreen;
        return std::array<std::pair<bool, Vec2>, 3>{{
            {clear.max.y + room.y <= extent.y, {level.x, clear.max.y + half.y}},
            {clear.min.y >= room.y, {level.x, clear.min.y - half.y}},
            {toRight ? clear.max.x + room.x <= extent.x : clear.min.x >= room.x,
             {toRight ? clear.max.x + half.x : clear.min.x - half.x, level.y}},
        }};
    };

    std::vector<Rect> clears{light};
    if (subject) clears.insert(clears.begin(), {glm::min(light.min, subject->min), glm::max(light.max, subject->max)});
    for (const Vec2& offScreen : {Vec2(0), slack}) {
        for (const Rect& clear : clears) {
            for (const auto& [fits, centre] : placesBeside(clear, offScreen)) {
                if (fits && clearOfSubject(onScreen(centre, offScreen)))
                    return bubble->SetAnchoredPosition(onScreen(centre, offScreen) - extent / 2.0f);
            }
        }
    }
    const auto places = placesBeside(light, slack);
    const auto& [above, below, beside] = places;
    const Vec2 centre = above.first ? above.second : below.first ? below.second : beside.second;
    bubble->SetAnchoredPosition(onScreen(centre, slack) - extent / 2.0f);
}

} // namespace tw

#include "tutorial/FocusPage.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

#include <optional>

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
    PlaceBubble(light.Grown(bubbleGap), KeptClear(light));
}

Rect FocusPage::KeptClear(const Rect& light) const
{
    const Rect around = light.Grown(bubbleGap);
    const Node* const subject = avoid.empty() ? nullptr : UIManager::Instance()->Root().Find(avoid);
    if (!subject || !subject->ActiveInHierarchy()) return around;
    // The bubble's padding is clear, and may lie over it.
    const Rect bounds = bubble->GetFlow().padding.Inside(subject->Get<Widget>()->CanvasBounds());
    return {glm::min(around.min, bounds.min), glm::max(around.max, bounds.max)};
}

// Above the rectangle if there is room, else below it, else beside it on the side of the screen's middle, level with
// the control. Where none has room it leaves only the light clear, and goes beside the light if it must. The bubble's
// padding is clear, so it may run off the screen.
void FocusPage::PlaceBubble(const Rect& light, const Rect& around)
{
    const Vec2 extent = Canvas::Extent();
    const Vec2 half = bubble->Size() / 2.0f;
    const Vec2 slack = bubble->GetFlow().padding.Total() / 2.0f;
    const Vec2 room = 2.0f * half - slack;
    const auto place = [&](const Rect& clear, bool mustFit) -> std::optional<Vec2> {
        Vec2 centre = light.Center();
        const bool toRight = centre.x < extent.x / 2;
        if (clear.max.y + room.y <= extent.y)
            centre.y = clear.max.y + half.y;
        else if (clear.min.y >= room.y)
            centre.y = clear.min.y - half.y;
        else if (!mustFit || (toRight ? clear.max.x + room.x <= extent.x : clear.min.x >= room.x))
            centre.x = toRight ? clear.max.x + half.x : clear.min.x - half.x;
        else
            return std::nullopt;
        return centre;
    };
    const Vec2 centre = place(around, true).value_or(*place(light, false));
    bubble->SetAnchoredPosition(glm::clamp(centre, half - slack, extent - half + slack) - extent / 2.0f);
}

} // namespace tw

#include "tutorial/FocusPage.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

namespace tw {

TW_BEHAVIOUR(FocusPage, Behaviour)
{
    TW_FIELDS(target, spotMargin, bubbleGap, body, spot, bubble, captionText);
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

// Above the control if there is room, else below it, else beside it.
void FocusPage::PlaceBubble(const Rect& around)
{
    const Vec2 extent = Canvas::Extent();
    const Vec2 half = bubble->Size() / 2.0f;
    Vec2 centre = around.Center();
    if (around.max.y + 2 * half.y <= extent.y)
        centre.y = around.max.y + half.y;
    else if (around.min.y >= 2 * half.y)
        centre.y = around.min.y - half.y;
    else
        centre.x = centre.x < extent.x / 2 ? around.max.x + half.x : around.min.x - half.x;
    bubble->SetAnchoredPosition(glm::clamp(centre, half, extent - half) - extent / 2.0f);
}

} // namespace tw

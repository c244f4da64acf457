#include "tutorial/FocusPage.h"

#include "core/Strings.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <array>
#include <cmath>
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

namespace {

/// Every showing node that the path names below `from`, each name anywhere below the one before it, as for Node::Find.
void FindShowing(const Node& from, std::string_view path, std::vector<const Node*>& found)
{
    const size_t slash = path.find('/');
    for (int i = 0; i < from.ChildCount(); ++i) {
        const Node& child = from.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (child.Name() != path.substr(0, slash))
            FindShowing(child, path, found);
        else if (slash == path.npos)
            found.push_back(&child);
        else
            FindShowing(child, path.substr(slash + 1), found);
    }
}

} // namespace

std::vector<Rect> FocusPage::Subjects() const
{
    std::vector<const Node*> found;
    for (const std::string_view path : Words(avoid)) FindShowing(UIManager::Instance()->Root(), path, found);
    std::vector<Rect> subjects;
    // The bubble's padding is clear, and may lie over them.
    for (const Node* subject : found)
        subjects.push_back(bubble->GetFlow().padding.Inside(subject->Get<Widget>()->CanvasBounds()));
    return subjects;
}

// Above the light and what the page speaks of, if there is room, else below them, else beside them on the side of the
// screen's middle, level with the control; failing that, the same around the light alone, off what it speaks of, where
// beside it the bubble may move up or down from the control's level to keep off that; and failing that, above, below or
// beside the light, where it fits best. The bubble's padding is clear: each of these keeps it on the screen where there
// is room for that, so that the frame stays off the window's edges, and lets it run off the screen where there is not.
void FocusPage::PlaceBubble(const Rect& light)
{
    const Vec2 extent = Canvas::Extent();
    const Vec2 half = bubble->Size() / 2.0f;
    const Vec2 slack = bubble->GetFlow().padding.Total() / 2.0f;
    const std::vector<Rect> subjects = Subjects();
    const auto clearOfSubjects = [&](Vec2 centre) {
        const Rect frame{centre - half, centre + half};
        return std::ranges::all_of(subjects, [&](const Rect& subject) { return frame.Intersection(subject).Empty(); });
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
    // Beside the light, the heights at which the bubble just keeps off each subject, nearest to the control's first.
    const auto levelsBeside = [&](Vec2 centre) {
        std::vector<Vec2> levels{centre};
        for (const Rect& subject : subjects)
            for (const float y : {subject.max.y + half.y, subject.min.y - half.y}) levels.push_back({centre.x, y});
        std::ranges::sort(levels, {}, [&](Vec2 place) { return std::abs(place.y - centre.y); });
        return levels;
    };

    Rect around = light;
    for (const Rect& subject : subjects)
        around = {glm::min(around.min, subject.min), glm::max(around.max, subject.max)};
    std::vector<Rect> clears{light};
    if (!subjects.empty()) clears.insert(clears.begin(), around);
    for (const Vec2& offScreen : {Vec2(0), slack}) {
        for (const Rect& clear : clears) {
            const auto places = placesBeside(clear, offScreen);
            for (size_t i = 0; i < places.size(); ++i) {
                const auto& [fits, centre] = places[i];
                if (!fits) continue;
                const bool beside = i == 2 && &clear == &clears.back();
                for (const Vec2& place : beside ? levelsBeside(centre) : std::vector<Vec2>{centre}) {
                    if (clearOfSubjects(onScreen(place, offScreen)))
                        return bubble->SetAnchoredPosition(onScreen(place, offScreen) - extent / 2.0f);
                }
            }
        }
    }
    const auto places = placesBeside(light, slack);
    const auto& [above, below, beside] = places;
    const Vec2 centre = above.first ? above.second : below.first ? below.second : beside.second;
    bubble->SetAnchoredPosition(onScreen(centre, slack) - extent / 2.0f);
}

} // namespace tw

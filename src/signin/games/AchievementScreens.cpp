#include "signin/games/AchievementScreens.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/UITools.h"
#include "platform/GamesService.h"
#include "platform/Platform.h"
#include "signin/games/AchievementCard.h"
#include "tutorial/talk/TalkManager.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/stack/StackManager.h"
#include "ui/stack/StackedPopup.h"
#include "ui/widgets/FixedText.h"

namespace tw {

TW_BEHAVIOUR(AchievementsScreen, ServiceScreen)
{
    TW_FIELDS(list, cardTemplate, countText, countFill);
}

void AchievementsScreen::Show()
{
    Build<AchievementsScreen>("AchievementsScreen");
}

void AchievementsScreen::Awake()
{
    const auto ids = AchievementCard::AllIds();
    for (const std::string_view id : ids) UITools::AddObject(*list, *cardTemplate).Show(id);

    const auto unlocked =
        std::ranges::count_if(ids, [](auto id) { return Platform::Games().UnlockTime(id).has_value(); });
    countText->SetText(unlocked, ids.size());
    countFill->SetFillAmount(float(unlocked) / float(ids.size()));
}

TW_BEHAVIOUR(AchievementBanner, CachedBehaviour)
{
    TW_FIELDS(card, effectClip);
    TW_HANDLERS(ShowNext);
}

void AchievementBanner::Announce(const std::string& id)
{
    if (!Instance()) Instantiate("AchievementBanner", UIManager::Instance()->OverlayRoot());
    AchievementBanner& banner = *Instance();
    banner.waiting.push_back(id);
    if (!banner.card->ActiveSelf()) banner.ShowNext();
}

void AchievementBanner::Awake()
{
    SingletonBehaviour::Awake();
    low = card->Get<Widget>()->GetPlacement();
}

void AchievementBanner::LateUpdate()
{
    // The guide's words and figure stand low on the screen, where the card would cover her face and name, and so do a
    // popup's buttons, such as the OK of the rewards that often come with an achievement; while she speaks or a popup
    // shows, the card stands at the top instead.
    const bool high = TalkManager::IsTalking() || dynamic_cast<StackedPopup*>(StackManager::Peek()) != nullptr;
    Widget& panel = *card->Get<Widget>();
    if (panel.GetPlacement().anchor->fraction.y == (high ? 1.0f : 0.0f)) return;
    Placement& place = panel.EditPlacement();
    place = low;
    if (!high) return;
    place.anchor->fraction.y = 1;
    place.margin.top = low.margin.left;
    place.margin.bottom = 0;
}

void AchievementBanner::ShowNext()
{
    card->SetActive(false);
    if (waiting.empty()) return;
    const std::string id = std::move(waiting.front());
    waiting.pop_front();
    card->Show(id);
    card->SetActive(true);
    SoundManager::Instance()->PlayEffect(effectClip);
}

} // namespace tw

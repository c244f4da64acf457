/*
 * Shows the player's name, level, experience, picture, energy and world rank, skipping parts that
 * the template lacks. Awake draws the values in UserData and subscribes to their changes, OnEnable
 * redraws name and energy, and Start asks the server for the rank. ShowChargeCountdown drives the
 * energy timer and calls itself again when the timer expires.
 */
#include "lobby/profile/UserInfoUI.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/AnalyticsEvent.h"
#include "net/NetworkManager.h"
#include "player/user/UserData.h"
#include "signin/account/LoginManager.h"
#include "ui/UIManager.h"
#include "ui/widgets/FixedText.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

void ShowChargeCountdown(TextTimer& timer)
{
    UserData& user = UserData::Instance();
    const int64_t dueTime = user.EnergyTime();
    // A due time already past is treated like full energy. No timer starts in this branch, so the
    // chain of countdowns ends here.
    if (dueTime < UtcTime::NowMillis() || user.IsFullEnergy()) {
        timer.StopTimer();
        return timer.SetTimerString(Localization::Get("common_max"));
    }
    // On expiry the due time is read afresh, which gives the next point a countdown of its own.
    timer.StartTimer(dueTime, [&timer] { ShowChargeCountdown(timer); }, Timer_Display_Type::MIN_SEC);
}

TW_BEHAVIOUR(UserInfoUI, Behaviour)
{
    TW_OPTIONAL(userNameText, levelText, profileImg, xpFillGage, energyText, energyMaxText, chargeTimer, myRanking);
    TW_HANDLERS(OnClickWorldRanking);
}

void UserInfoUI::Awake()
{
    UserData& user = UserData::Instance();
    const auto setLevel = [this](int32_t level) {
        if (levelText) levelText->SetValue(level);
    };
    // The events tell only of later changes, so the present values are drawn by hand first. The
    // rank is a dash until the server answers.
    setLevel(user.Level());
    SetXp(user.xpGaugeValue());
    SetProfile(user.ProfileID());
    SetMyRanking(0);

    user.OnLevel.Connect(this, setLevel);
    user.OnXp.Connect(this, &UserInfoUI::SetXp);
    user.OnProfile.Connect(this, &UserInfoUI::SetProfile);
    // The event's value is ignored, because UpdateEnergy reads amount, maximum and due time
    // together from UserData.
    user.OnEnergy.Connect(this, [this](int32_t) { UpdateEnergy(); });
    user.OnChargeEnergyMax.Connect(this, [this](int32_t) { UpdateEnergy(); });
}

// While it was hidden the name may have changed, and points may have come due that no countdown has collected.
void UserInfoUI::OnEnable()
{
    UpdateName(LoginManager::NickName());
    UpdateEnergy();
}

void UserInfoUI::Start()
{
    const auto onRanking = [this](const Reply& reply) {
        if (reply.Ok()) SetMyRanking(reply.json.Get<int>("myRank"));
    };
    // The rank is not needed to use the screen, so the request does not block it. After a failed
    // reply the dash stays.
    NetworkManager::Instance()->SendWithDictionary(Packet::MY_WORLD_RANK, {{"getScore", 0}}, WhileAlive(onRanking),
                                                   Blocking::NO);
}

void UserInfoUI::SetMyRanking(int rank)
{
    if (myRanking) myRanking->SetText(rank > 0 ? std::to_string(rank) : "-");
}

void UserInfoUI::UpdateName(std::string_view name)
{
    if (userNameText) userNameText->SetText(name);
}

void UserInfoUI::SetProfile(uint8_t pictureID)
{
    if (profileImg) profileImg->SetSprite(UIManager::ProfileIconName(pictureID));
}

void UserInfoUI::SetXp(float share)
{
    if (xpFillGage) xpFillGage->SetFillAmount(share);
}

void UserInfoUI::UpdateEnergy()
{
    if (chargeTimer) ShowChargeCountdown(*chargeTimer);
    const UserData& user = UserData::Instance();
    if (energyText) energyText->SetText(std::to_string(user.Energy()));
    if (energyMaxText) energyMaxText->SetValue(user.ChargeEnergyMax());
}

void UserInfoUI::OnClickWorldRanking()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_WORLDRANKING);
    UIManager::Instance()->OpenStackedUI(MenuID::WORLDRANKING, "WEEK");
}

} // namespace tw

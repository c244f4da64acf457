#pragma once

#include "server/account/Account.h"
#include "server/store/SeasonPass.h"
#include "support/Play.h"
#include "ui/stack/StackManager.h"

namespace tw {

inline void FillPurse(server::Arranger& account)
{
    account.Set(SortID::GOLD, 20000);
    account.Set(SortID::JEWEL, 3000);
}

inline void GivePearls(server::Arranger& account, int32_t pearls)
{
    account.Edit([&](server::Account& edited) { server::CurrentPass(edited).AddPearls(edited.tables, pearls); });
}

/// Waits for the reward popup's button to work, and presses it.
inline void TakeReward(const std::string& popup = "RewardPopup")
{
    Driver::WaitFor(popup);
    Driver::Wait(4);
    Driver::Tap(popup + "/ok");
}

/// Opens that screen from its lobby banner, and closes whatever greets a newcomer there.
inline void EnterFromBanner(const std::string& banner)
{
    Driver::Tap("MainUI/" + banner);
    for (Driver::Wait(1.5f); StackManager::Peek()->StackKind() == IStacked::Kind::POPUP; Driver::Wait(1.5f))
        Driver::Back();
}

} // namespace tw

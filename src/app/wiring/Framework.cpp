/*
 * Lets the request layer and the player models reach the login, popups, menus and sound without
 * knowing them. Each of the two gets a host object whose methods forward to the managers, looked
 * up on each call, so the hosts hold no state. WireFramework installs both hosts and fills the
 * UI's hooks with requests to the inventory.
 */
#include "app/wiring/Wiring.h"
#include "engine/scene/Scene.h"
#include "net/NetworkManager.h"
#include "player/PlayerHost.h"
#include "player/inventory/Inventory.h"
#include "signin/account/LoginManager.h"
#include "tutorial/GuideManager.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

void ShowOk(const std::string& title, const std::string& text, Action onOk)
{
    PopupManager::Instance()->ShowPopup(title, text, PopupType::OK, std::move(onOk));
}

void ShowYesNo(const std::string& text, Action onYes, Action onNo)
{
    PopupManager::Instance()->ShowPopup("", text, PopupType::YES_NO, std::move(onYes), std::move(onNo));
}

// The network manager owns this host, and reaches the account, the loading screen and the popups
// through it.
class GameNetworkHost final : public NetworkHost {
public:
    std::string UserID() const override { return LoginManager::UserID(); }
    std::string DeviceKey() const override { return LoginManager::DeviceKey(); }
    void ClearUserAccountData() override { LoginManager::ClearUserAccountData(false); }
    void OpenLoad() override { UIManager::Instance()->OpenLoad(); }
    void EndLoad(bool force) override { UIManager::Instance()->EndLoad(force); }
    void ShowNotice(const std::string& title, const std::string& text, Action onOk) override
    {
        ShowOk(title, text, onOk);
    }
    void ShowQuestion(const std::string& text, Action onYes, Action onNo) override { ShowYesNo(text, onYes, onNo); }
};

class GamePlayerHost final : public PlayerHost {
public:
    void ShowNotice(const std::string& title, const std::string& text, Action onOk) override
    {
        ShowOk(title, text, onOk);
    }
    // A player model cannot learn of a No: the popup gets an empty action for it.
    void ShowQuestion(const std::string& text, Action onYes) override { ShowYesNo(text, onYes, {}); }
    void ShowToast(const std::string& text) override { ToastManager::Instance()->SetToast(text); }
    void OpenStore(const std::string& tab) override { UIManager::Instance()->OpenStackedUI(MenuID::STORE, tab); }
    void GoTitle() override { UIManager::Instance()->GoTitle(); }
    void ResetAccount() override { LoginManager::ClearUserAccountData(true); }
    bool IsGuidePlaying() const override { return GuideManager::IsPlaying(); }
    void SetFader(bool shown) override { UIManager::Instance()->SetFader(shown); }

    void SetMusicPaused(bool paused) override
    {
        paused ? SoundManager::Instance()->PauseBg() : SoundManager::Instance()->UnpauseBg();
    }
};

// Asks the server first and changes the inventory only once the reply accepts the bait, so a
// refusal leaves the old one equipped. The index and the action are captured by value, because the
// reply may come after this function has returned.
void EquipBait(uint64_t idx, Action onDone)
{
    Inventory::Instance().SendEquipGear(SortID::BAIT, idx, [idx, onDone](const Reply& reply) {
        if (Inventory::EquipAccepted(reply)) {
            Inventory::Instance().EquipBait(idx);
            // Comes after the inventory has changed, so that listeners find the new bait there.
            UIHooks::Current().baitEquipped();
        }
        // Runs after a refusal as well, so a caller that waits for it is released either way.
        onDone();
    });
}

} // namespace

void WireFramework(Cipher cipher)
{
    Scene::Root().Add<Node>().Add<NetworkManager>(std::make_unique<GameNetworkHost>(), std::move(cipher));
    PlayerHost::Install(std::make_unique<GamePlayerHost>());

    UIHooks& hooks = UIHooks::Current();
    hooks.equipAllOnFishery = [](Action onDone) { Inventory::Instance().EquipAllOnFishery(std::move(onDone)); };
    hooks.equipBait = EquipBait;
    // The reply is dropped here, so callers of the hook learn that the sync has ended but not how.
    hooks.syncCardpacks = [](Action onDone) {
        Inventory::Instance().SyncCardpack([onDone](const Reply&) { onDone(); });
    };
}

} // namespace tw

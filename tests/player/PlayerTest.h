#pragma once

#include "core/Protocol.h"
#include "player/PlayerHost.h"
#include "support/ScriptedServerTest.h"

#include <map>

namespace tw {

/// Stands in for the screens, the sign-in and the tutorial.
class RecordedPlayerHost final : public PlayerHost {
public:
    explicit RecordedPlayerHost(RecordedHost& boxes) : boxes(boxes) {}

    void ShowNotice(const std::string& title, const std::string& text, Action onOk) override
    {
        boxes.ShowNotice(title, text, std::move(onOk));
    }

    void ShowQuestion(const std::string& text, Action onYes) override
    {
        boxes.ShowQuestion(text, std::move(onYes), {});
    }
    void ShowToast(const std::string& text) override { toasts.push_back(text); }
    void OpenStore(const std::string& tab) override { actions.push_back("store " + tab); }
    void GoTitle() override { actions.push_back("title"); }
    void ResetAccount() override { actions.push_back("reset"); }
    bool IsGuidePlaying() const override { return guidePlaying; }
    void SetFader(bool shown) override { fader = shown; }
    void SetMusicPaused(bool paused) override { musicPaused = paused; }

    std::vector<std::string> actions;
    std::vector<std::string> toasts;
    bool guidePlaying = false;
    bool fader = false;
    bool musicPaused = false;

private:
    RecordedHost& boxes;
};

/// The models on small tables of their own (see the .cpp), with a server that gives recorded replies.
class PlayerTest : public ScriptedServerTest {
protected:
    static constexpr int REFUSED = 5;

    PlayerTest();

    void Relaunch();

    /// Sets the reply to that request from now on. A request without one is answered with a bare success.
    void Serve(Endpoint endpoint, Json reply, int ret = Ret::SUCCESS);
    void Serve(Endpoint endpoint, const char* reply, int ret = Ret::SUCCESS);
    void Refuse(Endpoint endpoint, int ret = REFUSED) { Serve(endpoint, Json::Object(), ret); }

    /// Lets the requests under way, and those that follow from them, come back.
    static void Settle() { RunFor(0.25f); }

    /// Moves the clock and lets the timers see it.
    static void Pass(int64_t millis);

    /// The own keys of each such request since the last call, as JSON text.
    std::vector<std::string> Sent(Endpoint endpoint);

    /// A handler that adds its code to `codes`.
    ReplyHandler NoteCode();

    /// Casts cost 2 energy, a point takes 300 s, and gear stops at level 5.
    static void SendConstants();

    /// The reply that SyncInventory serves (see the .cpp).
    static Json InventoryReply();

    /// Whether the sync called back.
    bool SyncInventory(const Json& reply = InventoryReply());

    bool ShowsOnly(std::string_view textKey) { return host->TakeBox().text == Localization::Get(textKey); }

    RecordedPlayerHost* screens = nullptr;
    std::vector<int> codes;

private:
    void SetUpGame();

    std::map<int, Json> replies;
};

} // namespace tw

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tw {

/// What the models need from the screens, the sign-in and the tutorial.
class PlayerHost {
public:
    virtual ~PlayerHost() = default;

    /// Puts the host in place until the next shutdown.
    static void Install(std::unique_ptr<PlayerHost> host);

    /// Throws std::logic_error when none is installed.
    static PlayerHost& Current();

    /// A message box with an OK button. `onOk` may be empty.
    virtual void ShowNotice(const std::string& title, const std::string& text, std::function<void()> onOk) = 0;

    /// A message box without a title, whose No only closes it.
    virtual void ShowQuestion(const std::string& text, std::function<void()> onYes) = 0;

    virtual void ShowToast(const std::string& text) = 0;

    /// Opens the store on the tab of that name.
    virtual void OpenStore(const std::string& tab) = 0;

    virtual void GoTitle() = 0;

    /// Deletes every preference and makes the device a fresh guest.
    virtual void ResetAccount() = 0;

    virtual bool IsGuidePlaying() const = 0;

    /// For as long as an advert shows: the screen's fader, and the pause in the background music.
    virtual void SetFader(bool shown) = 0;
    virtual void SetMusicPaused(bool paused) = 0;
};

} // namespace tw

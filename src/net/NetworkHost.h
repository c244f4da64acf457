#pragma once

#include <functional>
#include <string>

namespace tw {

/// What the request layer needs from the parts of the game that stand above it.
class NetworkHost {
public:
    virtual ~NetworkHost() = default;

    /// NO_USER_ID before the first login.
    virtual std::string UserID() const = 0;

    /// The secret by which the server knows this device for the account; empty before the login that gives it.
    virtual std::string DeviceKey() const = 0;

    /// Deletes every preference but the account's identity.
    virtual void ClearUserAccountData() = 0;

    /// Raises the loading overlay for one more request.
    virtual void OpenLoad() = 0;

    /// One request less; with `force`, the overlay closes whatever is still under way.
    virtual void EndLoad(bool force) = 0;

    /// A message box with an OK button.
    virtual void ShowNotice(const std::string& title, const std::string& text, std::function<void()> onOk) = 0;

    /// A message box with Yes and No, and without a title.
    virtual void ShowQuestion(const std::string& text, std::function<void()> onYes, std::function<void()> onNo) = 0;
};

} // namespace tw

#pragma once

#include "support/Play.h"

namespace tw {

/// Taps without settling, for the account chooser, behind which the loading indicator stays up.
inline void TapWhileLoading(std::string_view path)
{
    Driver::Wait(0.5f);
    Driver::TapAt(Driver::Reach(path));
}

/// From the open settings: presses that provider's button and signs in under the name.
inline void LinkAccount(const std::string& provider, std::string_view name)
{
    TapWhileLoading("SettingPopup/" + provider);
    TapWhileLoading("AccountChooser/nameField");
    Driver::Type(name);
    TapWhileLoading("AccountChooser/addButton");
    Driver::Wait(0.5f);
}

/// Presses OK on a box that leads to the title, and waits until the lobby is back and clear.
inline void ConfirmAndReturn(Session& session)
{
    Driver::Tap("MessageBox/okButton");
    Driver::WaitFor("Title");
    session.WaitForLobby();
    session.ClosePopups();
}

/// From the open settings of a linked account to a new guest's lobby.
inline void SignOut(Session& session)
{
    Driver::Tap("SettingPopup/logout");
    Driver::Tap("MessageBox/yesButton");
    ConfirmAndReturn(session);
}

} // namespace tw

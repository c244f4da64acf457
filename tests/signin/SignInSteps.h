#pragma once

#include "foundation/Localization.h"
#include "support/Play.h"

namespace tw {

/// Waits for the message box, and expects the text of that key in it.
inline void ExpectBox(std::string_view key)
{
    Driver::WaitFor("MessageBox", 30);
    EXPECT_EQ(Driver::TextOf("MessageBox/text"), Localization::Get(key));
}

/// From the lobby, whatever popups it has raised.
inline void OpenFromSideMenu(Session& session, const std::string& entry)
{
    session.ClosePopups();
    if (!Driver::IsShowing("MenuSelectUI")) Driver::Tap("MainUI/menu");
    Driver::Wait(0.3f);
    Driver::Tap("MenuSelectUI/" + entry);
}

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
    Driver::TapAt(Driver::Reach("MessageBox/okButton"));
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

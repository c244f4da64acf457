/*
 * Declares the settings popup, one screen whose switches, account panel and link buttons share the
 * state held here. The handlers come in groups: sound, vibration and screen switches, the animated
 * unit switch, the language and notification panels, the account link, and the support and legal
 * buttons. The language and notification panels are plain nodes of this popup and not popups of
 * their own, so the back key has to deal with them here.
 */
#pragma once

#include "signin/settings/PushConsent.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

// Forward declarations are enough for the widgets, which are held through Ref. PushConsent is a
// member by value, so its full header has to be included.
class FixedText;
class Image;
class Text;
class Toggle;

/// The player's settings, their account with its link to a provider, and the ways to support and the legal pages.
class SettingPopup : public AnimatedPopup {
public:
    static void Declare(Binder<SettingPopup>& bind);

    static void Create();

    /// Closes an open sub-panel first.
    void OnBackKey() override;

private:
    void Init();
    void InitSwitches();
    void InitUnitSwitch();
    void InitAccountInfo();

    void BGMToggle(bool on);
    void SEToggle(bool on);
    void VibToggle(bool on);
    void ScreenToggle(bool on);
    void OnClickUnitSwitch();

    void OnClickLang(bool on);
    void OnClickLanguage(std::string code);
    void OnCloseLang();

    void OnClickNoti(bool on);
    void OnChangeToggle_freeCardpackNoti(bool on);
    void OnChangeToggle_champInfoNoti(bool on);
    void OnChangeToggle_energyFullNoti(bool on);
    void OnChangeToggle_pushNoti(bool on);
    void OnChangeToggle_nightNoti(bool on);

    void OnClickGoogleLogin();
    void OnClickFacebookLogin();
    void UpdateAccountInfo(bool linked);
    void OnClickLogout();
    void OnClickCopy();

    void OnSendMailBtn();
    void OnClickViewTerm();
    void OnClickRatioItemInfo();

    Ref<Toggle> bgmToggle;
    Ref<Toggle> seToggle;
    Ref<Toggle> vibToggle;
    Ref<Toggle> screenToggle;
    Ref<Node> unitSwitchTrans;
    Ref<Node> langPopupGo;
    Ref<Node> notiPopupGo;
    Ref<Toggle> freeCardpackNoti;
    Ref<Toggle> champInfoNoti;
    Ref<Toggle> energyFullNoti;
    Ref<Toggle> pushNoti;
    Ref<Toggle> nightNoti;
    Ref<Text> useNameText;
    Ref<Text> userIDText;
    Ref<Image> userProfile;
    Ref<Node> loginBtnGO;
    Ref<Node> logoutBtnGO;
    Ref<Image> socialTypeIcon;
    Ref<FixedText> verText;
    Ref<Node> ratioItemInfoGO;
    Ref<Node> supportBtnGO;
    Ref<Node> languageBtnGO;

    /// Each is named by its language's code.
    std::vector<Ref<Toggle>> languageToggleList;

    // A tween kept as a member outlives the click that starts it, so a later click can still reach
    // it.
    Tween unitSwitchSeq;
    bool isPlayBackward = false;
    std::string _language;
    PushConsent consentOnOpening;
};

} // namespace tw

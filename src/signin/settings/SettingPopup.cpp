/*
 * Shows the player's settings and account, and stores a switch's new value as soon as it is
 * flipped; a new language instead waits for the server's consent. Create builds the popup and Init
 * fills it from GameManager, LoginManager and GameInfo. The language and notification panels are
 * nodes inside this popup, so their opening, closing and Back key are handled here. The event and
 * night switches go through PushConsent, since each can move the other.
 */
#include "signin/settings/SettingPopup.h"

#include "core/Url.h"
#include "core/text/LocalizationCsv.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/GameInfo.h"
#include "foundation/Localization.h"
#include "foundation/MUtil.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"
#include "player/user/UserData.h"
#include "signin/account/LoginManager.h"
#include "signin/settings/LegalPopup.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

std::string_view SocialIconName(SocialTypeID kind)
{
    switch (kind) {
    case SocialTypeID::APPLE: return "ico_social_apple";
    case SocialTypeID::GOOGLE: return "ico_social_google";
    case SocialTypeID::FACEBOOK: return "ico_social_facebook";
    // A guest has no icon, so the name stays empty.
    default: return {};
    }
}

std::string SupportMailAddress()
{
    constexpr std::string_view SUBJECT = "[Tidewhirl] Bug Report / Other Questions";
    // The length of the underscore line that parts the device details from the player's own words.
    constexpr size_t RULE_LENGTH = 35;

    const std::string body =
        Format("Version : {0}\nDevice Model : {1}\nDevice OS : {2}\nUserID : {3}\n{4}\n\n\n"
               "Please fill in the contents here.\n ",
               GameManager::GameVersionStr(), MUtil::GetDeviceModel(), Platform::Device().OperatingSystem(),
               LoginManager::UserID(), std::string(RULE_LENGTH, '_'));
    // Subject and body are encoded because their spaces, line breaks and slashes cannot stand as
    // they are in a mailto address, and an ampersand would start a new field.
    return Format("mailto:{0}?subject={1}&body={2}", GameInfo::Current().supportMail, PercentEncode(SUBJECT),
                  PercentEncode(body));
}

void OnChangedLanguage(const std::string& language)
{
    Localization::SetLanguage(language);
    // The settings may be open where no lobby exists; then there is nothing to refresh.
    if (MainUI* const lobby = MainUI::Instance()) {
        lobby->UpdateFishingFestaEvent();
        lobby->UpdateFisherySelect();
    }
}

void Toast(std::string_view key)
{
    ToastManager::Instance()->SetToast(Localization::Get(key));
}

} // namespace

TW_BEHAVIOUR(SettingPopup, AnimatedPopup)
{
    TW_FIELDS(bgmToggle, seToggle, vibToggle, screenToggle, unitSwitchTrans, langPopupGo, notiPopupGo, freeCardpackNoti,
              champInfoNoti, energyFullNoti, pushNoti, nightNoti);
    TW_FIELDS(useNameText, userIDText, userProfile, loginBtnGO, logoutBtnGO, socialTypeIcon, verText, ratioItemInfoGO,
              supportBtnGO, languageBtnGO, languageToggleList);
    TW_HANDLERS(BGMToggle, SEToggle, VibToggle, ScreenToggle, OnClickUnitSwitch, OnClickLang, OnClickLanguage,
                OnCloseLang);
    TW_HANDLERS(OnClickNoti, OnChangeToggle_freeCardpackNoti, OnChangeToggle_champInfoNoti,
                OnChangeToggle_energyFullNoti, OnChangeToggle_pushNoti, OnChangeToggle_nightNoti);
    TW_HANDLERS(OnClickGoogleLogin, OnClickFacebookLogin, OnClickLogout, OnClickCopy, OnSendMailBtn, OnClickViewTerm,
                OnClickRatioItemInfo);
}

void SettingPopup::Create()
{
    Build<SettingPopup>("SettingPopup").Init();
}

void SettingPopup::Init()
{
    Open();
    useNameText->SetText(LoginManager::NickName());
    userIDText->SetText(LoginManager::UserID());
    userProfile->SetSprite(UIManager::ProfileIconName(UserData::Instance().ProfileID()));
    verText->SetText(GameManager::GameVersionStr());
    ratioItemInfoGO->SetActive(GameInfo::Current().OffersItemOdds());
    // Without a support address the mail would have no recipient, so the button is hidden.
    supportBtnGO->SetActive(!GameInfo::Current().supportMail.empty());
    languageBtnGO->SetActive(GameManager::RegionView());
    InitSwitches();
    InitUnitSwitch();
    InitAccountInfo();
}

void SettingPopup::InitSwitches()
{
    // Set without notifying, because merely showing the stored values must not run the handlers,
    // which would store them again and, for the screen switch, also call the device.
    bgmToggle->SetIsOnWithoutNotify(GameManager::BGMusic());
    seToggle->SetIsOnWithoutNotify(GameManager::SEffect());
    vibToggle->SetIsOnWithoutNotify(GameManager::Vibration());
    screenToggle->SetIsOnWithoutNotify(GameManager::ScreenLock());

    freeCardpackNoti->SetIsOn(GameManager::FreeCardpackNoti());
    champInfoNoti->SetIsOn(GameManager::ChampInfoNoti());
    energyFullNoti->SetIsOn(GameManager::EnergyFullNoti());
    // These switches do notify, so their handlers may store the same value again. Push goes first,
    // so that a stored night consent finds the push switch already on.
    pushNoti->SetIsOn(GameManager::PushNoti());
    nightNoti->SetIsOn(GameManager::NightNoti());

    // Each toggle has to be named exactly like the language code it stands for, or the current
    // language is not marked.
    for (const Ref<Toggle>& toggle : languageToggleList)
        if (toggle->Name() == Localization::Language()) toggle->SetIsOn(true);
}

void SettingPopup::InitUnitSwitch()
{
    constexpr float POUND_X = 0;
    constexpr float KILOGRAM_X = 49.35806f;
    constexpr float SLIDE_SECONDS = 0.1f;

    const bool pounds = GameManager::PoundOn();
    // The tween leads from the present unit to the other one and waits, paused, for a click. With
    // pounds on it runs from 0 to 49.35806, otherwise the other way, so forward means away from
    // the unit in use when the popup was opened. Unscaled time lets it move while the game stands
    // still.
    unitSwitchSeq = Tween::MoveX(*unitSwitchTrans, pounds ? KILOGRAM_X : POUND_X, SLIDE_SECONDS)
                        .From(pounds ? POUND_X : KILOGRAM_X)
                        .SetUnscaled()
                        .Pause();
}

void SettingPopup::InitAccountInfo()
{
    const SocialTypeID kind = LoginManager::SocialType();
    loginBtnGO->SetActive(kind == SocialTypeID::GUEST);
    logoutBtnGO->SetActive(kind != SocialTypeID::GUEST);
    socialTypeIcon->SetSprite(SocialIconName(kind));
}

void SettingPopup::OnBackKey()
{
    // An open panel takes the key before the popup does. Going through the panels' own closing
    // methods matters: one sends the chosen language, the other announces changed consents.
    if (langPopupGo->ActiveSelf()) return OnCloseLang();
    if (notiPopupGo->ActiveSelf()) return OnClickNoti(false);
    Close();
}

void SettingPopup::BGMToggle(bool on)
{
    GameManager::SetBGMusic(on);
}

void SettingPopup::SEToggle(bool on)
{
    GameManager::SetSEffect(on);
}

void SettingPopup::VibToggle(bool on)
{
    GameManager::SetVibration(on);
}

void SettingPopup::ScreenToggle(bool on)
{
    GameManager::SetScreenLock(on);
    // Storing the setting does not touch the device, so it is also applied at once.
    Platform::Device().SetKeepAwake(on);
}

void SettingPopup::OnClickUnitSwitch()
{
    GameManager::SetPoundOn(!GameManager::PoundOn());
    // One tween serves both directions, and the flag flips with each click so that the next one
    // returns the way this one went.
    isPlayBackward ? unitSwitchSeq.PlayBackwards() : unitSwitchSeq.PlayForward();
    isPlayBackward = !isPlayBackward;
}

void SettingPopup::OnClickLang(bool on)
{
    langPopupGo->SetActive(on);
}

void SettingPopup::OnClickLanguage(std::string code)
{
    // The choice is only remembered here and sent when the panel closes, so trying several
    // languages costs one request at most. An unknown code becomes EN.
    _language = IsLanguageCode(code) ? std::move(code) : "EN";
}

void SettingPopup::OnCloseLang()
{
    langPopupGo->SetActive(false);
    // Nothing is sent if no language was picked or the current one was picked again.
    if (_language.empty() || _language == Localization::Language()) return;

    // The language is copied because the reply may come after the popup is gone; it then still
    // takes effect, while the closing is bound to the popup's life. A failed reply changes nothing
    // and leaves the popup open.
    const auto onReply = [language = _language, close = WhileAlive([this] { Close(); })](const Reply& reply) mutable {
        if (!reply.Ok()) return;
        OnChangedLanguage(language);
        close();
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::SET_LANGUAGE, {{"languageCode", _language}}, onReply);
}

void SettingPopup::OnClickNoti(bool on)
{
    notiPopupGo->SetActive(on);
    // The consents are noted on opening and compared on closing, so a switch flipped on and off
    // again in between brings no toast.
    if (on)
        consentOnOpening = PushConsent::Current();
    else
        PushConsent::AnnounceChange(consentOnOpening, PushConsent::Current());
}

void SettingPopup::OnChangeToggle_freeCardpackNoti(bool on)
{
    GameManager::SetFreeCardpackNoti(on);
}

void SettingPopup::OnChangeToggle_champInfoNoti(bool on)
{
    GameManager::SetChampInfoNoti(on);
}

void SettingPopup::OnChangeToggle_energyFullNoti(bool on)
{
    GameManager::SetEnergyFullNoti(on);
}

void SettingPopup::OnChangeToggle_pushNoti(bool on)
{
    PushConsent::SetPush(on, *nightNoti);
}

void SettingPopup::OnChangeToggle_nightNoti(bool on)
{
    PushConsent::SetNight(on, *pushNoti);
}

void SettingPopup::OnClickGoogleLogin()
{
    UIManager::Instance()->OpenLoad();
    // The popup may be closed before the sign-in ends, so the callback is bound to its life.
    LoginManager::Instance()->SignInGoogle(
        WhileAlive([this](bool linked, const std::string&) { UpdateAccountInfo(linked); }));
}

void SettingPopup::OnClickFacebookLogin()
{
    UIManager::Instance()->OpenLoad();
    LoginManager::Instance()->SignInFaceBook(
        WhileAlive([this](bool linked, const std::string&) { UpdateAccountInfo(linked); }));
}

void SettingPopup::UpdateAccountInfo(bool linked)
{
    // The account part is refreshed whether or not the linking worked; only the toast depends on
    // success.
    InitAccountInfo();
    if (linked) Toast("synccomplete");
}

void SettingPopup::OnClickLogout()
{
    // Captures nothing of the popup, and reads the account type only when the player has
    // confirmed. FinishLogout comes last, after the account has been logged out.
    const auto logOut = [] {
        LoginManager::Instance()->LogOut(LoginManager::SocialType());
        UIManager::Instance()->EndLoad();
        LoginManager::FinishLogout();
    };
    PopupManager::Instance()->ShowPopup(Localization::Get("logout"), Localization::Get("confirmlogout"),
                                        PopupType::YES_NO, logOut);
}

void SettingPopup::OnClickCopy()
{
    Platform::Device().SetClipboard(LoginManager::UserID());
    Toast("copied");
}

void SettingPopup::OnSendMailBtn()
{
    Platform::Device().OpenMailAddress(SupportMailAddress());
}

void SettingPopup::OnClickViewTerm()
{
    const GameInfo& info = GameInfo::Current();
    // Korean has its own terms page and every other language shares the global one. If the address
    // is empty, LegalPopup shows its own text instead.
    LegalPopup::ShowPageOrText(Localization::Language() == "KO" ? info.koreanTermsURL : info.globalTermsURL);
}

void SettingPopup::OnClickRatioItemInfo()
{
    Platform::Device().OpenWebAddress(GameInfo::Current().itemOddsURL);
}

} // namespace tw

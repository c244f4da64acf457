/*
 * Shows a server notice at once if it has no picture address, otherwise after the picture request
 * is answered. Create copies the notice in, and Start, which reads that copy, either calls Fill or
 * leaves it to OnPicture. Initialized is true only between filling and closing, and Close and the
 * shortcut button do nothing outside that span.
 */
#include "signin/notice/ServerNoticePopup.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/UtcTime.h"
#include "platform/DeviceService.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"
#include "ui/UIManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

using ActionType = ServerNoticeData::ActionType;

// An empty value and a lone "0" both mean that the notice leaves this part out.
bool IsGiven(std::string_view value)
{
    return !value.empty() && value != "0";
}

} // namespace

TW_BEHAVIOUR(ServerNoticePopup, AnimatedPopup)
{
    TW_FIELDS(titleText, noticeImgGO, noticeImg, defaultPicture, descGO, descText, periodGO, periodText, confirmBtnGO,
              shortcutBtnGO, checkToggle);
    TW_HANDLERS(OnClickShortcutBtn);
}

void ServerNoticePopup::Create(const ServerNoticeData& data)
{
    auto& popup = Build<ServerNoticePopup>("ServerNoticePopup");
    popup._notice = data;
    popup.Open();
}

void ServerNoticePopup::Start()
{
    if (!IsGiven(_notice.bodyURL)) return Fill();

    UIManager::Instance()->OpenLoad();
    // The popup may be gone when the answer comes, so the reference is tested first; the loading
    // display ends either way.
    Platform::Http().Send({_notice.bodyURL}, [self = Ref<ServerNoticePopup>(this)](const HttpResponse& response) {
        UIManager::Instance()->EndLoad();
        if (self) self->OnPicture(response);
    });
}

void ServerNoticePopup::OnPicture(const HttpResponse& response)
{
    const Sprite picture = response.Ok() ? Sprite::Decode(response.body) : Sprite();
    noticeImg->SetSprite(picture);
    defaultPicture->SetActive(!picture);
    // Fill has to come before Close: it sets Initialized, without which Close would return at once
    // and leave the popup open.
    Fill();
    if (!picture) Close();
}

void ServerNoticePopup::Fill()
{
    titleText->SetText(_notice.titleText);
    noticeImgGO->SetActive(true);
    descGO->SetActive(IsGiven(_notice.bodyText));
    descText->SetText(_notice.bodyText);

    periodGO->SetActive(_notice.startTime > 0 && _notice.endTime > 0);
    periodText->SetText(UtcTime::GetLocalDateTime(_notice.startTime).ToString(),
                        UtcTime::GetLocalDateTime(_notice.endTime).ToString());

    checkToggle->SetActive(true);
    confirmBtnGO->SetActive(_notice.actionType == ActionType::CONFIRM);
    // This relies on the order of the enumerators: every action type above CONFIRM gets the
    // shortcut button.
    shortcutBtnGO->SetActive(_notice.actionType > ActionType::CONFIRM);
    Initialized = true;
}

void ServerNoticePopup::Close()
{
    // Clearing the flag while testing it makes a second call do nothing.
    if (!std::exchange(Initialized, false)) return;
    if (checkToggle->IsOn()) GameManager::DismissNotice(_notice.nIndex);
    std::erase(GameManager::ServerNoticeList(), _notice);
    AnimatedPopup::Close();
}

void ServerNoticePopup::OnClickShortcutBtn()
{
    if (!Initialized) return;
    if (_notice.actionType == ActionType::SHORTCUT)
        UIManager::Instance()->SaveShortcutUI(ShortcutID(_notice.shortcutID), _notice.shortcutDetail);
    // The address is copied into the handler, which is connected before Close so that it is in
    // place when the popup goes.
    if (_notice.actionType == ActionType::WEB_LINK)
        onBack.Connect([url = _notice.redirectURL] { Platform::Device().OpenWebAddress(url); });
    Close();
}

} // namespace tw

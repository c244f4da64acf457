#pragma once

#include "data/ServerNotices.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class FixedText;
class Image;
class Text;
class Toggle;
struct HttpResponse;

/// Shows one notice from the server. Closing it takes the notice off the list, and so does a picture that cannot be
/// had.
class ServerNoticePopup : public AnimatedPopup {
public:
    static void Declare(Binder<ServerNoticePopup>& bind);

    static void Create(const ServerNoticeData& data);

    /// Does nothing while the picture is loading.
    void Close() override;

private:
    void Start() override;
    void OnPicture(const HttpResponse& response);
    void Fill();
    void OnClickShortcutBtn();

    Ref<Text> titleText;
    Ref<Node> noticeImgGO;
    Ref<Image> noticeImg;
    Ref<Node> defaultPicture;
    Ref<Node> descGO;
    Ref<Text> descText;
    Ref<Node> periodGO;
    Ref<FixedText> periodText;
    Ref<Node> confirmBtnGO;
    Ref<Node> shortcutBtnGO;
    Ref<Toggle> checkToggle;

    ServerNoticeData _notice;
    bool Initialized = false;
};

} // namespace tw

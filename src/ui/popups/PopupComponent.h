/*
 * Declares the box that PopupManager fills and hides and that the screen stack can close; either
 * way an answer ends in OnYes or OnNo.
 */
#pragma once

#include "ui/popups/PopupManager.h"
#include "ui/stack/StackManager.h"

namespace tw {

class Image;
class Text;

/// The message box. It is on the screen stack exactly while it shows.
class PopupComponent : public IStacked {
public:
    static void Declare(Binder<PopupComponent>& bind);

    void SetPopup(const PopupManager::PopupDescription& desc);
    void Hide();

    Kind StackKind() const override { return Kind::MESSAGE_BOX; }
    void OnTop() override {}
    void OnBottom(bool) override {}
    // An OK box has no No button, so going back counts as OK there and as No elsewhere.
    void Back() override { type == PopupType::OK ? OnYes() : OnNo(); }
    void CloseAtOnce() override { Back(); }

private:
    void OnYes();
    void OnNo();

    Ref<Text> title;
    Ref<Text> text;
    Ref<Node> okButton;
    Ref<Node> yesButton;
    Ref<Node> noButton;
    Ref<Node> currency;
    Ref<Image> currencyIcon;
    Ref<Text> currencyAmount;

    // Set by each SetPopup, so that Back answers for the message now showing.
    PopupType type = PopupType::OK;
};

} // namespace tw

#pragma once

#include "ui/stack/AnimatedPopup.h"

namespace tw {

class InputField;
class Text;

/// Asks for a new nickname, checks it, and registers it with the server.
class NameChangePopup : public AnimatedPopup {
public:
    static void Declare(Binder<NameChangePopup>& bind);

    static void Create();

private:
    void Init();
    void OnChangedInput() { endCheckName = false; }
    void OnEndInput();
    void OnClickOK();
    void ShowNotice(std::string_view key);

    Ref<InputField> inputField;
    Ref<Text> noticeText;

    /// The name as it stands has passed the checks that need no server.
    bool endCheckName = false;
};

} // namespace tw

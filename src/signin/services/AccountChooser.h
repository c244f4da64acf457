#pragma once

#include "signin/services/ServiceScreen.h"

namespace tw {

class AccountChoice;
class Button;
class Image;
class InputField;
class Text;

/// The identity stand-in's sign-in: the player picks one of the device's accounts, or names a new one.
class AccountChooser : public ServiceScreen {
public:
    static void Declare(Binder<AccountChooser>& bind);

    static void Show(std::shared_ptr<AccountChoice> choice);

private:
    void Init();
    void Choose(std::string_view name);
    void OnNameChanged(std::string name);
    void OnClickAdd();

    Ref<Image> providerIcon;
    Ref<Node> knownAccounts;
    Ref<Node> list;
    Ref<Button> rowTemplate;
    Ref<InputField> nameField;
    Ref<Button> addButton;

    /// Letting go of it unanswered cancels the sign-in.
    std::shared_ptr<AccountChoice> choice;
};

} // namespace tw

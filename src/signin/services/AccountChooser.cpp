/*
 * Lists the accounts that an AccountChoice brings, beside a field for a new name, and answers the
 * choice with the name picked. Show must hand the choice over before Init, which reads it. Rows
 * and add button both end in Choose, which answers first and then closes.
 */
#include "signin/services/AccountChooser.h"

#include "core/Strings.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "foundation/UITools.h"
#include "platform/IdentityService.h"

namespace tw {

TW_BEHAVIOUR(AccountChooser, ServiceScreen)
{
    TW_FIELDS(providerIcon, knownAccounts, list, rowTemplate, nameField, addButton);
    TW_HANDLERS(OnNameChanged, OnClickAdd);
}

void AccountChooser::Show(std::shared_ptr<AccountChoice> choice)
{
    auto& chooser = Build<AccountChooser>("AccountChooser");
    chooser.choice = std::move(choice);
    chooser.Init();
}

void AccountChooser::Init()
{
    // Any provider other than GOOGLE gets the Facebook icon.
    providerIcon->SetSprite(choice->Provider() == IdentityProvider::GOOGLE ? "ico_social_google"
                                                                           : "ico_social_facebook");
    knownAccounts->SetActive(!choice->Accounts().empty());
    for (const std::string& name : choice->Accounts()) {
        Button& row = UITools::AddObject(*list, *rowTemplate);
        row.GetInChildren<Text>()->SetText(name);
        // Each row's handler keeps its own copy of the name for the later click.
        row.onClick.Connect(this, [this, name] { Choose(name); });
    }
}

void AccountChooser::Choose(std::string_view name)
{
    choice->Choose(name);
    Close();
}

void AccountChooser::OnNameChanged(std::string name)
{
    // A name of nothing but spaces leaves the button disabled.
    addButton->SetInteractable(!Trim(name).empty());
}

void AccountChooser::OnClickAdd()
{
    Choose(nameField->GetText());
}

} // namespace tw

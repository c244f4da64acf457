/*
 * Turns the names in attribute texts into nodes and calls. FindCalls cuts a text at ';', CallText
 * takes each part apart, and FindCall finds a component with that handler and binds the arguments.
 * Names are looked up in the tree as it stands, so its nodes must be made and named beforehand.
 */
#include "engine/markup/TemplateScope.h"

#include "engine/markup/Template.h"
#include "engine/markup/TypeInfo.h"

#include <fmt/format.h>

namespace tw {

namespace {

/// "target.Handler(arguments)" taken apart.
struct CallText {
    std::string_view target;
    std::string_view handler;
    std::vector<std::string_view> arguments;

    // "#hint.SetActive(false)" gives "#hint", "SetActive" and the one argument "false". The parts
    // are views into `text`, which must outlive them.
    explicit CallText(std::string_view text)
    {
        const size_t open = text.find('(');
        if (open != text.npos) {
            if (!text.ends_with(')')) RefuseValue(text, "a call: the closing bracket is missing");
            const std::string_view list = Trim(text.substr(open + 1, text.size() - open - 2));
            if (!list.empty()) arguments = Split(list, ',');
            for (std::string_view& argument : arguments) argument = Trim(argument);
        }
        handler = text.substr(0, open);
        // Looks only at what precedes the bracket, so the dot in Move(0.5) splits nothing.
        if (const size_t dot = handler.rfind('.'); dot != handler.npos) {
            target = handler.substr(0, dot);
            handler.remove_prefix(dot + 1);
        }
    }
};

} // namespace

Node& TemplateScope::FindNode(std::string_view reference) const
{
    if (!reference.starts_with('#')) return Template::Load(reference);

    const std::string_view name = reference.substr(1);
    for (Node* around = &node; around; around = around->Parent()) {
        if (around->Name() == name) return *around;
        if (Node* found = around->Find(name)) return *found;
    }
    RefuseValue(reference, "the name of a node in this template");
}

std::vector<HandlerCall> TemplateScope::FindCalls(std::string_view text, const std::type_info* value) const
{
    std::vector<HandlerCall> calls;
    for (const std::string_view call : Split(text, ';'))
        if (!Trim(call).empty()) calls.push_back(FindCall(Trim(call), value));
    return calls;
}

HandlerCall TemplateScope::FindCall(std::string_view text, const std::type_info* value) const
{
    const CallText call(text);
    const bool onNamedNode = call.target.starts_with('#');
    const std::string_view typeName = onNamedNode ? "" : call.target;

    // A named node is searched alone. Otherwise the search goes outwards and the nearest component
    // with the handler is taken, before its arguments are looked at.
    for (Node* at = onNamedNode ? &FindNode(call.target) : &node; at; at = onNamedNode ? nullptr : at->Parent()) {
        for (Component* component : ComponentsOf(*at, typeName))
            if (const HandlerInfo* handler = TypeInfo::Of(*component).FindHandler(call.handler))
                return {component, std::make_shared<const HandlerCall::Invoker>(handler->Bind(call.arguments, value))};
    }
    throw std::invalid_argument(fmt::format("nothing here declares the handler '{}'", text));
}

} // namespace tw

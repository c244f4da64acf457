#pragma once

#include "core/Strings.h"
#include "engine/scene/Node.h"
#include "ui/MenuID.h"

#include <tuple>

namespace tw {

/// The two texts that a screen is opened with: a tab by its name or number, or a decimal number.
using MenuValues = std::array<std::string, 2>;

/// How one full screen is built and started.
struct Menu {
    std::string templateName;
    std::function<bool(const MenuValues&)> accepts;

    /// `isNew` tells a screen that was just built from one that was open already.
    std::function<void(Node& screen, const MenuValues&, bool isNew)> start;

    Ref<Node> screen;
};

/// The screens by menu id, until shutdown.
namespace Menus {

void Add(MenuID id, Menu menu);

/// None for an id without a screen.
Menu* Find(MenuID id);

template <class T>
std::optional<T> ReadValue(std::string_view text)
{
    if constexpr (NamedEnum<T>)
        return ParseEnum<T>(text);
    else
        return text.empty() ? T{} : ParseNumber<T>(text);
}

template <class... Parameters>
std::optional<std::tuple<Parameters...>> ReadValues(const MenuValues& values)
{
    [[maybe_unused]] auto text = values.begin();
    const std::tuple read{ReadValue<Parameters>(*text++)...};
    return std::apply([](auto... each) { return (each && ...) ? std::optional(std::tuple(*each...)) : std::nullopt; },
                      read);
}

/// `Register<GearUI, GearUI::Tabs, uint16_t>(MenuID::GEAR, "GearUI_Canvas", &GearUI::Init, &GearUI::InitTab)`: the
/// values are read as the parameters' types, and open nothing when they do not fit. `init` starts a new screen, and
/// also one that is open unless `reinit` is given.
template <class Screen, class... Parameters>
void Register(MenuID id, std::string templateName,
              std::type_identity_t<std::function<void(Screen&, Parameters...)>> init,
              std::type_identity_t<std::function<void(Screen&, Parameters...)>> reinit = {})
{
    const auto accepts = [](const MenuValues& values) { return ReadValues<Parameters...>(values).has_value(); };
    const auto start = [=](Node& node, const MenuValues& values, bool isNew) {
        std::apply([&](auto... each) { (isNew || !reinit ? init : reinit)(*Ref<Screen>(node.Get<Screen>()), each...); },
                   ReadValues<Parameters...>(values).value());
    };
    Add(id, {std::move(templateName), accepts, start});
}

} // namespace Menus

} // namespace tw

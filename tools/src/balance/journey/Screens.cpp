/*
 * Brings the player back to a known screen after a tap, whatever pops up in between. TapAndReturn
 * and BackToLobby both end in BackTo, which looks at the screen again and again and clears one
 * thing at a time. It gives up after 400 glances, at least 200 seconds of waiting.
 */
#include "Screens.h"

#include "driver/Session.h"
#include "ui/lists/ListItem.h"
#include "ui/stack/StackManager.h"

#include <fmt/format.h>

namespace tw {

namespace {

constexpr float GLANCE_SECONDS = 0.5f;
constexpr int MOST_GLANCES = 400;

bool OnTop(std::string_view screen)
{
    return std::ranges::count(Driver::FindAll(screen), &StackManager::Peek()->GetNode()) > 0;
}

} // namespace

void Screens::BackTo(std::string_view screen)
{
    for (int glance = 0; glance < MOST_GLANCES; ++glance) {
        // Waiting before the first look gives popups that come late the time to show.
        Driver::Wait(GLANCE_SECONDS);
        if (Driver::IsShowing("AdvertScreen")) WatchAdvert();
        Driver::Settle();
        if (Driver::IsShowing("MessageBox"))
            throw std::runtime_error(fmt::format("the game says '{}'", fmt::join(Driver::TextsIn("MessageBox"), " ")));
        // Tested before Back is pressed, or the key would leave the very screen that was asked
        // for.
        if (OnTop(screen)) return;
        Driver::IsShowing("CardpackOpenPopup/skip") ? Driver::Tap("CardpackOpenPopup/skip") : Driver::Back();
    }
    throw std::runtime_error(fmt::format("no way back to {} from {}", screen, StackManager::Peek()->GetNode().Name()));
}

void Screens::BackToLobby()
{
    BackTo("MainUI");
}

void Screens::TapAndReturn(std::string_view screen, std::string_view control)
{
    Driver::TapAt(Driver::Reach(fmt::format("{}/{}", screen, control)));
    BackTo(screen);
}

std::string Screens::RowOf(std::string_view rows, uint64_t idx)
{
    const auto nodes = Driver::FindAll(rows);
    const auto row = std::ranges::find(nodes, idx, [](Node* node) { return node->Get<ListItem>()->idx; });
    if (row == nodes.end()) throw std::runtime_error(fmt::format("'{}' has no row for item {}", rows, idx));
    // The path holds a position, not the item, so it is good only until the list changes.
    return fmt::format("{}[{}]", rows, row - nodes.begin());
}

} // namespace tw

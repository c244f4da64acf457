#pragma once

namespace tw {

/// Makes the icons of all fish ("fish_ico_007", "fish_ico_all"), rods ("rod_ico_101") and lines ("fishline_ico_101")
/// findable as sprites until shutdown. Each is rendered from its model when it is first drawn.
void RegisterModelSprites();

} // namespace tw

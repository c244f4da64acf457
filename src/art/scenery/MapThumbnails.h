#pragma once

namespace tw {

/// Makes two sprites of every map findable: "map_thum_100", a 256x160 view of it, and "map_card_thum_100", a round
/// 128x128 one. Nothing is painted until one is shown.
void RegisterMapThumbnails();

} // namespace tw

#pragma once

#include "core/tables/ServerGameData.h"

namespace tw {

/// Reads all tables from assets/tables: what the server serves, and the game's built-in copy. Throws AssetError.
ServerGameData LoadGameData();

} // namespace tw

#pragma once

namespace tw::GameManager {

/// Loads the localisation table, chooses the language, and brings the data tables up to date; only what has changed on
/// the server is downloaded. A sync that is still under way is dropped. Whatever stops it shows a box.
void CheckLocalize();

/// Whether the last sync has ended well.
bool ServerCheckDone();

} // namespace tw::GameManager

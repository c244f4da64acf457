#pragma once

#include "engine/base/Math.h"
#include "engine/gfx/Bitmap.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tw {

/// Pictures that take several frames to make, such as the views of maps and the icons of models, kept in a folder from
/// one run to the next, so that a screen that showed one before shows it at once, after a restart too. They are kept by
/// name and size, beneath a folder for the program and the files that they are made from: a picture made by another
/// build, or from other files, is never found, and such folders are deleted. Nothing is kept until a folder is opened.
/// A picture that cannot be read or written is only missing, and is made as if it had never been kept.
namespace PictureFolder {

/// Keeps pictures beneath the folder from now on, for this program and the files beneath `madeFrom`.
void Open(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& madeFrom);

/// Whether pictures are kept: a folder is open, and no picture has failed to be written to it, as on a full disk.
bool Keeps();

/// Whether Find would give a picture, without reading one.
bool Has(std::string_view name, glm::ivec2 size);

/// The picture kept under that name at that size, or else the smallest one larger in both directions, of the same
/// proportions, shrunk to it, which takes a millisecond where making one takes frames.
std::optional<Bitmap> Find(std::string_view name, glm::ivec2 size);

/// Keeps the picture under that name at its size, unless one is kept already. A name of anything but letters, digits
/// and underscores is not kept. The oldest pictures go once they take more than a few dozen megabytes.
void Keep(std::string_view name, const Bitmap& picture);

} // namespace PictureFolder

} // namespace tw

#pragma once

#include "engine/base/Xml.h"
#include "engine/scene/Node.h"

namespace tw {

/// The nodes of expanded markup, outside the scene, with every attribute read and every binding checked.
/// Throws AssetError with the file and line.
std::unique_ptr<Node> BuildTree(const XmlElement& root);

} // namespace tw

#pragma once

#include "art/tackle/TackleStyle.h"
#include "engine/world/MeshRenderer.h"

namespace tw {

/// A spool of line as a shop sells it: 1.2 across, centred, and already turned to show its label and its line to -z.
class LineSpoolModel : public MeshRenderer {
public:
    static void Declare(Binder<LineSpoolModel>& bind);
    static MeshData Build(const TackleStyle& style);

    explicit LineSpoolModel(uint32_t lineId = 0) : lineID(lineId) {}

    void SetLine(uint32_t lineId);

private:
    void Awake() override { SetLine(lineID); }

    uint32_t lineID;
};

} // namespace tw

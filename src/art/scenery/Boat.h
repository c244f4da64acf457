#pragma once

#include "engine/world/Renderer.h"

namespace tw {

/// The angler's boat, rocking gently. Its node lies on the deck, below the tip of the bow.
class Boat : public Renderer {
public:
    static void Declare(Binder<Boat>& bind);

    int Queue() const override { return Material::OPAQUE; }
    void Draw(const Viewpoint& viewpoint) override;

private:
    void Awake() override;

    Color paint = Color::FromHex(0xE4E6E6);
    Color trim = Color::FromHex(0x119FB3);
    Color wood = Color::FromHex(0xC8904E);
    /// How far it rolls, in degrees.
    float rocking = 0.6f;

    Mesh hull;
    Mesh deck;
    Mesh fittings;
    Material planks;
};

} // namespace tw

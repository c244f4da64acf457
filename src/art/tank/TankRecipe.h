#pragma once

#include "art/tank/WaterPlants.h"

namespace tw {

/// How a fishery's aquarium is furnished, as assets/maps/tanks.xml says.
struct TankRecipe {
    /// Copies of one prop or plant, strewn over a part of the floor.
    struct Decor {
        std::string prop;
        std::optional<WaterPlant> plant;
        int count = 1;

        /// Ranges. Every second copy stands at -x.
        Vec2 x;
        Vec2 z;
        Vec2 turn;
        Vec2 scale;
        Color color;
        Color top;
    };

    /// Throws AssetError for a malformed file. A fishery without a recipe gets the first.
    static TankRecipe Load(int fisheryId);

    float FloorHeight(float x, float z) const;
    MeshData BuildFloor() const;
    MeshData BuildDecor(size_t index) const;

    int id = 0;
    Color water;
    Color sand;
    std::vector<Decor> decor;
};

} // namespace tw

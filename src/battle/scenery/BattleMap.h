#pragma once

#include "foundation/Singleton.h"

namespace tw {

class Camera;
class MapSetter;

/// Loads the current fishery's map below its node, mounts the rod on it, and switches between the map's camera and the
/// aquarium's. It answers the UI framework's calls for the ambience and for the map's end.
class BattleMap : public SingletonBehaviour<BattleMap> {
public:
    static void Declare(Binder<BattleMap>& bind);

    /// One of the two cameras is always on, and the fog goes with the aquarium's.
    void SetMapCamera(bool on);
    void SetAquariumCamera(bool on) { SetMapCamera(!on); }

    /// The floor carries the boat and the rod.
    void ShowMapFloor(bool bShow);

    /// Destroys its node, and the map and the rod with it.
    void Destroy();

    /// Empty when the map could not be loaded.
    Ref<MapSetter> GetMapSetter() const { return mapSetter; }

    /// The parent of the battle camera, which the map puts on its fishing spot.
    Node& CameraParent() const { return *cameraParent; }

private:
    void Awake() override;
    void SetMap();
    void SetAmbience(bool on);

    Ref<Camera> mapCamera;
    Ref<Camera> aquaCamera;
    Ref<Node> cameraParent;
    Ref<Node> rodParentTrans;
    Vec3 rodParentPos;
    Ref<Node> map;
    Ref<MapSetter> mapSetter;
};

} // namespace tw

/*
 * Loads the map of the current fishery in Awake and hangs the rod on its floor, so `mapSetter` has
 * to be found before the rod can move. Afterwards it switches between the two cameras and, through
 * the UI hooks, starts or stops the ambience and ends the map.
 */
#include "battle/scenery/BattleMap.h"

#include "battle/scenery/MapSetter.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "foundation/SceneObjectUtil.h"
#include "foundation/UITools.h"
#include "ui/UIHooks.h"

namespace tw {

namespace {
constexpr float ROD_SCALE = 0.6f;
}

TW_BEHAVIOUR(BattleMap, Behaviour)
{
    TW_FIELDS(mapCamera, aquaCamera, cameraParent, rodParentTrans, rodParentPos);
}

void BattleMap::Awake()
{
    SingletonBehaviour::Awake();
    // A second instance stops here, so that it neither answers the hooks nor loads another map.
    if (Instance() != this) return;
    UIHooks::Current().playAmbience.Connect(this, &BattleMap::SetAmbience);
    UIHooks::Current().destroyMap.Connect(this, &BattleMap::Destroy);
    SetMap();
}

void BattleMap::SetMap()
{
    const std::string name =
        "Map_" + SceneObjectUtil::GetDecimalStringThree(StageManager::Instance().CurrentFisheryID());
    map = &UITools::AddObject(GetNode(), Template::Load(name));
    mapSetter = map->Get<MapSetter>();

    rodParentTrans->SetLocalPosition(rodParentPos);
    rodParentTrans->SetLocalScale(Vec3(ROD_SCALE));
    rodParentTrans->SetParent(mapSetter->floorTrans.Get());
    SetMapCamera(true);
}

void BattleMap::SetMapCamera(bool on)
{
    mapCamera->SetEnabled(on);
    aquaCamera->SetEnabled(!on);
    Fog::Current().enabled = !on;
}

void BattleMap::ShowMapFloor(bool bShow)
{
    mapSetter->floorTrans->SetActive(bShow);
}

void BattleMap::SetAmbience(bool on)
{
    // Without a loaded map there is nothing to play or to stop.
    if (mapSetter) on ? mapSetter->PlayEnv() : mapSetter->StopAllEnv();
}

void BattleMap::Destroy()
{
    // Silenced first, while the map's setter still exists.
    SetAmbience(false);
    rodParentTrans->SetParent(&GetNode());
    DestroyNode();
}

} // namespace tw

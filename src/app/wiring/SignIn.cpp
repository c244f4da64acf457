#include "app/wiring/Wiring.h"
#include "engine/scene/Scene.h"
#include "signin/account/LoginManager.h"
#include "signin/title/Main.h"
#include "ui/UIHooks.h"

namespace tw {

void WireSignIn()
{
    Scene::Root().Add<Node>().Add<LoginManager>();

    UIHooks& hooks = UIHooks::Current();
    hooks.createTitle = Main::Create;
    hooks.restartTitle.Connect([] { Main::Instance()->StartGame(); });
}

} // namespace tw

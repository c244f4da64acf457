/*
 * Builds the running game in its constructor, feeds it window events and single frames, and takes
 * it down in its destructor. A Game holds no data of its own: its state lives in the scene, the
 * platform's services and other shared objects.
 */
#include "app/Game.h"

#include "app/wiring/Wiring.h"
#include "art/ModelSprites.h"
#include "art/scenery/MapThumbnails.h"
#include "core/Shutdown.h"
#include "engine/markup/Template.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "foundation/Localization.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"

namespace tw {

Game::Game(Cipher cipher)
{
    Localization::BindLabels();
    RegisterModelSprites();
    RegisterMapThumbnails();
    // Each frame pumps the platform this way; while the window is minimised no frame runs, and the
    // main loop pumps it instead.
    Scene::OnFrameStart().Connect(Platform::Pump);
    Instantiate("Managers", Scene::Root());
    WireFramework(std::move(cipher));
    WireFishery();
    WireGear();
    WireLobby();
    WireRival();
    WireSignIn();
    WireStore();
    Instantiate("UIRoot", Scene::Root());
}

Game::~Game()
{
    Scene::NotifyQuit();
    Scene::Clear();
    RunShutdown();
}

void Game::Handle(const InputEvent& event)
{
    switch (event.type) {
    case InputEvent::Type::RESIZE: return Canvas::SetScreenSize({event.width, event.height});
    case InputEvent::Type::CLOSE: return Platform::Device().RequestQuit();
    case InputEvent::Type::RESTORE: return Scene::NotifyPause(false);
    case InputEvent::Type::MINIMIZE: Scene::NotifyPause(true); break;
    default: break;
    }
    // Resize, close and restore have returned by now; minimise both pauses the scene and is
    // posted.
    Input::Post(event);
}

void Game::Step()
{
    Scene::Step();
}

bool Game::WantsToQuit() const
{
    return Platform::Device().IsQuitRequested();
}

} // namespace tw

#pragma once

#include "core/Faults.h"
#include "core/Shutdown.h"
#include "engine/scene/Scene.h"
#include "foundation/Localization.h"
#include "platform/Fakes.h"

#include <gmock/gmock.h>

namespace tw {

/// An empty scene on fake services, for testing one layer without the app. Any fault fails the test.
class FakePlatformTest : public testing::Test {
protected:
    FakePlatformTest() { Launch(); }
    ~FakePlatformTest() override { Quit(); }

    /// Shuts down and starts afresh on the same data folder.
    void Relaunch()
    {
        Quit();
        Launch();
    }

    static void Step(float seconds = Time::FRAME)
    {
        Platform::Pump();
        Scene::Step(seconds);
    }

    /// Runs frames for that long. The wall clock stands still.
    static void RunFor(float seconds)
    {
        for (int frame = 0; frame < std::lround(seconds * Time::FRAME_RATE); frame++) Step();
    }

    static ManualClock& Clock() { return As<ManualClock>(Platform::Clock()); }
    static FakeDevice& Device() { return As<FakeDevice>(Platform::Device()); }
    static FakeHttp& Http() { return As<FakeHttp>(Platform::Http()); }
    static std::vector<std::string>& Events() { return As<RecordedAnalytics>(Platform::Analytics()).events; }

private:
    void Launch()
    {
        Platform::Install(FakeServices(folder.Path()));
        Localization::BindLabels();
        SetFaultHandler([](std::string_view what) { ADD_FAILURE() << what; });
    }

    static void Quit()
    {
        Scene::Clear();
        RunShutdown();
    }

    TemporaryFolder folder;
};

} // namespace tw

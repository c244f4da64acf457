#pragma once

#include "core/Faults.h"
#include "core/Shutdown.h"
#include "platform/Fakes.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace tw {

/// The local services and the fakes, on a data folder of their own. A fault fails the test.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() { Restart(); }
    ~PlatformTest() override { RunShutdown(); }

    /// Shuts down and starts again on the same folder; `replace` may swap services first.
    void Restart(std::string_view server = {}, const std::function<void(Services&)>& replace = {})
    {
        RunShutdown();
        SetFaultHandler([](std::string_view what) { ADD_FAILURE() << what; });
        Services services = FakeServices(folder.Path(), server);
        if (replace) replace(services);
        Platform::Install(std::move(services));
    }

    /// Enough frames for any chain of callbacks to end.
    static void Settle()
    {
        for (int frame = 0; frame < 5; ++frame) Platform::Pump();
    }

    /// For work on another thread. Gives up only when that must be stuck.
    [[nodiscard]] static bool PumpUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Platform::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::string ReadFile(std::string_view name) const
    {
        std::ostringstream bytes;
        bytes << std::ifstream(folder.Path() / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

    void WriteFile(std::string_view name, std::string_view bytes) const
    {
        std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
    }

    TemporaryFolder folder;
};

/// Sets an environment variable, or with no value unsets it, until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name(name)
    {
        if (const char* old = std::getenv(name)) before = old;
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(before); }

private:
    void Set(const std::optional<std::string>& value) const
    {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    const char* name;
    std::optional<std::string> before;
};

} // namespace tw

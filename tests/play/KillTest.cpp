#include "core/Faults.h"
#include "driver/Holdings.h"
#include "engine/scene/Scene.h"
#include "foundation/UtcTime.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "store/StoreSteps.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tw {
namespace {

/// The game and its server in one process, each with its store on disk, as the program runs them.
class Kill : public Play {
protected:
    /// A request, and how many frames after its sending the process dies. With none the server never sees it; with 1
    /// the server has saved and the game has stored nothing.
    struct Moment {
        Endpoint endpoint;
        std::optional<int> frames;
    };

    Kill() { serverOptions.dataDir = serverFolder.Path(); }

    void BuyAndOpenAPack()
    {
        OpenMenu(MenuID::STORE, "CARDPACK");
        Tap("StoreUI/40112/buy");
        TakeReward();
        ClosePopups();
    }

    void BuyInAProcessThatDies(Moment moment)
    {
        Quit();
        StopServer();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) PlayUntil(moment);

        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the moment never came";
        // Past whatever time the child's clock has reached.
        SkipTime(MILLIS_PER_HOUR);
    }

private:
    [[noreturn]] void PlayUntil(Moment moment)
    {
        network = [moment](Endpoint endpoint) {
            if (endpoint != moment.endpoint) return Fate::DELIVERED;
            if (!moment.frames) raise(SIGKILL);
            Scene::Root().StartRoutine([moment]() -> Routine {
                for (int frame = 0; frame < *moment.frames; ++frame) co_await NextFrame();
                raise(SIGKILL);
            });
            return Fate::DELIVERED;
        };
        Guarded([this] {
            Restart();
            BuyAndOpenAPack();
        });
        _exit(EXIT_FAILURE);
    }

    TemporaryFolder serverFolder;
};

TEST_F(Kill, APackIsPaidForAndOpenedOnceOrNotAtAll)
{
    const auto rods = [] { return int64_t(Inventory::Instance().MyRods().size()); };
    const auto jewels = [] { return UserData::Instance().Jewel(); };

    StartInLobby(FillPurse);
    const int64_t firstRods = rods();
    const int64_t firstJewels = jewels();
    BuyAndOpenAPack();
    const int64_t cards = rods() - firstRods;
    const int64_t price = firstJewels - jewels();
    ASSERT_GT(cards, 0);

    int packs = 1;
    for (const Moment moment : {Moment{Packet::BUY_PRODUCT, {}},
                                {Packet::BUY_PRODUCT, 1},
                                {Packet::CARDPACK_OPEN, {}},
                                {Packet::CARDPACK_OPEN, 1},
                                {Packet::CARDPACK_OPEN, 30}}) {
        SCOPED_TRACE(fmt::format("request {}, frame {}", moment.endpoint.packet, moment.frames.value_or(-1)));
        ASSERT_NO_FATAL_FAILURE(BuyInAProcessThatDies(moment));
        packs += moment.endpoint != Packet::BUY_PRODUCT || moment.frames;

        Restart();
        ClosePopups();
        EXPECT_EQ(jewels(), firstJewels - packs * price);
        EXPECT_EQ(rods(), firstRods + packs * cards);
    }
    const auto held = Holdings();
    Restart();
    EXPECT_EQ(Holdings(), held);
}

} // namespace
} // namespace tw

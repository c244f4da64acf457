/*
 * Holds the ground that the player tests stand on: small game tables, a starting inventory, and a
 * server whose replies are looked up by packet number. A test sets replies with Serve, calls a
 * model, lets the answers arrive with Settle, and then reads the models, the codes or the sent
 * requests. The rows refer to one another by ID, as a rod in the inventory does to its row in
 * RodData, and many tests compute with their values, so an edit here reaches far.
 */
#include "player/PlayerTest.h"

#include "data/GameManager.h"
#include "foundation/TimerManager.h"
#include "player/inventory/Inventory.h"

namespace tw {
namespace {

// Fishery 100 has the common fish 1 and the rare fish 2 and 3.
constexpr std::string_view TABLES = R"({
"FishData": [{"FishID": 1, "FishType": 0, "FisheryID": 100}, {"FishID": 2, "FishType": 1, "FisheryID": 100},
             {"FishID": 3, "FishType": 1, "FisheryID": 100}],
"RodData": [{"RodID": 101, "FisheryID": 100, "Grade": 0, "UpCost": 2, "Strength": 10, "Step": 2},
            {"RodID": 102, "FisheryID": 100, "Grade": 1, "UpCost": 2, "Strength": 20},
            {"RodID": 201, "FisheryID": 200, "Grade": 0, "UpCost": 2, "Strength": 30},
            {"RodID": 301, "FisheryID": 300}],
"LineData": [{"LineID": 102, "FisheryID": 100, "Grade": 1, "Strength": 4}, {"LineID": 201, "FisheryID": 200}],
"BaitData": [{"BaitID": 100, "FishID": 1, "FisheryID": 100}, {"BaitID": 101, "FishID": 2, "FisheryID": 100},
             {"BaitID": 102, "FishID": 3, "FisheryID": 100}, {"BaitID": 199, "FisheryID": 100},
             {"BaitID": 299, "FisheryID": 200}],
"BaitLevelData": [{"FishType": 0, "BaitLv": 1, "MaxWgtVal": 110, "RateBite": 40, "BaitUpAmount": 10},
                  {"FishType": 0, "BaitLv": 2, "MaxWgtVal": 120, "RateBite": 45, "BaitUpAmount": 15},
                  {"FishType": 0, "BaitLv": 3, "MaxWgtVal": 130, "RateBite": 50},
                  {"FishType": 1, "BaitLv": 1, "MaxWgtVal": 105, "RateBite": 20, "BaitUpAmount": 4},
                  {"FishType": 1, "BaitLv": 2}],
"FisheryBaitLevelData": [{"FisheryLv": 1, "FisheryStarCnt": 3, "MaxWgtVal": 100, "FisheryWgtAdd": 4, "FisheryBiteRateAdd": 6},
                         {"FisheryLv": 2, "FisheryStarCnt": 8, "MaxWgtVal": 150, "FisheryWgtAdd": 9}],
"OptionData": [{"OptionID": 1, "OptionType": 1, "OptionVal": 5}, {"OptionID": 2, "OptionType": 1, "OptionVal": 3},
               {"OptionID": 3, "OptionType": 5, "OptionVal": 10}],
"BattleFormulaData": {"fishery100RateAdjust": 5, "DamageDiffGearType0": 0.5, "DamageDiffGearType1": 1.25,
                      "DamageDiffPowType0": 1, "DamageDiffPowType1": 2},
"FishMissionData": [{"fishType": 0, "mStep": 1, "mPoint": 500}],
"FisheryLevelRewardData": [{"FisheryID": 100, "FisheryLv": 1}, {"FisheryID": 100, "FisheryLv": 2}],
"FishStarRewardData": [{"FishID": 1, "StarCnt": 2}, {"FishID": 2, "StarCnt": 2}],
"QuestMainData": [{"QuestMainID": 1001, "QuestType": 101}, {"QuestMainID": 1002, "QuestType": 1000},
                  {"QuestMainID": 2001, "QuestType": 101}],
"QuestDailyData": [{"QuestMainID": 1, "QuestType": 1, "QuestVal_1": 3}, {"QuestMainID": 2, "QuestType": 5, "QuestVal_1": 2},
                   {"QuestMainID": 3, "QuestType": 6, "QuestVal_1": 0}, {"QuestMainID": 8, "QuestType": 8, "QuestVal_1": 2}],
"AttendanceReward": [{"attRewardID": 1}, {"attRewardID": 2}, {"attRewardID": 3}],
"FishingFestaReward": [{"festaStep": 1, "festaTargetCnt": 10}],
"FishTankSizeData": [{"fishtankSize": 3, "SortType": 1, "Value": 500}, {"fishtankSize": 4, "SortType": 1, "Value": 0}],
"PassLVRewardData": [{"fisheryID": 100, "passLV": 1, "normal_SortID": 1}, {"fisheryID": 100, "passLV": 2},
                     {"fisheryID": 100, "passLV": 3, "normal_SortID": 1}],
"PassQuestDailyData": [
    {"QuestMainID": 1, "QuestType": 301, "fisheryID": 100, "QuestVal_3": 2, "loopCnt": 2},
    {"QuestMainID": 2, "QuestType": 302, "fisheryID": 100, "QuestVal_2": 1, "QuestVal_3": 9, "loopCnt": 1},
    {"QuestMainID": 3, "QuestType": 303, "fisheryID": 100, "QuestVal_1": 44, "QuestVal_3": 9, "loopCnt": 1},
    {"QuestMainID": 4, "QuestType": 304, "fisheryID": 100, "QuestVal_3": 9, "loopCnt": 1}],
"PassQuestSeasonData": [
    {"QuestMainID": 5, "QuestType": 305, "fisheryID": 100, "QuestVal_3": 9000, "loopCnt": 1},
    {"QuestMainID": 6, "QuestType": 306, "fisheryID": 100, "QuestVal_3": 9000, "loopCnt": 1},
    {"QuestMainID": 7, "QuestType": 307, "fisheryID": 100, "QuestVal_2": 1, "QuestVal_3": 9000, "loopCnt": 1},
    {"QuestMainID": 8, "QuestType": 308, "fisheryID": 100, "QuestVal_3": 10, "loopCnt": 1, "tabID": 2},
    {"QuestMainID": 9, "QuestType": 309, "fisheryID": 100, "QuestVal_3": 9, "loopCnt": 1},
    {"QuestMainID": 10, "QuestType": 310, "fisheryID": 100, "QuestVal_2": 2, "QuestVal_3": 9000, "loopCnt": 1},
    {"QuestMainID": 11, "QuestType": 311, "fisheryID": 100, "QuestVal_2": 2, "QuestVal_3": 9, "loopCnt": 1},
    {"QuestMainID": 12, "QuestType": 312, "fisheryID": 100, "QuestVal_2": 2, "QuestVal_3": 90, "loopCnt": 1}]
})";

// Rods 1 to 3 are alike; 4 has another grade and 5 another fishery. The bait of fish 3 is locked.
constexpr std::string_view INVENTORY = R"({
"rodData": [{"rodIDX": 1, "RodID": 101, "RodLv": 1, "OptionID1": 1, "OptionID2": 2, "OptionID3": 3},
            {"rodIDX": 2, "RodID": 101, "RodLv": 1}, {"rodIDX": 3, "RodID": 101, "RodLv": 1},
            {"rodIDX": 4, "RodID": 102, "RodLv": 5}, {"rodIDX": 5, "RodID": 201, "RodLv": 1},
            {"rodIDX": 6, "RodID": 301, "RodLv": 1}],
"lineData": [{"lineIDX": 1, "LineID": 102, "LineLv": 1, "OptionID1": 2}, {"lineIDX": 2, "LineID": 201, "LineLv": 1}],
"baitData": [{"baitIDX": 1, "BaitID": 100, "BaitLv": 1, "amount": 30, "s_qStep": 1},
             {"baitIDX": 2, "BaitID": 101, "BaitLv": 1}, {"baitIDX": 3, "BaitID": 102},
             {"baitIDX": 9, "BaitID": 199, "BaitLv": 1}, {"baitIDX": 10, "BaitID": 299, "BaitLv": 1}],
"areaEquipInfo": [{"FisheryID": 100, "onRodIDX": 1, "onLineIDX": 1, "onBaitIDX": 9},
                  {"FisheryID": 200, "onRodIDX": 0, "onLineIDX": 2, "onBaitIDX": 10}]
})";

} // namespace

// The lookup happens when a request is answered, not when the test sets the reply, so a Serve made
// before the next Settle still counts. The bare success lets a model move on where a test does not
// care about a request.
PlayerTest::PlayerTest()
{
    answer = [this](const Request& request) {
        const auto reply = replies.find(request.packet);
        return Sealed(reply != replies.end() ? reply->second.Dump() : R"({"ret": 1})");
    };
    SetUpGame();
}

// The launch of the base class comes first, since the host, the timers and the tables are then set
// up anew. The replies and the codes belong to the fixture and carry over, while the record of the
// screens starts empty.
void PlayerTest::Relaunch()
{
    ScriptedServerTest::Relaunch();
    SetUpGame();
}

// PlayerHost owns the recorder after the move, so its address must be taken before. The pointer is
// good until the next setup installs another recorder. The TimerManager has to be in the scene for
// Pass to have any effect on timers.
void PlayerTest::SetUpGame()
{
    auto playerHost = std::make_unique<RecordedPlayerHost>(*host);
    screens = playerHost.get();
    PlayerHost::Install(std::move(playerHost));
    Scene::Root().Add<Node>().Add<TimerManager>();
    GameManager::SetServerGD(Json::Parse(TABLES));
}

// The code always overwrites a "ret" within the reply, so a refusal has to be given through the
// parameter. One reply is kept for each packet number, and a new one replaces it.
void PlayerTest::Serve(Endpoint endpoint, Json reply, int ret)
{
    reply["ret"] = ret;
    replies[endpoint.packet] = std::move(reply);
}

void PlayerTest::Serve(Endpoint endpoint, const char* reply, int ret)
{
    Serve(endpoint, Json::Parse(reply), ret);
}

// The clock has to move first, because the timers compare against it in the frames that Settle
// runs.
void PlayerTest::Pass(int64_t millis)
{
    Clock().now += millis;
    Settle();
}

// Settle comes first so that requests still under way are counted. The listed keys go along with
// requests in general and would clutter the expected texts, or change from run to run as the time
// does. Matching requests are then removed, which makes the next call start after them; requests
// to other endpoints stay for their own call.
std::vector<std::string> PlayerTest::Sent(Endpoint endpoint)
{
    Settle();
    const auto matches = [&](const Request& request) { return request.packet == endpoint.packet; };
    std::vector<std::string> bodies;
    for (Request& request : received) {
        if (!matches(request)) continue;
        for (const char* key :
             {"comm", "userID", "gameVer", "gameID", "time", "idfa", "deviceID", "countryCode", "langCode"})
            request.body.Erase(key);
        bodies.push_back(request.body.Dump());
    }
    std::erase_if(received, matches);
    return bodies;
}

// The handler writes into this fixture and so must not run after the test. Codes are kept in the
// order of the callbacks, and a callback that never comes shows as a missing entry.
ReplyHandler PlayerTest::NoteCode()
{
    return [this](const Reply& reply) { codes.push_back(reply.ret); };
}

void PlayerTest::SendConstants()
{
    GameManager::OnGameBaseInfoSync(
        {Ret::SUCCESS, {{"castingEnergy", 2}, {"energyChargeTime", 300}, {"maxUpgradeLV", 5}}});
}

Json PlayerTest::InventoryReply()
{
    return Json::Parse(INVENTORY);
}

// A "ret" in the reply is passed on by hand, since Serve would otherwise put success over it. The
// flag is shared with the callback because the model may still hold that callback after this
// function has returned. False means that nothing called back within the frames of Settle, as
// after a refusal.
bool PlayerTest::SyncInventory(const Json& reply)
{
    Serve(Packet::INVENTORY_SYNC, reply, reply.Has("ret") ? reply.Get<int>("ret") : Ret::SUCCESS);
    const auto done = std::make_shared<bool>();
    Inventory::Instance().EquipAllOnFishery([done] { *done = true; });
    Settle();
    return *done;
}

} // namespace tw

/*
 * Holds the fixed numbers of the game's requests: the ports, the endpoints built from them and the
 * result codes that replies share. An Endpoint pairs a port with a packet number, and together
 * they make up the address a request is posted to. The constants are inline constexpr, so many
 * sources may include the header and still share one definition of each.
 */
#pragma once

#include <array>
#include <compare>
#include <string_view>

namespace tw {

/// A port selects a family of requests.
namespace Port {
// The ports run from 11000 to 11010 with no constant for 11006, so a loop has to go over ALL and
// not over the range.
inline constexpr int STATUS = 11000;
inline constexpr int ACCOUNT = 11001;
inline constexpr int FISHING = 11002;
inline constexpr int INVENTORY = 11003;
inline constexpr int AQUARIUM = 11004;
inline constexpr int QUEST = 11005;
inline constexpr int STORE = 11007;
inline constexpr int EVENT = 11008;
inline constexpr int CONTEST = 11009;
inline constexpr int RIVAL = 11010;

// Kept by hand: the compiler does not notice a port that is missing here. The length is deduced
// from the list, ten at present.
inline constexpr std::array ALL{STATUS, ACCOUNT, FISHING, INVENTORY, AQUARIUM, QUEST, STORE, EVENT, CONTEST, RIVAL};
} // namespace Port

/// Names one request: it is posted to "http://host:port/packet".
struct Endpoint {
    // A default Endpoint is 0 and 0, which equals none of the requests below.
    int port = 0;
    int packet = 0;

    // Compares the port first and then the packet, and brings == along, so an Endpoint can be a
    // key in an ordered map. TUTORIAL_DONE {11001, 1112} comes before USE_ITEMS {11002, 1200}.
    auto operator<=>(const Endpoint&) const = default;
};

/// Every request of the game. Their keys and replies are in docs/protocol.md.
namespace Packet {
// Packet numbers follow the port: port 11000 + n goes with numbers from 1000 + 100 * n, so
// FISHING, 11002, has 1200 and up. Two CONTEST requests depart from this. No two requests share a
// number.
inline constexpr Endpoint SERVER_STATUS{Port::STATUS, 1000};
inline constexpr Endpoint DATA_VERSION{Port::STATUS, 1001};
inline constexpr Endpoint DATA_TABLE{Port::STATUS, 1002};
inline constexpr Endpoint APPLE_TOKEN{Port::STATUS, 1004};

inline constexpr Endpoint LINK_CHECK{Port::ACCOUNT, 1102};
inline constexpr Endpoint LINK_ACCOUNT{Port::ACCOUNT, 1103};
inline constexpr Endpoint GAME_LOGIN{Port::ACCOUNT, 1105};
inline constexpr Endpoint ENERGY_SYNC{Port::ACCOUNT, 1106};
inline constexpr Endpoint SET_LANGUAGE{Port::ACCOUNT, 1107};
inline constexpr Endpoint SET_PROFILE{Port::ACCOUNT, 1108};
inline constexpr Endpoint SET_NICKNAME{Port::ACCOUNT, 1109};
inline constexpr Endpoint GAME_BASE_INFO{Port::ACCOUNT, 1110};
inline constexpr Endpoint TUTORIAL_STATE{Port::ACCOUNT, 1111};
inline constexpr Endpoint TUTORIAL_DONE{Port::ACCOUNT, 1112};
inline constexpr Endpoint SERVER_NOTICES{Port::ACCOUNT, 1120};
inline constexpr Endpoint GUIDE_STEP{Port::ACCOUNT, 1121};
inline constexpr Endpoint GUIDE_REWARD{Port::ACCOUNT, 1122};
inline constexpr Endpoint MINIGAME_REWARD{Port::ACCOUNT, 1123};

inline constexpr Endpoint USE_ITEMS{Port::FISHING, 1200};
inline constexpr Endpoint FISHING_RESULT{Port::FISHING, 1201};
inline constexpr Endpoint TARGET_BAIT_OFFER{Port::FISHING, 1204};
inline constexpr Endpoint SELL_OR_KEEP{Port::FISHING, 1205};
inline constexpr Endpoint STARTER_PACKS{Port::FISHING, 1206};

inline constexpr Endpoint INVENTORY_SYNC{Port::INVENTORY, 1300};
inline constexpr Endpoint FISHERY_REWARD_SYNC{Port::INVENTORY, 1301};
inline constexpr Endpoint EQUIP_GEAR{Port::INVENTORY, 1302};
inline constexpr Endpoint INVENTORY_KIND_SYNC{Port::INVENTORY, 1303};
inline constexpr Endpoint GEAR_UPGRADE{Port::INVENTORY, 1304};
inline constexpr Endpoint BAIT_UPGRADE{Port::INVENTORY, 1305};
inline constexpr Endpoint FISHERY_LEVEL_REWARD{Port::INVENTORY, 1306};
inline constexpr Endpoint FISH_STAR_REWARD{Port::INVENTORY, 1307};
inline constexpr Endpoint LEVEL_UP_REWARD{Port::INVENTORY, 1308};
// Numbers have gaps, here from 1308 to 1322, so a value cannot be worked out from its place in the
// list.
inline constexpr Endpoint FISH_MISSION_REWARD{Port::INVENTORY, 1322};
inline constexpr Endpoint FISHERY_RANKING{Port::INVENTORY, 1323};
inline constexpr Endpoint FISH_RANKING{Port::INVENTORY, 1324};
inline constexpr Endpoint GEAR_EXCHANGE{Port::INVENTORY, 1325};

inline constexpr Endpoint AQUARIUM_SYNC{Port::AQUARIUM, 1400};
inline constexpr Endpoint AQUARIUM_EXPAND{Port::AQUARIUM, 1401};
inline constexpr Endpoint AQUARIUM_SELL{Port::AQUARIUM, 1402};
inline constexpr Endpoint AQUARIUM_LOCK{Port::AQUARIUM, 1403};

inline constexpr Endpoint QUEST_SYNC{Port::QUEST, 1501};
inline constexpr Endpoint MAIN_QUEST_REWARD{Port::QUEST, 1502};
inline constexpr Endpoint DAILY_QUEST_REWARD{Port::QUEST, 1504};
inline constexpr Endpoint DAILY_QUEST_PROGRESS{Port::QUEST, 1505};
inline constexpr Endpoint MAIN_QUEST_PROGRESS{Port::QUEST, 1507};

inline constexpr Endpoint PRODUCT_LIST{Port::STORE, 1700};
inline constexpr Endpoint BUY_PRODUCT{Port::STORE, 1701};
inline constexpr Endpoint FREE_CARDPACK{Port::STORE, 1702};
inline constexpr Endpoint FREE_GACHA{Port::STORE, 1703};
inline constexpr Endpoint CARDPACK_SYNC{Port::STORE, 1710};
inline constexpr Endpoint CARDPACK_OPEN{Port::STORE, 1711};
inline constexpr Endpoint GEAR_OPTION_CHANGE{Port::STORE, 1712};

inline constexpr Endpoint EVENT_LIST{Port::EVENT, 1800};
inline constexpr Endpoint EVENT_PROGRESS{Port::EVENT, 1801};
inline constexpr Endpoint EVENT_REWARD{Port::EVENT, 1802};
inline constexpr Endpoint PASS_SYNC{Port::EVENT, 1803};
inline constexpr Endpoint PASS_QUEST_PROGRESS{Port::EVENT, 1804};
inline constexpr Endpoint PASS_QUEST_REWARD{Port::EVENT, 1805};
inline constexpr Endpoint PASS_LEVEL_REWARD{Port::EVENT, 1806};

inline constexpr Endpoint CHAMP_INFO{Port::CONTEST, 1900};
inline constexpr Endpoint CHAMP_REWARD{Port::CONTEST, 1901};
inline constexpr Endpoint CHAMP_RESULT{Port::CONTEST, 1902};
inline constexpr Endpoint MY_CHAMP{Port::CONTEST, 1903};
// This and the next number lie outside the 1900 block of their port. The port therefore cannot be
// derived from a packet number alone, and code has to pass the Endpoint as a whole.
inline constexpr Endpoint MY_WORLD_RANK{Port::CONTEST, 9306};
inline constexpr Endpoint WORLD_RANKING{Port::CONTEST, 9307};

// With n at 10 the rule gives 1000 + 1000, so this block starts at 2000.
inline constexpr Endpoint RIVAL_MATCH{Port::RIVAL, 2000};
inline constexpr Endpoint RIVAL_START{Port::RIVAL, 2001};
inline constexpr Endpoint RIVAL_BATTLE{Port::RIVAL, 2002};
inline constexpr Endpoint RIVAL_BATTLE_RESULTS{Port::RIVAL, 2003};
inline constexpr Endpoint RIVAL_RANKING{Port::RIVAL, 2004};
inline constexpr Endpoint RIVAL_STORE{Port::RIVAL, 2005};
inline constexpr Endpoint RIVAL_CATCH{Port::RIVAL, 2006};
inline constexpr Endpoint RIVAL_LEAVE{Port::RIVAL, 2007};
inline constexpr Endpoint RIVAL_MATCH_RESULT{Port::RIVAL, 2008};
} // namespace Packet

/// The result codes ("ret") that mean the same for every request. All others are the request's own.
namespace Ret {
// Zero is RESET_USER, so a result must be compared with the constant and not tested as true or
// false: 80 would pass as true. Json::Get<int> also gives 0 when the key is absent, which equals
// RESET_USER.
inline constexpr int SUCCESS = 1;

// These four never reach a request's callback, and each ends the game.
inline constexpr int RESET_USER = 0; ///< Also wipes the device's preferences.
inline constexpr int MAINTENANCE = 80;
inline constexpr int OTHER_DEVICE = 81;
inline constexpr int CLOSING = 90;
} // namespace Ret

/// The "userID" of a device that has never logged in.
inline constexpr std::string_view NO_USER_ID = "-1";

} // namespace tw

/*
 * Fills the parts that rankings share: an angler's identity, the badge of a place and the podium.
 * They only display what they are given, except that the player's own line is built from the local
 * account and user data.
 */
#include "rival/ranking/RankerInfo.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/user/UserData.h"
#include "signin/account/LoginManager.h"
#include "ui/UIManager.h"

namespace tw {

TW_BEHAVIOUR(RankerInfo, Behaviour)
{
    TW_FIELDS(userNameText, profileIcon, flagIcon);
}

void RankerInfo::Set(std::string_view name, int profileID, std::string_view countryCode)
{
    userNameText->SetText(name);
    profileIcon->SetSprite(UIManager::ProfileIconName(profileID));
    flagIcon->SetSprite(UIManager::GetSpriteWithFlagAtlaas(UIManager::FlagIconName(countryCode)));
}

ContestRankingData RankerInfo::MyStanding(int32_t ranking, int32_t score)
{
    const UserData& user = UserData::Instance();
    // The values are given by position, so they must follow the field order of ContestRankingData.
    return {ranking, LoginManager::NickName(), user.Level(), user.ProfileID(), GameManager::CountryCode(), score};
}

TW_BEHAVIOUR(RankBadge, Behaviour)
{
    TW_FIELDS(rankBodyList, ranking4Text, ranking8Text);
}

void RankBadge::Set(int32_t ranking)
{
    constexpr int MEDALS = 3;
    constexpr int LAST_HONOURED = 7;

    // Places 1 to 3 give bodies 0 to 2, places 4 to 7 share body 3, and 8 onwards or unranked
    // gives PLAIN_BODY, 4.
    Set(ranking, ranking <= 0 || ranking > LAST_HONOURED ? PLAIN_BODY : std::min(ranking - 1, MEDALS));
}

void RankBadge::Set(int32_t ranking, std::optional<int> body)
{
    // An empty body equals no index, so every body is hidden.
    for (int index = 0; const Ref<Node>& each : rankBodyList) each->SetActive(index++ == body);
    const std::string number = ranking > 0 ? std::to_string(ranking) : "-";
    ranking4Text->SetText(number);
    ranking8Text->SetText(number);
}

TW_BEHAVIOUR(ContestRankerInfo, Behaviour)
{
    TW_FIELDS(rankerBodyList, pointList);
}

void ContestRankerInfo::Set(const std::vector<ContestRankingData>& data)
{
    for (size_t place = 0; place < rankerBodyList.size(); ++place) {
        // Looks for the place by its ranking, not its position, so the order of data doesn't
        // matter. If two anglers share first place and none is second, the first one found is
        // shown and the second place is hidden.
        const auto ranker = std::ranges::find(data, int32_t(place) + 1, &ContestRankingData::ranking);
        rankerBodyList[place]->SetActive(ranker != data.end());
        if (ranker == data.end()) continue;
        rankerBodyList[place]->Set(*ranker);
        pointList.at(place)->SetText(std::to_string(ranker->score));
    }
}

} // namespace tw

#pragma once

#include "engine/scene/Component.h"
#include "player/contest/RankingData.h"

namespace tw {

class Image;
class Text;

/// Who an angler is: name, picture and flag.
class RankerInfo : public Behaviour {
public:
    static void Declare(Binder<RankerInfo>& bind);

    void Set(std::string_view name, int profileID, std::string_view countryCode);

    /// From any record of the server's that names an angler.
    template <class Record>
    void Set(const Record& angler)
    {
        Set(angler.userName, angler.pictureID, angler.countryCode);
    }

    void SetMine() { Set(MyStanding(0, 0)); }

    /// The player as a line of a ranking.
    static ContestRankingData MyStanding(int32_t ranking, int32_t score);

private:
    Ref<Text> userNameText;
    Ref<Image> profileIcon;
    Ref<Image> flagIcon;
};

/// A place in a ranking: a medal for the first three, then two kinds of plate with the number.
class RankBadge : public Behaviour {
public:
    static void Declare(Binder<RankBadge>& bind);

    static constexpr int PLAIN_BODY = 4;

    /// 0 or below is unranked.
    void Set(int32_t ranking);

    /// With a body of the caller's choice, or none.
    void Set(int32_t ranking, std::optional<int> body);

private:
    std::vector<Ref<Node>> rankBodyList;
    Ref<Text> ranking4Text;
    Ref<Text> ranking8Text;
};

/// The podium of a ranking's first three.
class ContestRankerInfo : public Behaviour {
public:
    static void Declare(Binder<ContestRankerInfo>& bind);

    void Set(const std::vector<ContestRankingData>& data);

private:
    std::vector<Ref<RankerInfo>> rankerBodyList;
    std::vector<Ref<Text>> pointList;
};

} // namespace tw

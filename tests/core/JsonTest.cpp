/*
 * Checks how Json text and C++ records turn into each other. The fields that a record declares
 * decide its keys, their order and the range of their values; reading forgives absent and unknown
 * keys but not values that do not fit. The small records below supply a renamed key, an enum, a
 * base record and an optional field for these tests.
 */
#include "core/Json.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using namespace testing;

enum class Kind { NONE, ROD = 11 };

struct Gear {
    uint64_t idx = 0;
    Kind kind = Kind::NONE;
    float rate = 0.5f;
    TW_JSON_FIELDS(idx, (kind, "SortID"), rate)
};

// The keys of the base come before its own, as the round trip below requires: idx, SortID, rate,
// then level.
struct Rod : Gear {
    uint8_t level = 0;
    TW_JSON_DERIVED_FIELDS(Gear, level)
};

struct Bag {
    std::string name;
    std::vector<Rod> rods;
    std::optional<std::vector<int>> locks;
    TW_JSON_FIELDS(name, rods, locks)
};

TEST(Json, ARecordSurvivesTheRoundTripWithItsKeysInOrder)
{
    const std::string text =
        R"({"name":"a \"바\"\n","rods":[{"idx":18446744073709551615,"SortID":11,"rate":0.1,"level":255}]})";
    const auto bag = Json::Parse(text).As<Bag>();
    EXPECT_EQ(bag.rods.at(0).idx, UINT64_MAX);
    EXPECT_EQ(bag.rods[0].kind, Kind::ROD);
    EXPECT_EQ(bag.rods[0].rate, 0.1f);
    EXPECT_FALSE(bag.locks);
    // Equal text means that the absent optional is left out rather than written as null, and that
    // the float 0.1 is written in its short form.
    EXPECT_EQ(Json(bag).Dump(), text);
}

TEST(Json, AbsentKeysLeaveTheFieldAndUnknownOnesAreIgnored)
{
    // "sortID" differs from the declared "SortID" only in case and so counts as unknown, while the
    // number in quotes is accepted for idx.
    const auto gear = Json::Parse(R"({"idx":"7","other":[1],"sortID":11})").As<Gear>();
    EXPECT_EQ(gear.idx, 7u);
    EXPECT_EQ(gear.kind, Kind::NONE);
    EXPECT_EQ(gear.rate, 0.5f);
}

TEST(Json, AValueThatDoesNotFitIsRefusedByItsKey)
{
    // The level is a uint8_t, so 256 is one too many. The message has to name the keys from the
    // outside in.
    for (const char* level : {"256", "-1", "1.5", "true", "\"abc\"", "[]"}) {
        const Json bag = Json::Parse(std::string(R"({"rods":[{"level":)") + level + "}]}");
        EXPECT_THAT([&] { bag.As<Bag>(); }, ThrowsMessage<JsonError>(StartsWith("\"rods\": \"level\": "))) << level;
    }
}

TEST(Json, GetGivesTheDefaultForAnythingButAPlainValue)
{
    const Json reply = Json::Parse(R"({"text":"12","five":5,"none":null,"object":{},"list":[1],"big":70000})");
    EXPECT_EQ(reply.Get<int>("text"), 12);
    EXPECT_EQ(reply.Get<std::string>("five"), "5");
    for (const char* key : {"absent", "none", "object", "list"}) EXPECT_EQ(reply.Get<int>(key), 0) << key;
    EXPECT_THAT(reply.Get<std::vector<int>>("list"), ElementsAre(1));
    // A number that is there but exceeds 65535 is an error and does not fall back to the default.
    EXPECT_THROW(reply.Get<uint16_t>("big"), JsonError);
}

TEST(Json, OnlyOneWholeValueParses)
{
    using namespace std::string_literals;
    // These brackets are well formed, so refusing them shows that the depth of nesting is limited.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The s suffix keeps the full length of each text, so the zero byte and the x after it reach
    // the parser.
    for (const auto& text : {""s, "{"s, "{}x"s, "{}\0x"s, "{'a':1}"s, "[1,]"s, "\"\xff\""s, "1e999"s, deep})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);
}

TEST(Json, ObjectsAreBuiltInPlace)
{
    Json request{{"kind", Kind::ROD}, {"at", {{"x", -1}}}, {"ids", std::vector{1, 2}}};
    // Replacing a value keeps its key in first place, and the next line creates the absent "rows"
    // as a list.
    request["kind"] = "rod";
    request["rows"].Add(Json{{"on", true}});
    request.Merge({{"one", 1.0}});
    request.Erase("at");
    EXPECT_EQ(request.Dump(), R"({"kind":"rod","ids":[1,2],"rows":[{"on":true}],"one":1})");
    EXPECT_EQ(Json::Parse(request.Dump()), request);
}

} // namespace
} // namespace tw

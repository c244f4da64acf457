#pragma once

#include "core/Json.h"
#include "core/kinds/SocialTypeID.h"
#include "server/World.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tw::server {

/// What other players see of an angler.
struct AnglerCard {
    static constexpr uint8_t PICTURES = 24;

    std::string name;
    int level = 1;
    uint8_t pictureID = 0;
    std::string country;

    bool operator==(const AnglerCard&) const = default;
    TW_JSON_FIELDS(name, level, pictureID, country)
};

/// Who an account is: the part of it that is searched and shown across accounts.
struct Profile : AnglerCard {
    /// Names the account; no other player ever sees it. Knowing it is not enough to play the account.
    std::string userID;
    std::string language;
    /// Of the last login. Requests from any other are refused.
    std::string device;
    SocialTypeID socialType = SocialTypeID::GUEST;
    /// The provider's id for the linked account, as the game reported it. Nothing is found or allowed by it.
    std::string socialID;
    int64_t loginTime = 0;
    /// The next login tells the device to rebuild its local data.
    bool resync = false;
    /// The hash of the key that the device got at its login, empty for an account that has had none yet.
    std::string deviceKey;
    /// The hash of the provider's sign-in token, by which a linked account is found and moves to another device.
    std::string socialKey;

    bool operator==(const Profile&) const = default;
};

/// One player's saved state, for the length of a request.
class Account {
public:
    /// The id of the account with that user id.
    static std::optional<int64_t> Find(World& world, std::string_view userID);

    /// Makes an account that owns nothing and gives its id.
    static int64_t Insert(World& world, std::string_view userID, std::string_view name);

    Account(World& world, int64_t id);

    /// One section of the state: a record with TW_JSON_FIELDS and a name `SECTION` of its own, read on first use.
    /// Sections and fields that a save lacks have their initial values, so adding one needs no new schema.
    template <class T>
    T& State()
    {
        auto& section = sections[T::SECTION];
        if (!section) {
            auto typed = std::make_unique<SectionOf<T>>();
            Load(T::SECTION, *typed);
            section = std::move(typed);
        }
        return static_cast<SectionOf<T>&>(*section).value;
    }

    /// Writes what has changed.
    void Save();

    World& world;
    const ServerGameData& tables;
    const int64_t id;
    Profile profile;

private:
    struct Section {
        virtual ~Section() = default;
        virtual void Read(const Json& json) = 0;
        virtual Json Write() const = 0;

        std::string savedText;
    };

    template <class T>
    struct SectionOf : Section {
        void Read(const Json& json) override { json.ReadInto(value); }
        Json Write() const override { return value; }

        T value;
    };

    void Load(std::string_view name, Section& section);
    void SaveProfile();

    Profile savedProfile;
    std::map<std::string_view, std::unique_ptr<Section>> sections;
};

} // namespace tw::server

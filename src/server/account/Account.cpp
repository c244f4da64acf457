/*
 * Loads an account's row and its JSON sections, and writes back what differs from the stored
 * state. The constructor keeps a second copy of the profile, and Load keeps the text of each
 * section that State asks for. Save compares against these, so changes made through profile or
 * State reach the database when Save runs, not before.
 */
#include "server/account/Account.h"

#include "server/storage/Database.h"

#include <fmt/format.h>

namespace tw::server {

std::optional<int64_t> Account::Find(World& world, std::string_view userID)
{
    return world.database.FindInteger("SELECT id FROM accounts WHERE user_id = ?", {userID});
}

int64_t Account::Insert(World& world, std::string_view userID, std::string_view name)
{
    return world.database.FindInteger("INSERT INTO accounts (user_id, name) VALUES (?, ?) RETURNING id", {userID, name})
        .value();
}

Account::Account(World& world, int64_t id) : world(world), tables(world.tables), id(id)
{
    // Columns are read by position, so this list and the row numbers below must change together.
    // The first four fill the AnglerCard base, hence the inner braces.
    world.database.Run("SELECT name, level, picture, country, user_id, language, device, social_type, social_id, "
                       "login_time, resync, device_key, social_key FROM accounts WHERE id = ?",
                       {id}, [&](const Database::Row& row) {
                           profile = {{row.Text(0), row.Int32(1), static_cast<uint8_t>(row.Int32(2)), row.Text(3)},
                                      row.Text(4),
                                      row.Text(5),
                                      row.Text(6),
                                      static_cast<SocialTypeID>(row.Int32(7)),
                                      row.Text(8),
                                      row.Integer(9),
                                      row.Integer(10) != 0,
                                      row.Text(11),
                                      row.Text(12)};
                       });
    // The baseline by which Save tells whether the row needs an update.
    savedProfile = profile;
}

void Account::Save()
{
    if (profile != savedProfile) SaveProfile();
    for (const auto& [name, section] : sections) {
        std::string text = section->Write().Dump();
        // Sections that were merely read usually dump to the same text and cost no write.
        if (text == section->savedText) continue;
        // The upsert serves both a section's first write and later ones.
        world.database.Run("INSERT INTO sections VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json",
                           {id, name, text});
        // Moved after the write, since the statement still needs the text. A second Save then
        // compares against what was just stored.
        section->savedText = std::move(text);
    }
}

void Account::Load(std::string_view name, Section& section)
{
    const auto text = world.database.FindText("SELECT json FROM sections WHERE account = ? AND name = ?", {id, name});
    // With no stored row the baseline is the dump of the initial values, so a section that stays
    // at them is not inserted. A stored text that lacks a newer field differs from the full dump,
    // so the next Save rewrites it.
    section.savedText = text ? *text : section.Write().Dump();
    try {
        if (text) section.Read(Json::Parse(*text));
    } catch (const JsonError& error) {
        // The parse error is rethrown with the database, section and account, which it could not
        // name itself.
        throw StorageError(fmt::format("{}: \"{}\" of account {}: {}", world.database.Name(), name, id, error.what()));
    }
}

void Account::SaveProfile()
{
    // The user id is left out, as Insert sets it. The values must follow the order of the
    // placeholders, with the id last.
    world.database.Run(
        "UPDATE accounts SET name = ?, level = ?, picture = ?, country = ?, language = ?, device = ?, "
        "social_type = ?, social_id = ?, login_time = ?, resync = ?, device_key = ?, social_key = ? WHERE id = ?",
        {profile.name, profile.level, profile.pictureID, profile.country, profile.language, profile.device,
         static_cast<int64_t>(profile.socialType), profile.socialID, profile.loginTime, int64_t{profile.resync},
         profile.deviceKey, profile.socialKey, id});
    savedProfile = profile;
}

} // namespace tw::server

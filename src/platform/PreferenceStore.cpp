/*
 * Keeps all values in memory and mirrors them to two files. Reads look only at `values`; a setter
 * changes `values` and notes the key in `changed`, and Save passes the noted keys to the file and
 * then to the copy. On opening, one file supplies the values and the other is brought level with
 * it.
 */
#include "platform/PreferenceStore.h"

#include "core/Faults.h"
#include "platform/PlatformError.h"

namespace tw {

namespace {
// With {a: 1, b: 2} and {b: 3, c: 4} the result is a, b and c. Keys found only in `second` count
// too, since the follower has to lose them.
StoredKeys KeysThatDiffer(const StoredValues& first, const StoredValues& second)
{
    StoredKeys keys;
    for (const auto& [key, value] : first)
        if (const auto other = second.find(key); other == second.end() || other->second != value) keys.insert(key);
    for (const auto& [key, value] : second)
        if (!first.contains(key)) keys.insert(key);
    return keys;
}
} // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& path)
    : file(std::make_unique<StoreFile>(path)), copy(std::make_unique<StoreFile>(path.string() + ".copy"))
{
    // An intact file wins over the copy because Save writes it first: after a stop between the two
    // writes, the file is the newer one.
    StoreFile& source = file->WasIntact() ? *file : *copy;
    StoreFile& follower = file->WasIntact() ? *copy : *file;
    values = source.TakeValues();
    follower.Write(values, KeysThatDiffer(values, follower.TakeValues()));
}

PreferenceStore::~PreferenceStore()
{
    Save();
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const
{
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void PreferenceStore::Set(std::string_view key, StoredValue value)
{
    // An equal value is not noted, so setting it every frame causes no write. The kind counts as
    // well: int 1 and float 1 differ.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

bool PreferenceStore::HasKey(std::string_view key) const
{
    return values.contains(key);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const
{
    return Get(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const
{
    return Get(key, fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    return Get(key, std::string(fallback));
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    // The erased key is noted although it has no value any more; that is how Save learns of the
    // removal.
    if (values.erase(std::string(key))) changed.emplace(key);
}

void PreferenceStore::DeleteAll()
{
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

void PreferenceStore::Save()
{
    if (changed.empty()) return;
    try {
        file->Write(values, changed);
        copy->Write(values, changed);
        // Reached only after both writes. If the copy fails, the keys stay noted and the next Save
        // writes both files again.
        changed.clear();
        failing = false;
    } catch (const PlatformError& error) {
        if (!std::exchange(failing, true)) ReportFault(error.what());
    }
}

} // namespace tw

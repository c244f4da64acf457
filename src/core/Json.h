#pragma once

#include "core/Macros.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Inside a record: names the fields that travel as JSON, for reading and writing both. A field's key is its name,
/// unless it is given as `(field, "Key")`.
///
///     struct Gift { uint64_t idx = 0; SortID sortID{}; TW_JSON_FIELDS(idx, (sortID, "SortID")) };
#define TW_JSON_FIELDS(...)                                                                                            \
    template <class Self, class Visit>                                                                                 \
    static void JsonFields(Self& self, const Visit& visit)                                                             \
    {                                                                                                                  \
        TW_FOR_EACH(TW_JSON_FIELD, __VA_ARGS__)                                                                        \
    }

/// The same for a derived record: the base's fields come first.
#define TW_JSON_DERIVED_FIELDS(Base, ...)                                                                              \
    template <class Self, class Visit>                                                                                 \
    static void JsonFields(Self& self, const Visit& visit)                                                             \
    {                                                                                                                  \
        Base::JsonFields(self, visit);                                                                                 \
        TW_FOR_EACH(TW_JSON_FIELD, __VA_ARGS__)                                                                        \
    }

// Only a parenthesised entry calls the probe, whose comma moves TW_JSON_KEYED into second place.
#define TW_JSON_FIELD(entry) TW_JSON_CHOOSE(TW_JSON_PROBE entry, TW_JSON_PLAIN, ~)(entry)
#define TW_JSON_PROBE(...) ~, TW_JSON_KEYED
#define TW_JSON_CHOOSE(...) TW_JSON_SECOND(__VA_ARGS__)
#define TW_JSON_SECOND(first, second, ...) second
#define TW_JSON_PLAIN(field) visit(#field, self.field);
#define TW_JSON_KEYED(entry) TW_JSON_VISIT entry
#define TW_JSON_VISIT(field, key) visit(key, self.field);

namespace tw {

/// A text is not JSON, or a value does not fit the type asked for. The message names the key.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
struct NoVisit {};
template <class T>
concept JsonRecord = requires(T& record) { T::JsonFields(record, NoVisit{}); };
template <class T>
concept JsonText = std::convertible_to<const T&, std::string_view>;
template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || JsonText<T>;
template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonWritable = JsonScalar<T> || JsonRecord<T> || JsonOptional<T> || std::ranges::range<T>;
} // namespace detail

/// A JSON value whose objects keep their keys in order and whose integers keep all 64 bits.
///
///     Json request{{"sortID", SortID::ROD}, {"idx", rod.idx}};
///     request["list"] = rows;
///     const int gold = Json::Parse(text).Get<int>("gold");
///
/// It is made from, and read as: bool, numbers, enumerations, texts, records with TW_JSON_FIELDS, and vectors and
/// optionals of these.
class Json {
public:
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(std::initializer_list<Member> members);
    template <class T>
        requires(!std::same_as<T, Json> && detail::JsonWritable<T>)
    Json(const T& source);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Object();
    static Json Array();

    /// Throws JsonError unless the text is exactly one JSON value.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// Compact text. Bytes that are not UTF-8 become U+FFFD; numbers that are not finite become null.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Empty unless this is an array, or an object.
    std::span<const Json> Items() const;
    std::span<const Member> Members() const;

    /// Null when the key is absent or this is no object.
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// The key's value; throws JsonError when it is absent.
    const Json& At(std::string_view key) const;

    /// The key's value, or a null value when it is absent.
    const Json& operator[](std::string_view key) const;

    /// The key's value, added at the end when absent. A null value becomes an object first.
    Json& operator[](std::string_view key);

    /// Sets every key of the other object (or record) in this one.
    void Merge(const Json& other);
    void Erase(std::string_view key);

    /// Appends to an array. A null value becomes an array first.
    void Add(Json item);

    /// Converts into `target`. Null and absent keys leave what is there; a number may come as a text and a text as a
    /// number. Throws JsonError for anything else that does not fit, such as 70000 for a uint16_t.
    template <class T>
    void ReadInto(T& target) const;

    template <class T>
    T As() const
    {
        T result{};
        ReadInto(result);
        return result;
    }

    /// The key's value as a T; T's default when it is absent or null, or is an object or array where T is a number or
    /// a text. Throws JsonError for a plain value that does not convert.
    template <class T>
    T Get(std::string_view key) const
    {
        T result{};
        const Json& member = (*this)[key];
        if (!detail::JsonScalar<T> || !(member.IsArray() || member.IsObject())) member.ReadMember(key, result);
        return result;
    }

    bool operator==(const Json& other) const;

private:
    class Builder;

    template <class T>
    void ReadMember(std::string_view key, T& target) const
    {
        try {
            ReadInto(target);
        } catch (const JsonError& error) {
            FailAt(key, error);
        }
    }

    void SetBool(bool flag);
    void SetSigned(int64_t number);
    void SetUnsigned(uint64_t number);
    void SetReal(float number);
    void SetReal(double number);
    void SetText(std::string_view text);

    bool ToBool() const;
    int64_t ToSigned(int64_t lowest, int64_t highest) const;
    uint64_t ToUnsigned(uint64_t highest) const;
    double ToReal(double highest) const;
    std::string ToText() const;

    void DumpTo(std::string& text) const;
    [[noreturn]] void Fail(std::string_view expected) const;
    [[noreturn]] static void FailAt(std::string_view key, const JsonError& error);

    // An integer is held as int64_t only when it is negative, so that equal numbers compare equal.
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, std::vector<Json>, std::vector<Member>>
        value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

template <class T>
    requires(!std::same_as<T, Json> && detail::JsonWritable<T>)
Json::Json(const T& source) : Json()
{
    if constexpr (std::same_as<T, bool>) {
        SetBool(source);
    } else if constexpr (std::is_enum_v<T>) {
        SetSigned(static_cast<int64_t>(source));
    } else if constexpr (std::signed_integral<T>) {
        SetSigned(source);
    } else if constexpr (std::unsigned_integral<T>) {
        SetUnsigned(source);
    } else if constexpr (std::floating_point<T>) {
        SetReal(source);
    } else if constexpr (detail::JsonText<T>) {
        SetText(source);
    } else if constexpr (detail::JsonOptional<T>) {
        if (source) *this = Json(*source);
    } else if constexpr (detail::JsonRecord<T>) {
        *this = Object();
        T::JsonFields(source, [this](std::string_view key, const auto& field) {
            if (Json member(field); !member.IsNull()) (*this)[key] = std::move(member);
        });
    } else {
        *this = Array();
        for (const auto& item : source) Add(item);
    }
}

template <class T>
void Json::ReadInto(T& target) const
{
    if (IsNull()) return;
    if constexpr (std::same_as<T, Json>) {
        target = *this;
    } else if constexpr (std::same_as<T, bool>) {
        target = ToBool();
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(As<std::underlying_type_t<T>>());
    } else if constexpr (std::signed_integral<T>) {
        target = static_cast<T>(ToSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::unsigned_integral<T>) {
        target = static_cast<T>(ToUnsigned(std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
        target = static_cast<T>(ToReal(std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, std::string>) {
        target = ToText();
    } else if constexpr (detail::JsonOptional<T>) {
        target = As<typename T::value_type>();
    } else if constexpr (detail::JsonRecord<T>) {
        if (!IsObject()) Fail("an object");
        T::JsonFields(target, [this](std::string_view key, auto& field) { (*this)[key].ReadMember(key, field); });
    } else {
        if (!IsArray()) Fail("a list");
        target.clear();
        target.reserve(Items().size());
        for (const Json& item : Items()) target.push_back(item.As<typename T::value_type>());
    }
}

} // namespace tw

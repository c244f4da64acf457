/*
 * Parses JSON text into a tree of values, writes the tree back as compact text, and converts
 * values to and from C++ types. Parsing feeds the events of nlohmann's parser to a Builder, which
 * stacks the open containers and leaves the finished root for Parse to take. The Set functions
 * choose how a plain value is stored, and the To functions check form and range on the way out.
 * What does not fit ends in Fail as a JsonError, to which FailAt adds the key.
 */
#include "core/Json.h"

#include "core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

using ItemList = std::vector<Json>;
using MemberList = std::vector<Json::Member>;

// Values are copied, written and freed recursively, so outside input must not nest without bound.
constexpr size_t maxDepth = 64;
constexpr size_t maxQuotedLength = 40;
constexpr double largestExactInteger = 0x1p53;

// Printable ASCII without quotes or backslashes is copied as it stands; the rest goes through the
// library for escaping. Its replace handler keeps a broken UTF-8 sequence from throwing.
void DumpText(const std::string& source, std::string& text)
{
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(source, isPlain))
        text.append(1, '"').append(source).append(1, '"');
    else
        text += nlohmann::json(source).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The number that a text holds; an empty text counts as zero.
template <class T>
std::optional<T> NumberIn(const std::string& text)
{
    return text.empty() ? T{} : ParseNumber<T>(text);
}

// False for NaN and the infinities as well, so a number that passes can be cast to int64_t without
// overflow.
bool IsWhole(double number)
{
    return std::abs(number) <= largestExactInteger && number == std::trunc(number);
}

} // namespace

/// Receives the parser's events and builds the value.
class Json::Builder {
public:
    Json root;

    bool null() { return Put({}); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(int64_t number) { return Put(number); }
    bool number_unsigned(uint64_t number) { return Put(number); }
    // The converting constructor picks the storage, so 2.0 in the text ends up as the integer 2.
    bool number_float(double number, const std::string&) { return Put(number); }
    bool string(const std::string& text) { return Put(text); }
    bool binary(const nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Object()); }
    bool start_array(size_t) { return Open(Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Adds the member with a null value, which the Put for its value fills in. A repeated key adds
    // a second member.
    bool key(const std::string& name)
    {
        std::get<MemberList>(open.back().value).push_back({name, {}});
        return true;
    }

    // The parser's own message quotes the text, which may hold a token.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&)
    {
        throw JsonError(fmt::format("not valid JSON at byte {}", position));
    }

private:
    // Stores a finished item where it belongs: as the root when nothing is open, in the newest
    // member of an open object, or at the end of an open array.
    bool Put(Json item)
    {
        if (open.empty())
            root = std::move(item);
        else if (auto* members = std::get_if<MemberList>(&open.back().value))
            members->back().value = std::move(item);
        else
            open.back().Add(std::move(item));
        return true;
    }

    bool Open(Json container)
    {
        // Checked before the push, so 64 open containers are accepted and the 65th throws.
        if (open.size() == maxDepth) throw JsonError("JSON nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        // Taken off the stack before Put, which then sees the parent. For [[1]] the inner list
        // closes into the outer one, and the outer one, with the stack empty, becomes the root.
        Json container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> open;
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(std::initializer_list<Member> members) : value(MemberList(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The source may be a part of this very value, so it is taken out before anything is freed.
Json& Json::operator=(const Json& other)
{
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept
{
    auto taken = std::move(other.value);
    value = std::move(taken);
    return *this;
}

Json Json::Object()
{
    Json object;
    object.value = MemberList{};
    return object;
}

Json Json::Array()
{
    Json array;
    array.value = ItemList{};
    return array;
}

Json Json::Parse(std::string_view text)
{
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos) throw JsonError("not valid JSON: it holds a zero byte");
    Builder builder;
    // The parser's strict default also rejects anything but whitespace after the value. Errors
    // arrive as exceptions from the Builder, so the result is not looked at.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

// Too deep nesting and zero bytes give nullopt too, while the text null gives a filled optional
// that holds a null value.
std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const
{
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& text) const
{
    if (const auto* flag = std::get_if<bool>(&value)) {
        text += *flag ? "true" : "false";
    } else if (const auto* negative = std::get_if<int64_t>(&value)) {
        text += fmt::format_int(*negative).c_str();
    } else if (const auto* natural = std::get_if<uint64_t>(&value)) {
        text += fmt::format_int(*natural).c_str();
    } else if (const auto* real = std::get_if<double>(&value); real && std::isfinite(*real)) {
        // The shortest digits that read back as the same double. NaN and the infinities fail the
        // test above and fall through to null.
        text += fmt::to_string(*real);
    } else if (const auto* string = std::get_if<std::string>(&value)) {
        DumpText(*string, text);
    } else if (IsArray()) {
        text += '[';
        for (const Json& item : Items()) {
            if (&item != Items().data()) text += ',';
            item.DumpTo(text);
        }
        text += ']';
    } else if (IsObject()) {
        text += '{';
        for (const Member& member : Members()) {
            if (&member != Members().data()) text += ',';
            DumpText(member.key, text);
            text += ':';
            member.value.DumpTo(text);
        }
        text += '}';
    } else {
        text += "null";
    }
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::monostate>(value);
}

bool Json::IsBool() const
{
    return std::holds_alternative<bool>(value);
}

bool Json::IsNumber() const
{
    return std::holds_alternative<int64_t>(value) || std::holds_alternative<uint64_t>(value) ||
           std::holds_alternative<double>(value);
}

bool Json::IsString() const
{
    return std::holds_alternative<std::string>(value);
}

bool Json::IsArray() const
{
    return std::holds_alternative<ItemList>(value);
}

bool Json::IsObject() const
{
    return std::holds_alternative<MemberList>(value);
}

std::span<const Json> Json::Items() const
{
    if (const auto* items = std::get_if<ItemList>(&value)) return *items;
    return {};
}

std::span<const Json::Member> Json::Members() const
{
    if (const auto* members = std::get_if<MemberList>(&value)) return *members;
    return {};
}

// From the end, so that the last of a repeated key holds.
const Json* Json::Find(std::string_view key) const
{
    const auto members = Members();
    const auto found = std::ranges::find(members.rbegin(), members.rend(), key, &Member::key);
    // The pointer leads into the member list, so adding a key may leave it dangling.
    return found == members.rend() ? nullptr : &found->value;
}

const Json& Json::At(std::string_view key) const
{
    if (const Json* member = Find(key)) return *member;
    throw JsonError(fmt::format("\"{}\" is missing", key));
}

const Json& Json::operator[](std::string_view key) const
{
    // One null value shared by all failed lookups, so a chain such as v["a"]["b"] works when "a"
    // is absent.
    static const Json absent;
    const Json* member = Find(key);
    return member ? *member : absent;
}

Json& Json::operator[](std::string_view key)
{
    if (const Json* member = Find(key)) return const_cast<Json&>(*member);
    if (IsNull()) *this = Object();
    if (!IsObject()) Fail("an object");
    return std::get<MemberList>(value).emplace_back(Member{std::string(key), {}}).value;
}

void Json::Merge(const Json& other)
{
    // Replaces whole values and does not go deeper: {"a":{"x":1}} merged with {"a":{"y":2}} leaves
    // {"a":{"y":2}}. A value that is no object has no members and changes nothing.
    for (const Member& member : other.Members()) (*this)[member.key] = member.value;
}

void Json::Erase(std::string_view key)
{
    if (auto* members = std::get_if<MemberList>(&value))
        std::erase_if(*members, [key](const Member& member) { return member.key == key; });
}

void Json::Add(Json item)
{
    if (IsNull()) *this = Array();
    if (!IsArray()) Fail("a list");
    std::get<ItemList>(value).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const
{
    // Compares the alternative before the content, so 1 and "1" differ. Objects are equal only
    // with the same members in the same order.
    return value == other.value;
}

void Json::SetBool(bool flag)
{
    value = flag;
}

void Json::SetSigned(int64_t number)
{
    if (number < 0)
        value = number;
    else
        value = static_cast<uint64_t>(number);
}

void Json::SetUnsigned(uint64_t number)
{
    value = number;
}

// Through the shortest text, so that 0.1f is written as 0.1.
void Json::SetReal(float number)
{
    // Widened directly, 0.1f would become 0.10000000149011612.
    SetReal(ParseNumber<double>(fmt::to_string(number)).value_or(number));
}

void Json::SetReal(double number)
{
    // So 3.0 is stored like the integer 3 and equals it, while 2.5 stays a double.
    if (IsWhole(number))
        SetSigned(static_cast<int64_t>(number));
    else
        value = number;
}

void Json::SetText(std::string_view text)
{
    value = std::string(text);
}

bool Json::ToBool() const
{
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    // Besides true and false, 0 and 1 count, as numbers or texts, and an empty text is false. The
    // number 2 throws.
    return ToUnsigned(1) == 1;
}

int64_t Json::ToSigned(int64_t lowest, int64_t highest) const
{
    std::optional<int64_t> number;
    if (const auto* negative = std::get_if<int64_t>(&value))
        number = *negative;
    else if (const auto* natural = std::get_if<uint64_t>(&value); natural && std::in_range<int64_t>(*natural))
        number = static_cast<int64_t>(*natural);
    else if (const auto* text = std::get_if<std::string>(&value))
        number = NumberIn<int64_t>(*text);
    // Still empty for a bool, a real, a list, an object or a natural number above the int64_t
    // range, so all of these fail with one message.
    if (!number || *number < lowest || *number > highest)
        Fail(fmt::format("an integer from {} to {}", lowest, highest));
    return *number;
}

uint64_t Json::ToUnsigned(uint64_t highest) const
{
    std::optional<uint64_t> number;
    if (const auto* natural = std::get_if<uint64_t>(&value))
        number = *natural;
    else if (const auto* text = std::get_if<std::string>(&value))
        number = NumberIn<uint64_t>(*text);
    // For a uint16_t, highest is 65535, so 70000 gives "expected an integer from 0 to 65535, found
    // 70000". A negative number never sets the optional.
    if (!number || *number > highest) Fail(fmt::format("an integer from 0 to {}", highest));
    return *number;
}

double Json::ToReal(double highest) const
{
    std::optional<double> number;
    if (const auto* real = std::get_if<double>(&value))
        number = *real;
    else if (const auto* negative = std::get_if<int64_t>(&value))
        number = static_cast<double>(*negative);
    else if (const auto* natural = std::get_if<uint64_t>(&value))
        number = static_cast<double>(*natural);
    else if (const auto* text = std::get_if<std::string>(&value))
        number = NumberIn<double>(*text);
    // The bound keeps 1e39 from being cast to a float, whose largest value is about 3.4e38.
    if (!number || std::abs(*number) > highest) Fail("a number");
    return *number;
}

std::string Json::ToText() const
{
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (!IsNumber()) Fail("a text");
    return Dump();
}

void Json::Fail(std::string_view expected) const
{
    const std::string found = IsObject() ? "an object" : IsArray() ? "a list" : Dump().substr(0, maxQuotedLength);
    throw JsonError(fmt::format("expected {}, found {}", expected, found));
}

void Json::FailAt(std::string_view key, const JsonError& error)
{
    // Each level of nesting puts its key in front, so a bad "b" inside "a" reads: "a": "b":
    // expected a list, found 5.
    throw JsonError(fmt::format("\"{}\": {}", key, error.what()));
}

} // namespace tw

#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tw {

namespace {

struct Slots {
    /// Slot 0 never matches, which makes a default id an empty one.
    std::vector<uint32_t> versions{1};
    std::vector<uint32_t> unused;
};

// Never freed, because objects in other statics may outlive any static of this file.
Slots& TheSlots()
{
    static auto* const slots = new Slots;
    return *slots;
}

} // namespace

bool ObjectId::Alive() const
{
    return TheSlots().versions[slot] == version;
}

Object::Object()
{
    auto& [versions, unused] = TheSlots();
    if (unused.empty()) {
        unused.push_back(uint32_t(versions.size()));
        versions.push_back(1);
    }
    identity = {unused.back(), versions[unused.back()]};
    unused.pop_back();
}

Object::~Object()
{
    ++TheSlots().versions[identity.slot];
    TheSlots().unused.push_back(identity.slot);
}

void ThrowEmptyRef(const std::type_info& pointer)
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointer.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("an empty reference was used as ") + (name ? name.get() : pointer.name()));
}

} // namespace tw

#pragma once

#include "core/kinds/Grades.h"

#include <array>
#include <cstdint>

namespace tw {

/// One option slot of a rod or line.
class EncOption {
public:
    EncOption() = default;

    /// Kind and value come from the option table. Id 0 gives an empty slot, whatever the target.
    EncOption(uint16_t optionId, uint16_t optionTarget);

    /// 0 for an empty slot.
    uint16_t ID() const { return id; }
    GearOption Type() const { return type; }
    uint16_t Value() const { return value; }

    /// A number that the server delivers with the option; the game only carries it.
    uint16_t Target() const { return target; }

    /// The value when the option is of that kind, else 0.
    int ValueOf(GearOption option) const { return type == option ? value : 0; }

private:
    uint16_t id = 0;
    GearOption type{};
    uint16_t value = 0;
    uint16_t target = 0;
};

inline constexpr int OPTION_SLOT_COUNT = 3;
using OptionSlots = std::array<EncOption, OPTION_SLOT_COUNT>;

struct InvenGear;

/// The three options of a rod or line in a reply.
OptionSlots OptionsOf(const InvenGear& gear);

} // namespace tw

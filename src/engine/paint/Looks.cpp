/*
 * Turns a look's text into a gradient by handing each word to the reader for a colour or a
 * direction.
 */
#include "engine/paint/Looks.h"

#include "engine/base/Values.h"

namespace tw {

void ReadValue(std::string_view text, Gradient& value)
{
    const auto words = Words(ResolveNamedValue(text));
    if (words.empty() || words.size() > 3) RefuseValue(text, "a colour or a gradient");
    value = {};
    ReadValue(words[0], value.from);
    // A lone colour serves both ends.
    ReadValue(words[words.size() == 1 ? 0 : 1], value.to);
    if (words.size() == 3) ReadValue(words[2], value.direction);
}

} // namespace tw

/*
 * Points a copied event's calls at the copy's own components; a target without an entry, null
 * included, stays as it was.
 */
#include "engine/markup/CopyMap.h"

namespace tw {

void CopyMap::Copy(const std::vector<HandlerCall>& from, std::vector<HandlerCall>& to) const
{
    to = from;
    for (HandlerCall& call : to) call.target = Counterpart(call.target.Get());
}

Component* CopyMap::Counterpart(Component* original) const
{
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

} // namespace tw

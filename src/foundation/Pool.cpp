/*
 * Keeps copies of one template under one parent and tells free ones from used ones by their active
 * state alone, so hiding a copy is what gives it back.
 */
#include "foundation/Pool.h"

#include "foundation/UITools.h"

namespace tw {

void Pool::Init(Node& newParent, const Node& newOriginal)
{
    pool.clear();
    parent = &newParent;
    original = &newOriginal;
    while (Count() < poolSize) Grow();
}

Node& Pool::GetObject()
{
    for (const Ref<Node>& copy : pool)
        if (copy && !copy->ActiveSelf()) return *copy;
    // The new copy is still hidden, so a second call made before the caller shows it returns the
    // same one.
    return Grow();
}

void Pool::AllClear()
{
    for (const Ref<Node>& copy : pool)
        if (copy) copy->SetActive(false);
}

void Pool::Destroy()
{
    for (const Ref<Node>& copy : std::exchange(pool, {}))
        if (copy) copy->DestroyNode();
    original = nullptr;
    parent = nullptr;
}

Node& Pool::Grow()
{
    Node& copy = UITools::AddObject(*parent, *original);
    copy.SetActive(false);
    pool.emplace_back(&copy);
    return copy;
}

} // namespace tw

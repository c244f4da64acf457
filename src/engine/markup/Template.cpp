/*
 * Keeps a built tree for each template asked for and makes live nodes by copying. Load passes the
 * markup through ExpandFile and BuildTree and stores the result; Instantiate has TreeCopier
 * duplicate a tree, then attaches the copy. The functions of Template share one Cache, made at
 * first use and dropped at shutdown.
 */
#include "engine/markup/Template.h"

#include "core/Assets.h"
#include "core/Shutdown.h"
#include "engine/markup/CopyMap.h"
#include "engine/markup/MarkupLibrary.h"
#include "engine/markup/TreeBuilder.h"
#include "engine/markup/TypeInfo.h"
#include "engine/scene/Scene.h"

#include <set>

namespace tw {

namespace {

struct Cache {
    MarkupLibrary library;
    // Held by pointer, so the Node& that Load gave out stays valid while the map grows.
    StringMap<std::unique_ptr<Node>> named;
    std::vector<std::unique_ptr<Node>> unnamed;
    std::set<std::string, std::less<>> loading;
};

Cache& TheCache()
{
    static std::unique_ptr<Cache> cache;
    if (!cache) {
        cache = std::make_unique<Cache>();
        AtShutdown([] { cache.reset(); });
    }
    return *cache;
}

/// Makes the copy's nodes and behaviours first and fills their fields afterwards, when every reference has a target.
class TreeCopier {
public:
    std::unique_ptr<Node> Copy(const Node& original)
    {
        std::unique_ptr<Node> copy = CopyShape(original);
        for (const auto& [from, to] : pairs) {
            // A type lists its own fields, and the walk along `base` adds the inherited ones.
            // CopyState follows once the component's fields are set.
            for (const TypeInfo* type = &TypeInfo::Of(*from); type; type = type->base)
                for (const auto& field : type->fields) field->Copy(*from, *to, map);
            to->CopyState(*from, map);
        }
        return copy;
    }

private:
    template <class T>
    std::unique_ptr<T> Blank(const T& original)
    {
        std::unique_ptr<T> blank(static_cast<T*>(TypeInfo::Of(original).create().release()));
        map.Add(original, *blank);
        pairs.emplace_back(&original, blank.get());
        return blank;
    }

    std::unique_ptr<Node> CopyShape(const Node& original)
    {
        std::unique_ptr<Node> copy = Blank(original);
        for (const Behaviour* behaviour : original.Behaviours()) copy->Attach(Blank(*behaviour));
        for (int i = 0; i < original.ChildCount(); ++i) copy->Attach(CopyShape(original.Child(i)));
        return copy;
    }

    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
};

} // namespace

bool Template::Exists(std::string_view name)
{
    return TheCache().library.Has(name);
}

Node& Template::Load(std::string_view name)
{
    Cache& cache = TheCache();
    if (const auto found = cache.named.find(name); found != cache.named.end()) return *found->second;

    // Building may load other templates, so A can come back to A through B; the mark catches that.
    // It is erased on failure too, or a second try would report a cycle instead of the real error.
    const auto [mark, fresh] = cache.loading.emplace(name);
    if (!fresh) throw AssetError(name, "the template refers to itself");
    try {
        std::unique_ptr<Node> root = BuildTree(cache.library.ExpandFile(name));
        if (root->Name().empty()) root->SetName(std::string(name));
        cache.loading.erase(mark);
        return *cache.named.emplace(name, std::move(root)).first->second;
    } catch (...) {
        cache.loading.erase(mark);
        throw;
    }
}

Node& Template::Parse(std::string_view xml)
{
    Cache& cache = TheCache();
    // The same text parsed twice gives two trees.
    return *cache.unnamed.emplace_back(BuildTree(cache.library.Expand(XmlElement::Parse(xml, "markup"))));
}

std::vector<std::string> Template::Names()
{
    return TheCache().library.StandaloneNames();
}

Node& Instantiate(const Node& original, Node& parent)
{
    // The copy is complete before it is attached, so `parent` may lie inside `original`.
    std::unique_ptr<Node> copy = TreeCopier().Copy(original);
    Node& made = *copy;
    // A copy for a hidden parent is attached to the scene's root first, where its first steps can
    // run, and moved afterwards.
    const bool underHidden = !parent.ActiveInHierarchy();
    (underHidden ? Scene::Root() : parent).Attach(std::move(copy));
    if (underHidden) made.SetParent(&parent);
    return made;
}

void ThrowWrongTemplateRoot(std::string_view templateName)
{
    throw AssetError(templateName, "its root lacks the behaviour that the game asks of it");
}

} // namespace tw

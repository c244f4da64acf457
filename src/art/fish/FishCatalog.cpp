/*
 * Keeps the recipes of all species in one map, which the first question fills and the others read.
 * Find hands out pointers into that map, so they hold only until it is reset at shutdown.
 */
#include "art/fish/FishCatalog.h"

#include "art/fish/RecipeReader.h"
#include "core/Assets.h"
#include "core/Shutdown.h"

#include <map>

namespace tw::FishCatalog {
namespace {

using Recipes = std::map<uint32_t, FishRecipe>;

Recipes loaded;
const ResetOnShutdown reset{loaded};

Recipes Load()
{
    const RecipeReader reader(XmlElement::Load("models/fish/plans.xml"));
    Recipes recipes;
    for (const std::string& file : Assets::List("models/fish/species", ".xml")) {
        const XmlElement fishery = XmlElement::Load(file);
        for (const XmlElement& species : fishery.children) {
            FishRecipe recipe = reader.Read(species);
            const uint32_t id = recipe.scaler.fid;
            // emplace leaves the first fish in place and reports the second. The id is copied
            // beforehand, because the recipe is moved from here.
            if (!recipes.emplace(id, std::move(recipe)).second) species.Fail("another fish has this id");
        }
    }
    return recipes;
}

const Recipes& All()
{
    // Load fills a map of its own, so a file that throws leaves this one empty and the next
    // question reads them again.
    if (loaded.empty()) loaded = Load();
    return loaded;
}

} // namespace

const FishRecipe* Find(uint32_t fishId)
{
    const auto found = All().find(fishId);
    return found == All().end() ? nullptr : &found->second;
}

const FishScaler* GetScale(uint32_t fishId)
{
    const FishRecipe* recipe = Find(fishId);
    return recipe ? &recipe->scaler : nullptr;
}

std::vector<uint32_t> Ids()
{
    std::vector<uint32_t> ids;
    for (const auto& [id, recipe] : All()) ids.push_back(id);
    return ids;
}

} // namespace tw::FishCatalog

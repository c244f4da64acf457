/*
 * Turns XML into fish recipes. The constructor stores the library's plans and fin shapes by name;
 * Read then follows a species back through its plans, sorts the parts of that lineage by tag and
 * converts each part to its struct. Attributes are looked up from the species back to its first
 * plan, so a species states only what differs. Most lengths are written as percentages and become
 * fractions here. Faulty input is reported through Fail on the element concerned.
 */
#include "art/fish/RecipeReader.h"

#include "engine/base/Values.h"

#include <map>

namespace tw {
namespace {

constexpr float PERCENT = 0.01f;

// Parts are merged by tag, so the numbered tags let a fish have several fins in one place: Dorsal2
// is a fin of its own, not a change to Dorsal.
const std::map<std::string_view, FinPlace> FINS = {
    {"Dorsal", FinPlace::BACK}, {"Dorsal2", FinPlace::BACK}, {"Dorsal3", FinPlace::BACK},   {"Anal", FinPlace::BELLY},
    {"Anal2", FinPlace::BELLY}, {"Pelvic", FinPlace::FLANK}, {"Pectoral", FinPlace::FLANK}, {"Tail", FinPlace::TAIL}};

const std::map<std::string_view, GrowthKind> GROWTHS = {
    {"Bill", GrowthKind::BILL},     {"Barbel", GrowthKind::BARBEL}, {"Finlets", GrowthKind::FINLETS},
    {"Scutes", GrowthKind::SCUTES}, {"Spines", GrowthKind::SPINES}, {"Lure", GrowthKind::LURE},
    {"Hammer", GrowthKind::HAMMER}, {"Whip", GrowthKind::WHIP},     {"Horns", GrowthKind::HORNS},
    {"Nose", GrowthKind::NOSE}};

const std::map<std::string_view, MarkKind> MARKS = {
    {"Stripes", MarkKind::STRIPES}, {"Bars", MarkKind::BARS}, {"Spots", MarkKind::SPOTS}, {"Patch", MarkKind::PATCH},
    {"Mottle", MarkKind::MOTTLE},   {"Net", MarkKind::NET},   {"Beads", MarkKind::BEADS}};

// Written as they would stand in the XML, because they are stored as attributes and read like any
// others: "100" for spiny becomes 1, while bow is a plain factor.
constexpr std::pair<std::string_view, std::string_view> SHAPE_DEFAULTS[] = {
    {"angular", "false"}, {"sweep", "0"}, {"fan", "0"}, {"bow", "1"}, {"rays", "0"}, {"notch", "0"}, {"spiny", "100"}};

constexpr std::array SINGLE_PARTS = {"Body", "Eye", "Mouth", "Gill", "Skin", "Swim"};

/// One part of a fish as its plans and the species describe it. The last element to give an attribute wins.
struct Layers {
    // Oldest plan first, the species' own element last. Never empty when read, since Need and
    // Check fall back on the last element. The elements are not owned and must outlive this.
    std::vector<const XmlElement*> elements;

    const XmlElement* Source(std::string_view name) const
    {
        // Searches backwards, so that the latest element with the attribute is found first.
        const auto found =
            std::find_if(elements.rbegin(), elements.rend(), [&](const XmlElement* e) { return e->Find(name); });
        return found == elements.rend() ? nullptr : *found;
    }

    template <class T>
    T Need(std::string_view name) const
    {
        const XmlElement* source = Source(name);
        // If no element has the attribute, the last one is read, so that a complaint concerns the
        // most specific element.
        return ReadAttribute<T>(source ? *source : *elements.back(), name);
    }

    template <class T>
    T Get(std::string_view name, T fallback = {}) const
    {
        return Source(name) ? Need<T>(name) : fallback;
    }

    // The fallback is a percentage too: 100 yields 1.
    float Percent(std::string_view name, float fallback = 0) const { return Get(name, fallback) * PERCENT; }

    // For numbers that must be given and must be above 0; Percent is for those that may be absent,
    // zero or negative.
    float Size(std::string_view name) const
    {
        const auto size = Need<float>(name);
        Check(size > 0, name, "must be above 0");
        return size * PERCENT;
    }

    // The factor is a fraction that scales the whole list: 20 with a factor of 0.5 becomes 0.1.
    // Callers may count on at least two values.
    std::vector<float> Percents(std::string_view name, float factor = 1) const
    {
        auto values = Need<std::vector<float>>(name);
        Check(values.size() >= 2, name, "needs two numbers at the least");
        for (float& value : values) value *= PERCENT * factor;
        return values;
    }

    void Check(bool holds, std::string_view name, std::string_view reason) const
    {
        // Blames the element that gave the value, which may be a plan rather than the species.
        // Callers go on to use what they checked, so Fail must not return.
        if (!holds) (Source(name) ? Source(name) : elements.back())->Fail(fmt::format("{}: {}", name, reason));
    }

    void AllowOnly(std::initializer_list<std::string_view> names) const
    {
        for (const XmlElement* element : elements) element->AllowOnly(names);
    }
};

/// The elements of a lineage, sorted by what they describe.
struct Parts {
    // The keys are views of the elements' tags, so the elements must outlive the map.
    std::map<std::string_view, Layers> merged;
    // Growths and marks pile up instead of merging: a plan's and the species' own all stay, the
    // plan's first. Marks are painted in that order, so later ones lie on top.
    std::vector<const XmlElement*> growths;
    std::vector<const XmlElement*> marks;

    explicit Parts(const std::vector<const XmlElement*>& lineage)
    {
        for (const XmlElement* owner : lineage) {
            // Removal comes before the owner's own parts are added, so it strikes only what
            // earlier plans gave. An owner with without="Dorsal" and a <Dorsal> of its own starts
            // that fin afresh instead of layering over the plan's.
            Remove(*owner);
            for (const XmlElement& part : owner->children) Add(part);
        }
        // Checked only once the whole lineage is in, since a plan may leave parts to its heirs.
        // Read relies on it when it calls at() for these tags.
        for (const std::string_view tag : SINGLE_PARTS)
            if (!merged.contains(tag)) lineage.back()->Fail(fmt::format("the fish has no <{}>", tag));
    }

    void Add(const XmlElement& part)
    {
        if (GROWTHS.contains(part.tag))
            growths.push_back(&part);
        else if (MARKS.contains(part.tag))
            marks.push_back(&part);
        else if (FINS.contains(part.tag) || std::ranges::count(SINGLE_PARTS, part.tag))
            merged[part.tag].elements.push_back(&part);
        else
            part.Fail(fmt::format("<{}> is no part of a fish", part.tag));
    }

    void Remove(const XmlElement& owner)
    {
        for (const std::string_view tag : Words(owner.Find("without").value_or(""))) {
            const auto tagged = [&](const XmlElement* part) { return part->tag == tag; };
            // One word removes every growth or mark with that tag. A word that removes nothing is
            // an error, which catches misspellings and tags listed twice.
            if (merged.erase(tag) + std::erase_if(growths, tagged) + std::erase_if(marks, tagged) == 0)
                owner.Fail(fmt::format("without: the plan has no <{}>", tag));
        }
    }
};

bool Ascends(const std::vector<float>& values)
{
    // Looks for a neighbour that is not larger, so equal values fail as well: 0, 20, 20 does not
    // ascend.
    return std::ranges::adjacent_find(values, std::greater_equal{}) == values.end();
}

BodyRecipe ReadBody(const Layers& part)
{
    part.AllowOnly({"stations", "back", "belly", "width", "depth", "girth", "keel", "wings", "sweep", "coil"});
    // Depth and girth scale whole profiles, so a species can be slimmer than its plan without
    // repeating the lists. With a depth of 50, a back of 20 becomes 0.1.
    const float depth = part.Percent("depth", 100);
    const BodyRecipe body{.stations = part.Percents("stations"),
                          .back = part.Percents("back", depth),
                          .belly = part.Percents("belly", depth),
                          .width = part.Percents("width", part.Percent("girth", 100)),
                          .keel = part.Percent("keel"),
                          .wings = part.Percent("wings"),
                          .wingSweep = part.Percent("sweep"),
                          .coil = part.Percent("coil")};
    part.Check(Ascends(body.stations) && body.stations.front() == 0, "stations", "must rise from 0");
    // The lists can come from different layers, so a species that changes the number of stations
    // must bring profiles to match.
    for (const auto& [name, profile] : {std::pair{"back", &body.back}, {"belly", &body.belly}, {"width", &body.width}})
        part.Check(profile->size() == body.stations.size(), name, "needs one number for each station");
    return body;
}

EyeRecipe ReadEye(const Layers& part)
{
    part.AllowOnly({"at", "level", "size", "iris", "paired"});
    // The values go in by position, in the order of EyeRecipe's fields; the first three are all
    // floats, so a swap would still compile.
    return {part.Size("at"), part.Size("level"), part.Size("size"), part.Need<Color>("iris"), part.Get<bool>("paired")};
}

MouthRecipe ReadMouth(const Layers& part)
{
    part.AllowOnly({"from", "to", "level", "gape", "jut", "lips", "teeth", "color"});
    // Left out, this is exactly 0, which MouthRecipe::Opens tests for.
    const MouthRecipe mouth{.from = part.Percent("from"),
                            .to = part.Size("to"),
                            .level = part.Size("level"),
                            .gape = part.Percent("gape"),
                            .jut = part.Percent("jut"),
                            .lips = part.Percent("lips"),
                            .teeth = part.Percent("teeth"),
                            .color = part.Get<std::optional<Color>>("color")};
    part.Check(mouth.from < mouth.to, "to", "must lie behind 'from'");
    part.Check(mouth.level < 1, "level", "must be below 100");
    return mouth;
}

GillRecipe ReadGill(const Layers& part)
{
    part.AllowOnly({"at", "slits"});
    return {part.Size("at"), part.Get<int>("slits")};
}

SwimRecipe ReadSwim(const Layers& part)
{
    part.AllowOnly({"waves", "sway", "beat"});
    // Only the sway is a percentage; waves and beat are plain numbers.
    return {part.Need<float>("waves"), part.Size("sway"), part.Need<float>("beat")};
}

SkinRecipe ReadSkin(const Layers& part)
{
    // The last four names are not read here but in ReadFinColors; they must be listed or they
    // would be rejected.
    part.AllowOnly({"colors", "levels", "scales", "relief", "line", "metal", "fins", "tips", "rims", "spots"});
    const SkinRecipe skin{.colors = part.Need<std::vector<Color>>("colors"),
                          .levels = part.Percents("levels"),
                          .scales = part.Percent("scales"),
                          .relief = part.Percent("relief"),
                          .line = part.Percent("line"),
                          .metal = part.Percent("metal")};
    part.Check(Ascends(skin.levels), "levels", "must rise");
    part.Check(skin.levels.size() <= SkinRecipe::MOST_COLORS, "levels", "has too many numbers");
    // Percents ensures two levels, so this ensures two colours. ReadFinColors and ReadGrowth use
    // colors[1] without a check of their own.
    part.Check(skin.colors.size() == skin.levels.size(), "colors", "needs one colour for each level");
    return skin;
}

/// A fin that names no colours takes those that the skin gives for all fins.
void ReadFinColors(const Layers& part, const Layers& skin, FinRecipe& fin)
{
    using Choice = std::optional<Color>;
    // The fallbacks are worked out even when the fin names a colour, so the skin must already have
    // passed ReadSkin.
    fin.color = part.Get("color", skin.Get("fins", skin.Need<std::vector<Color>>("colors")[1]));
    // A fin with a colour of its own does not take the skin's tips: unless it names a tip, it
    // keeps one colour to the end of its rays.
    fin.tip = part.Get("tip", part.Source("color") ? fin.color : skin.Get("tips", fin.color));
    fin.rim = part.Get("rim", skin.Get<Choice>("rims"));
    // Fins on the flank do not take the skin's spots; they have spots only if they name them.
    fin.spots = part.Get("spots", fin.place == FinPlace::FLANK ? Choice{} : skin.Get<Choice>("spots"));
    fin.bands = part.Get<Choice>("bands");
    fin.bars = part.Get<Choice>("bars");
}

/// Spells out what a fin shape leaves unsaid, so that nothing of the shape that it replaces shows through.
void CompleteShape(XmlElement& shape)
{
    // Fills gaps only; what the shape does say stays.
    for (const auto& [name, value] : SHAPE_DEFAULTS)
        if (!shape.Find(name)) shape.Set(name, value);
}

// The part is taken by value because the shape is inserted into its layers, which must not alter
// the merged parts.
FinRecipe ReadFin(FinPlace place, Layers part, const Layers& skin, const StringMap<XmlElement>& shapes)
{
    // Must run before the shape joins the layers, as this list would reject the shape's "name".
    part.AllowOnly({"shape", "at",    "size",  "edge",  "angular", "sweep", "fan", "bow",   "rays",  "notch",
                    "spiny", "level", "droop", "flare", "color",   "tip",   "rim", "spots", "bands", "bars"});
    const auto shape = shapes.find(part.Need<std::string>("shape"));
    part.Check(shape != shapes.end(), "shape", "no such fin shape");
    // A new shape outranks what the plans said about the old one.
    part.elements.insert(std::ranges::find(part.elements, part.Source("shape")), &shape->second);

    // The tail stands at the root of the tail, 1, from start to end. It needs no "at", and the
    // check of the span below lets it pass.
    const Vec2 span = place == FinPlace::TAIL ? Vec2{1} : part.Need<Vec2>("at") * PERCENT;
    FinRecipe fin{.place = place,
                  .from = span.x,
                  .to = span.y,
                  .size = part.Size("size"),
                  .edge = part.Percents("edge"),
                  .angular = part.Get<bool>("angular"),
                  .sweep = part.Percent("sweep"),
                  .fan = part.Percent("fan"),
                  .bow = part.Need<float>("bow"),
                  .rays = part.Get<int>("rays"),
                  .notch = part.Percent("notch"),
                  .spiny = part.Percent("spiny"),
                  .level = part.Percent("level"),
                  .droop = part.Get<float>("droop"),
                  .flare = part.Get<float>("flare")};
    part.Check(place == FinPlace::TAIL || fin.from < fin.to, "at", "needs a start and an end behind it");
    part.Check(fin.bow > 0, "bow", "must be above 0");
    ReadFinColors(part, skin, fin);
    return fin;
}

GrowthRecipe ReadGrowth(const XmlElement& element, const SkinRecipe& skin)
{
    // A single layer: a growth inherits nothing from another of the same tag.
    const Layers part{{&element}};
    part.AllowOnly({"at", "level", "size", "thickness", "droop", "count", "color"});
    const Vec2 span = part.Get<Vec2>("at") * PERCENT;
    return {.kind = GROWTHS.at(element.tag),
            .from = span.x,
            .to = span.y,
            .level = part.Percent("level"),
            .size = part.Size("size"),
            .thickness = part.Get("thickness", Vec2{0.4f}) * PERCENT,
            .droop = part.Get<float>("droop"),
            .count = part.Get<int>("count"),
            .color = part.Get("color", skin.colors[1])};
}

MarkRecipe ReadMark(const XmlElement& element)
{
    const Layers part{{&element}};
    part.AllowOnly(
        {"color", "halo", "at", "levels", "count", "size", "stretch", "cover", "slant", "wobble", "taper", "soft"});
    const MarkKind kind = MARKS.at(element.tag);
    const MarkRecipe mark{.kind = kind,
                          .color = part.Need<Color>("color"),
                          .halo = part.Get<std::optional<Color>>("halo"),
                          .along = part.Get("at", Vec2{-20, 120}) * PERCENT,
                          .levels = part.Get("levels", Vec2{-20, 120}) * PERCENT,
                          .count = part.Get("count", 1),
                          .size = kind == MarkKind::PATCH ? 0 : part.Size("size"),
                          .stretch = part.Get("stretch", 1.0f),
                          .cover = part.Percent("cover", 50),
                          .slant = part.Percent("slant"),
                          .wobble = part.Percent("wobble"),
                          .taper = part.Percent("taper"),
                          .soft = part.Percent("soft")};
    part.Check(mark.count > 0, "count", "must be above 0");
    part.Check(mark.cover > 0, "cover", "must be above 0");
    part.Check(mark.stretch > 0, "stretch", "must be above 0");
    return mark;
}

/// Real lengths run from a hand to a boat; shown sizes follow their square root, so that every fish can be seen.
FishScaler ReadScaler(const Layers& fish, const FishRecipe& recipe)
{
    constexpr float NOSE_LEFT = -90;
    // A length of 100 gives a bulk of 1 and a fight scale of 1.65 before the fit; four times the
    // length gives 2 and 3.0, not four times the scale.
    const float bulk = std::sqrt(fish.Size("length"));
    const float depth = std::ranges::max(recipe.body.back) + std::ranges::max(recipe.body.belly);
    // Bodies up to 0.4 deep or wide keep a fit of 1. One of 0.6 gets 1.1, which shows it smaller
    // and moves the camera back from 1.6 to 1.76.
    const float fit = 1 + std::max(std::max(depth, 2 * std::ranges::max(recipe.body.width)) - 0.4f, 0.0f) * 0.5f;
    return {.fid = fish.Need<uint32_t>("id"),
            .jumpcase = fish.Need<JumpCase>("jump"),
            .finalJumpCase = fish.Need<FinalJumpCase>("finish"),
            .scale = std::min(0.3f + 1.35f * bulk, 3.2f) / fit,
            .finalJumpScale = std::min(0.72f + 0.3f * bulk, 1.3f) / fit,
            .targetRotationY = NOSE_LEFT,
            .targetRotationZ = recipe.roll,
            .cameraDistance = -1.6f * fit,
            .aquariumCameraDistance = -1.6f * fit,
            .aquariumScale = std::min(0.16f + 0.56f * bulk, 1.3f) / fit};
}

} // namespace

RecipeReader::RecipeReader(const XmlElement& library)
{
    for (const XmlElement& entry : library.children) {
        const bool isPlan = entry.tag == "Plan";
        if (isPlan) {
            // Only the attributes are checked here; a wrong part inside a plan is noticed when a
            // species that uses it is read.
            entry.AllowOnly({"name", "plan", "without", "roll"});
            // A plan stands only on plans before it, which rules out circles.
            Lineage(entry);
        } else if (entry.tag == "FinShape") {
            entry.AllowOnly({"name", "edge", "angular", "sweep", "fan", "bow", "rays", "notch", "spiny"});
        } else {
            entry.Fail("expected <Plan> or <FinShape>");
        }
        // Plans and fin shapes are kept apart, so one of each may share a name.
        const auto [kept, isNew] = (isPlan ? plans : finShapes).emplace(entry.Require("name"), entry);
        if (!isNew) entry.Fail("the name is taken");
        // Completes the stored element, not the library's, which is const.
        if (!isPlan) CompleteShape(kept->second);
    }
}

// Puts the oldest plan first and the element itself last: a species on plan B, which stands on
// plan A, gives A, B, species. The recursion ends because a stored plan names only plans stored
// before it. The pointers lead into the stored plans and to the element passed in.
std::vector<const XmlElement*> RecipeReader::Lineage(const XmlElement& element) const
{
    std::vector<const XmlElement*> lineage;
    if (const auto name = element.Find("plan")) {
        const auto plan = plans.find(*name);
        if (plan == plans.end()) element.Fail(fmt::format("plan: there is no plan '{}'", *name));
        lineage = Lineage(plan->second);
    }
    lineage.push_back(&element);
    return lineage;
}

FishRecipe RecipeReader::Read(const XmlElement& species) const
{
    if (species.tag != "Fish") species.Fail("expected <Fish>");
    species.AllowOnly({"id", "plan", "without", "roll", "length", "jump", "finish"});
    // Here whole elements are the layers, so a roll can come from a plan. Id, length, jump and
    // finish cannot, as the constructor forbids them there.
    const Layers fish{Lineage(species)};
    const Parts parts(fish.elements);
    const Layers& skin = parts.merged.at("Skin");

    // Require makes a plan compulsory for a species, although Lineage would do without one.
    FishRecipe recipe{.plan = std::string(species.Require("plan")),
                      .roll = fish.Get<float>("roll"),
                      .body = ReadBody(parts.merged.at("Body")),
                      .eye = ReadEye(parts.merged.at("Eye")),
                      .mouth = ReadMouth(parts.merged.at("Mouth")),
                      .gill = ReadGill(parts.merged.at("Gill")),
                      .skin = ReadSkin(skin),
                      .swim = ReadSwim(parts.merged.at("Swim"))};
    // The map is sorted by tag, so the fins come in alphabetical order whatever the order in the
    // XML. FishAtlas::Fin is asked for a fin's field by its index in this list.
    for (const auto& [tag, part] : parts.merged)
        if (FINS.contains(tag)) recipe.fins.push_back(ReadFin(FINS.at(tag), part, skin, finShapes));
    // Needs the finished skin, whose second colour is the default for a growth.
    for (const XmlElement* growth : parts.growths) recipe.growths.push_back(ReadGrowth(*growth, recipe.skin));
    for (const XmlElement* mark : parts.marks) recipe.skin.marks.push_back(ReadMark(*mark));
    // Comes last, since it measures the body and copies the roll.
    recipe.scaler = ReadScaler(fish, recipe);
    return recipe;
}

} // namespace tw

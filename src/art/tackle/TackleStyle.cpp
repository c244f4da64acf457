/*
 * Gives each piece of tackle its colours and finish, by gear id. The first lookup reads the whole
 * table from XML, one style for each pair of fishery and grade, and later ones share it until
 * shutdown clears it.
 */
#include "art/tackle/TackleStyle.h"

#include "core/Shutdown.h"
#include "engine/base/Values.h"

namespace tw {
namespace {

using Styles = std::map<uint32_t, TackleStyle>;

Styles loaded;
const ResetOnShutdown reset{loaded};

TackleStyle Read(const XmlElement& fishery, const XmlElement& grade)
{
    fishery.AllowOnly({"id", "tint", "accent"});
    grade.AllowOnly({"make", "body", "grip", "metal", "gloss"});
    const auto tint = ReadAttribute<Color>(fishery, "tint");
    return {.make = ReadAttribute<TackleStyle::Make>(grade, "make"),
            .tint = tint,
            .accent = ReadAttribute<Color>(fishery, "accent"),
            .body = ReadAttribute(grade, "body", tint),
            .grip = ReadAttribute<Color>(grade, "grip"),
            .metal = ReadAttribute<Color>(grade, "metal"),
            .line = Lerp(tint, Color::WHITE, 0.25f),
            .gloss = ReadAttribute<float>(grade, "gloss")};
}

const Styles& All()
{
    if (!loaded.empty()) return loaded;
    const XmlElement root = XmlElement::Load("models/tackle.xml");
    Styles styles;
    for (const XmlElement& fishery : root.children) {
        if (fishery.tag == "Grade") continue;
        auto id = ReadAttribute<uint32_t>(fishery, "id");
        // Ids count up from the fishery's own: with an id of 100, the first grade in the file is
        // 101 and the second 102. Fisheries must be further apart than the number of grades, or a
        // later one overwrites styles of an earlier one.
        for (const XmlElement& grade : root.children)
            if (grade.tag == "Grade") styles[++id] = Read(fishery, grade);
    }
    if (styles.empty()) root.Fail("needs a <Grade> and a <Fishery>");
    // Stored only once it is complete, so an exception on the way leaves nothing half read.
    return loaded = std::move(styles);
}

} // namespace

const TackleStyle& TackleStyle::Of(uint32_t gearId)
{
    const auto found = All().find(gearId);
    // An unknown id gets the style with the lowest id. This counts on All refusing an empty table.
    return (found == All().end() ? All().begin() : found)->second;
}

std::vector<uint32_t> TackleStyle::Ids()
{
    std::vector<uint32_t> ids;
    for (const auto& [id, style] : All()) ids.push_back(id);
    return ids;
}

Material TackleStyle::Finish(float detail) const
{
    // Tackle is held above the water, so it never needs to fade into it.
    Material finish = Material::Standard(Color::WHITE, gloss).Set("uMetal", gloss * 0.45f);
    finish.sinks = false;
    if (detail < 1) finish.shader += " VERTEX_LIT";
    return finish;
}

} // namespace tw

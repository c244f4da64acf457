/*
 * Reads the guide script into plain structs, keeping the file's order of guides and steps, and
 * checks each step's attributes against its kind.
 */
#include "tutorial/GuideData.h"

#include "engine/base/Values.h"

namespace tw {

namespace {

StepData ReadStep(const XmlElement& element)
{
    element.AllowOnly({"id", "kind", "value", "page", "caption"});
    StepData step{ReadAttribute<int32_t>(element, "id"), ReadAttribute<StepKind>(element, "kind")};
    // Other kinds keep valueID at 0, even if the element has a value.
    if (step.stepKind == StepKind::TALK || step.stepKind == StepKind::REWARD)
        step.valueID = ReadAttribute<int32_t>(element, "value");
    if (step.stepKind == StepKind::FOCUS) {
        step.guidePageName = element.Require("page");
        step.caption = element.Require("caption");
    }
    return step;
}

} // namespace

std::vector<GuideData> LoadGuideList()
{
    const XmlElement script = XmlElement::Load("tutorial/guides.xml");
    std::vector<GuideData> guides;
    for (const XmlElement& element : script.children) {
        // The reference into the vector stays valid because no guide is added until its steps are
        // read.
        GuideData& guide = guides.emplace_back(GuideData{ReadAttribute<GuideKind>(element, "kind")});
        for (const XmlElement& step : element.children) guide.stepList.push_back(ReadStep(step));
    }
    return guides;
}

} // namespace tw

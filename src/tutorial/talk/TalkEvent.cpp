#include "tutorial/talk/TalkEvent.h"

#include "engine/base/Values.h"

namespace tw {

namespace {

TalkEventData ReadItem(const XmlElement& element)
{
    element.AllowOnly({"corner", "kind", "emotion", "action", "key", "picture"});
    const auto type = ParseEnum<TalkEventData::EventType>(element.tag);
    if (!type) element.Fail("a talk holds Character, Dialogue and Close");

    TalkEventData item{*type};
    item.corner = ReadAttribute(element, "corner", item.corner);
    item.characterKind = ReadAttribute(element, "kind", item.characterKind);
    item.emotion = ReadAttribute(element, "emotion", item.emotion);
    item.actionType = ReadAttribute(element, "action", item.actionType);
    if (*type == TalkEventData::EventType::Dialogue) item.key = element.Require("key");
    item.picture = element.Find("picture").value_or("");
    return item;
}

} // namespace

std::vector<TalkEvent> LoadTalkEvents()
{
    const XmlElement script = XmlElement::Load("tutorial/talks.xml");
    std::vector<TalkEvent> talks;
    for (const XmlElement& element : script.children) {
        TalkEvent& talk = talks.emplace_back(TalkEvent{ReadAttribute<int32_t>(element, "id")});
        for (const XmlElement& item : element.children) talk.data.push_back(ReadItem(item));
    }
    return talks;
}

} // namespace tw

/*
 * Turns the talk script into TalkEvent records and stops at the first element that breaks a rule.
 * LoadTalkEvents supplies the asset's root, ReadTalkEvents goes through its talks, and ReadTalk
 * and ReadItem read one talk and one event each.
 */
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
    // Each optional attribute falls back to the default already in the item. Only a Dialogue needs
    // a key; on other events a key is accepted but not kept.
    item.corner = ReadAttribute(element, "corner", item.corner);
    item.characterKind = ReadAttribute(element, "kind", item.characterKind);
    item.emotion = ReadAttribute(element, "emotion", item.emotion);
    item.actionType = ReadAttribute(element, "action", item.actionType);
    if (*type == TalkEventData::EventType::Dialogue) item.key = element.Require("key");
    item.picture = element.Find("picture").value_or("");
    return item;
}

TalkEvent ReadTalk(const XmlElement& element)
{
    using enum TalkEventData::EventType;
    TalkEvent talk{ReadAttribute<int32_t>(element, "id")};
    talk.about = ReadAttribute(element, "about", talk.about);
    for (const XmlElement& item : element.children) talk.data.push_back(ReadItem(item));
    // The test for an empty talk comes first, because front and back need an element. A talk
    // without any Dialogue passes.
    if (talk.data.empty() || talk.data.front().eventType != Character || talk.data.back().eventType != Close)
        element.Fail("a talk begins with a Character and ends with Close");
    return talk;
}

} // namespace

std::vector<TalkEvent> ReadTalkEvents(const XmlElement& script)
{
    std::vector<TalkEvent> talks;
    for (const XmlElement& element : script.children) {
        TalkEvent talk = ReadTalk(element);
        // Compared with the talks read so far, so of two talks with the same id the later one is
        // reported.
        if (std::ranges::count(talks, talk.id, &TalkEvent::id) > 0) element.Fail("another talk has this id");
        talks.push_back(std::move(talk));
    }
    return talks;
}

std::vector<TalkEvent> LoadTalkEvents()
{
    return ReadTalkEvents(XmlElement::Load("tutorial/talks.xml"));
}

} // namespace tw

#pragma once

#include "core/Enum.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

struct XmlElement;

/// One thing that happens in a talk.
struct TalkEventData {
    /// A character enters or changes, a line is said, or the talk ends.
    enum class EventType { Character, Dialogue, Close };
    enum class Corner { Left, Right };
    enum class CharacterKind { NPC_1, NPC_2 };
    enum class Emotion { Basic, Happy, Alert };
    /// Hide only dims the character.
    enum class ActionType { Show, Hide };

    EventType eventType = EventType::Close;
    Corner corner = Corner::Left;
    CharacterKind characterKind = CharacterKind::NPC_1;
    Emotion emotion = Emotion::Basic;
    ActionType actionType = ActionType::Show;
    /// The key of a line's text, and the name of the picture that shows what it means, if any.
    std::string key;
    std::string picture;
};

TW_ENUM_NAMES(TalkEventData::EventType, Character, Dialogue, Close)
TW_ENUM_NAMES(TalkEventData::Corner, Left, Right)
TW_ENUM_NAMES(TalkEventData::CharacterKind, NPC_1, NPC_2)
TW_ENUM_NAMES(TalkEventData::Emotion, Basic, Happy, Alert)
TW_ENUM_NAMES(TalkEventData::ActionType, Show, Hide)

struct TalkEvent {
    int32_t id = 0;
    std::vector<TalkEventData> data;
    /// The paths below the UI root of what the talk speaks of, which the panel leaves in view.
    std::vector<std::string> about;
};

/// The talks below that element; throws AssetError, with the line of the mistake.
std::vector<TalkEvent> ReadTalkEvents(const XmlElement& script);

/// Every talk, from assets/tutorial/talks.xml; throws AssetError.
std::vector<TalkEvent> LoadTalkEvents();

} // namespace tw

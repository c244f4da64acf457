/*
 * Edits one line of UTF-8 text held in value, with the caret as a byte offset and the input
 * method's unfinished text kept apart in composition. Events come in through Take, and each change
 * of the text goes through Replace, which filters, limits, moves the caret, refreshes the label
 * through Show and then tells the listeners. BeginEdit and EndEdit pair the focus with the
 * window's text input.
 */
#include "engine/ui/InputField.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "platform/DeviceService.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace tw {

namespace {

bool StartsCharacter(char byte)
{
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xC0) != 0x80;
}

size_t Next(std::string_view text, size_t at)
{
    if (at < text.size()) ++at;
    while (at < text.size() && !StartsCharacter(text[at])) ++at;
    return at;
}

size_t Previous(std::string_view text, size_t at)
{
    if (at > 0) --at;
    while (at > 0 && !StartsCharacter(text[at])) --at;
    return at;
}

std::string_view FirstCharacters(std::string_view text, long count)
{
    size_t end = 0;
    for (; count > 0; --count) end = Next(text, end);
    return text.substr(0, end);
}

} // namespace

TW_BEHAVIOUR(InputField, Pressable)
{
    TW_FIELDS(label, characterLimit, onValueChanged, onEndEdit);
    TW_OPTIONAL(placeholder);
}

void InputField::SetText(std::string_view text)
{
    Replace(0, value.size(), text);
}

void InputField::BeginEdit()
{
    Input::SetFocus(this);
    caret = value.size();
    Show();
    const Rect bounds = CanvasBounds();
    const float scale = Canvas::PixelsPerUnit();
    Window::StartTextInput(bounds.min.x * scale, bounds.min.y * scale, bounds.Size().x * scale,
                           bounds.Size().y * scale);
}

void InputField::EndEdit()
{
    // Also keeps a second call, such as OnDisable after Enter, from reporting the end twice.
    if (Input::Focus() != this) return;
    // The focus goes first, so that Show, called by Replace, can bring back the placeholder, and a
    // listener that calls EndEdit returns at once.
    Input::SetFocus(nullptr);
    Window::StopTextInput();
    // Unfinished text is kept as if typed. It is emptied before Replace runs, or Show would
    // display it twice.
    Replace(caret, caret, std::exchange(composition, {}));
    onEndEdit(value);
}

void InputField::OnDisable()
{
    Pressable::OnDisable();
    EndEdit();
}

void InputField::Take(const InputEvent& event)
{
    if (event.type == InputEvent::Type::TEXT) {
        composition.clear();
        Replace(caret, caret, event.text);
    } else if (event.type == InputEvent::Type::COMPOSITION) {
        composition = event.text;
    } else if (event.type == InputEvent::Type::KEY_DOWN && composition.empty()) {
        // While a composition is open its keys belong to the input method, so they are not acted
        // on here.
        Press(event.key);
    }
    Show();
}

void InputField::Press(Key key)
{
    switch (key) {
    case Key::ENTER:
    case Key::ESCAPE: return EndEdit();
    case Key::BACKSPACE: return Replace(Previous(value, caret), caret, {});
    case Key::DELETE: return Replace(caret, Next(value, caret), {});
    case Key::PASTE: return Replace(caret, caret, Platform::Device().Clipboard());
    // With no selection to go by, copy and cut take the whole value.
    case Key::COPY: return Platform::Device().SetClipboard(value);
    case Key::CUT: Platform::Device().SetClipboard(value); return SetText({});
    case Key::LEFT: caret = Previous(value, caret); break;
    case Key::RIGHT: caret = Next(value, caret); break;
    case Key::HOME: caret = 0; break;
    case Key::END: caret = value.size(); break;
    default: break;
    }
}

void InputField::Replace(size_t from, size_t to, std::string_view with)
{
    std::string inserted;
    for (size_t at = 0; at < with.size(); at = Next(with, at)) {
        const std::string_view character = with.substr(at, Next(with, at) - at);
        const bool isControl = static_cast<unsigned char>(character[0]) < ' ';
        if (!isControl && (!acceptsCharacter || acceptsCharacter(character))) inserted += character;
    }

    std::string changed = std::string(value).erase(from, to - from);
    // With a limit of 5 and "abc" left, pasting "wxyz" adds "wx". When the text is already full,
    // the count is 0 or less and nothing is added.
    if (characterLimit > 0)
        inserted.resize(
            FirstCharacters(inserted, characterLimit - std::ranges::count_if(changed, StartsCharacter)).size());
    changed.insert(from, inserted);
    caret = from + inserted.size();

    const bool differs = std::exchange(value, changed) != changed;
    Show();
    // Told last, when value, caret and label already agree, so that a listener may change the text
    // again.
    if (differs) onValueChanged(value);
}

void InputField::Show()
{
    lastEdit = Time::UnscaledNow();
    label->SetText(std::string(value).insert(caret, composition));
    if (placeholder) placeholder->SetActive(label->GetText().empty() && Input::Focus() != this);
}

void InputField::PaintOverChildren(Painter& painter, const Rect&)
{
    constexpr double BLINK_SECONDS = 1;
    constexpr float HALF_WIDTH = 1;
    // Counted from the last edit, so the caret shows for half a second after each key and does not
    // vanish during quick typing.
    if (Input::Focus() != this || std::fmod(Time::UnscaledNow() - lastEdit, BLINK_SECONDS) > BLINK_SECONDS / 2) return;

    const Rect line = label->Fitted().Caret(caret + composition.size());
    const Vec2 offset = FromCanvas(label->ToCanvas().Apply(label->TextOrigin()));
    painter.DrawPanel(Rect{line.min + offset, line.max + offset}.Grown(HALF_WIDTH), {.color = label->GetColor()});
}

} // namespace tw

#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/InputEvent.h"

namespace tw {

/// One line that the player types, with an input method if they use one. A tap starts the editing; Enter, Esc or a
/// tap elsewhere ends it.
class InputField : public Pressable {
public:
    static void Declare(Binder<InputField>& bind);

    const std::string& GetText() const { return value; }
    void SetText(std::string_view text);

    /// In characters; 0 for none.
    void SetCharacterLimit(int limit) { characterLimit = limit; }

    void BeginEdit();
    void EndEdit();

    /// A key, text or composition event while it has the focus.
    void Take(const InputEvent& event);

    /// Is asked about each character that the player types or pastes. Without it, all but control characters pass.
    std::function<bool(std::string_view character)> acceptsCharacter;

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

private:
    void Activate() override { BeginEdit(); }
    void Awake() override { Show(); }
    void OnDisable() override;
    void PaintOverChildren(Painter& painter, const Rect& rect) override;

    void Press(Key key);
    void Replace(size_t from, size_t to, std::string_view with);
    void Show();

    Ref<Text> label;
    Ref<Node> placeholder;
    int characterLimit = 0;

    std::string value;
    std::string composition;
    /// In bytes, always between two characters.
    size_t caret = 0;
    double lastEdit = 0;
};

} // namespace tw

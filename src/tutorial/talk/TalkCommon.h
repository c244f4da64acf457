#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutRules.h"

namespace tw {

class Animator;
class Image;
class Text;

/// One corner of the talk panel: a character and their talk box. Its template is TalkCorner.
class TalkCommon : public Behaviour {
public:
    static void Declare(Binder<TalkCommon>& bind);

    bool CharacterShown() const;

    /// Hides both at once.
    void Clear();

    void SetCharacter(std::string_view sprite, std::string_view nameKey);
    void Enter();
    void Dim();
    void Leave();

    void Say(std::string_view key);

    /// Puts the talk box at the top of the panel or at its bottom, and gives the character that share of their size.
    void Arrange(bool boxOnTop, float characterShare);

    /// Where the character stands at their full size, and where the talk box is at the bottom, in canvas units.
    Rect FullCharacter() const;
    Rect BoxAtTheBottom() const;

    /// Ignored while the box is coming or going, so that no line is tapped away unread.
    void EndLine();

private:
    void Awake() override;

    Ref<Animator> anim_char;
    Ref<Image> img_char;
    Ref<Animator> anim_talkbox;
    Ref<Text> text_talk;
    Ref<Text> text_name;

    Vec2 characterSize{0};
    Spot boxAnchor;
};

/// On a character or a talk box: tells the talk when its animation has ended.
class TalkAniController : public Behaviour {
public:
    static void Declare(Binder<TalkAniController>& bind);

private:
    void OnEndEnter();
    void OnEndExit();
    void OnEndDialogue();
};

} // namespace tw

#pragma once

#include "engine/scene/Component.h"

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

    /// Ignored while the box is coming or going, so that no line is tapped away unread.
    void EndLine();

private:
    Ref<Animator> anim_char;
    Ref<Image> img_char;
    Ref<Animator> anim_talkbox;
    Ref<Text> text_talk;
    Ref<Text> text_name;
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

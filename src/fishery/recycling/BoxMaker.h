#pragma once

#include "core/Enum.h"
#include "engine/audio/AudioClip.h"
#include "engine/markup/Event.h"
#include "engine/scene/Node.h"

namespace tw {

class Body2D;
class Image;

/// A solid thing of the box-stacking game: a box, the stand that the boxes land on, or the press.
class BoxMaker : public Behaviour {
public:
    static void Declare(Binder<BoxMaker>& bind);

    enum class BoxType { STAND, DROPBOX_S, DROPBOX_M, DROPBOX_L, COMPRESS };

    bool isDropbox() const { return boxType != BoxType::STAND && !isCompress(); }
    bool isCompress() const { return boxType == BoxType::COMPRESS; }

    /// Gives a box its size, and lets it pass through things while it is carried.
    void Init();

    /// Lets it fall. The callback runs at most once: for a box when it is lost, for the press when it meets the stand.
    void Drop(Action onEnd);

    /// The box has met a wall or, when `inactive`, has sunk out of sight.
    void OnCheckOver(bool inactive);

    /// Its crane has brought it into play.
    bool Alive = false;

    /// It has landed, or has been lost.
    bool Dropped = false;

private:
    void Awake() override;
    void OnCollisionEnter(Body2D& body);
    void OnMeetPress(BoxMaker& press);

    BoxType boxType = BoxType::STAND;
    float gravityScale = 1;
    AudioClip dropClip;
    Ref<Image> boxImage;
    Ref<Body2D> rd;

    /// For the template's effects: its first contact with another box, and the press coming down on it.
    Event<> onLanded;
    Event<> onPressed;

    bool bPlayedDropSound = false;
    Action onOverEvent;
    Action onResultEvent;
};

TW_ENUM_NAMES(BoxMaker::BoxType, STAND, DROPBOX_S, DROPBOX_M, DROPBOX_L, COMPRESS)

/// A place where a box is lost: a solid wall at the side, or the trigger below the stand.
class DropCheckBox : public Behaviour {
public:
    static void Declare(Binder<DropCheckBox>& bind);

    enum class CheckBoxType { WALL, BOTTOM };

private:
    void Awake() override;
    void OnTriggerEnter(Body2D& body);
    void OnCollisionEnter(Body2D& body);
    void OnCollisionExit(Body2D& body);

    CheckBoxType boxType = CheckBoxType::WALL;
};

TW_ENUM_NAMES(DropCheckBox::CheckBoxType, WALL, BOTTOM)

} // namespace tw

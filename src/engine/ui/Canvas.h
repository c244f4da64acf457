#pragma once

#include "engine/ui/Widget.h"

namespace tw {

/// The root of the UI, as large as the window. It is never smaller than the design size in either direction, so a
/// 4:3 window gains height and a 21:9 one gains width.
class Canvas : public Widget {
public:
    static void Declare(Binder<Canvas>& bind);

    static constexpr Vec2 DESIGN_SIZE{1280, 720};

    /// None before one is in the scene.
    static Canvas* Current();

    static void SetScreenSize(glm::ivec2 pixels);
    static glm::ivec2 ScreenSize();
    static float PixelsPerUnit();

    /// The window in canvas units.
    static Vec2 Extent() { return Vec2(ScreenSize()) / PixelsPerUnit(); }

    /// The topmost widget that a touch there would stop at.
    Widget* Pick(Vec2 point);

    /// Whether an opaque widget is showing, so that the world need not be drawn.
    bool HidesWorld() { return LastOpaque(*this) != nullptr; }

    /// Lets the widgets draw into their own targets. Call it before binding the target that Draw is to fill.
    void PrepareToDraw();
    void Draw(Painter& painter);

    /// The first half of Draw: hands every widget's quads to the painter, whose End then draws them.
    void Gather(Painter& painter);

private:
    void Awake() override;

    static Widget* PickWithin(Widget& widget, Vec2 pointInParent);
    static Widget* LastOpaque(Widget& widget);
    static void PrepareTree(Widget& widget);
    void DrawTree(Widget& widget, Painter& painter, Painter::State state);

    /// While drawing: the opaque widget that has yet to come, and hides whatever comes before it.
    const Widget* cover = nullptr;
};

} // namespace tw

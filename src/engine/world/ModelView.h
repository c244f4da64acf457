#pragma once

#include "engine/gfx/RenderTarget.h"
#include "engine/ui/Graphic.h"

namespace tw {

/// Shows the 3D nodes below it inside the UI, in studio light on a clear background. Its camera looks along +z.
class ModelView : public Graphic {
public:
    static void Declare(Binder<ModelView>& bind);

    /// Replaces the model with a copy of the original, or of the template of that name, and returns the copy.
    Node& SetModel(const Node& original);
    Node& SetModel(std::string_view templateName);

    /// Replaces the model with an empty node, for the caller to fill.
    Node& NewModel();

    /// None until one is set.
    Node* Model() const { return model.Get(); }

    /// Where the model stands, and its Euler angles.
    Vec2 targetOffset;
    Vec3 targetRotation;
    /// The camera's z, so it is negative.
    float cameraDistance = -3.5f;
    float fieldOfView = 30;
    /// Black makes a silhouette.
    Color lightColor;

protected:
    void Prepare(float pixelsPerUnit) override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    /// Carries the offset and the rotation, so that the model's own transform is left to its animations.
    Node& NewStand();

    Ref<Node> stand;
    Ref<Node> model;
    std::optional<RenderTarget> picture;
};

} // namespace tw

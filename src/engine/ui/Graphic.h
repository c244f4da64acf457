#pragma once

#include "engine/ui/Widget.h"

namespace tw {

/// A widget that shows something in a colour.
class Graphic : public Widget {
public:
    static void Declare(Binder<Graphic>& bind);

    /// Of a gradient, the first colour.
    Color GetColor() const { return color.from; }
    void SetColor(Color value) { color = value; }

    const Gradient& GetGradient() const { return color; }
    void SetGradient(const Gradient& value) { color = value; }

protected:
    void Decorate(Painter::State& state) const override { state.additive = additive; }

private:
    Gradient color;
    bool additive = false;
};

} // namespace tw

#pragma once

#include "core/Format.h"
#include "engine/ui/Text.h"
#include "foundation/Singleton.h"

namespace tw {

/// A label whose wording lives in its template, so that code passes only the values. The format is `textFormat` as it
/// stands, or the localised text of `formatKey`.
class FixedText : public CachedBehaviour {
public:
    static void Declare(Binder<FixedText>& bind);

    /// Shows the value in the format, or by itself when there is none.
    void SetValue(const FormatArg& value);

    // Without a format these three change nothing.
    template <class... Args>
    void SetText(const Args&... values)
    {
        Show({FormatArg(values)...});
    }

    template <class... Args>
    void SetColorText(Color color, const Args&... values)
    {
        SetColor(color);
        SetText(values...);
    }

    void SetColor(Color color);

    Text& Label();

private:
    bool HasFormat() const { return !textFormat.empty() || !formatKey.empty(); }
    void Show(std::vector<FormatArg> values);

    std::string textFormat;
    std::string formatKey;
    Ref<Text> _textLabel;
};

} // namespace tw

/*
 * Puts values into a format and hands the result to the label, which is looked up on the node at
 * first use unless the template named one.
 */
#include "ui/widgets/FixedText.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(FixedText, CachedBehaviour)
{
    TW_FIELDS(textFormat, formatKey);
    TW_OPTIONAL(_textLabel);
}

Text& FixedText::Label()
{
    if (!_textLabel) _textLabel = Get<Text>();
    return *_textLabel;
}

void FixedText::SetValue(const FormatArg& value)
{
    HasFormat() ? Show({value}) : Label().SetText(value.Write(""));
}

void FixedText::SetColor(Color color)
{
    if (HasFormat()) Label().SetColor(color);
}

void FixedText::Show(std::vector<FormatArg> values)
{
    // A key wins over textFormat. The function owns the values, so it can still format them after
    // this call returns.
    if (!formatKey.empty())
        Label().SetKey(formatKey,
                       [values = std::move(values)](std::string_view format) { return FormatList(format, values); });
    else if (!textFormat.empty())
        Label().SetText(FormatList(textFormat, values));
}

} // namespace tw

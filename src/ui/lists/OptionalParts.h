#pragma once

#include "engine/ui/Text.h"
#include "ui/widgets/FixedText.h"

// For the parts that a template may leave out: each of these skips an absent one.

namespace tw {

template <class T>
void ShowPart(const Ref<T>& part, bool shown)
{
    if (part) part->SetActive(shown);
}

/// In the wording of the label's FixedText, if it has one.
inline void WritePart(const Ref<Text>& label, const FormatArg& value)
{
    if (!label) return;
    if (FixedText* wording = label->Get<FixedText>())
        wording->SetValue(value);
    else
        label->SetText(value.Write(""));
}

} // namespace tw

/*
 * Writes a reward's name into the bubble and opens or closes it on a tap. drawType picks the entry
 * in both bodyList and infoTextList, so each must be long enough for it and follow the enum's
 * order.
 */
#include "ui/lists/RewardNameTag.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

namespace tw {

TW_BEHAVIOUR(RewardNameTag, Behaviour)
{
    TW_FIELDS(drawType, bodyList, infoTextList);
    TW_HANDLERS(OnClick, Close);
}

void RewardNameTag::Init(SortID kind, const std::string& title)
{
    for (const Ref<Node>& body : bodyList) body->SetActive(false);
    _visible = false;
    SetActive(kind != SortID::NONE);

    std::string info = title;
    if (IsCardPack(kind)) {
        // A title comes first, on its own line; without one the pack's name starts the text.
        if (!info.empty()) info += '\n';
        info += Format("{0} ({1})", UIManager::CardpackTitle(kind), UIManager::CardpackGrade(kind));
    }
    infoTextList.at(size_t(drawType))->SetText(info);
}

void RewardNameTag::SetVisible(bool visible)
{
    _visible = visible;
    bodyList.at(size_t(drawType))->SetActive(visible);
}

void RewardNameTag::OnClick()
{
    // A tag hidden by Init for NONE does not open.
    if (ActiveSelf()) SetVisible(!_visible);
}

void RewardNameTag::Close()
{
    if (ActiveSelf()) SetVisible(false);
}

} // namespace tw

/*
 * Lays out the shared controls, popups and developer overlay for pictures, and tries to load every
 * named template. The picture tests start in the lobby, add their nodes or popups over it, and tap
 * through them between shots. Each popup is tapped away before the next step, so the order of taps
 * and shots decides what a picture holds.
 */
#include "engine/markup/Template.h"
#include "support/Play.h"
#include "ui/UIManager.h"
#include "ui/lists/RewardListItem.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/RewardPopup.h"
#include "ui/popups/ToastManager.h"

namespace tw {
namespace {

// The literal lines cover accented Latin, Cyrillic, Korean, Japanese, Chinese and Thai, so that a
// script the fonts cannot draw shows up in the picture. The two RewardCells carry only names here,
// by which the test finds and fills them.
constexpr std::string_view GALLERY = R"(
<ScreenFrame behaviour="StackedUI" title="common_rewards" help="GEAR">
  <Text slot="heading" style="quiet" literal="1. Coral Bay"/>
  <IconButton slot="bar" icon="ui_menu"/>
  <Row gap="l">
    <Panel style="card" width="420" flow="COLUMN" padding="l">
      <Image sprite="fish_ico_001" grow="1"/>
      <Row align="CENTER" justify="BETWEEN" margin="s 0">
        <Text style="title" text="fishname1" grow="1"/>
        <Chip text="fishtype1"/>
      </Row>
      <StatRow text="common_level" value="3"/>
      <StatRow text="common_reward" value="742 P"/>
      <Gauge amount="0.7" margin="s 0 l 0"/>
      <Row gap="m">
        <TextButton text="common_equip" grow="1"/>
        <TextButton look="primary" text="common_upgrade" grow="1"/>
      </Row>
    </Panel>
    <Column grow="1" gap="m">
      <Tabs>
        <Tab text="common_rewards" icon="menu_gift" isOn="true" grow="1"/>
        <Tab text="common_level" icon="menu_levelup" grow="1"><RedDot active="true"/></Tab>
        <Tab text="common_upgrade" icon="menu_gear" grow="1"/>
      </Tabs>
      <Panel style="card" flow="COLUMN" padding="m l" gap="6">
        <Text style="body" literal="The quick brown trout jumps over the lazy angler. Größe, año, Việt."/>
        <Text style="body" literal="Быстрая форель прыгает через ленивого рыбака."/>
        <Text style="body" literal="빠른 송어가 게으른 낚시꾼을 뛰어넘습니다."/>
        <Text style="body" literal="素早いマスが怠け者の釣り人を飛び越える。 敏捷的鳟鱼跃过懒惰的渔夫。"/>
        <Text style="body" literal="ปลาเทราต์ที่ว่องไวกระโดดข้ามนักตกปลาผู้เกียจคร้าน"/>
      </Panel>
      <Row gap="m" align="CENTER">
        <RewardCell name="gold"/>
        <RewardCell name="rod"/>
        <MenuTile icon="menu_store" text="common_free"><RedDot active="true"/></MenuTile>
        <Switch isOn="true"/>
        <Switch/>
        <Checkbox text="common_ok" isOn="true"/>
      </Row>
      <TextField hint="common_reward"/>
      <Row gap="m">
        <TextButton look="plain" text="common_cancel" grow="1"/>
        <TextButton look="danger" text="common_close" grow="1"/>
        <TextButton text="common_claimed" interactable="false" grow="1"/>
      </Row>
    </Column>
  </Row>
</ScreenFrame>)";

TEST_F(Tour, Kit)
{
    StartInLobby();
    Instantiate(Template::Parse(GALLERY), UIManager::Instance()->Root());
    // The cells exist only once the markup is instantiated, so they are filled after it. The
    // "page" step of the path is not in GALLERY itself but comes with the ScreenFrame.
    Find<RewardListItem>("StackedUI/page/gold").Set(SortID::GOLD, 0, 1200);
    Find<RewardListItem>("StackedUI/page/rod").Set(SortID::ROD, 103, 1);
    Shot("kit");
}

TEST_F(Tour, CommonPopups)
{
    StartInLobby();
    PopupManager::Instance()->ShowPopup("", Localization::Get("askbuygold"), PopupType::CURRENCY, SortID::JEWEL, 1500);
    // The toast is set while the message box is still open, and the box is answered only after the
    // shot.
    ToastManager::Instance()->SetToast(Localization::Get("ad_fail"));
    Shot("common-message-box", 0.3f);
    Tap("MessageBox/noButton");

    RewardPkgData rewards(SortID::GOLD, 0, 1200);
    rewards.Add(SortID::ROD, 103, 1);
    rewards.Add(SortID::PACK_BAIT_RARE, 100, 1);
    RewardPopup::Create(rewards);
    Tap("RewardPopup/rewardNameTag[2]");
    Shot("common-reward");
    Tap("RewardPopup/ok");

    UIManager::Instance()->SetFadeWithTransEffect({});
    Shot("common-transition", 0.15f);
}

TEST_F(Tour, DeveloperOverlay)
{
    StartInLobby();
    Instantiate("InfoDisplay", *UIManager::Instance()->CurrentRoot());
    Tap("InfoDisplay/toggle");
    Tap("InfoDisplay/patternText");
    // The tap on patternText comes first so that the typing goes to that field, and the pattern
    // must be in place before vibrate is tapped.
    Type("100 40 60");
    Tap("InfoDisplay/vibrate");
    Shot("developer-overlay");
    Tap("InfoDisplay/stop");
}

TEST_F(Play, EveryTemplateLoads)
{
    Launch();
    for (const std::string& name : Template::Names()) {
        // The try stands inside the loop and ADD_FAILURE does not end the test, so one run reports
        // every template that throws a std::exception, not just the first.
        try {
            Template::Load(name);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace
} // namespace tw

/*
 * Leads the hooked fish through a battle. Awake builds a hidden body for each species of the
 * fishery, and StartBattle picks the drawn one and has it leap. From then on the body passes
 * between holders: Leap puts it under the jump's sizemaker, and JumpEnd dives it back to the
 * swimmer. While the game runs, Update turns the camera after the fish and swings the line's
 * anchor by `directive` and `floatSpeed`, which the SetMove methods choose.
 */
#include "battle/fish/Fish.h"

#include "art/fish/FishModel.h"
#include "art/fish/FishScaler.h"
#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/fish/FishData.h"
#include "battle/fish/FishInfo.h"
#include "battle/fish/FishSwimmer.h"
#include "battle/fish/JumpInfo.h"
#include "battle/reel/FishStateIndicator.h"
#include "battle/reel/JumpIndicator.h"
#include "battle/rod/FishLineRenderer.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/markup/Template.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {

constexpr float HALF_TURN = 180;
constexpr float JUMP_TIME_SCALE = 0.8f;

FishLineRenderer& Line()
{
    return *FishLineRenderer::Instance();
}

void PlayJumpEffect()
{
    SoundManager::Instance()->PlayEffect(BattleUI::Instance()->smallFishJump);
}

void PlayJumpEndEffect()
{
    SoundManager::Instance()->PlayEffect(BattleUI::Instance()->smallFishJumpEnd);
}

} // namespace

TW_BEHAVIOUR(Fish, Behaviour)
{
    TW_FIELDS(speedMin, speedMax, swimmer, jumpinfoList);
}

void Fish::Awake()
{
    // Remembered so that HoldsCurrentFishery can tell whether these bodies still suit the stage.
    fisheryID = StageManager::Instance().CurrentFisheryID();
    for (const ServerFishData* row : GameManager::ServerGD().GetFishesOnFishery(fisheryID)) {
        // Each body starts under the sizemaker of its species' jump, the same place to which
        // StowBody returns it.
        auto& info = Instantiate<FishInfo>("FishBody", *JumpOf(row->FishID).sizemaker);
        info.SetReady(row->FishID);
        info.SetActive(false);
        appearFishes.emplace_back(&info);
    }
}

const FishScaler& Fish::ScaleOf(uint16_t fishID)
{
    // Stands in for species without a scale entry. It is static because the function returns a
    // reference to it.
    static constexpr FishScaler PLAIN;
    const FishScaler* scaler = GameManager::GetFishScale(fishID);
    return scaler ? *scaler : PLAIN;
}

JumpInfo& Fish::JumpOf(uint16_t fishID) const
{
    // The jump case is the index into jumpinfoList, so the list's order must match the enum; `at`
    // throws for a case beyond its end.
    return *jumpinfoList.at(size_t(ScaleOf(fishID).jumpcase));
}

bool Fish::HoldsCurrentFishery() const
{
    return fisheryID == StageManager::Instance().CurrentFisheryID();
}

FishInfo* Fish::Find(uint16_t fishID) const
{
    const auto found = std::ranges::find(appearFishes, fishID, [](const auto& info) { return info->fishID(); });
    return found != appearFishes.end() ? found->Get() : nullptr;
}

Node* Fish::GetFishTemplate(uint16_t fishID) const
{
    const FishInfo* info = Find(fishID);
    return info ? &info->GetNode() : nullptr;
}

void Fish::StartBattle()
{
    const uint16_t fishID = Battle::Instance()->fishData->attribute->FishID();
    distanceFlag = 0;
    // The drawn fish must belong to the fishery for which Awake built the bodies, as the result is
    // used without a null check.
    fishInfo = Find(fishID);
    fishBody = &fishInfo->GetNode();
    fishBody->SetActive(true);
    fishInfo->Model().PaintSoon();
    fishAnimator = &fishInfo->GetAnimator();

    const FishScaler& scaler = ScaleOf(fishID);
    // Relies on the enum's order: big3_A and everything after it count as big.
    isBigFish = scaler.jumpcase >= JumpCase::big3_A;
    currentFish = &JumpOf(fishID);
    // The species' scale sits on the jump's holder, not on the body, since Hold resets the body to
    // 1. Dive reads it back from here.
    currentFish->sizemaker->SetLocalScale(Vec3(scaler.scale));
    SetFirstJump();
}

void Fish::EndBattle()
{
    state = FishState::IDLE;
    IsFirstJump = false;
    // Before the first battle there is no body and no currentFish, so nothing needs putting away.
    if (!fishBody) return;
    currentFish->SetActive(false);
    fishBody->SetActive(false);
    RestJumpHolder();
}

void Fish::StowBody()
{
    if (fishBody) Hold(*currentFish->sizemaker);
}

void Fish::Hold(Node& holder)
{
    // The swimmer lets go before the body changes its parent; Dive hands the fish back to it with
    // Carry after this.
    swimmer->Release();
    fishBody->SetParent(&holder);
    // Takes the layer from the new holder, which also brings the model back from the result
    // display's own layer.
    fishInfo->Model().GetNode().SetLayer(holder.Layer());
    fishBody->SetLocalPosition({});
    fishBody->SetLocalEuler({});
    fishBody->SetLocalScale(Vec3(1));
}

Node& Fish::EndOfMouth() const
{
    // Until a battle has picked a fish, this node serves as the mouth, so callers get a valid node
    // either way.
    return fishInfo ? fishInfo->EndOfMouth() : GetNode();
}

void Fish::SetAnimatorBool(const std::string& key, bool value)
{
    fishAnimator->SetBool(key, value);
}

void Fish::SetMoveRandom(FishBattleState battleState)
{
    directive = Random::Range(0, 100) <= 50 ? 1 : -1;
    SetSpeed(battleState);
}

void Fish::SetMoveReverse(FishBattleState battleState)
{
    // A leap sets `directive` to 0, and reversing 0 changes nothing: after a jump it takes
    // SetMoveRandom or SetMoveFlee to get the fish moving.
    directive = -directive;
    SetSpeed(battleState);
}

void Fish::SetMoveFlee(FishBattleState battleState)
{
    directive = CheckFleeDir();
    SetSpeed(battleState);
}

void Fish::SetSpeed(FishBattleState battleState)
{
    // Splits the range in two. With speeds from 10 to 30, RAGE draws from 20 to 30, CRAZY takes 30
    // flat and the other states draw from 10 to 20.
    const float half = (speedMax - speedMin) * 0.5f;
    if (battleState == FishBattleState::CRAZY)
        floatSpeed = speedMax;
    else if (battleState == FishBattleState::RAGE)
        floatSpeed = Random::Range(speedMax - half, speedMax);
    else
        floatSpeed = Random::Range(speedMin, speedMin + half);
}

int Fish::CheckFleeDir() const
{
    // Angles above 180 are the negative side, so the fish flees from the middle outwards: at 350,
    // which is -10, it goes on down, and at 10 it goes up.
    return Line().floatAnchor->LocalEuler().y > HALF_TURN ? -1 : 1;
}

void Fish::Leap()
{
    PlayJumpEffect();
    directive = 0;
    Line().Falldtime = 0;
    Battle::Instance()->StopAllParticles();
    // Hold zeroes the body's angles, so this has to come before the roll is set.
    StowBody();
    // A flat fish would be a mere line if it jumped level.
    fishBody->SetLocalEuler({0, 0, ScaleOf(fishInfo->fishID()).targetRotationZ});
    currentFish->SetActive(true);
}

void Fish::SetFirstJump()
{
    // JumpEnd reads this flag to tell the opening leap from one in the fight. The opening leap
    // leaves the state, the time scale and the indicators as they are.
    IsFirstJump = true;
    Leap();
    currentFish->PlayFirstJump();
}

void Fish::SetJump()
{
    state = FishState::JUMP;
    Leap();
    BattleUI::Instance()->jumpIndicator->SetJumpSwipe();
    BattleUI::Instance()->fishStateIndicator->SetEnabled(false);
    CameraMovement::Instance()->JumpZoomIn();
    // Slows the game for the jump; JumpEnd sets the scale back to 1.
    Time::SetScale(JUMP_TIME_SCALE);
}

void Fish::JumpEnd()
{
    PlayJumpEndEffect();
    Time::SetScale(1);
    RestJumpHolder();
    CameraMovement::Instance()->EndJump();
    Dive();

    // The exchange stands first, so the flag is cleared even when the game isn't running. The
    // steps above apply to every jump; those below undo what SetJump did to the state and the
    // indicators, and are skipped after the opening leap or once the game has stopped.
    if (std::exchange(IsFirstJump, false) || !Battle::Instance()->startGame) return;
    BattleUI::Instance()->fishStateIndicator->SetEnabled(true);
    state = FishState::IDLE;
    BattleUI::Instance()->jumpIndicator->OnJumpEnd();
}

// Clears the offsets of this node and of the sizemaker's parent, at which FollowWithCamera aims,
// so that none carries over from one jump to the next. It needs currentFish to be set.
void Fish::RestJumpHolder()
{
    GetNode().SetLocalPosition({});
    Node& carrier = *currentFish->sizemaker->Parent();
    carrier.SetLocalPosition({});
    carrier.SetLocalEuler({});
}

void Fish::Dive()
{
    Hold(*swimmer->sizemaker);
    fishAnimator->Rebind();
    // Multiplies the two scales the fish had in its jump, so that it swims at the same size: 1.5
    // on the jump's node and 0.8 on the sizemaker make 1.2.
    swimmer->Carry(fishInfo->Model(), currentFish->GetNode().LocalScale().z * currentFish->sizemaker->LocalScale().z);
}

void Fish::StartFinalJump()
{
    // The landing takes the fish out of a jump that is still under way.
    currentFish->SetActive(false);
    // Doubled, so that the last leap is the loudest.
    PlayJumpEffect();
    PlayJumpEffect();
    Vibration::Instance()->VibrateOnTime(GameManager::Constants().BattleVibrationTime);
}

void Fish::Update()
{
    const Battle* battle = Battle::Instance();
    if (!battle || !battle->startGame) return;
    FollowWithCamera();
    Swim();
    // The end point keeps its depth while distanceFlag is 0, as StartBattle leaves it, and during
    // a jump. Otherwise the depth follows the indicator's distance, with x and y unchanged.
    if (distanceFlag == 0 || state == FishState::JUMP) return;

    Node& point = *Line().fishEndPoint;
    const float depth = battle->FishDepthAt(BattleUI::Instance()->fishStateIndicator->CurrentDistance());
    point.SetLocalPosition({Vec2(point.LocalPosition()), depth});
}

void Fish::FollowWithCamera()
{
    Node& camera = CameraMovement::Instance()->GetNode();
    camera.LookAt(currentFish->sizemaker->Parent()->Position());
    Quat rotation = camera.LocalRotation();
    // Dropping x removes the tilt up or down and keeps the turn to the side. What remains is no
    // longer of unit length, hence the normalize.
    rotation.x = 0;
    camera.SetLocalRotation(glm::normalize(rotation));
}

void Fish::Swim()
{
    Node& anchor = *Line().floatAnchor;
    const float yaw = anchor.LocalEuler().y + Time::DeltaTime() * floatSpeed * float(directive);
    // Each half of the circle has its own limit. If the limits were 300 and 60, a yaw of 299 would
    // be held at 300 and one of 61 at 60, while the way through 0 stays open. A single clamp would
    // cut the range at 0.
    anchor.SetLocalEuler({0, yaw > HALF_TURN ? std::max(yaw, MIN_ROTATE_Z) : std::min(yaw, MAX_ROTATE_Z), 0});
}

} // namespace tw

/*
 * Carries a fight from the cast to the server's answer. Init puts everything back to READY,
 * StartBattle opens the fight, and EndBattle settles the scene and sends the report. The reply
 * handlers store what the server says, and OnEndBattle or OnReportRefused then decides what the
 * player sees next. The battle state is static and is shared with code outside the object, and
 * `endGameResponse` tells when the end has been dealt with.
 */
#include "battle/Battle.h"

#include "battle/BattleUI.h"
#include "battle/camera/CameraMovement.h"
#include "battle/ceremony/BattleCeremony.h"
#include "battle/ceremony/FishingResult.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishData.h"
#include "battle/hud/DamagePool.h"
#include "battle/reel/ReelController.h"
#include "battle/result/FailPopup.h"
#include "battle/rod/FishLineRenderer.h"
#include "battle/rod/RodController.h"
#include "battle/scenery/BattleMap.h"
#include "battle/scenery/BowController.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/world/ParticleEmitter.h"
#include "foundation/AnalyticsEvent.h"
#include "foundation/UITools.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "player/contest/Contest.h"
#include "player/event/GameEventManager.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "rival/match/RivalBattleInfo.h"
#include "ui/UIHooks.h"
#include "ui/sound/Vibration.h"

namespace tw {

namespace {

constexpr float ROD_SCALE = 4;
constexpr float CAMERA_RESET_TIME = 0.1f;

/// The replies up to this code carry the player's energy and level.
constexpr int RET_LAST_WITH_TOTALS = 5;
/// The rival battle had ended before the fight began, and its catch does not count there.
constexpr int RET_RIVAL_OVER = 2;

const ResetOnShutdown resetState{Battle::battleState};

// Every result but a catch and giving up is logged as a failure.
AnalyticsEvent EventOf(BattleResult result)
{
    if (result == BattleResult::SUCCESS) return AnalyticsEvent::FISHING_SUCCESS;
    return result == BattleResult::GIVE_UP ? AnalyticsEvent::FISHING_GIVEUP : AnalyticsEvent::FISHING_FAIL;
}

// OnFishingResult sets these counts back to zero once it accepts a reply.
int32_t ItemsUsed(ExpItemType type)
{
    return UserData::Instance().GetExpItem(type).TempCount();
}

} // namespace

TW_BEHAVIOUR(Battle, Behaviour)
{
    TW_FIELDS(fishData, rodParentGO, RodRotateInit);
    TW_FIELDS(fishStartDistance, fishStartPosition, maxThrowDistance, maxThrowPosition, endFishPosition);
    TW_FIELDS(jumpSplash, jumpSplash_Big, waterRipple, normalSplash, crazySplash, stunSplash, strikeSplash, lureSplash);
    TW_HANDLERS(OnFlickCast);
}

float Battle::stunDuration()
{
    return GameManager::FormulaData().stunTime * oneTick;
}

float Battle::feverAreaPlusValue()
{
    return GameManager::FormulaData().crazyArea;
}

void Battle::Awake()
{
    SingletonBehaviour::Awake();
    UIHooks::Current().destroyMap.Connect(this, &Battle::Leave);
}

// The battle state and the time scale are not part of this object and would outlast it, so they
// are reset before the node goes.
void Battle::Leave()
{
    battleState = READY;
    Time::SetScale(1);
    Vibration::Instance()->Cancel();
    SetActive(false);
    DestroyNode();
}

// Init uses the rod controller that SetRod creates, so this must have run before Start.
void Battle::OnEnable()
{
    SetRod();
}

void Battle::Start()
{
    CameraMovement::Instance()->InitCameraAxis();
    Init();
}

// Serves both the first start and each return to the lobby, so it must undo whatever a fight can
// leave behind.
void Battle::Init()
{
    Time::SetScale(1);
    startGame = false;
    battleState = READY;

    BattleMap::Instance()->ShowMapFloor(true);
    // EndBattle hides the rod and the map's floor after a catch, so both are shown again here.
    rodParentGO->SetActive(true);
    rodParentGO->SetLocalEuler(RodRotateInit);
    rodController->EndBattle();
    waterRipple->Stop();
    BowController::Instance()->EnableArea();

    // A fight can end in the middle of a jump, and the next one must not inherit it.
    fishData->isJump = false;
    FishLineRenderer::Instance()->fish->EndBattle();

    if (auto* damages = DamagePool::Instance()) damages->ClearAll();
    CameraMovement::Instance()->ResetCameraAxis(CAMERA_RESET_TIME);
    CameraMovement::Instance()->SetBlurEffect(false);
    FishLineRenderer::Instance()->ResetLure();
}

void Battle::SetRod()
{
    const uint32_t rodID = Inventory::Instance().EquippedRod()->ID();
    // The same rod is kept as it is, and only a change of id rebuilds the model.
    if (rodID == currentRodID) return;
    currentRodID = rodID;
    UITools::DestroyChildren(*rodParentGO);

    rodController = &Instantiate<RodController>("Rod", *rodParentGO);
    rodController->SetModel(rodID);
    rodController->rodParentTrans = rodParentGO;
    rodController->GetNode().SetLocalScale(Vec3(ROD_SCALE));
    // The animators belong to the new rod. Those held before went with the old one, so both must
    // be fetched again.
    rodAnimator = rodController->rodAnimator;
    reelAnimator = rodController->reelAnimator;
    if (auto* line = FishLineRenderer::Instance()) line->ResetLure();
}

void Battle::OnFlickCast()
{
    // The sea can lie bare before the lobby has come, as when the box that offers to resend a lost sync has lifted the
    // loading cover; a cast then would go on beneath the lobby once it shows.
    BattleUI& hud = *BattleUI::Instance();
    // StartCasting is tried only while the lobby's UI is visible. If either condition fails, the
    // bow's area is enabled again so that the player can have another go.
    if (!hud.mainUI->Visible() || !hud.reelController->StartCasting()) BowController::Instance()->EnableArea();
}

void Battle::OnFire()
{
    // In any other state there is no cast under way, and the signal is ignored.
    if (battleState == CASTING) FishLineRenderer::Instance()->OnFly();
}

void Battle::StartBattle()
{
    fishData->StartBattle();
    startGame = true;
    endGameResponse = false;
    battleState = BATTLE;
    waterRipple->Stop();
}

// Shuts the fight down on screen first and reports it afterwards. What the player sees next waits
// for OnEndBattle or OnReportRefused.
void Battle::EndBattle(BattleResult result)
{
    Vibration::Instance()->Cancel();
    battleResult = result;
    BattleUI::Instance()->OnEndBattle(result);
    rodController->SetShake(false);

    if (result == BattleResult::SUCCESS) {
        rodParentGO->SetActive(false);
        BattleMap::Instance()->ShowMapFloor(false);
    } else {
        FishLineRenderer::Instance()->LineBroken();
        // The camera shakes for a fish that was lost, but not for one the player gave up.
        if (result != BattleResult::GIVE_UP) CameraMovement::Instance()->StartShake();
    }
    rodAnimator->SetBool("Broken", true);
    reelAnimator->SetBool("Broken", true);

    fishData->EndGame();
    CameraMovement::Instance()->StopFever();
    // Report reads the fish's attribute and the strike and combo counts, so these must still be
    // there after EndGame.
    SendReport();
    startGame = false;
}

// Runs from `endFishPosition` at distance 0 to `maxThrowPosition` at `maxThrowDistance`. Half that
// distance gives the point midway between them.
float Battle::FishDepthAt(float distance) const
{
    return Lerp(endFishPosition, maxThrowPosition, InverseLerp(0, maxThrowDistance, distance));
}

// The given height is dropped and the splash put at y 0. StopAllParticles switches whole nodes
// off, so the node has to be active again before its emitter plays.
void Battle::ShowSplash(Node& splash, Vec3 position)
{
    splash.SetPosition({position.x, 0, position.z});
    splash.SetActive(true);
    splash.Get<ParticleEmitter>()->Play();
}

// Covers the four splashes of the fight itself. Those of the jump and the lure, and the ripple,
// are left alone.
void Battle::StopAllParticles()
{
    for (const Ref<Node>& splash : {crazySplash, normalSplash, stunSplash, strikeSplash}) splash->SetActive(false);
}

// Report and the game mode are captured now, so nothing that changes while the casts are awaited
// alters what is sent. The results of the last fight are cleared first, lest they be taken for
// this one's.
void Battle::SendReport()
{
    endGameResponse = false;
    fishingResult.reset();
    rivalResult.reset();
    rivalCatchTooLate = false;

    // The cast was reported at the hook set, and its reply may still be on the way.
    UserData::Instance().AfterCastsReported([self = Ref<Battle>(this), onEnd = WhileAlive([this] { OnEndBattle(); }),
                                             onRefused = WhileAlive([this] { OnReportRefused(); }), report = Report(),
                                             isRival = GameManager::gameMode() == GameMode::RIVAL] {
        NetworkManager& network = *NetworkManager::Instance();
        // The queue's two outcomes are tied to this object by WhileAlive, unlike the reply
        // handlers below.
        network.InitQueue(onEnd, onRefused);
        if (isRival) {
            // The handlers are static and take a pointer that may be null, since the battle can be
            // gone when the reply comes. The player's data is still updated then.
            const auto onReply = [self](const Reply& reply) { OnRivalResult(self.Get(), reply); };
            // RET_RIVAL_OVER is listed beside SUCCESS because OnRivalResult has its own way of
            // dealing with it.
            network.Enqueue(Packet::RIVAL_CATCH, report, onReply, Blocking::NO, {Ret::SUCCESS, RET_RIVAL_OVER});
        } else {
            const auto onReply = [self](const Reply& reply) { OnFishingResult(self.Get(), reply); };
            network.Enqueue(Packet::FISHING_RESULT, report, onReply, Blocking::NO);
        }
        network.SendQueue();
    });
}

Json Battle::Report() const
{
    const BattleUI& ui = *BattleUI::Instance();
    // Throws if no fish has been set, so a report can be made only after a fight with one.
    const FishAttribute& fish = fishData->attribute.value();
    Json report{{"battleResult", battleResult},
                {"totalTick", ui.reelController->TotalBattlePushTick()},
                {"battleTime", ui.battleTime},
                {"fishType", fish.FishType()},
                {"fishID", fish.FishID()},
                {"fishSTR", fish.STR()},
                {"fishWeight", fish.Weight()},
                {"fishPrice", fish.Price()},
                {"fishStar", fish.Star()},
                {"fishPoint", fish.Point()},
                {"weightItem", ItemsUsed(ExpItemType::WEIGHT)},
                {"ratioItem", ItemsUsed(ExpItemType::BITE)},
                {"luckItem", ItemsUsed(ExpItemType::BIG)},
                {"sonarItem", ItemsUsed(ExpItemType::POINT)},
                {"comboCnt", fishData->comboCount},
                {"strikeCnt", fishData->strikeCount}};
    if (GameManager::gameMode() == GameMode::RIVAL) {
        const RivalBattleData* rival = Contest::Instance().RivalBattleInfo();
        // Sent as 0 when there is no rival battle to name.
        report["battleIDX"] = rival ? rival->battleIDX : 0;
    }
    return report;
}

void Battle::OnFishingResult(Battle* battle, const Reply& reply)
{
    // Codes outside this range leave the player's data and the item counts as they were.
    if (reply.ret < Ret::SUCCESS || reply.ret > RET_LAST_WITH_TOTALS) return;
    if (battle) battle->fishingResult = reply.json.As<FishingResultInfo>();

    UserData& user = UserData::Instance();
    // Only energy and level are taken over from the reply.
    user.SetGameInfo(reply.json.As<UserGameInfo>(), UserGameInfoID::ENERGY | UserGameInfoID::LEVEL);
    for (EncExpItem& item : user.MyExpItems()) item.SetTempCount(0);
}

void Battle::OnRivalResult(Battle* battle, const Reply& reply)
{
    // Noted ahead of the Ok test, so that the flag does not depend on how that test treats this
    // code.
    if (battle && reply.ret == RET_RIVAL_OVER) battle->rivalCatchTooLate = true;
    if (!reply.Ok()) return;
    const auto info = reply.json.As<RivalResultInfo>();
    if (battle) battle->rivalResult = info;

    Contest::Instance().UpdateBattleInfo(info.battleEndTime, info.score, info.fishScore1, info.fishScore2,
                                         info.fishScore3);
    // The lobby may not exist when the reply arrives. The contest's scores are updated either way,
    // and the lobby shows them if it is there.
    if (MainUI* lobby = MainUI::Instance()) lobby->rivalBattleInfo->SetFishInfo();
    // A step of 0 or less brings no event progress, so the event and its display stay untouched.
    if (info.eventStep <= 0) return;
    GameEventManager::Instance().UpdateFishingFesta(info.eventStep, info.eventCnt, info.eventStartTime,
                                                    info.eventEndTime);
    if (MainUI* lobby = MainUI::Instance()) lobby->UpdateFishingFestaEvent();
}

// Nothing is opened here for a catch. `endGameResponse` is raised last for every result, after the
// lobby or the popup has been called up, and stays up until the next StartBattle or SendReport.
void Battle::OnEndBattle()
{
    LogEvent(EventOf(battleResult));
    if (battleResult == BattleResult::GIVE_UP)
        ReturnToLobby();
    else if (battleResult != BattleResult::SUCCESS)
        FailPopup::Create();
    endGameResponse = true;
}

// EndBattle does not wait for the server, so a catch may already be on show when the report is
// refused. The ceremony and the result are therefore closed before going back to the lobby.
void Battle::OnReportRefused()
{
    NetworkManager::Instance()->NetworkError(WhileAlive([this] {
        BattleCeremony::Instance()->EndCeremony();
        tw::FishingResult::Instance()->SetResultEnable(false);
        ReturnToLobby();
    }));
}

// Init comes first, so the state is READY again and the rod is back in place when the lobby is
// entered.
void Battle::ReturnToLobby()
{
    Init();
    BattleUI::Instance()->EnterLobby();
}

} // namespace tw

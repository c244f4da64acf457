/*
 * Runs the title screen and carries the player from it to the first fishery. While the title
 * animation plays, Update measures the frame rate for a little over a second; OnEndTitle waits for
 * that test if needed and then starts the boot chain. The chain is one routine, held in boot, that
 * CheckNetwork and SyncAndLogIn run through in order, with the progress bar filled by FillUntil.
 * Restart replaces a running chain, so two never run side by side. The measured frame rate is used
 * at the very end, to choose the resolution.
 */
#include "signin/title/Main.h"

#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/markup/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/Screen.h"
#include "foundation/Localization.h"
#include "foundation/MUtil.h"
#include "lobby/profile/ProfileManager.h"
#include "net/NetworkManager.h"
#include "signin/account/LoginManager.h"
#include "signin/title/TermPopup.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

TW_BEHAVIOUR(Main, CachedBehaviour)
{
    TW_FIELDS(versionLabel, downloadProgress, downloadFiller, gameTitleGO, frameTestGO);
    TW_HANDLERS(OnEndTitle);
}

Node& Main::Create()
{
    Main& title = Instantiate<Main>("Intro_Canvas", UIManager::Instance()->Root());
    title.Init();
    return title.GetNode();
}

void Main::ReturnAfterNotice(std::string_view titleKey, std::string_view textKey)
{
    PopupManager::Instance()->ShowPopup(Localization::Get(titleKey), Localization::Get(textKey), PopupType::OK,
                                        [] { UIManager::Instance()->GoTitle(); });
}

void Main::TellAtStart(std::string titleKey, std::string textKey)
{
    // A second call before the next boot replaces the first notice, so just the latest is shown.
    startNotice = Notice{std::move(titleKey), std::move(textKey)};
}

void Main::Awake()
{
    SingletonBehaviour::Awake();
    // The test counts from here, so frames drawn before the title existed don't raise the result.
    firstFrame = Screen::DrawnFrames();
}

void Main::Init()
{
    // Keys stay blocked until SyncAndLogIn lifts the block, after the notice and the terms are
    // dealt with.
    UIManager::Instance()->SetKeyBlock(true);
    gameTitleGO->SetActive(true);
    SoundManager::Instance()->PlayTitleBg();
    versionLabel->SetText(GameManager::GameVersionStr());
}

// Once the test is over this returns at once, which freezes deltaTime and frameCount for the later
// steps.
void Main::Update()
{
    constexpr float FRAME_TEST_SECONDS = 1;

    if (!frameTesting) return;
    deltaTime += Time::UnscaledDeltaTime();
    frameCount = float(Screen::DrawnFrames() - firstFrame);
    if (deltaTime <= FRAME_TEST_SECONDS) return;
    frameTesting = false;
    frameTestGO->SetActive(false);
}

void Main::OnEndTitle()
{
    // A short animation can end before the test does. The chain then waits, because
    // ChooseResolution needs a finished count.
    if (frameTesting)
        StartRoutine(StartAfterFrameTest());
    else
        StartGame();
}

Routine Main::StartAfterFrameTest()
{
    frameTestGO->SetActive(true);
    co_await Until([this] { return !frameTesting; });
    // Turns the count into frames per second: 66 frames in 1.1 seconds give 60.
    frameCount /= deltaTime;
    StartGame();
}

void Main::StartGame()
{
    downloadProgress->SetActive(true);
    Restart(CheckNetwork());
}

void Main::ProgressUpdate()
{
    Restart(SyncAndLogIn());
}

// An earlier pass may still be waiting for the login, and would enter the fishery a second time.
void Main::Restart(Routine steps)
{
    // The old routine must stop before its popup goes, since AskForTerms keeps polling that popup.
    // A stopped routine never reaches its own DestroyNode, so the popup is removed here.
    boot.Stop();
    if (termPopup) termPopup->DestroyNode();
    boot = StartRoutine(std::move(steps));
}

Routine Main::CheckNetwork()
{
    NetworkManager::Instance()->InitServerStatus();
    co_await FillUntil([] { return NetworkManager::Instance()->Initialized(); });
    co_await SyncAndLogIn();
}

Routine Main::SyncAndLogIn()
{
    // The order matters: the notice and the terms come after the server check, when the texts are
    // ready, and the login comes after both. The terms are asked for just when the language code
    // is KO and the consents are not stored yet.
    GameManager::CheckLocalize();
    ProfileManager::Instance().Init();
    co_await FillUntil(GameManager::ServerCheckDone);
    co_await TellStartNotice();
    if (!TermPopup::AlreadyAgree() && MUtil::GetLanguageCode() == "KO") co_await AskForTerms();

    LoginManager::Instance()->ServerLogin();
    UIManager::Instance()->SetKeyBlock(false);
    co_await Until([] { return LoginManager::Instance()->LoginDone(); });

    UIManager::Instance()->GoBattle(StageManager::Instance().CurrentFisheryID(), GameMode::PVE);
    ChooseResolution();
}

// The bar shows time, not real progress: it stands at 0.4 after 0.4 seconds, and is full after one
// second even if the work goes on. When the work is done it jumps to full and stays so briefly;
// work that was done beforehand skips the loop but still shows the full bar. The condition is
// taken by value, so that it lives in the routine across its waits.
Routine Main::FillUntil(std::function<bool()> done)
{
    constexpr float FULL_BAR_SECONDS = 0.1f;

    for (float fill = 0; !done(); fill = std::min(1.0f, fill + Time::UnscaledDeltaTime())) {
        downloadFiller->SetFillAmount(fill);
        co_await NextFrame();
    }
    downloadFiller->SetFillAmount(1);
    co_await RealSeconds(FULL_BAR_SECONDS);
}

Routine Main::AskForTerms()
{
    termPopup = &TermPopup::Create();
    co_await Until([this] { return termPopup->CheckAgree(); });
    termPopup->DestroyNode();
}

Routine Main::TellStartNotice()
{
    // Taking the notice out clears it, so a later boot doesn't show it again.
    const std::optional<Notice> notice = std::exchange(startNotice, std::nullopt);
    if (!notice) co_return;
    // The routine and the button's callback share this flag. If Restart ends the routine while the
    // box is open, pressing OK still writes to valid memory.
    const auto closed = std::make_shared<bool>(false);
    PopupManager::Instance()->ShowPopup(Localization::Get(notice->titleKey), Localization::Get(notice->textKey),
                                        PopupType::OK, [closed] { *closed = true; });
    co_await Until([closed] { return *closed; });
}

void Main::ChooseResolution() const
{
    constexpr float SLOW_FRAME_RATE = 40;
    constexpr float SLOW_FACTOR = 0.5f;
    constexpr float FULL_DENSITY = 600;

    // Below 40 frames per second the factor is 0.5 whatever the screen. Otherwise it follows the
    // density: 420 dpi gives 0.7, and 800 dpi would give 1.33 but is capped at 1.
    const float factor = frameCount < SLOW_FRAME_RATE ? SLOW_FACTOR : Screen::Dpi() / FULL_DENSITY;
    Screen::SetResolutionFactor(std::min(factor, 1.0f));
}

} // namespace tw

#pragma once

#include "core/Shutdown.h"
#include "foundation/Singleton.h"

#include <optional>
#include <string>

namespace tw {

class FixedText;
class Image;
class TermPopup;

/// The title screen, and the boot chain that leads from it to the first fishery: the server's status, the texts and
/// tables, the terms, and the login.
class Main : public SingletonBehaviour<Main> {
public:
    static void Declare(Binder<Main>& bind);

    /// Builds the title under the UI root. The end of its animation starts the chain.
    static Node& Create();

    /// Shows a box with the texts of these keys, whose OK leads to the title.
    static void ReturnAfterNotice(std::string_view titleKey, std::string_view textKey);

    /// Has the next boot show a box with the texts of these keys once the texts are ready, and wait for its OK before
    /// the login: for what the player must learn before playing on.
    static void TellAtStart(std::string titleKey, std::string textKey);

    /// These start the chain from its beginning, and from the table sync. One that is under way ends.
    void StartGame();
    void ProgressUpdate();

private:
    void Awake() override;
    void Update() override;
    void Init();
    void OnEndTitle();

    void Restart(Routine steps);
    Routine StartAfterFrameTest();
    Routine CheckNetwork();
    Routine SyncAndLogIn();
    Routine FillUntil(std::function<bool()> done);
    Routine AskForTerms();
    Routine TellStartNotice();
    void ChooseResolution() const;

    Ref<FixedText> versionLabel;
    Ref<Node> downloadProgress;
    Ref<Image> downloadFiller;
    Ref<Node> gameTitleGO;
    Ref<Node> frameTestGO;

    bool frameTesting = true;
    float deltaTime = 0;
    float frameCount = 0;
    long firstFrame = 0;
    Ref<TermPopup> termPopup;
    RoutineHandle boot;

    struct Notice {
        std::string titleKey;
        std::string textKey;
    };
    static inline std::optional<Notice> startNotice;
    static inline const ResetOnShutdown reset{startNotice};
};

} // namespace tw

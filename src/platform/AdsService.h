#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

class AdsService;

enum class AdKind { REWARDED, INTERSTITIAL };

/// One loaded advert, good for one showing. Letting go of it destroys it, and none of its events comes after that.
///
/// A showing ends either with the reward (when it is a rewarded advert, watched to the end), `onPaid` and `onClosed`,
/// in that order, or with `onFailed` alone.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    Advert(AdsService& service, AdKind kind, std::string unitId);

    std::function<void()> onPaid;
    std::function<void()> onClosed;
    std::function<void()> onFailed;

    AdKind Kind() const { return kind; }
    const std::string& UnitId() const { return unitId; }
    bool CanShow() const { return !shown; }

    /// Fails when this advert has been shown before, or another is on screen.
    void Show(std::function<void()> onReward = {});

private:
    friend class AdCard;
    friend class AdsService;

    /// Raises the event in the next Pump, if the advert still exists by then.
    void Raise(std::function<void()> Advert::* event);

    AdsService& service;
    AdKind kind;
    std::string unitId;
    std::function<void()> onEarned;
    bool shown = false;
};

/// An advert on screen, as its presenter sees it. The first ending counts; letting go of it closes it early.
class AdCard {
public:
    explicit AdCard(const std::shared_ptr<Advert>& advert) : advert(advert), kind(advert->Kind()) {}
    AdCard(const AdCard&) = delete;
    AdCard& operator=(const AdCard&) = delete;
    ~AdCard() { Close(false); }

    AdKind Kind() const { return kind; }

    /// The length of the countdown.
    float Seconds() const;

    bool IsOpen() const { return open; }

    /// The player has closed the card, after its countdown or before.
    void Close(bool watchedToEnd);

    /// The card could not be shown.
    void Fail();

private:
    std::weak_ptr<Advert> advert;
    AdKind kind;
    bool open = true;
};

/// Stands in for an ads service. Its adverts are cards of the game's own, which the presenter draws.
class AdsService {
public:
    using Presenter = std::function<void(std::shared_ptr<AdCard>)>;

    /// Who shows the cards. Without one, every showing fails.
    void SetPresenter(Presenter value) { presenter = std::move(value); }

    /// These two make the service fail as a real one may.
    void SetLoadsFail(bool value) { loadsFail = value; }
    void SetShowsFail(bool value) { showsFail = value; }

    void Initialize(std::function<void()> onDone);

    /// Gives the advert, or null when the load failed.
    void Load(AdKind kind, std::string_view unitId, std::function<void(std::shared_ptr<Advert>)> onDone);

private:
    friend class Advert;

    void Present(const std::shared_ptr<Advert>& advert);

    Presenter presenter;
    std::weak_ptr<AdCard> onScreen;
    bool loadsFail = false;
    bool showsFail = false;
};

} // namespace tw

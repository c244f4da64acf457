/*
 * Sends encrypted requests to the game server and routes the replies. Send() starts a series of
 * attempts, CheckPacket() parses the first text that deciphers, and Dispatch() either acts on a
 * code that concerns the whole game or calls the request's handler. Chained requests take the same
 * path: InitQueue() first, then Enqueue() for each, then SendQueue(), after which each accepted
 * reply sends the next. InitServerStatus() learns which server later requests go to.
 */
#include "net/NetworkManager.h"

#include "core/Log.h"
#include "core/Url.h"
#include "foundation/GameInfo.h"
#include "foundation/Localization.h"
#include "foundation/MUtil.h"
#include "foundation/UtcTime.h"
#include "platform/DeviceService.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"

#include <algorithm>

namespace tw {

namespace {

// Resends come on top of the first attempt, so there are four in all. With time-outs of 10, 15, 20
// and 25 seconds and a pause after each, a dead server can take about 74 seconds to bring up the
// retry box.
constexpr int maxResends = 3;
constexpr float resendPauseSeconds = 1;

/// Opens the page, if it is a web address, and quits.
Action LeaveFor(std::string url)
{
    return [url = std::move(url)] {
        if (!url.empty()) Platform::Device().OpenWebAddress(url);
        MUtil::QuitGame();
    };
}

Reply ReadReply(std::string text)
{
    Json json = Json::Parse(text);

    // Only an explicit 0 may wipe the device, so nothing else is allowed to read as one.
    if (!json.At("ret").IsNumber()) throw JsonError("\"ret\" is not a number");
    const int ret = json.Get<int>("ret");
    // A negative code comes without its JSON and text, so a handler must look at the code before
    // it reads any key.
    return ret < 0 ? Reply{ret} : Reply{ret, std::move(json), std::move(text)};
}

/// Why an attempt brought no reply that could be read.
std::string FailureOf(const HttpResponse& response, const std::optional<std::string>& text)
{
    // The order matters: the text is also missing when the transfer itself failed, so the
    // deciphering can be blamed only after the status has been ruled out.
    if (response.status == 0) return response.error.empty() ? "no answer" : response.error;
    if (!response.Ok()) return Format("HTTP status {0}", response.status);
    return text ? "the reply is empty" : "the reply does not decipher";
}

} // namespace

NetworkManager::NetworkManager(std::unique_ptr<NetworkHost> host, Cipher cipher)
    : host(std::move(host)), cipher(std::move(cipher))
{}

void NetworkManager::Awake()
{
    SingletonBehaviour::Awake();
    GetNode().KeepAcrossScenes();
}

void NetworkManager::SendOnlyHeader(Endpoint endpoint, ReplyHandler onSuccess, Blocking eventBlock)
{
    SendWithDictionary(endpoint, nullptr, std::move(onSuccess), eventBlock);
}

void NetworkManager::SendWithDictionary(Endpoint endpoint, Json dic, ReplyHandler onSuccess, Blocking eventBlock)
{
    Send(CreateHeader(GameServerIP(), endpoint, std::move(dic), std::move(onSuccess), eventBlock));
}

CSHeader NetworkManager::CreateHeader(std::string ip, Endpoint endpoint, Json dic, ReplyHandler onSuccess,
                                      Blocking eventBlock)
{
    // The user ID and the device key are read now, so a later login does not change a header that
    // exists already.
    CSHeader header = CSHeader::Create(std::move(ip), endpoint, std::move(dic), host->UserID(), host->DeviceKey());
    header.onSuccess = std::move(onSuccess);
    header.eventBlock = eventBlock;
    return header;
}

void NetworkManager::Send(CSHeader header)
{
    // Without a network the request is dropped and its handler does not run; the notice leads to
    // quitting.
    if (CheckInternet()) StartRoutine(SendSeries(std::move(header)));
}

Routine NetworkManager::SendSeries(CSHeader header)
{
    // Encrypted once, outside the loop, so that every resend carries the very same bytes.
    const std::string body = cipher.AESEncrypt256(header.content);
    for (header.retryCount = 0; header.retryCount <= maxResends; header.retryCount++) {
        if (header.eventBlock == Blocking::YES) host->OpenLoad();
        const auto transfer = Platform::Http().Send({header.URL(), body, "application/json", header.TimeoutSeconds()});
        co_await Until([&transfer] { return transfer->done; });
        // Each attempt lowers the overlay it raised, so the count is even again before a handler
        // runs or the pause begins.
        if (header.eventBlock == Blocking::YES) host->EndLoad(false);

        auto text = transfer->response.Ok() ? cipher.Decrypt256(transfer->response.body) : std::nullopt;
        // Any text that deciphers ends the series, even one that turns out not to parse: that is
        // reported as an error, not sent again.
        if (text && !text->empty()) co_return CheckPacket(header, std::move(*text));
        Log::Warning(Format("{0} failed: {1}", header.URL(), FailureOf(transfer->response, text)));
        co_await RealSeconds(resendPauseSeconds);
    }
    // The box outlives this routine, so the action keeps its own copy of the header. A retry
    // starts a new series from attempt 0. The empty first action makes "No" quit the game.
    NetworkUnstable({}, [this, header] { StartRoutine(SendSeries(header)); });
}

void NetworkManager::CheckPacket(const CSHeader& header, std::string text)
{
    try {
        // The request's own handler runs inside this try as well, so a JsonError from a key it
        // cannot read ends in the same error box.
        Dispatch(header, ReadReply(std::move(text)));
    } catch (const JsonError& error) {
        Log::Error(Format("the reply of {0} cannot be read: {1}", header.URL(), error.what()));
        NetworkError();
    }
}

void NetworkManager::Dispatch(const CSHeader& header, const Reply& reply)
{
    // The four codes named here do not reach the request's handler. Every other code does,
    // failures included, so onSuccess has to check the code itself.
    switch (reply.ret) {
    case Ret::RESET_USER: return ResetUserInfo();
    case Ret::MAINTENANCE: return ShowDowntime(reply.json, reply.json.Get<std::string>("server_return_url"));
    case Ret::OTHER_DEVICE: return host->ShowNotice("", Localization::Get("multi_access"), MUtil::QuitGame);
    case Ret::CLOSING: return ShowDowntime(reply.json, "");
    default:
        if (header.onSuccess) header.onSuccess(reply);
    }
}

void NetworkManager::ShowDowntime(const Json& reply, std::string returnURL)
{
    const auto start = reply.Get<int64_t>("start_time");
    const auto end = reply.Get<int64_t>("end_time");
    const auto localTime = [](int64_t millis) { return UtcTime::GetLocalDateTime(millis).ToString(); };
    // An unset time would read as the first day of 1970, so the period shows only with both ends.
    std::string text = reply.Get<std::string>("server_long_msg");
    if (start > 0 && end > 0) text = Format("{0}\n{1} ~ {2}", text, localTime(start), localTime(end));
    host->ShowNotice(reply.Get<std::string>("server_msg"), text, LeaveFor(std::move(returnURL)));
}

bool NetworkManager::CheckInternet()
{
    if (Platform::Device().IsNetworkReachable()) return true;
    NetworkUnavailable();
    return false;
}

void NetworkManager::NetworkUnavailable()
{
    host->ShowNotice("", Localization::Get("networkdisconnect"), MUtil::QuitGame);
    host->EndLoad(true);
}

void NetworkManager::NetworkError(Action onEnd)
{
    host->ShowNotice("", Localization::Get("networkerror"), onEnd ? std::move(onEnd) : MUtil::QuitGame);
    // Forced, because other requests may still hold the overlay up, and it would keep the player
    // from answering the box.
    host->EndLoad(true);
}

void NetworkManager::NetworkUnstable(Action onEnd, Action onRetry)
{
    retryChoices.push_back({std::move(onRetry), std::move(onEnd)});
    // Several series can fail while the box is open. Only the first opens it; the others just join
    // the list, and one answer serves them all.
    if (retryChoices.size() == 1) {
        host->ShowQuestion(Localization::Get("unstablenetwork"), WhileAlive([this] { AnswerRetryBox(true); }),
                           WhileAlive([this] { AnswerRetryBox(false); }));
    }
    host->EndLoad(true);
}

void NetworkManager::AnswerRetryBox(bool retry)
{
    bool quit = false;
    // The list is emptied before any action runs, so a failure that an action brings about starts
    // a new list and a new box instead of changing the one being walked.
    for (const RetryChoice& choice : std::exchange(retryChoices, {})) {
        if (const Action& action = retry ? choice.onRetry : choice.onEnd)
            action();
        else
            quit = !retry;
    }
    if (quit) MUtil::QuitGame();
}

void NetworkManager::ResetUserInfo()
{
    // Comes before the box, because its OK button quits the game.
    host->ClearUserAccountData();
    NetworkError();
}

void NetworkManager::InitQueue(Action onEnd, Action onRefused)
{
    ClearQueue();
    onQueueEnd = std::move(onEnd);
    onQueueRefused = std::move(onRefused);
    // Makes replies still on their way belong to an old chain: one sent under number 4 no longer
    // moves the queue once the number is 5.
    chainNumber++;
}

void NetworkManager::Enqueue(Endpoint endpoint, Json dic, ReplyHandler onSuccess, Blocking eventBlock,
                             std::vector<int> rets)
{
    if (rets.empty()) rets = {Ret::SUCCESS};
    // The header is made here and not at sending, so its time and user ID are those of the moment
    // of queuing. A request that needs a value from an earlier reply must be queued after that
    // reply.
    queue.push_back(
        {CreateHeader(GameServerIP(), endpoint, std::move(dic), std::move(onSuccess), eventBlock), std::move(rets)});
}

bool NetworkManager::SendQueue()
{
    // ContinueQueue() takes this false as the sign that the chain has come to its end.
    if (queue.empty()) return false;
    QueuedRequest next = std::move(queue.front());
    queue.pop_front();

    next.header.onSuccess = [this, chain = chainNumber, own = std::move(next.header.onSuccess),
                             rets = std::move(next.rets)](const Reply& reply) {
        // The request's own handler goes first, so it can still queue more requests, or begin
        // another chain, before the queue moves on.
        if (own) own(reply);

        // The reply of a dropped chain must not move on the one that replaced it.
        if (chain == chainNumber) ContinueQueue(std::ranges::count(rets, reply.ret) > 0);
    };
    Send(std::move(next.header));
    return true;
}

void NetworkManager::ContinueQueue(bool accepted)
{
    // A refused reply skips SendQueue(), so the remaining requests are not sent. An accepted one
    // gets past this line only when the queue is empty.
    if (accepted && SendQueue()) return;

    // A copy, because the action may begin the next chain.
    if (const Action action = accepted ? onQueueEnd : onQueueRefused) action();
}

void NetworkManager::InitServerStatus()
{
    const auto onStatus = [this](const Reply& reply) { OnServerStatus(reply); };
    // Goes to the base address and not to GameServerIP(), since this reply is what may name
    // another server.
    Send(CreateHeader(GameInfo::Current().live_baseip, Packet::SERVER_STATUS, nullptr, onStatus, Blocking::YES));
}

const std::string& NetworkManager::GameServerIP() const
{
    return serverStatus.serverip.empty() ? GameInfo::Current().live_baseip : serverStatus.serverip;
}

void NetworkManager::OnServerStatus(const Reply& reply)
{
    if (!reply.Ok()) return NetworkError();
    auto status = reply.json.As<ServerStatus>();
    // Checked before the assignment, so a bad address leaves the previous status in place. The
    // exception ends up in CheckPacket(), which shows the error box.
    if (!status.serverip.empty() && !IsHostName(status.serverip)) throw JsonError("\"serverip\" is not a host");
    serverStatus = std::move(status);

    using enum ServerStatus::Status;
    switch (serverStatus.status) {
    case CLOSED: return host->ShowNotice("", serverStatus.message, MUtil::QuitGame);
    // Yes opens the update page and quits; only No lets the game go on.
    case OPTIONAL_UPDATE:
        return host->ShowQuestion(Localization::Get("updatenormal"), LeaveFor(serverStatus.updateURL),
                                  WhileAlive([this] { initialized = true; }));
    case FORCED_UPDATE: return host->ShowNotice("", Localization::Get("updateforce"), LeaveFor(serverStatus.updateURL));
    // Any status not listed above counts as open. The closed and forced update cases leave the
    // flag alone, as their boxes lead out of the game.
    default: initialized = true;
    }
}

} // namespace tw

#pragma once

#include "core/Cipher.h"
#include "foundation/Singleton.h"
#include "net/CSHeader.h"
#include "net/NetworkHost.h"

#include <deque>
#include <memory>
#include <vector>

namespace tw {

/// The road of every request to the game server. A request is either answered through its handler, in a later frame, or
/// ends with the game quitting: failed transfers are resent, and the central result codes are handled here.
///
///     NetworkManager::Instance()->SendWithDictionary(Packet::EQUIP_GEAR, {{"sortID", kind}, {"invenIDX", idx}},
///                                                    [this](const Reply& reply) { OnEquip(reply); });
///
/// A handler runs whatever has become of the sender. Let a model take the reply, and wrap a screen's part in
/// WhileAlive.
class NetworkManager : public SingletonBehaviour<NetworkManager> {
public:
    /// The reply to the status request.
    struct ServerStatus {
        enum class Status { CLOSED = 0, OPEN = 1, OPTIONAL_UPDATE = 2, FORCED_UPDATE = 3 };

        Status status = Status::CLOSED; ///< Any other number means open too.
        std::string message;
        std::string serverip;
        std::string updateURL;
        std::string localeURL;

        TW_JSON_FIELDS(status, message, serverip, updateURL, localeURL)
    };

    /// Add it to a node at the top of the scene, which it keeps across scene loads.
    NetworkManager(std::unique_ptr<NetworkHost> host, Cipher cipher);

    void SendOnlyHeader(Endpoint endpoint, ReplyHandler onSuccess = {}, Blocking eventBlock = Blocking::YES);

    /// `dic` is an object, or a record, of the request's own keys.
    void SendWithDictionary(Endpoint endpoint, Json dic, ReplyHandler onSuccess = {},
                            Blocking eventBlock = Blocking::YES);

    /// Begins a chain of requests, dropping what an earlier one left. `onEnd` runs when the last has been accepted.
    /// A code that is not accepted stops the chain after its request's handler, and runs `onRefused` instead.
    void InitQueue(Action onEnd, Action onRefused = {});

    /// Adds a request to the chain; `dic` may be null. `rets` are the codes on which the chain goes on.
    void Enqueue(Endpoint endpoint, Json dic, ReplyHandler onSuccess, Blocking eventBlock = Blocking::YES,
                 std::vector<int> rets = {Ret::SUCCESS});

    /// Sends the chain's next request. False, and nothing happens, when there is none.
    bool SendQueue();
    void ClearQueue() { queue.clear(); }

    /// Asks the first server for its status, and shows the closed and update boxes.
    void InitServerStatus();

    /// Whether a status has let the game go on.
    bool Initialized() const { return initialized; }

    /// The address that the status named; the first server's until then.
    const std::string& GameServerIP() const;
    const std::string& LocalizeURL() const { return serverStatus.localeURL; }

    /// Whether the device has a network. Without one it shows the box that quits the game.
    bool CheckInternet();
    void NetworkUnavailable();

    /// The "networkerror" box. OK runs `onEnd`, or quits when there is none.
    void NetworkError(Action onEnd = {});

    /// The retry-or-quit box, of which there is never more than one. Yes resends the requests that have used up their
    /// resends, and runs `onRetry`. No runs `onEnd`, or quits when there is none.
    void NetworkUnstable(Action onEnd = {}, Action onRetry = {});

    /// Wipes the preferences but for the account's identity, and shows the "networkerror" box.
    void ResetUserInfo();

private:
    struct QueuedRequest {
        CSHeader header;
        std::vector<int> rets;
    };

    /// What the retry box does for one of those who asked for it.
    struct RetryChoice {
        Action onRetry;
        Action onEnd;
    };

    void Awake() override;

    CSHeader CreateHeader(std::string ip, Endpoint endpoint, Json dic, ReplyHandler onSuccess, Blocking eventBlock);
    void Send(CSHeader header);
    Routine SendSeries(CSHeader header);
    void CheckPacket(const CSHeader& header, std::string text);
    void Dispatch(const CSHeader& header, const Reply& reply);
    void ShowDowntime(const Json& reply, std::string returnURL);
    void AnswerRetryBox(bool retry);
    void ContinueQueue(bool accepted);
    void OnServerStatus(const Reply& reply);

    std::unique_ptr<NetworkHost> host;
    Cipher cipher;

    ServerStatus serverStatus;
    bool initialized = false;

    /// Not empty exactly while the retry box is showing or waiting to.
    std::vector<RetryChoice> retryChoices;

    std::deque<QueuedRequest> queue;
    Action onQueueEnd;
    Action onQueueRefused;
    int chainNumber = 0;
};

} // namespace tw

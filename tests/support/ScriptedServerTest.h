#pragma once

#include "net/NetworkManager.h"
#include "support/FakePlatformTest.h"

namespace tw {

/// Stands in for the message box, the loading overlay and the account.
class RecordedHost final : public NetworkHost {
public:
    struct Box {
        std::string title;
        std::string text;
        Action yes;
        Action no;
    };

    std::string UserID() const override { return userID; }
    std::string DeviceKey() const override { return deviceKey; }
    void ClearUserAccountData() override { wipes++; }
    void OpenLoad() override { overlays++; }
    void EndLoad(bool force) override { overlays = force ? 0 : std::max(overlays - 1, 0); }

    void ShowNotice(const std::string& title, const std::string& text, Action onOk) override
    {
        boxes.push_back({title, text, std::move(onOk)});
    }

    void ShowQuestion(const std::string& text, Action onYes, Action onNo) override
    {
        boxes.push_back({"", text, std::move(onYes), std::move(onNo)});
    }

    /// Closes the only box that is open, and gives it.
    Box TakeBox()
    {
        if (boxes.size() != 1) throw std::logic_error(std::to_string(boxes.size()) + " boxes are open");
        return std::exchange(boxes, {}).front();
    }

    std::string userID{NO_USER_ID};
    std::string deviceKey;
    int wipes = 0;
    int overlays = 0;
    std::vector<Box> boxes;
};

/// The request layer, talking to a server that the test plays.
class ScriptedServerTest : public FakePlatformTest {
protected:
    struct Request {
        int packet;
        Json body;
    };

    ScriptedServerTest() { Connect(); }

    void Relaunch()
    {
        FakePlatformTest::Relaunch();
        Connect();
    }

    static NetworkManager& Network() { return *NetworkManager::Instance(); }

    HttpResponse Sealed(std::string_view text) const { return {200, cipher.AESEncrypt256(text)}; }

    /// Answers every request with that text from now on.
    void AnswerAll(std::string_view text)
    {
        answer = [response = Sealed(text)](const Request&) { return response; };
    }

    const Cipher cipher{Cipher::RandomKey()};
    RecordedHost* host = nullptr;
    std::vector<Request> received;

    /// While it is empty, the server is down.
    std::function<HttpResponse(const Request&)> answer;

    /// What any GET fetches.
    HttpResponse page{404};

private:
    void Connect()
    {
        auto newHost = std::make_unique<RecordedHost>();
        host = newHost.get();
        received.clear();
        Scene::Root().Add<Node>().Add<NetworkManager>(std::move(newHost), cipher);
        Http().handler = [this](const HttpRequest& request, const HttpClient::Completion& complete) {
            if (!request.body) return complete(page);
            const int packet = std::stoi(request.url.substr(request.url.rfind('/') + 1));
            received.push_back({packet, Json::Parse(cipher.Decrypt256(*request.body).value())});
            complete(answer ? answer(received.back()) : HttpResponse{});
        };
    }
};

} // namespace tw

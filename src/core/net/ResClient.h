#pragma once
// The one client of the farming backend. Every request shows the UI root's loading overlay while
// it is under way (the first reply hides it, whatever else is in flight), carries the bearer
// headers while an access token is held, and reads the reply envelope:
//   status 1, 3, 444   the access token expired: one token refresh, then the request is sent once
//                      more with the new token; a replay that meets them again ends the session
//   status 556         (JSON request only) a captcha registration instead of the caller's callback
//   any other status   the caller's success callback, with the body
// Transport failures show the toast "Error" with their text and call the error callback when one
// is given; so does a reply that is not an envelope. Only a rejection by the backend clears the
// saved tokens; a transport failure keeps them for the next try. No token reaches the log.
//
// Each operation returns at once; the callbacks run in a later frame, on the main thread.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ResClient : public engine::Component {
public:
    using Callback = std::function<void(const std::string& text)>;
    // Arguments of a request: a JSON object whose members keep their insertion order, or null.
    using Data = nlohmann::ordered_json;

    static constexpr const char* kErrorTitle = "Error";
    // The toast of a reply that is not an envelope.
    static constexpr const char* kInvalidReply = "The server sent a reply that could not be read.";

    // The client of the process: the registered one, else the first in the loaded scenes, else a
    // new object carrying a new client. It survives scene loads.
    static ResClient& Instance();
    inline static engine::Ref<ResClient> instance;

    // GET: `data` becomes the query, keys and values percent-encoded, in the map's order.
    void GetRequest(std::string uri, Data data = nullptr, Callback successCb = nullptr,
                    Callback errorCb = nullptr);
    // POST: `data` becomes form fields (no caller sends any: the body is empty).
    void PostRequest(std::string uri, Data data = nullptr, Callback successCb = nullptr,
                     Callback errorCb = nullptr);
    // The JSON request: `data` as one compact JSON object; a POST while an access token is held,
    // else a PUT without the bearer headers.
    void PutRequest(std::string uri, Data data = nullptr, Callback callbackSuccess = nullptr,
                    Callback callbackError = nullptr);
    // The token refresh: POST of `data` ({"refreshToken": ...}) as JSON with the client
    // identifier as User-Agent and no bearer header. A rejected refresh token (1, 3, 444) clears
    // the saved tokens, shows the toast with the status's message and the login screen.
    static void PostRequestRefreshToken(std::string uri, Data data, Callback callbackSuccess,
                                        Callback callbackError);
    // The reply to the captcha registration asked for by status 556.
    void RegisterCaptchaSuccess(const std::string& body);

    // A value's text in a query or form: a string as it is, anything else as compact JSON.
    static std::string ValueText(const nlohmann::ordered_json& value);

    std::string typeName() const override { return "ResClient"; }

protected:
    void Awake() override;

private:
    enum class Verb { Get, Post, Json };
    // A request with what it needs to be sent again after a token refresh.
    struct Replay {
        Verb verb = Verb::Get;
        std::string uri;
        Data data;
        Callback successCb;
        Callback errorCb;
        int replays = 0;
    };

    void Send(Replay request);
    engine::Routine Exchange(Replay request);
    engine::Routine RefreshExchange(std::string uri, Data data, Callback success, Callback error);
    void RefreshAndReplay(Replay request);
    engine::HttpRequest Build(const Replay& request) const;
    void HandleReply(Replay& request, const engine::HttpResponse& reply);
    void HandleFailure(const Replay& request, const engine::HttpResponse& reply);
};

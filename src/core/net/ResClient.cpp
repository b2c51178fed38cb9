/*
 * Runs each backend request as a routine that builds the HTTP request, waits for the reply and
 * sorts it by envelope status. The public methods pack their arguments into a Replay and hand it
 * to Send, so the same request can be sent again after a token refresh. An expired token leads
 * from HandleReply to RefreshAndReplay, whose refresh goes through its own routine,
 * RefreshExchange, and comes back to Send with the new token. UserModel holds the token that Build
 * reads, and SavedLogin holds what EndSession clears.
 */
#include "core/net/ResClient.h"

#include "core/foundation/Helper.h"
#include "core/net/Config.h"
#include "core/net/RefreshReply.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/RequestFeedback.h"
#include "core/net/SavedLogin.h"
#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlEncoding.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"

using Dravik::Tessel::UserModel;

namespace {

constexpr const char* kJson = "application/json";

// The feedback of the scene that asks, if any: requests made without one (tools, tests of the
// client alone) simply show nothing.
void ShowLoading() {
    if (auto* feedback = RequestFeedback::Current()) feedback->ShowRequestOverlay();
}

void HideLoading() {
    if (auto* feedback = RequestFeedback::Current()) feedback->HideRequestOverlay();
}

void Toast(const std::string& text) {
    ReplyEnvelope::ShowError(text);
}

void ShowScreenLogin() {
    if (auto* feedback = RequestFeedback::Current()) feedback->SessionEnded();
}

void Call(const ResClient::Callback& callback, const std::string& text) {
    // The callbacks are optional, and calling an empty std::function throws.
    if (callback) callback(text);
}

// The address without its query, for log lines.
std::string Address(const std::string& uri) {
    // With neither mark present the search gives npos and substr keeps the whole text; "/a/b?x=1"
    // becomes "/a/b".
    return uri.substr(0, uri.find_first_of("?#"));
}

engine::HttpPairs Pairs(const ResClient::Data& data) {
    engine::HttpPairs pairs;
    // Null or any other non-object gives no pairs. An object {"a":1,"b":"x"} gives a=1 and b=x,
    // the string without its quotes.
    if (!data.is_object()) return pairs;
    for (const auto& [key, value] : data.items())
        pairs.emplace_back(key, ResClient::ValueText(value));
    return pairs;
}

std::string JsonBody(const ResClient::Data& data) {
    // Null would dump as the text "null", so a request without arguments sends an empty object
    // instead.
    return data.is_null() ? "{}" : data.dump();
}

bool HoldsToken() {
    return !UserModel::Instance().Token.empty();
}

void AddBearerHeaders(engine::HttpRequest& request) {
    // This assignment replaces the whole header list, so a header added earlier would be lost.
    request.headers = {{"Content-Type", kJson},
                       {"Accept", kJson},
                       {"authorization", "Bearer Token: " + UserModel::Instance().Token}};
}

void ApplyTimeouts(engine::HttpRequest& request) {
    request.connectTimeout = Config::CONNECT_TIMEOUT;
    request.totalTimeout = Config::REQUEST_TIMEOUT;
}

// A reply that is not an envelope ends its request like a transport failure; the log line names
// the address and the reason, never the body.
void InvalidReply(const std::string& uri, const std::string& why,
                  const ResClient::Callback& errorCb) {
    engine::Log::Error("Invalid reply from " + Address(uri) + ": " + why);
    Call(errorCb, ResClient::kInvalidReply);
    Toast(ResClient::kInvalidReply);
}

// The backend refused the session: the saved tokens go and the player logs in again.
void EndSession(int status) {
    SavedLogin::ClearTokens();
    Toast(Helper::GetErrorMessage(status));
    ShowScreenLogin();
}

}  // namespace

ResClient& ResClient::Instance() {
    if (auto* registered = instance.get()) return *registered;
    // The found client is stored, so later calls skip the scene search.
    if (auto* found = engine::FindObjectOfType<ResClient>()) {
        instance = found;
        return *found;
    }
    auto& object = engine::GameObject::Create("ResClient");
    // The new client is stored in `instance` by its Awake, not here.
    return object.AddComponent<ResClient>();
}

void ResClient::Awake() {
    // The first client to wake keeps the place; a later one does not displace it while the
    // reference holds.
    if (!instance) instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

std::string ResClient::ValueText(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void ResClient::GetRequest(std::string uri, Data data, Callback successCb, Callback errorCb) {
    Send({Verb::Get, std::move(uri), std::move(data), std::move(successCb), std::move(errorCb)});
}

void ResClient::PostRequest(std::string uri, Data data, Callback successCb, Callback errorCb) {
    Send({Verb::Post, std::move(uri), std::move(data), std::move(successCb), std::move(errorCb)});
}

void ResClient::PutRequest(std::string uri, Data data, Callback callbackSuccess,
                           Callback callbackError) {
    Send({Verb::Json, std::move(uri), std::move(data), std::move(callbackSuccess),
          std::move(callbackError)});
}

void ResClient::Send(Replay request) {
    // Exchange takes its request by value, so the routine owns the address, data and callbacks
    // while it waits for the reply, long after the caller has returned.
    StartRoutine(Exchange(std::move(request)));
}

// Reads the token each time it runs, not when the caller made the request. A replay therefore
// carries the refreshed token, and a JSON request picks its method again from what is held now.
engine::HttpRequest ResClient::Build(const Replay& request) const {
    engine::HttpRequest http;
    http.url = request.uri;
    ApplyTimeouts(http);
    switch (request.verb) {
        case Verb::Get:
            http.method = engine::HttpMethod::Get;
            http.query = Pairs(request.data);
            http.queryEncoding = engine::QueryEncoding::Escaped;
            break;
        case Verb::Post:
            http.method = engine::HttpMethod::Post;
            http.form = Pairs(request.data);
            break;
        case Verb::Json:
            http.body = JsonBody(request.data);
            http.contentType = kJson;
            http.method = HoldsToken() ? engine::HttpMethod::Post : engine::HttpMethod::Put;
            break;
    }
    if (HoldsToken()) AddBearerHeaders(http);
    return http;
}

engine::Routine ResClient::Exchange(Replay request) {
    ShowLoading();
    engine::HttpRequest http = Build(request);
    // Taken before `http` is moved into Fetch, because the log line after the wait still needs the
    // full address.
    const std::string url = engine::AppendQuery(http.url, http.query, http.queryEncoding);
    auto& client = engine::Engine::Current().service<engine::HttpClient>();
    engine::HttpResponse reply = co_await client.Fetch(std::move(http));
    // Hidden before the reply is handled: a callback or a token refresh may start another request,
    // and hiding afterwards could take away that request's overlay.
    HideLoading();
    if (reply.ok()) {
        if (request.verb == Verb::Post)
            engine::Log::Info("<color=green>Debug PostResponse uri:" + url + "\n" + reply.body +
                              "</color>");
        HandleReply(request, reply);
    } else {
        HandleFailure(request, reply);
    }
}

// Picks one outcome per reply. A status without special handling, such as 5, still reaches the
// success callback, so callers read the status from the body themselves.
void ResClient::HandleReply(Replay& request, const engine::HttpResponse& reply) {
    std::string why;
    auto envelope = ReplyEnvelope::Parse(reply.body, &why);
    if (!envelope) return InvalidReply(request.uri, why, request.errorCb);
    const int status = ReplyEnvelope::Status(*envelope);
    if (ReplyEnvelope::IsExpiredToken(status)) {
        // One replay at most: a fresh token that is refused at once ends the session.
        if (request.replays > 0) return EndSession(status);
        if (request.verb != Verb::Post) engine::Log::Info("invalid token");
        // `request` is moved from here on; Exchange does not use it again after this call.
        return RefreshAndReplay(std::move(request));
    }
    // Neither of the caller's callbacks runs in this case. The registration is itself a GET, so a
    // 556 in its reply does not come back into this branch but goes to RegisterCaptchaSuccess,
    // which shows it as an error.
    if (request.verb == Verb::Json && status == ReplyEnvelope::kCaptchaRequired) {
        GetRequest(Config::LINK_API + Config::REGISTER, nullptr,
                   engine::WhileAlive(*this, &ResClient::RegisterCaptchaSuccess));
        return;
    }
    Call(request.successCb, reply.body);
}

// Handles failures below the envelope, where there is no status to read. GET names the HTTP code,
// so a 404 reads "Error: Request failed with status code 404", and falls back to the client's text
// for other failures. POST shows the toast before it calls back; the other two call back first.
void ResClient::HandleFailure(const Replay& request, const engine::HttpResponse& reply) {
    switch (request.verb) {
        case Verb::Get: {
            // The real status code, not a fixed one: the player and the log see what happened.
            const std::string text =
                reply.result == engine::HttpResult::HttpError
                    ? "Error: Request failed with status code " + std::to_string(reply.statusCode)
                    : reply.error;
            Call(request.errorCb, text);
            Toast(text);
            break;
        }
        case Verb::Post:
            Toast(reply.error);
            engine::Log::Error("Debug PostResponse uri:" + request.uri + "\n" + reply.error);
            Call(request.errorCb, reply.error);
            break;
        case Verb::Json:
            Call(request.errorCb, reply.error);
            Toast(reply.error);
            break;
    }
}

void ResClient::RefreshAndReplay(Replay request) {
    // Held by shared pointer so that copies of the callback share one request instead of
    // duplicating its data and callbacks.
    auto pending = std::make_shared<Replay>(std::move(request));
    auto onRefreshed = [pending](ResClient& client, const std::string& body) {
        // RefreshExchange ends the session itself for 1, 3 and 444 but passes on other statuses,
        // so a status such as 7 arrives here and must be met by this handler.
        auto envelope = ReplyEnvelope::Open(body, OnFailure::OwnBranch);
        if (!envelope || !envelope->ok()) {
            SavedLogin::ClearTokens();
            ShowScreenLogin();
            return;
        }
        // A refresh that names no token renews nothing: the request is not sent without one.
        auto refreshed = RefreshReply::From(*envelope);
        if (!refreshed) {
            return InvalidReply(pending->uri, "the refresh reply holds no token", pending->errorCb);
        }
        // The log learns the new token before it is stored or put into a request.
        engine::Log::RegisterSecret(refreshed->token);
        UserModel::Instance().Token = refreshed->token;
        // A copy, so the shared request stays as it was; the count goes up only on the one sent
        // again.
        Replay again = *pending;
        again.replays += 1;
        client.Send(std::move(again));
    };
    // The refresh already showed its toast; the saved login stays for the next try.
    auto onFailed = [](const std::string&) { ShowScreenLogin(); };
    // The success handler needs a live client to send from, so it is bound through WhileAlive; the
    // failure handler uses no client.
    PostRequestRefreshToken(Config::LINK_API + Config::GET_TOKEN_FROM_RT,
                            Data{{"refreshToken", UserModel::Instance().Refresh_Token}},
                            engine::WhileAlive(*this, std::move(onRefreshed)), std::move(onFailed));
}

void ResClient::PostRequestRefreshToken(std::string uri, Data data, Callback callbackSuccess,
                                        Callback callbackError) {
    auto& client = Instance();
    client.StartRoutine(client.RefreshExchange(
        std::move(uri), std::move(data), std::move(callbackSuccess), std::move(callbackError)));
}

// Stays apart from Exchange and Build on purpose of its result: no bearer header is added, and an
// expired status ends the session rather than asking for another refresh, which could loop.
engine::Routine ResClient::RefreshExchange(std::string uri, Data data, Callback success,
                                           Callback error) {
    ShowLoading();
    engine::HttpRequest http;
    http.method = engine::HttpMethod::Post;
    http.url = uri;
    http.body = JsonBody(data);
    http.headers = {
        {"Content-Type", kJson}, {"Accept", kJson}, {"User-Agent", Config::CLIENT_AGENT}};
    ApplyTimeouts(http);
    auto& client = engine::Engine::Current().service<engine::HttpClient>();
    engine::HttpResponse reply = co_await client.Fetch(std::move(http));
    HideLoading();
    if (!reply.ok()) {
        // A transport failure says nothing about the token: it stays saved.
        Call(error, reply.error);
        Toast(reply.error);
        co_return;
    }
    std::string why;
    auto envelope = ReplyEnvelope::Parse(reply.body, &why);
    if (!envelope) {
        InvalidReply(uri, why, error);
        co_return;
    }
    const int status = ReplyEnvelope::Status(*envelope);
    if (ReplyEnvelope::IsExpiredToken(status)) {
        EndSession(status);
        co_return;
    }
    // Reached with any integer status other than the expired ones, not just 0.
    Call(success, reply.body);
}

void ResClient::RegisterCaptchaSuccess(const std::string& body) {
    // Open yields a value only for status 0 here, so a failed registration leaves the earlier
    // captcha in place.
    if (auto envelope = ReplyEnvelope::Open(body, OnFailure::ErrorToast))
        UserModel::Instance().Captcha = envelope->data();
}

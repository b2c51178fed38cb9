/*
 * Runs requests through one curl multi handle and hands replies to callbacks from Poll. Send puts
 * a transfer in active_ once curl has it, or in unsent_ when it failed before that. Poll takes
 * over unsent_, advances the active transfers, collects those that ended in a local list and only
 * then delivers. The shared done flag keeps a transfer from being delivered twice or after a
 * cancel. Awaiting is a Send whose callback fills a slot watched by the routine's wait condition.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/net/HttpTransfer.h"
#include "engine/routine/Routine.h"

namespace engine {
namespace {

// curl's global set-up is process-wide, so call_once runs it a single time however many clients
// are made.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            Log::Error("HTTP: curl could not initialise; every request will fail");
    });
}

CURLM* AsMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

}  // namespace

HttpClient::HttpClient(Engine& engine) : engine_(engine) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("HTTP: curl could not make its transfer set; every request will fail");
    // The hook is added even without a multi handle, because Poll also delivers the failures
    // queued in unsent_.
    hookId_ = engine_.AddHook(FramePhase::AfterUpdate, [this] { Poll(); });
}

// The hook goes first so that Poll can't run on a dying client. Each easy handle leaves the multi
// handle before its transfer is dropped, and the multi handle is cleaned up last. Pending
// callbacks are not run.
HttpClient::~HttpClient() {
    engine_.RemoveHook(hookId_);
    for (auto& transfer : active_)
        Detach(*transfer);
    active_.clear();
    unsent_.clear();
    if (multi_) curl_multi_cleanup(AsMulti(multi_));
}

std::string HttpClient::EffectiveCaFile() const {
    if (!caFile_.empty()) return caFile_.string();
    return Settings::Global().GetString("ca-file");
}

HttpHandle HttpClient::Send(HttpRequest request, Callback done) {
    auto transfer = std::make_shared<net_detail::HttpTransfer>(std::move(request));
    transfer->callback = std::move(done);
    transfer->client = this;
    if (!multi_) transfer->setupError = "Request not sent: the HTTP client is not available";
    // Without a multi handle Prepare is skipped, so the setupError set above stands. Failures are
    // queued rather than delivered here, which keeps the callback out of the caller's stack.
    if (!multi_ || !transfer->Prepare(EffectiveCaFile())) {
        transfer->FailUnsent();
        unsent_.push_back(transfer);
        return HttpHandle(transfer);
    }
    if (curl_multi_add_handle(AsMulti(multi_), transfer->easy) != CURLM_OK) {
        transfer->setupError = "Request not sent: curl refused the transfer";
        transfer->FailUnsent();
        unsent_.push_back(transfer);
        return HttpHandle(transfer);
    }
    // Set only after curl accepted the handle, since Detach goes by it to decide whether to remove
    // the handle.
    transfer->inMulti = true;
    active_.push_back(transfer);
    return HttpHandle(transfer);
}

HttpHandle HttpClient::DownloadImage(HttpRequest request, ImageCallback done) {
    return Send(std::move(request), [done = std::move(done)](const HttpResponse& reply) {
        if (!done) return;
        if (!reply.ok()) {
            done(std::nullopt, reply.error);
            return;
        }
        auto bytes =
            std::span(reinterpret_cast<const uint8_t*>(reply.body.data()), reply.body.size());
        auto picture = Image::FromBytes(bytes);
        if (picture)
            done(std::move(picture), "");
        else
            done(std::nullopt, "The download is not a picture that can be read");
    });
}

HttpHandle HttpClient::DownloadImage(const std::string& url, ImageCallback done) {
    HttpRequest request;
    request.url = url;
    return DownloadImage(std::move(request), std::move(done));
}

// Leaves the transfer in its list; the caller has to erase it.
void HttpClient::Detach(net_detail::HttpTransfer& transfer) {
    if (transfer.inMulti) curl_multi_remove_handle(AsMulti(multi_), transfer.easy);
    transfer.inMulti = false;
    transfer.done = true;
}

// The caller must hold a reference, as HttpHandle::Cancel does through lock(), because the erase
// may drop the client's last one. A transfer already in Poll's local list is in neither vector;
// there the done flag alone stops delivery.
void HttpClient::Cancel(net_detail::HttpTransfer& transfer) {
    if (transfer.done) return;
    Detach(transfer);
    auto same = [&](const auto& t) { return t.get() == &transfer; };
    active_.erase(std::remove_if(active_.begin(), active_.end(), same), active_.end());
    unsent_.erase(std::remove_if(unsent_.begin(), unsent_.end(), same), unsent_.end());
}

void HttpClient::Deliver(const std::shared_ptr<net_detail::HttpTransfer>& transfer) {
    // Cancelled by an earlier callback of this frame, or its owner went meanwhile.
    if (transfer->done) return;
    // Set before the callback, so a Cancel from inside it does nothing.
    transfer->done = true;
    if (transfer->OwnerGone()) return;
    if (!transfer->response.ok() && transfer->response.result != HttpResult::HttpError)
        Log::Warning("HTTP " + transfer->Describe() + " failed: " + transfer->response.error);
    if (!transfer->callback) return;
    Engine::SafeCall([&] { transfer->callback(transfer->response); },
                     "the reply callback of HTTP " + transfer->Describe());
}

void HttpClient::Poll() {
    std::vector<std::shared_ptr<net_detail::HttpTransfer>> ended;
    // Swapped out first, so a request that fails inside a callback below waits for the next Poll
    // instead of growing the list being walked.
    ended.swap(unsent_);

    // A request whose owner is gone is abandoned rather than finished.
    for (auto& transfer : active_) {
        if (transfer->OwnerGone()) Detach(*transfer);
    }
    active_.erase(
        std::remove_if(active_.begin(), active_.end(), [](const auto& t) { return t->done; }),
        active_.end());

    if (multi_ && !active_.empty()) {
        int running = 0;
        curl_multi_perform(AsMulti(multi_), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(AsMulti(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            net_detail::HttpTransfer* raw = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
            auto it = std::find_if(active_.begin(), active_.end(),
                                   [&](const auto& t) { return t.get() == raw; });
            if (it == active_.end()) continue;
            // Copied before use ends: removing the handle invalidates curl's message, and erasing
            // invalidates `it`.
            auto transfer = *it;
            CURLcode code = message->data.result;
            curl_multi_remove_handle(AsMulti(multi_), transfer->easy);
            // A handle must be removed and added again to run anew. On success the transfer stays
            // in active_ with inMulti still true; if curl refuses it, the first result code is
            // reported.
            if (transfer->RetryOnFreshConnection(code) &&
                curl_multi_add_handle(AsMulti(multi_), transfer->easy) == CURLM_OK) {
                continue;
            }
            active_.erase(it);
            transfer->inMulti = false;
            transfer->Finish(code);
            ended.push_back(std::move(transfer));
        }
    }
    for (auto& transfer : ended)
        Deliver(transfer);
}

void HttpClient::WaitForActivity(int maxMilliseconds) {
    // Queued failures are ready for the next Poll, so waiting would only delay them.
    if (!multi_ || active_.empty() || !unsent_.empty()) return;
    curl_multi_poll(AsMulti(multi_), nullptr, 0, std::max(0, maxMilliseconds), nullptr);
}

void HttpHandle::Cancel() {
    if (auto transfer = transfer_.lock(); transfer && !transfer->done && transfer->client)
        transfer->client->Cancel(*transfer);
}

bool HttpHandle::IsDone() const {
    auto transfer = transfer_.lock();
    return !transfer || transfer->done;
}

void HttpAwaiter::await_suspend(std::coroutine_handle<> routine) {
    // The slot is shared, so the callback never writes through a pointer to the awaiter itself.
    handle_ = client_.Send(std::move(request_), [slot = slot_](const HttpResponse& reply) {
        slot->reply = reply;
        slot->done = true;
    });
    // Also resumes when the request ended without a reply (its owner went), so the routine
    // never waits for good.
    detail::SuspendCurrentRoutine(
        routine, WaitKind::Condition, 0,
        [slot = slot_, handle = handle_] { return slot->done || handle.IsDone(); });
}

HttpResponse HttpAwaiter::await_resume() {
    if (!slot_->done) {
        HttpResponse dropped;
        dropped.result = HttpResult::ConnectionError;
        dropped.error = "Request cancelled";
        return dropped;
    }
    return std::move(slot_->reply);
}

}  // namespace engine

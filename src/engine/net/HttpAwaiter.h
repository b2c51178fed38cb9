#pragma once
// `co_await http.Fetch(request)` inside a routine: resumes with the reply.
#include <coroutine>
#include <memory>

#include "engine/net/HttpHandle.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class HttpClient;

class HttpAwaiter {
public:
    HttpAwaiter(HttpClient& client, HttpRequest request)
        : client_(client), request_(std::move(request)) {}
    // A routine destroyed while waiting abandons its request.
    ~HttpAwaiter() { handle_.Cancel(); }
    HttpAwaiter(const HttpAwaiter&) = delete;
    HttpAwaiter& operator=(const HttpAwaiter&) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> routine);
    HttpResponse await_resume();

private:
    struct Slot {
        bool done = false;
        HttpResponse reply;
    };
    HttpClient& client_;
    HttpRequest request_;
    std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
    HttpHandle handle_;
};

}  // namespace engine

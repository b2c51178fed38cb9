#pragma once
// A request in flight, as its sender sees it. Copies refer to the same request; a handle outlives
// its request and its client safely.
#include <memory>

namespace engine {

namespace net_detail {
struct HttpTransfer;
}

class HttpHandle {
public:
    HttpHandle() = default;

    // Abandons the request: its callback never runs. Nothing happens once it is done.
    void Cancel();
    // True once the callback ran, the request was cancelled or dropped, or for an empty handle.
    bool IsDone() const;

private:
    friend class HttpClient;
    explicit HttpHandle(std::weak_ptr<net_detail::HttpTransfer> transfer)
        : transfer_(std::move(transfer)) {}
    std::weak_ptr<net_detail::HttpTransfer> transfer_;
};

}  // namespace engine

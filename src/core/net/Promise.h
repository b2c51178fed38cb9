#pragma once
// A completion and an error callback, each taking a text, set by chaining. Kept for callers
// that want to hand both around as one value.
#include <functional>
#include <string>
#include <utility>

class Promise {
public:
    using Callback = std::function<void(const std::string& text)>;

    Promise& SetOnComplete(Callback callback) {
        onComplete = std::move(callback);
        return *this;
    }
    Promise& SetOnError(Callback callback) {
        onError = std::move(callback);
        return *this;
    }

    Callback onComplete;
    Callback onError;
};

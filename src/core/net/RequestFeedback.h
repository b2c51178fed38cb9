#pragma once
// What the player sees of a request to the backend: the loading overlay while it is under way,
// an error message, and the way back to the login when the session has ended. The root of each
// scene that talks to the backend implements it and installs itself when it wakes; the newest
// live one answers. Without one (tools, tests of the client alone) requests show nothing.
#include <string>

#include "engine/scene/Component.h"

class RequestFeedback {
public:
    // Shows the overlay; the root decides how long it may stay.
    virtual void ShowRequestOverlay() = 0;
    virtual void HideRequestOverlay() = 0;
    // The "Error" toast (or the scene's own way of saying it) with `message`.
    virtual void ShowRequestError(const std::string& title, const std::string& message) = 0;
    // The tokens are gone: back to the login.
    virtual void SessionEnded() = 0;

    // `owner` is the component that implements this (usually the same object); the feedback
    // stays installed while it lives.
    static void Install(engine::Component& owner, RequestFeedback& feedback);
    // The newest installed feedback whose owner is alive, or null.
    static RequestFeedback* Current();

protected:
    ~RequestFeedback() = default;
};

/*
 * Keeps the published game in two file-wide pointers that are set and cleared together; the ref
 * tells whether the raw link may still be handed out.
 */
#include "minigames/fishing/FishingGameLink.h"

namespace {

engine::Ref<engine::Component> publishedRoot;
FishingGameLink* publishedLink = nullptr;

}  // namespace

FishingGameLink* FishingGameLink::Current() {
    return publishedRoot ? publishedLink : nullptr;
}

FishingGameLink::~FishingGameLink() {
    if (publishedLink == this) {
        publishedLink = nullptr;
        publishedRoot = nullptr;
    }
}

void FishingGameLink::Publish(engine::Component& root) {
    publishedRoot = root;
    publishedLink = this;
}

// The world tree's replies: the tree ("world-tree/datas"), a milestone's reward and yesterday's
// rewards, each read into its record and turned into the popups' texts; and "my-tools" for the
// player's water.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/worldtree/UIScreenWorldTree.h"
#include "farm/worldtree/WorldTreeRecords.h"
#include "farm/worldtree/WorldTreeRewardText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto opened = ReplyEnvelope::Open(fuzz::Text(data, size), OnFailure::Silent);
    if (!opened) return 0;
    const auto& payload = opened->data();
    const auto tree = payload.get<WorldTreeData>();
    (void)UIScreenWorldTree::TreePictureIndex(tree.level, 4);
    const auto reward = payload.get<WorldTreeReward>();
    (void)WorldTreeRewardText(reward, reward.sunBox);
    (void)WorldTreeRewardLevel(reward);
    for (const auto& each : payload.get<YesterdayReward>().rewards)
        (void)WorldTreeRewardText(each, each.sunBox);
    (void)WaterUsages(payload);
    return 0;
}

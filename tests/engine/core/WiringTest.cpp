#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"

namespace engine {
namespace {

class Wired : public Component {
public:
    Ref<GameObject> target;
    const GameObject* raw = nullptr;
    bool complete = false;
    std::string typeName() const override { return "Wired"; }

protected:
    void Awake() override {
        complete = Wiring(*this).Need("target", target).Need("raw", raw).complete();
    }
};

TEST(WiringTest, EachMissingReferenceIsOneErrorNamingItsField) {
    TestEngine test{0.02f};
    LogCapture log;
    auto& other = GameObject::Create("other");

    auto& full = GameObject::Create("full");
    full.SetActive(false);
    auto& wired = full.AddComponent<Wired>();
    wired.target = &other;
    wired.raw = &other;
    full.SetActive(true);
    EXPECT_TRUE(wired.complete);
    EXPECT_EQ(log.Count(Wiring::kNotWired), 0);

    auto& half = GameObject::Create("half").AddComponent<Wired>();
    EXPECT_FALSE(half.complete);
    EXPECT_EQ(log.Count(Wiring::kNotWired), 2);
    EXPECT_TRUE(log.Contains("Wired on \"half\": target is not wired"));
}

}  // namespace
}  // namespace engine

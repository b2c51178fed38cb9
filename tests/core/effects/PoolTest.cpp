/*
 * Checks a pool that hands out copies of a template object, takes them back and reuses them. Spawn
 * finds or makes the template's pool, takes a waiting copy or makes a numbered one, and activates
 * it; Despawn deactivates the copy and puts it on the waiting list. Copies carry a PoolIdentify
 * that leads back to their pool, and new ones sit under a holder object named after the template.
 * Destroying objects takes effect at the end of a frame, so several tests run a frame before they
 * look again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/effects/PoolIdentify.h"
#include "core/effects/SmartPool.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"

namespace {

using Module::Vrk::Pattern::Pool;
using Module::Vrk::Pattern::PoolIdentify;
using Module::Vrk::Pattern::SmartPool;

// An engine of its own for each test, so pools and copy numbers start afresh. The template is
// inactive and lives in "Farm"; "Extra" is there for the test that unloads a scene.
struct PoolScene {
    PoolScene() {
        test.engine().scenes().Register("Farm", [](engine::Scene&) {});
        test.engine().scenes().Register("Extra", [](engine::Scene&) {});
        test.engine().scenes().LoadSceneNow("Farm");
        prefab = &engine::GameObject::Create("Fx");
        prefab->SetActive(false);
    }
    std::vector<std::string> ChildNames(const engine::GameObject& holder) const {
        std::vector<std::string> names;
        for (auto* child : holder.children())
            names.push_back(child->name());
        return names;
    }

    engine::TestEngine test;
    engine::GameObject* prefab = nullptr;
};

TEST(SmartPool, SpawnOfANewTemplateMakesAPoolAndAPlacedCopy) {
    PoolScene scene;
    engine::GameObject* copy = SmartPool::Spawn(*scene.prefab, {1, 2, 3}, {0, 0, 45});
    ASSERT_NE(copy, nullptr);
    // The name is the template's plus a two-digit number taken from the pool's nextId, which
    // starts at 0.
    EXPECT_EQ(copy->name(), "Fx_00");
    ASSERT_NE(copy->parent(), nullptr);
    EXPECT_EQ(copy->parent()->name(), "Fx_pool");
    EXPECT_TRUE(copy->activeSelf()) << "active although its template is not";
    EXPECT_EQ(copy->transform().position(), (engine::Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(copy->transform().eulerAngles().z, 45);
    auto* identify = copy->GetComponent<PoolIdentify>();
    ASSERT_NE(identify, nullptr);
    // The copy holds its pool weakly, so the link has to be locked before it can be compared.
    EXPECT_EQ(identify->pool.lock().get(), SmartPool::Instance().Find(*scene.prefab));
    EXPECT_EQ(SmartPool::Instance().poolCount(), 1);
    EXPECT_EQ(SmartPool::DEFAULT_POOL_SIZE, 3);
}

// Preloading uses up the numbers 00 to 09. Eleven spawns therefore empty the waiting list and make
// one more copy, Fx_10, which leaves nextId at 11.
TEST(SmartPool, PreloadedCopiesAreReusedBeforeNewOnesAreNamed) {
    PoolScene scene;
    SmartPool::Preload(*scene.prefab, 10);
    Pool* pool = SmartPool::Instance().Find(*scene.prefab);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->inactive.size(), 10u);
    for (auto* child : pool->prefabContrainer->children())
        EXPECT_FALSE(child->activeSelf()) << child->name();

    // A set drops duplicates, so eleven names mean that no copy was handed out twice.
    std::set<std::string> names;
    for (int i = 0; i < 11; ++i)
        names.insert(SmartPool::Spawn(*scene.prefab, {}, {})->name());
    EXPECT_EQ(names.size(), 11u);
    EXPECT_TRUE(names.count("Fx_00") && names.count("Fx_09") && names.count("Fx_10"));
    EXPECT_EQ(pool->prefabContrainer->childCount(), 11);
    EXPECT_EQ(pool->nextId, 11);
}

TEST(SmartPool, ReturnedCopiesComeBackLastInFirstOut) {
    PoolScene scene;
    engine::GameObject* a = SmartPool::Spawn(*scene.prefab, {}, {});
    engine::GameObject* b = SmartPool::Spawn(*scene.prefab, {}, {});
    SmartPool::Despawn(*a);
    SmartPool::Despawn(*b);
    EXPECT_FALSE(a->activeSelf());
    // b was returned last and so comes out first.
    EXPECT_EQ(SmartPool::Spawn(*scene.prefab, {}, {}), b);
    EXPECT_EQ(SmartPool::Spawn(*scene.prefab, {}, {}), a);
    // The waiting list is empty again and the numbers 00 and 01 are taken, so this copy is new.
    EXPECT_EQ(SmartPool::Spawn(*scene.prefab, {}, {})->name(), "Fx_02");
}

// A second entry on the waiting list would give two callers the same object, and either could
// switch it off under the other.
TEST(SmartPool, ACopyReturnedTwiceIsHandedOutOnce) {
    PoolScene scene;
    engine::GameObject* copy = SmartPool::Spawn(*scene.prefab, {}, {});
    SmartPool::Despawn(*copy);
    SmartPool::Despawn(*copy);
    EXPECT_EQ(SmartPool::Instance().Find(*scene.prefab)->inactive.size(), 1u);
    engine::GameObject* first = SmartPool::Spawn(*scene.prefab, {}, {});
    engine::GameObject* second = SmartPool::Spawn(*scene.prefab, {}, {});
    EXPECT_EQ(first, copy);
    EXPECT_NE(second, copy);
    EXPECT_TRUE(first->activeSelf());
}

// Without a PoolIdentify there is no pool to return to: the object is switched off, gets no holder
// as parent, and no pool is made for it.
TEST(SmartPool, AnObjectNotFromAPoolIsOnlyDeactivated) {
    PoolScene scene;
    engine::GameObject& stray = engine::GameObject::Create("Stray");
    SmartPool::Despawn(stray);
    EXPECT_FALSE(stray.activeSelf());
    EXPECT_EQ(SmartPool::Instance().poolCount(), 0);
    EXPECT_EQ(stray.parent(), nullptr);
}

TEST(SmartPool, ACopyDestroyedWhileWaitingIsSkipped) {
    PoolScene scene;
    engine::GameObject* a = SmartPool::Spawn(*scene.prefab, {}, {});
    engine::GameObject* b = SmartPool::Spawn(*scene.prefab, {}, {});
    SmartPool::Despawn(*a);
    SmartPool::Despawn(*b);
    // b is on top of the waiting list and still exists until the frame ends, so Spawn must notice
    // that its destruction is pending and go on to a.
    engine::Destroy(b);
    EXPECT_EQ(SmartPool::Spawn(*scene.prefab, {}, {}), a) << "a copy being destroyed is skipped";
    SmartPool::Despawn(*a);
    engine::Destroy(a);
    // After the frame a is really gone, and its entry refers to nothing.
    scene.test.Frame();
    engine::GameObject* fresh = SmartPool::Spawn(*scene.prefab, {}, {});
    // Numbers are not given out again after a copy is destroyed. The dead entry was dropped on the
    // way, as the empty list shows.
    EXPECT_EQ(fresh->name(), "Fx_02");
    EXPECT_TRUE(SmartPool::Instance().Find(*scene.prefab)->inactive.empty());
}

// Bulk return by template and for all pools. Copies that are already waiting must not be added
// again, which is why each count stays at 3.
TEST(SmartPool, ReturnPoolAndReturnPoolAll) {
    PoolScene scene;
    engine::GameObject& other = engine::GameObject::Create("Other");
    std::vector<engine::GameObject*> fx, others;
    for (int i = 0; i < 3; ++i) {
        fx.push_back(SmartPool::Spawn(*scene.prefab, {}, {}));
        others.push_back(SmartPool::Spawn(other, {}, {}));
    }
    SmartPool::Despawn(*fx[0]);
    // Takes back the two copies still out; the pool of the other template is left alone.
    SmartPool::ReturnPool(*scene.prefab);
    for (auto* o : fx)
        EXPECT_FALSE(o->activeSelf());
    for (auto* o : others)
        EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(SmartPool::Instance().Find(*scene.prefab)->inactive.size(), 3u)
        << "the copy returned before is not kept twice";

    // A copy put under another object is found too.
    engine::GameObject& card = engine::GameObject::Create("Card");
    // The copy is no longer a child of its pool's holder, so looking through the holder's children
    // would miss it.
    others[1]->SetParent(&card);
    SmartPool::ReturnPoolAll();
    for (auto* o : others)
        EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(SmartPool::Instance().Find(other)->inactive.size(), 3u);
    EXPECT_EQ(SmartPool::Instance().Find(*scene.prefab)->inactive.size(), 3u);
}

TEST(SmartPool, DestroyPoolRemovesCopiesAndHolder) {
    PoolScene scene;
    engine::GameObject* copy = SmartPool::Spawn(*scene.prefab, {}, {});
    // These references turn false once their object is destroyed, where a raw pointer would
    // dangle.
    engine::Ref<engine::GameObject> holder = copy->parent();
    engine::Ref<engine::GameObject> kept = copy;
    SmartPool::DestroyPool(*scene.prefab);
    // The pool is forgotten at once, while its holder and copies last until the next frame.
    EXPECT_EQ(SmartPool::Instance().poolCount(), 0);
    scene.test.Frame();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(kept);
    EXPECT_EQ(SmartPool::Spawn(*scene.prefab, {}, {})->name(), "Fx_00") << "a new pool";
    SmartPool::DestroyPool(engine::GameObject::Create("Unpooled"));  // nothing to do
}

TEST(SmartPool, APoolWhoseHolderWentWithItsSceneIsMadeAgain) {
    PoolScene scene;
    SmartPool::Instance();  // the pool service belongs to "Farm"
    auto& scenes = scene.test.engine().scenes();
    // Loaded additively, so that "Farm" stays, and with it the template.
    engine::Scene* extra = scenes.LoadSceneNow("Extra", engine::LoadSceneMode::Additive);
    scenes.SetActiveScene(extra);
    SmartPool::Spawn(*scene.prefab, {}, {});
    // The holder is made in whichever scene is active at the first spawn, and so shares that
    // scene's fate.
    EXPECT_EQ(SmartPool::Instance().Find(*scene.prefab)->prefabContrainer->scene(), extra);

    // Unloading destroys the holder and its copies; the later scene load is when the pool service
    // drops the pool that lost its holder.
    scenes.UnloadScene("Extra");
    scene.test.Frame();
    scenes.LoadScene("Extra", engine::LoadSceneMode::Additive);
    scene.test.Frame();
    EXPECT_EQ(SmartPool::Instance().poolCount(), 0) << "forgotten at the scene load";
    engine::GameObject* copy = SmartPool::Spawn(*scene.prefab, {}, {});
    // Numbering from 00 shows that the pool is a new one and not the old one repaired.
    EXPECT_EQ(copy->name(), "Fx_00");
    EXPECT_EQ(SmartPool::Instance().poolCount(), 1);
}

}  // namespace

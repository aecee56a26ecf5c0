/*
 * Checks which container makes and shares a service under each lifetime, through a parent and a
 * child, and what the child can still resolve once the parent's handle and a registered object are
 * gone.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Errors.h"

#include <gtest/gtest.h>

using namespace Engine;
using enum ServiceLifetime;

namespace {

// The number only makes distinct types of one body, so that each can be registered with its own
// lifetime.
template <int>
struct Service : Injectable {
    // Filled by injection, so it tells which container made the service.
    Injected<Container> madeBy{this};
};

using PerUse = Service<0>;
using Shared = Service<1>;
using PerScope = Service<2>;

} // namespace

TEST(Container, LifetimesDecideWhoSharesAnInstance)
{
    const auto parent = std::make_shared<Container>();
    parent->Register<PerUse>(Transient);
    parent->Register<Shared>(Singleton);
    parent->Register<PerScope>(Scoped);
    Container child(parent);

    EXPECT_NE(child.Resolve<PerUse>(), child.Resolve<PerUse>());
    EXPECT_EQ(child.Resolve<PerUse>()->madeBy, &child);
    EXPECT_EQ(child.Resolve<Shared>(), parent->Resolve<Shared>());
    // Asked through the child, yet made by the parent, where it is registered.
    EXPECT_EQ(child.Resolve<Shared>()->madeBy, parent.get());
    EXPECT_EQ(child.Resolve<PerScope>(), child.Resolve<PerScope>());
    EXPECT_NE(child.Resolve<PerScope>(), parent->Resolve<PerScope>());
}

TEST(Container, AChildOutlivesItsParentsSceneButNotThatScenesObjects)
{
    auto parent = std::make_shared<Container>();
    auto sceneObject = std::make_unique<PerUse>();
    parent->Register<Shared>(Singleton);
    // Registers a bare pointer: the test keeps ownership and ends the object below.
    parent->RegisterInstance<PerUse>(sceneObject.get());
    const Shared* service = parent->Resolve<Shared>();
    Container child(parent);

    parent.reset();
    sceneObject.reset();
    EXPECT_EQ(child.Resolve<Shared>(), service);
    // An object that has ended gives null here and an error from Resolve.
    EXPECT_FALSE(child.TryResolve<PerUse>());
    EXPECT_THROW(child.Resolve<PerUse>(), Error);
}

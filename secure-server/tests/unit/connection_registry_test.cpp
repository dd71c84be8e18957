/*
 * Checks how connections are counted, told to shut down and waited for. A RegistryMembership ties
 * a connection to the registry until it is destroyed, while the registry itself does not keep the
 * connection alive.
 */
#include "connection_registry.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace velkor {
namespace {

struct Probe : Connection {
  int shutdownCalls = 0;
  void beginShutdown() override { ++shutdownCalls; }
};

TEST(ConnectionRegistry, MembersLeaveWhenTheirConnectionDies) {
  ConnectionRegistry registry;
  auto a = std::make_shared<Probe>();
  {
    // The inner scope destroys the membership while the connection is still held by a, so it is
    // the membership's end that lowers the count.
    RegistryMembership membership;
    ASSERT_TRUE(membership.join(registry, a));
    EXPECT_EQ(registry.size(), 1u);
  }
  EXPECT_EQ(registry.size(), 0u);
}

TEST(ConnectionRegistry, ShutdownReachesLiveConnectionsAndRefusesNewOnes) {
  ConnectionRegistry registry;
  auto live = std::make_shared<Probe>();
  auto gone = std::make_shared<Probe>();
  RegistryMembership liveMember, goneMember;
  ASSERT_TRUE(liveMember.join(registry, live));
  ASSERT_TRUE(goneMember.join(registry, gone));
  std::weak_ptr<Probe> goneWeak = gone;
  gone.reset();  // expired but still listed: must be skipped, not dereferenced
  registry.shutdownAll();
  EXPECT_EQ(live->shutdownCalls, 1);
  EXPECT_TRUE(goneWeak.expired());
  RegistryMembership late;
  EXPECT_FALSE(late.join(registry, std::make_shared<Probe>()));
}

TEST(ConnectionRegistry, WaitUntilEmptyReturnsWhenTheLastOneLeavesOrAtTheDeadline) {
  ConnectionRegistry registry;
  auto member = std::make_unique<RegistryMembership>();
  ASSERT_TRUE(member->join(registry, std::make_shared<Probe>()));
  // The membership is still held, so this wait must run out its 20 ms. The 60 s below is only an
  // upper bound, because the other thread's reset ends that wait early.
  EXPECT_FALSE(registry.waitUntilEmpty(std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
  std::thread leaver([&] { member.reset(); });
  EXPECT_TRUE(registry.waitUntilEmpty(std::chrono::steady_clock::now() + std::chrono::seconds(60)));
  leaver.join();
}

}  // namespace
}  // namespace velkor

#include <gtest/gtest.h>
#include "frames/frame.hpp"
using namespace irurc::frames;
TEST(Frames, Smoke) {
  for (auto name : Protocols()) { if (name == "Kaseikyo") continue;
    Decoding x; x.protocol = std::string(name); x.device = 5; x.command = 9;
    auto f = Encode(x);
    ASSERT_TRUE(f) << name;
    auto r = Decode(*f);
    ASSERT_TRUE(r.decoding) << name << " " << r.why;
    EXPECT_EQ(r.decoding->protocol, name);
    EXPECT_EQ(r.decoding->device, 5u) << name;
    EXPECT_EQ(r.decoding->command, 9u) << name;
  }
}

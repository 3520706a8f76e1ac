#include "platform/desktop/BufferNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace radever::platform {
namespace {

// A picture looks before it is drawn and as it is shown, and is drawn in parts only where its look before names the
// buffer that the last picture's look as it was shown did: that is, from the fourth look in a row at one size on.
TEST(BufferNamesTest, NamesTheBufferAgainOnlyOnceTheWindowHeldItsSizeOverFourLooks) {
  const glm::ivec2 tall{540, 960}, shorter{540, 959};
  struct Look {
    std::optional<glm::ivec2> size;
    bool sameAsLast;
  };
  const std::vector<Look> looks{
      // A new window: its first two pictures are drawn whole.
      {tall, false},
      {tall, false},
      {tall, false},
      {tall, true},
      {tall, true},
      {tall, true},
      // Made shorter before a picture was drawn, or as it was shown, which draws it again: two more pictures whole.
      {shorter, false},
      {shorter, false},
      {shorter, false},
      {shorter, true},
      // And back, then a size that the display could not tell.
      {tall, false},
      {tall, false},
      {std::nullopt, false},
      {std::nullopt, false},
      {tall, false},
      {tall, false},
      {tall, false},
      {tall, true}};
  BufferNames names;
  std::uint64_t last = names.Look(std::nullopt);
  for (std::size_t number = 0; const Look& look : looks) {
    const std::uint64_t name = names.Look(look.size);
    EXPECT_EQ(name == last, look.sameAsLast) << "look " << number++;
    last = name;
  }
}

}  // namespace
}  // namespace radever::platform

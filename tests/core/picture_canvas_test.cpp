/*
 * Checks that copying a canvas into a spare buffer yields the same size and pixels, and takes over
 * the buffer's memory when it holds enough elements.
 */
#include "core/picture_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessivar::core {
namespace {

TEST(PictureCanvas, CopyIntoASpareBufferUsesItsMemoryWhenItIsLargeEnough) {
  PictureCanvas source = *PictureCanvas::Create(30, 20, 0x00123456u);
  source.Set(29, 19, 0x00ABCDEFu);
  struct Case {
    const char* name;
    std::size_t spareSize;
    bool reused;
  };
  // A 30 by 20 picture needs 600 words, so 900 and 600 suffice while 100 and 0 do not.
  const Case cases[] = {{"larger spare", 900, true},
                        {"exact spare", 600, true},
                        {"smaller spare", 100, false},
                        {"no spare", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ColorWord> spare(c.spareSize, 0x00777777u);
    // Taken before the move; only the address is compared later.
    const ColorWord* spareMemory = spare.data();
    const std::optional<PictureCanvas> copy = PictureCanvas::CopyOf(source, std::move(spare));
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->Width(), 30);
    EXPECT_EQ(copy->Height(), 20);
    EXPECT_TRUE(std::ranges::equal(copy->Pixels(), source.Pixels()));
    EXPECT_EQ(copy->Pixels().data() == spareMemory, c.reused);
  }
}

}  // namespace
}  // namespace tessivar::core

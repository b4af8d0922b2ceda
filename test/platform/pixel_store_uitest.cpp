// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The touched block the windows' pictures are cut from: pieces go back and join
// again, what does not fit comes from the heap, and a canvas takes its memory
// only when it is drawn on.
#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <vector>

#include "platform/qt/pixel_store.h"
#include "platform/qt/qt_canvas.h"

namespace trv {
namespace {

constexpr int kSide = 512;  // 1 MB a picture
constexpr std::size_t kPicture = std::size_t{kSide} * kSide * 4;

bool InBlock(const QImage& img, const unsigned char* block, std::size_t bytes) {
    const unsigned char* p = img.constBits();
    return p >= block && p + img.sizeInBytes() <= block + bytes;
}

// The block is touched once a run: in a run of the whole suite another test
// may have had it made (ctest runs each test on its own).
#define SKIP_IF_TOUCHED_BEFORE()                                                   \
    if (KeptPictureMemory().bytes != 0) GTEST_SKIP() << "the block was made before this test"

TEST(PixelStore, PiecesGoBackAndJoinSoAWholeBlockFitsAgain) {
    SKIP_IF_TOUCHED_BEFORE();
    WarmPictureMemory(kPicture, 4);
    const PictureMemory warm = KeptPictureMemory();
    ASSERT_EQ(warm.bytes, 4 * kPicture);
    ASSERT_EQ(warm.free, warm.bytes);

    std::vector<std::optional<QImage>> pictures;
    for (int i = 0; i < 4; ++i) pictures.emplace_back(StoredImage(kSide, kSide));
    EXPECT_EQ(KeptPictureMemory().free, 0u);
    const unsigned char* block = pictures[0]->constBits();
    for (const auto& p : pictures) block = std::min(block, p->constBits());
    for (const auto& p : pictures) EXPECT_TRUE(InBlock(*p, block, warm.bytes));

    // The block is taken: the next picture comes from the heap and works the same.
    QImage extra = StoredImage(kSide, kSide);
    EXPECT_FALSE(InBlock(extra, block, warm.bytes));
    extra.fill(Qt::red);
    EXPECT_EQ(extra.pixel(kSide - 1, kSide - 1), QColor(Qt::red).rgb());

    // Given back out of order (a copy keeps its piece until it goes too).
    std::optional<QImage> copy = *pictures[1];
    for (int i : {1, 3, 0}) pictures[static_cast<std::size_t>(i)].reset();
    EXPECT_EQ(KeptPictureMemory().free, 2 * kPicture);
    pictures[2].reset();
    EXPECT_EQ(KeptPictureMemory().free, 3 * kPicture);
    copy.reset();
    EXPECT_EQ(KeptPictureMemory().free, warm.bytes);

    // Joined again: one picture of the whole block fits in it.
    const QImage whole = StoredImage(kSide, 4 * kSide);
    EXPECT_TRUE(InBlock(whole, block, warm.bytes));
}

TEST(PixelStore, AVeryLargeScreenGetsFewerPicturesNotMoreMemory) {
    SKIP_IF_TOUCHED_BEFORE();
    const std::size_t large = std::size_t{30} << 20;  // a picture of a dense 4K screen
    WarmPictureMemory(large, 2);
    EXPECT_EQ(KeptPictureMemory().bytes, large);
}

TEST(PixelStore, ACanvasTakesItsMemoryWhenDrawnOnAndReadsWhiteBefore) {
    QtCanvas c(kSide, kSide);
    c.Resize(2 * kSide, kSide);  // sized twice, as a window does while it is placed
    EXPECT_EQ(c.Pixel(10, 10), clWhite);
    c.SetBrushColor(clRed);
    c.FillRect(0, 0, 20, 20);
    EXPECT_EQ(c.Pixel(10, 10), clRed);
    EXPECT_EQ(c.Pixel(30, 10), clWhite);
    EXPECT_EQ(c.Image().width(), 2 * kSide);
}

}  // namespace
}  // namespace trv

// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of question a test can hold, on the sheet of each screen at sizes
// up to the largest: drawn whole inside the image with every lettered box, in
// the real fonts, so no option is hidden past the image's right edge.
#include <gtest/gtest.h>

#include <memory>

#include "drawing/draw_state.h"
#include "drawing/forms/UadpFrm.h"
#include "exam/compose.h"
#include "exam/sheet.h"
#include "platform/qt/qt_canvas.h"
#include "support/fake_control.h"
#include "support/ui_helpers.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

class PlainMaker : public SheetControlMaker {
public:
    std::unique_ptr<AnswerControl> MakeEdit(int, int, int, double, double) override {
        return std::make_unique<FakeControl>();
    }
    std::unique_ptr<AnswerControl> MakeStatic(int, const ShortString& text, double, double) override {
        return std::make_unique<FakeControl>(text);
    }
    std::unique_ptr<AnswerControl> MakeBar(int, int, int, int) override { return std::make_unique<FakeControl>(); }
};

TEST(SheetFit, EveryQuestionAndItsBoxesInsideTheImage) {
    EnsureAdpForm();  // the answer fields are measured in the real fonts
    PlainMaker maker;
    for (int width : {461, 576, 864}) {  // 0.45 of a 1024, 1280 and 1920 pixel screen
        QtCanvas image(width, 1080);
        image.SetFontName("Times New Roman");
        QtCanvas wide(2 * width, 700);
        wide.SetFontName("Times New Roman");
        for (std::uint16_t code : TestCodes) {
            const CodeRange r = DecodeTestCode(code);
            for (int type = r.FirstType; type <= r.LastType; ++type) {
                // Twenty variants spread over the type.
                const int variants = TaskVariants(r.Trainer, type);
                for (int k = 0; k < kTestQuestions; ++k)
                    ComposedTest[static_cast<std::size_t>(k)] = {r.Trainer, type,
                                                                 1 + static_cast<int>(1LL * k * variants / kTestQuestions)};
                for (int size : {6, 11, 16, 20, 24}) {
                    TestSheet sheet;
                    CurCanvas = &image;
                    RightEdge = width;
                    sheet.Build(false, size, width, 2 * width, 1026, maker);
                    for (int q = 0; q < kTestQuestions; ++q) {
                        const SheetItem& it = sheet.Items[static_cast<std::size_t>(q)];
                        SCOPED_TRACE(testing::Message() << "width " << width << " size " << size << " trainer "
                                                        << it.Trainer << " type " << it.Type << " variant "
                                                        << it.Variant << " drawn at " << it.Size);
                        CurCanvas = &wide;
                        ClearCanvas();
                        DrawQuestion(it.Trainer, it.X, it.Top + 10, it.Size, it.Type, it.Variant);
                        EXPECT_FALSE(test::InkIn(wide, width)) << "past the image's right edge";
                        for (EntryItem* e = sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
                            if (e->Kind == ekChoice || e->Kind == ekClick) {
                                EXPECT_LT(e->W, width) << e->Text.str();
                            }
                    }
                    CurCanvas = &image;
                }
            }
        }
    }
    CurCanvas = nullptr;
}

}  // namespace
}  // namespace trv

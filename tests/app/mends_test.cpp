// Controls that were mended, tried again in the states and by the gestures that their first tests left out.

#include <QClipboard>
#include <QGuiApplication>

#include "app/scenario.h"

namespace qx {
namespace {

TEST(Mends, APinchThatBeganOnACellLetsGoOfWhatItSelected) {
    User user;
    for (const auto& [mode, equation] : {std::pair{GraphMode::Function, "X^2"}, {GraphMode::Space, "Z=X^2"}}) {
        SCOPED_TRACE(equation);
        user.switchMode(mode);
        user.enter(equation);
        user.use(at::kData);
        const QJsonValue table = user.state()["panel"];
        QGuiApplication::clipboard()->setText("kept");
        // The first finger slides along the y of the third row, as a finger does before the second one lands; after
        // the pinch, the second lifts and the first slides on.
        const QPointF start = user.inWindow({620, 332});
        user.press(start);
        user.move(start + QPointF(40, 0));
        user.pinch(start + QPointF(40, 0), {1.2, 1.2});
        user.move(start + QPointF(80, 0));
        user.release(start + QPointF(80, 0));
        user.frames(User::kSettleFrames);
        EXPECT_EQ(selectedPixels(user), 0);
        user.key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
        EXPECT_EQ(user.state()["panel"], table);
        user.use(at::kDataClose);
    }
}

TEST(Mends, EveryPixelOfTheFirstRowOpensItAndNotTheBackArrow) {
    User user;
    user.use(at::kDeviceList);
    std::vector<ShownText> rows = user.texts();
    std::erase_if(rows, [](const ShownText& text) { return !text.text.contains('\n'); });
    const auto first = std::ranges::min_element(rows, {}, [](const ShownText& row) { return row.box.top(); });
    ASSERT_NE(first, rows.end());
    EXPECT_EQ(first->text.section('\n', 1), "X^2+Y^2+3X-2Y=0");
    // Just below the bar, under the arrow: the row's border is drawn there.
    const QPointF rowTop(100, first->box.top() + 2);
    user.tap(rowTop);
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.state()["panel"], 0);
    EXPECT_EQ(user.state()["field"], "X^2+Y^2+3X-2Y=0");

    // The list of languages has the same bar over its first cell, English, which asks to be confirmed.
    user.use(at::kLanguages);
    user.tap(rowTop);
    user.frames(User::kSettleFrames);
    EXPECT_EQ(user.state()["panel"], 1);
    EXPECT_TRUE(user.sees("You Have Chosen English As A Default Language"));
}

}  // namespace
}  // namespace qx

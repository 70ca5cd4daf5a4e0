#include "app/scenario.h"

// What an action leaves behind, once the next action has come: a request, its failure picture, a hold, a dialog and the
// tint of a table all end with it, or are handed over.

namespace qx {
namespace {

TEST(Aftermath, EverySwitchIntoSpaceStartsWithNoRangeSelectedNotEvenOneTappedJustBefore) {
    // The panel of shift buttons opens a tenth of a second after the tap on a range.
    const std::pair<const char*, std::function<void(User&)>> switches[] = {
        {"Clear", [](User& user) { user.tapAt(at::kClear); }},
        {"the tabs of 2D and 3D",
         [](User& user) {
             user.tapAt(at::tab(GraphMode::Plane));
             user.tapAt(at::tab(GraphMode::Space));
         }},
    };
    const QRectF readout(40, 290, 900, 200);
    for (const auto& [what, switchIntoSpace] : switches) {
        for (const int frames : {User::kSettleFrames, 2}) {
            SCOPED_TRACE(QString("%1 %2 frames after the tap").arg(what).arg(frames).toStdString());
            User user;
            user.switchMode(GraphMode::Space);
            const QImage plain = user.picture(readout);
            user.tapAt({230, 400});
            user.frames(frames);
            switchIntoSpace(user);
            user.frames(User::kSettleFrames);
            EXPECT_TRUE(user.picture(readout) == plain);
        }
    }
}

}  // namespace
}  // namespace qx

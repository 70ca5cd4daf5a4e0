// How long the status strip of a save stays on the button.

#include "app/scenario.h"

namespace qx {
namespace {

/// Whether the strip covers the button's caption with its own near black, fully shown.
bool stripFullyShown(User& user) {
    return alike(user.colourAt({150, 2315}), 0x111111, 4);
}

TEST(SaveStrip, ComesATenthOfASecondAfterASaveAndStaysForFiveSeconds) {
    // Without a file server the upload fails at once, and the strip reports that.
    User user;
    user.tapAt(at::kSave);
    const double saved = user.clock().now();
    // Whether the strip is fully shown so many milliseconds after the save.
    const auto shownAt = [&](double ms) {
        user.frames(static_cast<int>(std::lround((saved + ms - user.clock().now()) / Clock::kFrameMs)));
        return stripFullyShown(user);
    };
    EXPECT_FALSE(shownAt(50));
    EXPECT_TRUE(shownAt(300));
    EXPECT_TRUE(shownAt(5000));
    EXPECT_FALSE(shownAt(5500));
}

}  // namespace
}  // namespace qx

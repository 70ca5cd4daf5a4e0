/*
 * Drives tweens, timers and frame requests on a clock whose time comes from a frame counter, so
 * results depend on the frames run and not on real time. The fixture's frames() advances the
 * counter before it lets the clock run, so a callback sees the number of its own frame.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

struct ClockTest : testing::Test {
    void frames(int count) {
        while (count-- > 0) {
            ++frame;
            clock.runFrame();
        }
    }

    int frame = 0;
    Clock clock{[this] { return frame * Clock::kFrameMs; }};
    Node node;
};

TEST_F(ClockTest, TweensFollowTheirCurvesAndEndInTheirLastFrame) {
    const std::pair<Ease, std::vector<double>> cases[] = {
        {Ease::In, {0, 1, 4, 9, 16}}, {Ease::Out, {0, 7, 12, 15, 16}}, {Ease::InOut, {0, 2, 8, 14, 16}}};
    for (const auto& [ease, expected] : cases) {
        bool ended = false;
        clock.tween(node, {&Node::setX, 0, 16, 4, ease}, [&] { ended = true; });
        // From the second case on the node still stands at 16, so the leading 0 appears only if
        // tween() applies the start value at once.
        std::vector<double> seen{node.x()};
        while (!ended) {
            frames(1);
            seen.push_back(node.x());
        }
        EXPECT_EQ(seen, expected);
        EXPECT_FALSE(clock.wantsFrame());
    }
}

TEST_F(ClockTest, AStoppedTweenStaysPutAndNeverEnds) {
    const auto id = clock.tween(node, {&Node::setX, 0, 16, 4, Ease::In}, [] { ADD_FAILURE(); });
    frames(2);
    clock.stop(id);
    frames(5);
    // Two of four frames along the squared curve: 16 * (2/4)^2 = 4.
    EXPECT_EQ(node.x(), 4);
}

TEST_F(ClockTest, ATimerMayChangeItsDelayAndStopItself) {
    Timer timer(clock);
    std::vector<int> ticks;
    timer.startRepeating(100, [&] {
        ticks.push_back(frame);
        if (ticks.size() == 2) timer.setDelay(50);
        if (ticks.size() == 4) timer.stop();
    });
    frames(60);
    EXPECT_EQ(ticks, (std::vector{6, 12, 15, 18}));
    EXPECT_FALSE(clock.nextDeadline());
}

TEST_F(ClockTest, RequestsBeforeAFrameMerge) {
    int runs = 0;
    FrameRequest redraw(clock, [&] { ++runs; });
    redraw.request();
    redraw.request();
    frames(3);
    EXPECT_EQ(runs, 1);
    redraw.request();
    frames(1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace qx

/*
 * Sends synthetic touches to a shown window and checks that one finger acts as a pointer while two
 * fingers pinch. The handlers of a page that fills the window log the pointer's events and
 * multiply the pinch factors.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/shape.h"

namespace qx {
namespace {

TEST(Window, TurnsFingersIntoOnePointerAndAPinch) {
    Window window({300, 300});
    Node& page = window.stage().root().add<Shape>({}, Box{300, 300}, Qt::white);
    std::string log;
    double spread = 1;
    page.on(Touch::Press, [&] { log += "press "; });
    page.on(Touch::Move,
            [&](const TouchEvent& event) { log += "move" + std::to_string(qRound(event.position.x())) + " "; });
    page.on(Touch::Release, [&] { log += "release "; });
    page.on(Touch::Tap, [&] { log += "tap "; });
    page.on(Touch::Leave, [&] { log += "leave "; });
    page.on(Touch::Pinch, [&](const TouchEvent& event) { spread *= event.pinch.x() * event.pinch.y(); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto fingers = [&] { return QTest::touchEvent(&window, screen.get()); };
    // A touch sequence is sent when its temporary object ends, so each statement is one event with
    // the fingers named in it.
    fingers().press(0, {100, 100});
    fingers().move(0, {120, 100});
    fingers().release(0, {120, 100});
    EXPECT_EQ(log, "press move120 release tap leave ");

    log.clear();
    fingers().press(0, {100, 100});
    fingers().move(0, {100, 100}).press(1, {130, 140});
    // The fingers go from 50 apart (30 by 40) to 150 apart (90 by 120), a factor of 3.
    fingers().move(0, {70, 60}).move(1, {160, 180});
    fingers().release(0, {70, 60}).move(1, {160, 180});
    fingers().release(1, {160, 180});
    // The second finger ends the pointer's press, so its release brings no tap.
    EXPECT_EQ(log, "press release leave ");
    EXPECT_NEAR(spread, 3, 1e-9);
}

}  // namespace
}  // namespace qx

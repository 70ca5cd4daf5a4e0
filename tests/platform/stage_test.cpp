/*
 * Tests touch routing, dragging, opacity and repainting on a stage without a window. The fixture's
 * handlers append to one log, which touch() clears before it plays press, move, release and leave,
 * so the order of events is part of what is compared. The later tests render and look at pixels or
 * the painted region, and play() sets repainting in steps against painting once.
 */
#include "platform/stage.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/shape.h"
#include "platform/text_field.h"

namespace qx {
namespace {

struct StageTest : testing::Test {
    StageTest() {
        stage.setCatchAll(page);
        button.add<Shape>({5, 5}, Box{10, 10}, Qt::black);
        record(page, "page", {Touch::Release, Touch::Tap});
        record(button, "button", {Touch::Press, Touch::Release, Touch::Tap, Touch::Enter, Touch::Leave});
    }

    void record(Node& node, const std::string& name, std::initializer_list<Touch> touches) {
        // Indexed by the value of Touch, so the names must keep its order.
        static constexpr const char* kNames[] = {"press", "move", "release", "tap", "enter", "leave", "pinch"};
        for (const Touch touch : touches) {
            node.on(touch, [=, this] { log += name + ":" + kNames[static_cast<int>(touch)] + " "; });
        }
    }

    std::string touch(QPointF from, QPointF to) {
        log.clear();
        stage.press(from);
        stage.move(to);
        stage.release(to);
        stage.leave();
        return log;
    }

    Stage stage{{200, 200}};
    Node& page = stage.root().add<Shape>({}, Box{200, 200}, Qt::white);
    Node& button = page.add<Shape>({50, 50}, Box{40, 40}, Qt::red);
    std::string log;
};

TEST_F(StageTest, ATapNeedsPressAndReleaseOnOneControl) {
    // The press lands on the inner shape, which covers 55 to 65, and the release on the bare
    // button: two nodes but one control, so a tap follows.
    EXPECT_EQ(touch({60, 60}, {85, 85}),
              "button:enter button:press button:release page:release button:tap page:tap button:leave ");
    EXPECT_EQ(touch({60, 60}, {120, 60}), "button:enter button:press button:leave page:release ");
    EXPECT_EQ(touch({60, 60}, {-30, 500}), "button:enter button:press button:leave page:release ");
}

TEST_F(StageTest, MasksHitAreasAndStackingDecideWhatIsHit) {
    const auto hitsButton = [this](QPointF at) { return touch(at, at).find("button:tap") != std::string::npos; };
    // In the button's own coordinates. On the stage the area spans x 30 to 70, so 35 hits left of
    // the painted button, and 80 misses though it is painted. The page's mask below starts at x 40
    // and cuts 35 off again.
    button.setHitArea({-20, 0, 40, 40});
    EXPECT_TRUE(hitsButton({35, 60}));
    EXPECT_FALSE(hitsButton({80, 60}));
    page.setMask({40, 0, 160, 200});
    EXPECT_FALSE(hitsButton({35, 60}));
    page.add<Shape>({}, Box{200, 200}, Qt::white).setOpacity(0);
    EXPECT_FALSE(hitsButton({60, 60}));
    button.raise();
    EXPECT_TRUE(hitsButton({60, 60}));
}

TEST_F(StageTest, ADragKeepsItsGripWithinItsBounds) {
    // The bounds allow x from 10 to 110 and fix y at 50. The grip is 60 - 50 = 10, so a move to 80
    // gives 70, and one to 190 would give 180 but stops at 110.
    button.on(Touch::Press, [this] { stage.startDrag(button, {10, 50, 100, 0}); });
    stage.press({60, 60});
    stage.move({80, 70});
    EXPECT_EQ(button.position(), QPointF(70, 50));
    stage.move({190, 70});
    stage.release({190, 70});
    stage.move({20, 70});
    EXPECT_EQ(button.position(), QPointF(110, 50));
}

TEST_F(StageTest, OnlyTheProductOfOpacitiesIsCapped) {
    Node& faint = page.add({100, 100});
    faint.setOpacity(0.25);
    // 0.25 * 3.6 = 0.9 leaves a tenth of the white, 25.5; capping 3.6 to 1 first would give an
    // opacity of 0.25. The next product, 2, is capped to 1 and gives full black.
    faint.add<Shape>({}, Box{20, 20}, Qt::black).setOpacity(3.6);
    faint.add<Shape>({30, 0}, Box{20, 20}, Qt::black).setOpacity(8);
    stage.render();
    EXPECT_NEAR(qRed(stage.frame().pixel(110, 110)), 25.5, 1.5);
    EXPECT_EQ(qRed(stage.frame().pixel(140, 110)), 0);
}

TEST_F(StageTest, NothingButWhatChangedIsRepainted) {
    stage.render();
    button.setX(50);
    EXPECT_FALSE(stage.changed());
    button.setX(60);
    // The old place spans x 50 to 90 and the new one 60 to 100, together 50 wide.
    EXPECT_EQ(stage.render().boundingRect(), QRect(50, 50, 50, 40));
}

/// Builds a scene and changes it at random. Returns the last frame.
QImage play(unsigned seed, bool paintEveryStep) {
    std::mt19937 random(seed);
    const auto number = [&](int below) { return static_cast<double>(random() % below); };
    Stage stage({400, 400});
    std::vector<Node*> nodes{&stage.root().add<Shape>({}, Box{400, 400}, Qt::white)};
    for (int made = 0; made < 14; ++made) {
        Node& parent = *nodes[random() % nodes.size()];
        const QPointF at(number(90), number(90));
        nodes.push_back(
            &parent.add<Shape>(at, Box{20 + number(300), 20 + number(300), 10}, rgb(random()), stroke(0, 2)));
        nodes.back()->add<TextField>({}, QSizeF(300, 200), TextFormat{14}, "Ág∫");
    }
    for (int step = 0; step < 40; ++step) {
        // Rendering draws nothing from `random`, so both runs of a seed make the same changes.
        if (paintEveryStep) stage.render(1.5);
        // Index 0, the white background, is never picked.
        Node& node = *nodes[1 + random() % (nodes.size() - 1)];
        switch (random() % 6) {
            case 0: node.setPosition({number(900) / 8, number(100)}); break;
            case 1: node.setOpacity(std::min(1.0, number(8) / 4)); break;
            case 2: node.setVisible(random() % 3 > 0); break;
            case 3: node.setScale(0.5 + number(4) / 4); break;
            case 4: node.setMask({number(40), number(40), 200, 200}); break;
            default: node.raise();
        }
    }
    stage.render(1.5);
    return stage.frame();
}

TEST(Compositor, RepaintingTheChangesGivesTheSamePictureAsPaintingAfresh) {
    for (unsigned seed = 1; seed <= 20; ++seed) EXPECT_TRUE(play(seed, true) == play(seed, false)) << seed;
}

}  // namespace
}  // namespace qx

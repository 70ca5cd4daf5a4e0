/*
 * Lets the user stretch the calculus layers along one axis at a time. The scale button opens the
 * panel, offer() decides which of the two factor buttons is live, and the first tap on that one
 * swaps the symbols for a spinner. Spinning changes only spinnerValue_ and its text; the next tap
 * on the live button reads the text back into factors_ and reports through onFactorApplied.
 * reset() undoes all this but leaves the scale button and liveAxis_ alone.
 */
#include "calculus/scale_panel.h"

#include "base/number_text.h"

namespace qx {
namespace {

constexpr double kFineBelow = 0.11;
constexpr QRgb kButtonColour = 0x5577EE;
constexpr double kOverGraphY = 475;
constexpr double kBelowGraphY = 1180;
constexpr double kDeadButton = 0.2;

void addSymbol(Node& parent, QRectF box, double size, const char* text) {
    parent.add<TextField>(box.topLeft(), box.size(), TextFormat{size, Weight::Bold, kInk, Align::Centre}, text);
}

Node& addDoubleArrow(Node& parent, QPointF centre, double length, Axis axis) {
    auto& arrow =
        parent.add<Picture>(centre, "double_arrow.svg", QSizeF(length, length * 0.3), Picture::Origin::Centre);
    arrow.setRotation(axis == Axis::Y ? 90 : 0);
    return arrow;
}

}  // namespace

double spinUp(double factor) {
    // From 99.8 on the value comes back unchanged, so a held button has no further effect there.
    if (factor >= 99.8) return factor;
    return factor + (factor >= kFineBelow ? 0.1 : 0.01);
}

double spinDown(double factor) {
    // The floor is tested a little above 0.01, so that rounding left over from earlier steps
    // cannot carry the value down to zero.
    if (factor <= 0.011) return factor;
    // Both subtractions can happen in one call: 0.5 becomes 0.4 and stays there, while 0.2 drops
    // to 0.1 and at once to 0.09.
    if (factor > kFineBelow) factor -= 0.1;
    return factor <= kFineBelow ? factor - 0.01 : factor;
}

ScalePanel::ScalePanel(const Context& context, Node& layer2D)
    : Screen(context),
      scaleButton_(layer2D.add<Shape>({507, 160}, Box{40, 40, 8}, rgb(kButtonColour))),
      panel_(addFrame(ui.page, {175, kOverGraphY}, {200, 150}, 15, 3.5)),
      repeat_(ui) {
    buildScaleButton();

    auto& area = panel_.sheet.add<Shape>({}, Box{85, 60}, rgb(0x88AAFF), stroke(kNavy, 1));
    area.setScale(2);
    symbols_ = &area.add();
    addSymbol(*symbols_, {11, 2, 24, 34}, 28, "∫");
    addSymbol(*symbols_, {21, 10, 30, 28}, 22, "x'");
    horizontalButton_ = &addFactorButton(area, Axis::X);
    verticalButton_ = &addFactorButton(area, Axis::Y);
    spinner_ = &area.add();
    buildSpinner();

    cover_ = &area.add<Shape>({}, Box{85, 60}, Qt::white);
    cover_->setOpacity(0.8);
    cover_->add<Picture>({42.5, 22}, "smiley.svg", QSizeF(36, 36), Picture::Origin::Centre);
    // Works through cover_, symbols_, spinner_ and factorField_, so it has to come after all four
    // are set.
    reset();
}

void ScalePanel::buildScaleButton() {
    scaleButton_.hide();
    addDoubleArrow(scaleButton_, {23, 33}, 27, Axis::X);
    addDoubleArrow(scaleButton_, {7, 17}, 27, Axis::Y);
    addSymbol(scaleButton_, {12, 2, 12, 25}, 22, "∫");
    addSymbol(scaleButton_, {19, 5, 20, 20}, 16, "x'");
    onUnlessMoving(ui.state, scaleButton_, Touch::Enter, [this] { scaleButton_.setFill(rgb(0x0022FF)); });
    onUnlessMoving(ui.state, scaleButton_, Touch::Leave, [this] { scaleButton_.setFill(rgb(kButtonColour)); });
    onUnlessMoving(ui.state, scaleButton_, Touch::Tap, [this] {
        panel_.frame.setY(kOverGraphY);
        panel_.frame.show();
        // Not reported through onFactorApplied, and the spinner keeps the value it had.
        factors_ = {1, 1};
    });
}

Node& ScalePanel::addFactorButton(Node& area, Axis axis) {
    const QRectF box = axis == Axis::X ? QRectF(5, 38, 50, 17) : QRectF(61, 5, 17, 50);
    auto& button = area.add<Shape>(box.topLeft(), Box{box.width(), box.height(), 10}, rgb(kBlue), navyOutline());
    Node& arrow = addDoubleArrow(button, box.center() - box.topLeft(), 38, axis);
    const auto setPressed = [this, &button, &arrow, axis](double opacity) {
        // The button of the other axis keeps its kDeadButton opacity, whatever is done to it.
        if (liveAxis_ != axis) return;
        button.setOpacity(opacity);
        // Opacities multiply down the tree, so the reciprocal keeps the arrow at full strength: at
        // 0.5 for the button, the arrow gets 2.
        arrow.setOpacity(1 / opacity);
    };
    onUnlessMoving(ui.state, button, Touch::Press, [setPressed] { setPressed(kPressedOpacity); });
    onLetGo(button, [setPressed] { setPressed(1); });
    onUnlessMoving(ui.state, button, Touch::Tap, [this, axis] { pressFactorButton(axis); });
    return button;
}

void ScalePanel::buildSpinner() {
    spinner_->add<TextField>({4, 5}, QSizeF(13, 20), TextFormat{20, Weight::Bold, 0x000000, Align::Right}, "*");
    factorField_ = &spinner_->add<TextField>({17, 5}, QSizeF(30, 15), TextFormat{12, Weight::Bold});
    factorField_->setBackground(0xEEEEEE);
    factorField_->setBorder(0x000000);

    const auto addButton = [this](QPointF position, Arrowhead arrowhead, double (*spin)(double)) {
        Node& button = addArrowButton(*spinner_, position, 50, 0.26, {arrowhead});
        button.setRotation(90);
        dimUnderPointer(button);
        // Each repeat starts from the spinnerValue_ that the one before it stored, so holding the
        // button runs on through the range.
        button.on(Touch::Press, [this, spin] { repeat_.start([this, spin] { showFactor(spin(spinnerValue_)); }); });
    };
    addButton({28, 22}, {Pointing::Right, 25.5}, spinDown);
    addButton({49, 22}, {Pointing::Left, 23.5}, spinUp);
}

void ScalePanel::offer(Axis axis) {
    liveAxis_ = axis;
    scaleButton_.show();
    cover_->hide();
    horizontalButton_->setOpacity(axis == Axis::X ? 1 : kDeadButton);
    verticalButton_->setOpacity(axis == Axis::Y ? 1 : kDeadButton);
}

void ScalePanel::reset() {
    // A spinner held while its panel goes away steps no further.
    repeat_.stop();
    cover_->show();
    symbols_->show();
    spinner_->hide();
    panel_.frame.hide();
    showFactor(1);
    factors_ = {1, 1};
}

// The first tap brings up the spinner, and every later one applies the factor as it is shown.
void ScalePanel::pressFactorButton(Axis axis) {
    if (liveAxis_ != axis) return;
    if (!spinner_->visible()) {
        symbols_->hide();
        spinner_->show();
        return;
    }
    panel_.frame.setY(kBelowGraphY);
    (axis == Axis::X ? factors_.x : factors_.y) = factorField_->text().toDouble();
    onFactorApplied();
}

void ScalePanel::showFactor(double factor) {
    spinnerValue_ = factor;
    // This text is also what pressFactorButton applies, so the rounding counts: a spinnerValue_ of
    // 0.21 shows and applies as 0.2, while 0.09 keeps both decimals.
    factorField_->setText(QString::fromStdString(fixedText(factor, factor >= kFineBelow ? 1 : 2)));
}

}  // namespace qx

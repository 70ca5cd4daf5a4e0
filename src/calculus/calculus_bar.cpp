/*
 * Builds the calculus buttons and their plot labels, and redraws them when a tool's order changes.
 * The bar decides nothing itself: a tap goes out through onPressed, and the owner answers with
 * showOrder(), which sets caption, dimming and label together. The toggle and the row of tools
 * share one place on the plot; a tap on the toggle unfolds the row, and followMode() folds it
 * again.
 */
#include "calculus/calculus_bar.h"

#include "ui/artwork.h"
#include "ui/buttons.h"

namespace qx {
namespace {

constexpr TextFormat kCaptionFormat{32, Weight::Bold, 0x000000, Align::Centre};
constexpr QPointF kBarPosition(80, 510);
constexpr double kButtonSize = 50;

QString valueOf(CalculusTool tool) {
    return isOverX(tool) ? "y" : "x";
}

QString variableOf(CalculusTool tool) {
    return isOverX(tool) ? "x" : "y";
}

// Order 2 over x gives y'' for the derivative and ∫∫y for the integral.
QString layerName(CalculusTool tool, int order) {
    return isDerivative(tool) ? valueOf(tool) + QString(order, u'\'') : QString(order, u'∫') + valueOf(tool);
}

}  // namespace

CalculusBar::CalculusBar(const Context& context, Node& layer2D)
    : Screen(context),
      toggle_(layer2D.add<Shape>(kBarPosition, Box{kButtonSize, kButtonSize}, rgb(kBlue), stroke(0x444444, 1))),
      row_(layer2D.add(kBarPosition)) {
    toggle_.setOpacity(0.5);
    // The plot shows through the toggle, but not through its caption.
    toggle_.add<TextField>({0, 5}, QSizeF(kButtonSize, 45), kCaptionFormat, "∫y'").setOpacity(2);
    toggle_.on(Touch::Tap, [this] {
        toggle_.hide();
        row_.show();
    });
    for (const CalculusTool tool : kCalculusTools) {
        addButton(tool);
        addLabel(tool, layer2D);
        // showOrder() reaches for the face, caption, marks and label, so both builders must have
        // run for the tool.
        showOrder(tool, 0);
    }
}

void CalculusBar::addButton(CalculusTool tool) {
    ToolButton& button = buttonOf(tool);
    Node& face = row_.add<Picture>({kButtonSize * static_cast<int>(tool), 0}, "tool_button.svg",
                                   QSizeF(kButtonSize, kButtonSize));
    button.face = &face;
    face.setHitArea(face.contentBounds());
    button.caption = &face.add<TextField>({0, 5}, QSizeF(kButtonSize, 45), kCaptionFormat);
    // Added for derivatives too, though empty, so that the other methods can show and hide it
    // without a null test.
    button.limitMarks = &face.add();
    if (!isDerivative(tool)) {
        const TextFormat small = ui.wording.format(Style::IntegralVariable);
        button.limitMarks->add<TextField>({17, 3}, QSizeF(16, 16), small, "∞");
        button.limitMarks->add<TextField>({17, 12}, QSizeF(16, 16), small, "↑");
    }
    // Stays null for the tools over x, which is why followMode() tests it.
    if (!isOverX(tool))
        button.warning = &addWarningTriangle(face, {30, 28}, 0.25, isDerivative(tool) ? 0xBB3344 : 0xFF3344);

    face.on(Touch::Enter, [&face] { face.setOpacity(kPressedOpacity); });
    // isOn is asked at the moment the pointer leaves, so it must be set before the bar gets
    // touches. In mode y= this check is what keeps a tool dimmed while it is on.
    face.on(Touch::Leave, [this, &face, tool] {
        if (!isOn(tool)) face.setOpacity(1);
    });
    face.on(Touch::Tap, [this, tool] { onPressed(tool); });
}

void CalculusBar::addLabel(CalculusTool tool, Node& layer2D) {
    ToolButton& button = buttonOf(tool);
    button.label = &layer2D.add(isOverX(tool) ? QPointF(500, 270) : QPointF(210, 565));
    button.layerName = &button.label->add<TextField>({}, QSizeF(50, 30), TextFormat());
    if (isDerivative(tool)) return;
    button.label->add<TextField>({0, isOverX(tool) ? 23.0 : 21.0}, QSizeF(50, 20),
                                 TextFormat{14, Weight::Bold, kInk, Align::Centre}, variableOf(tool) + "→∞");
}

void CalculusBar::followMode() {
    toggle_.show();
    row_.hide();
    for (const ToolButton& button : buttons_) {
        if (button.warning) button.warning->setVisible(ui.state.mode == GraphMode::Function);
    }
}

void CalculusBar::showOrder(CalculusTool tool, int order) {
    ToolButton& button = buttonOf(tool);
    button.label->setVisible(order > 0);
    if (order == 0) {
        button.face->setOpacity(1);
        return writeRestingCaption(tool);
    }
    button.layerName->setText(layerName(tool, order), ui.wording.format(Style::LayerName));
    if (ui.state.mode == GraphMode::Function) {
        button.caption->setText(QString::number(order));
        // The digit stays solid on its dimmed button.
        button.caption->setOpacity(3);
        button.limitMarks->hide();
    } else {
        // CalculusTools goes no further than order 1 outside mode y=, so the caption stays and the
        // dimming alone marks the button.
        button.face->setOpacity(0.4);
    }
}

void CalculusBar::writeRestingCaption(CalculusTool tool) {
    const ToolButton& button = buttonOf(tool);
    button.caption->setOpacity(1);
    button.limitMarks->show();
    if (isDerivative(tool)) return button.caption->setText(layerName(tool, 1));
    button.caption->setText("∫" + variableOf(tool) + valueOf(tool));
    // In "∫xy" the small format falls on the x alone, the character at index 1.
    button.caption->setFormat({1, 1, ui.wording.format(Style::IntegralVariable)});
}

}  // namespace qx

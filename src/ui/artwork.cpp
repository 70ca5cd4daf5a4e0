/*
 * Assembles the drawings from nested nodes: each function adds an outer shape to the parent, hangs
 * the details beneath it and returns references through which the caller can go on working with
 * it. Coordinates are written at the size before scaling, and a scale on the outer shape carries
 * its children along. Arrowheads and glyphs are drawn about the origin, so that they can be turned
 * or mirrored without shifting.
 */
#include "ui/artwork.h"

#include <QLinearGradient>

namespace qx {
namespace {

constexpr QRgb kGlyphColour = 0x33333F;

QLinearGradient downwards(QRgb from, QRgb to) {
    // In the coordinates of the arrowhead, which reaches from -50 to 50. Below 20 the gradient
    // just continues its end colour.
    QLinearGradient gradient(0, -50, 0, 20);
    gradient.setColorAt(0, rgb(from));
    gradient.setColorAt(1, rgb(to));
    return gradient;
}

void addArrowhead(Node& button, const Arrowhead& arrowhead) {
    // Half the width, which centres the arrowhead on x = 0. With the default shape, 50 wide with a
    // waist of 35, the tip lies at -25, the barbs at 25 and the notch at 10.
    const double barbs = arrowhead.shape.width / 2;
    const QPainterPath path = polygon({{-barbs, 0}, {barbs, -50}, {arrowhead.shape.waist - barbs, 0}, {barbs, 50}});
    const QPen outline(downwards(kBlue, 0x111122), 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Without a pale rim, the lower half would melt into the blue of the button.
    auto& glyph = button.add<Shape>({arrowhead.centre, 25}, path, Qt::NoBrush, stroke(kSheetWhite, 13));
    glyph.add<Shape>({}, path, downwards(0x112244, 0x0055DD), outline);
    glyph.setScale(0.34);
    // The path points left, so pointing right only negates the horizontal scale; its size must
    // stay equal to the scale above.
    if (arrowhead.pointing == Pointing::Right) glyph.setScaleX(-0.34);
}

/// A triangle about the x axis with its tip at `tip` and its base at `base`.
QPainterPath triangle(double tip, double base) {
    return polygon({{tip, 0}, {base, -25}, {base, 25}});
}

// Two triangles mirrored about the y axis. A tip farther out than the base, as in (60, 10), makes
// them point apart; (10, 60) makes them point at each other.
QPainterPath trianglePair(double tip, double base) {
    QPainterPath pair = triangle(tip, base);
    pair.addPath(triangle(-tip, -base));
    return pair;
}

QPainterPath glyphPath(Glyph glyph) {
    // With y running downwards, a quarter turn takes (-30, 0) to (0, -30), so what points left
    // comes to point up.
    const QTransform upright = QTransform().rotate(90);
    switch (glyph) {
        case Glyph::Left: return triangle(-30, 30);
        case Glyph::Right: return triangle(30, -30);
        case Glyph::Up: return upright.map(triangle(-30, 30));
        case Glyph::Down: return upright.map(triangle(30, -30));
        case Glyph::Widen: return trianglePair(60, 10);
        case Glyph::Narrow: return trianglePair(10, 60);
        case Glyph::Heighten: return upright.map(trianglePair(50, 10));
        case Glyph::Flatten: return upright.map(trianglePair(10, 50));
        // Plus and Minus have no path, since `addViewButtonFace` writes them as text.
        default: return {};
    }
}

}  // namespace

Frame addFrame(Node& parent, QPointF position, QSizeF size, double margin, double scale) {
    auto& frame = parent.add<Shape>(position, Box{size.width(), size.height(), 10}, rgb(kFrameBlue), navyOutline());
    frame.setScale(scale);
    frame.alignToPixels();
    frame.hide();
    const Box inner{size.width() - 2 * margin, size.height() - 2 * margin, 10};
    return {frame, frame.add<Shape>({margin, margin}, inner, rgb(kSheetWhite), navyOutline())};
}

Shape& addVeil(Node& page) {
    auto& veil = page.add<Shape>({}, Box{kPageWidth, kPageHeight}, Qt::white);
    veil.setOpacity(0.4);
    veil.hide();
    return veil;
}

Shape& addWarningTriangle(Node& parent, QPointF position, double scale, QRgb outline) {
    auto& mark =
        parent.add<Shape>(position, polygon({{50, 0}, {0, 100}, {100, 100}}), rgb(0xFFFF99), stroke(outline, 6));
    mark.setScale(scale);
    mark.add<Picture>({44, 30}, "exclamation.svg", QSizeF(12, 62));
    return mark;
}

Shape& addArrowButton(Node& parent, QPointF position, double width, double scale,
                      std::initializer_list<Arrowhead> arrowheads) {
    auto& button = parent.add<Shape>(position, Box{width, 50, 10}, rgb(kBlue), stroke(0x000000, 2));
    button.setScale(scale);
    button.setGlow(kRestingGlow);
    for (const Arrowhead& arrowhead : arrowheads) addArrowhead(button, arrowhead);
    return button;
}

Shape& addPanelArrow(Node& parent, QPointF position, double scale, Pointing pointing, QRectF hitArea) {
    auto& button = parent.add<Shape>(position, Box{33, 20, 3}, rgb(0xAAFFFF));
    button.setScale(scale);
    // Needs the position and scale set above, as it undoes both. For a button at (100, 50) with
    // scale 2, an area 40 units square at (90, 40) becomes one 20 units square at (-5, -5).
    button.setHitArea(button.toParent().inverted().mapRect(hitArea));
    const QPainterPath arrow = polygon({{3, 10}, {13, 5}, {13, 8}, {29, 8}, {29, 12}, {13, 12}, {13, 15}});
    const bool mirrored = pointing == Pointing::Right;
    // Mirroring flips the arrow about x = 0, out of the box, so it is also moved by the box's
    // width of 33: its tip goes from 3 to 30.
    button.add<Shape>({mirrored ? 33.0 : 0.0, 0}, arrow, rgb(kInk)).setScaleX(mirrored ? -1 : 1);
    return button;
}

Node& addViewButtonFace(Node& parent, QPointF position, Glyph glyph) {
    auto& face = parent.add<Picture>(position, "view_button.svg", QSizeF(160, 108));
    if (glyph == Glyph::Plus || glyph == Glyph::Minus) {
        const TextFormat format{80, Weight::Bold, kGlyphColour, Align::Centre};
        face.add<TextField>({0, 3}, QSizeF(160, 105), format, glyph == Glyph::Plus ? "+" : "-");
    } else {
        // Half of 160 by 108, which puts the origin of the glyph's path in the middle of the face.
        face.add<Shape>({80, 54}, glyphPath(glyph), rgb(kGlyphColour), stroke(0x44333F, 4)).setScale(0.73);
    }
    return face;
}

}  // namespace qx

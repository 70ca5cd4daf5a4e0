/*
 * Shows a text in a box, with an optional background, border, selection and caret. The shaped text
 * is built when first asked for and kept until a setter changes something it depends on; other
 * changes only ask for a repaint. Selection and caret are indices into the text, and an editable
 * field scrolls sideways to keep its caret in view. Points from the window therefore have the
 * scroll added before the shaped text is asked about them.
 */
#include "platform/text_field.h"

#include <QPainter>

#include <algorithm>

#include "platform/stage.h"

namespace qx {
namespace {

/// Accents and descenders may reach this share of the format's size beyond the box.
constexpr double kOverhang = 0.35;
constexpr double kCaretWidth = 1.5;
// Room that `scrollToCaret` leaves between the caret and either side of the box, as far as the
// ends of the text allow.
constexpr double kCaretMargin = 6;

}  // namespace

TextField::TextField(QSizeF size, const TextFormat& format, QString text, TextFlow flow)
    : size_(size), format_(format), text_(std::move(text)), flow_(flow) {}

void TextField::setText(const QString& text) {
    // Even the same text must be laid out again if it had ranges, since these are dropped.
    if (text != text_ || !ranges_.empty()) {
        text_ = text;
        ranges_.clear();
        layoutChanged();
    }
    setCaret(caret_);
}

void TextField::setText(const QString& text, const TextFormat& format) {
    // The format goes first, so that anything `setText` lays out already has it.
    setFormat(format);
    setText(text);
}

void TextField::setFormat(const TextFormat& format) {
    if (format == format_ && ranges_.empty()) return;
    format_ = format;
    ranges_.clear();
    layoutChanged();
}

void TextField::setFormat(const FormatRange& range) {
    ranges_.push_back(range);
    layoutChanged();
}

void TextField::setColour(QRgb colour) {
    format_.colour = colour;
    // The block draws with its own copy of the format, so a new colour needs a new block. Ranges
    // survive here, unlike in `setFormat`.
    layoutChanged();
}

void TextField::setWidth(double width) {
    size_.setWidth(width);
    layoutChanged();
}

void TextField::setHeight(double height) {
    size_.setHeight(height);
    // Only a paragraph is broken by its height: the lines of any other flow stay as they were laid out.
    if (flow_ == TextFlow::Paragraph) return layoutChanged();
    contentChanged();
}

void TextField::setBackground(std::optional<QRgb> colour) {
    if (std::exchange(background_, colour) != colour) contentChanged();
}

void TextField::setBorder(std::optional<QRgb> colour) {
    if (std::exchange(border_, colour) != colour) contentChanged();
}

void TextField::makeEditable(Editor editor) {
    selectable_ = true;
    editor_ = std::move(editor);
    stage().textInput().offerDefault(*this);
}

void TextField::takeFocus() {
    stage().textInput().focus(this);
}

void TextField::showFocus(bool focused) {
    focused_ = focused;
    contentChanged();
}

void TextField::select(int anchor, int caret) {
    const auto within = [this](int index) {
        // With 3 locked characters and a text of 10, the indices 0 and 12 become 3 and 10. The
        // text's size is applied last, so it wins if the text is shorter than the locked part.
        return std::min(std::max(index, lockedLength_), static_cast<int>(text_.size()));
    };
    if (within(anchor) != anchor_ || within(caret) != caret_) contentChanged();
    anchor_ = within(anchor);
    caret_ = within(caret);
    // Done even if the caret stays, because the text around it may have changed.
    if (editable()) scrollToCaret();
}

QString TextField::selectedText() const {
    return text_.mid(std::min(anchor_, caret_), std::abs(caret_ - anchor_));
}

int TextField::indexAt(QPointF windowPoint) const {
    return block().indexAt(fromWindow(windowPoint) + QPointF(scroll_, 0));
}

bool TextField::liesOnText(QPointF windowPoint) const {
    const QPointF point = fromWindow(windowPoint);
    // The box is tested without the scroll, so text that is scrolled out of sight does not count.
    return box().contains(point) && block().liesOnText(point + QPointF(scroll_, 0));
}

QRectF TextField::contentBounds() const {
    if (text_.isEmpty() && !background_ && !border_) return {};
    // A clipped text cannot reach past its box; any other of size 20 gets 7 units above and below.
    const double overhang = flow_ == TextFlow::Clipped ? 1 : kOverhang * format_.size;
    return box().adjusted(-1, -overhang, 1, overhang);
}

void TextField::paint(QPainter& painter) const {
    if (background_) painter.fillRect(box(), QColor(*background_));
    if (border_) {
        // One device pixel wide at any scale, and crisp.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(*border_), 0));
        painter.drawRect(box());
        painter.restore();
    }
    // Intersecting keeps the clip that `Sprite::update` sets for each part of its image. This clip
    // and the shift below are left on the painter, and `paintNode` restores it.
    if (flow_ == TextFlow::Clipped) painter.setClipRect(box().adjusted(1, 0, -1, 0), Qt::IntersectClip);
    painter.translate(-scroll_, 0);

    // Without focus the selection shrinks to nothing and is not drawn, though `anchor_` keeps it.
    const int anchor = focused_ ? anchor_ : caret_;
    if (!text_.isEmpty()) block().draw(painter, std::min(anchor, caret_), std::max(anchor, caret_));
    if (focused_ && editable() && anchor == caret_) {
        painter.fillRect(block().caretAt(caret_).adjusted(0, 0, kCaretWidth, 0), QColor(format_.colour));
    }
}

double TextField::textHeight(const Fonts& fonts) const {
    // A field that is already shaped, or has ranges, is measured by its block. So is a text for
    // which `plainHeight` gives no answer.
    if (!block_ && ranges_.empty() && (flow_ == TextFlow::Wrapped || flow_ == TextFlow::Clipped)) {
        if (const auto height = TextBlock::plainHeight(fonts, text_, format_, size_.width())) return *height;
    }
    return block().height();
}

const TextBlock& TextField::block() const {
    // The reference handed out holds only until the next `layoutChanged`.
    if (!block_) block_ = std::make_unique<TextBlock>(text_, format_, ranges_, size_, flow_);
    return *block_;
}

void TextField::layoutChanged() {
    block_.reset();
    contentChanged();
}

void TextField::scrollToCaret() {
    const double caretX = block().caretAt(caret_).x();
    const double reach = size_.width() - kCaretMargin;
    // In a field 100 wide without indent, a caret at 150 needs a scroll of 56 to 144, so 0 becomes
    // 56 and the caret shows at 94. The width must be at least the indent and two margins, or the
    // limits would cross.
    const double showingCaret = std::clamp(scroll_, caretX - reach, caretX - kCaretMargin - format_.indent);
    // Stops the scroll at the end of the text: once that has shrunk to 80, it returns to 0.
    const double scroll = std::clamp(showingCaret, 0.0, std::max(0.0, textEnd() - reach));
    if (std::exchange(scroll_, scroll) != scroll) contentChanged();
}

}  // namespace qx

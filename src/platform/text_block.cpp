// Every text is shaped at one reference size without hinting and scaled when it is drawn. Its line breaks are thus the
// same in every window, and setting it smaller only means breaking it for a wider box.

#include "platform/text_block.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

constexpr int kReferenceSize = 48;
constexpr double kGutter = 2;
constexpr double kSmallestShrink = 0.4;
/// The least to which a wrapped text is set smaller: beyond it, its lines are broken.
constexpr double kLegibleShrink = 0.75;
constexpr double kShrinkStep = 0.96;
constexpr double kArabicLeading = 1.4;
/// In letter sizes: how far the last line of a paragraph reaches below its baseline, and how far a caret above it.
constexpr double kDescent = 0.22;
constexpr double kCaretAscent = 0.88;
constexpr double kEndlessLine = 1e7;
/// Narrower than a letter of the reference size, so that no break is stepped over.
constexpr int kWrapStep = kReferenceSize / 6;
constexpr QRgb kSelectionColour = 0x1155CC;
/// How much wider than the sum of its letters' advances a shaped line may be: kerning and rounding change little.
constexpr double kAdvanceSlack = 1.05;

bool hasArabic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.direction() == QChar::DirAL; });
}

/// Keeps each match on one line.
void tie(std::vector<bool>& tied, const QString& text, const QRegularExpression& unbroken) {
    for (const QRegularExpressionMatch& match : unbroken.globalMatch(text)) {
        std::fill(tied.begin() + match.capturedStart() + 1, tied.begin() + match.capturedEnd(), true);
    }
}

/// One or two characters alone on a last line look lost.
void tieEndings(std::vector<bool>& tied, const QString& text) {
    static const QRegularExpression kEnding(".{4}$", QRegularExpression::MultilineOption);
    tie(tied, text, kEnding);
}

/// Which characters of a paragraph must stay on the line of the one before them.
std::vector<bool> tiedCharacters(const QString& text) {
    // ASCII without blanks, such as "(d/dx)", continued across the blanks of "y = x + 1" and "( )". Chinese may be
    // broken between any two characters.
    static const QRegularExpression kFormula(R"([!-~]+(( [=+-] |(?<=\() )[!-~]+)*)");
    std::vector<bool> tied(text.size() + 1);
    tie(tied, text, kFormula);
    tieEndings(tied, text);
    return tied;
}

/// Which characters of a wrapped text had better not begin a line: all but those behind an operator or a line break. A
/// sign behind an opening bracket or another operator belongs to the number that follows it.
std::vector<bool> tiedInFormulas(const QString& text) {
    static const QRegularExpression kLineStart(R"((?<=[*/=\n]|[^-+*/^=<>(\[\n][-+]).)");
    std::vector<bool> tied(text.size() + 1, true);
    tied.back() = false;
    for (const QRegularExpressionMatch& match : kLineStart.globalMatch(text)) tied[match.capturedStart()] = false;
    tieEndings(tied, text);
    return tied;
}

double letterSize(const TextFormat& format) {
    return format.size * metricsOf(format.typeface).scale;
}

QFont referenceFont(const TextFormat& format, const TextFormat& base) {
    const int size = qRound(kReferenceSize * letterSize(format) / letterSize(base));
    return fontOf(format.typeface, size, format.weight == Weight::Bold);
}

}  // namespace

std::optional<double> TextBlock::plainHeight(const Fonts& fonts, const QString& text, const TextFormat& format,
                                             double width) {
    constexpr int kAscii = std::tuple_size_v<Fonts::AsciiAdvances>;
    const Fonts::AsciiAdvances& advances =
        fonts.asciiAdvances(format.typeface, kReferenceSize, format.weight == Weight::Bold);

    const double size = letterSize(format);
    const double room = (width - format.indent - 2 * kGutter) * kReferenceSize / size;
    int lines = 1;
    double line = 0;
    for (const QChar c : text) {
        if (c == '\n') {
            ++lines;
            line = 0;
            continue;
        }
        if (c.unicode() < ' ' || c.unicode() >= kAscii) return std::nullopt;
        line += advances[c.unicode()];
        if (line * kAdvanceSlack > room) return std::nullopt;
    }
    const TypefaceMetrics metrics = metricsOf(format.typeface);
    return kGutter + (metrics.ascent - metrics.leading + lines * metrics.leading + kDescent) * size;
}

TextBlock::TextBlock(const QString& text, const TextFormat& format, const std::vector<FormatRange>& ranges, QSizeF box,
                     TextFlow flow)
    : layout_(QString(text).replace('\n', QChar::LineSeparator), referenceFont(format, format)),
      format_(format),
      metrics_(metricsOf(format.typeface)),
      box_(box),
      flow_(flow),
      rightToLeft_(hasArabic(text)) {
    if (rightToLeft_) metrics_.leading = kArabicLeading;
    if (flow == TextFlow::Paragraph) tied_ = tiedCharacters(text);

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(flow == TextFlow::Paragraph ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);

    QList<QTextLayout::FormatRange> formats;
    for (const FormatRange& range : ranges) {
        QTextCharFormat characters;
        characters.setFont(referenceFont(range.format, format));
        formats.append({range.start, range.length, characters});
    }
    layout_.setFormats(formats);

    while (!(fits_ = breakLines()) && flow != TextFlow::Clipped) {
        if (flow == TextFlow::Wrapped && shrink_ * kShrinkStep < kLegibleShrink) {
            // Worked out only now: most texts fit on their lines, and a list lays out many of them at once.
            tied_ = tiedInFormulas(text);
            option.setWrapMode(QTextOption::WrapAnywhere);
            layout_.setTextOption(option);
            wrapping_ = true;
            fits_ = breakLines();
            break;
        }
        if (shrink_ <= kSmallestShrink) break;
        shrink_ *= kShrinkStep;
    }
}

/// Lays the lines out at the present shrink and tells whether they fit the box.
bool TextBlock::breakLines() {
    const double size = letterSize(format_) * shrink_;
    unit_ = size / kReferenceSize;
    const double width = (box_.width() - format_.indent - 2 * kGutter) / unit_;
    // A single line that was set smaller keeps its middle, not its top.
    const double sunk = flow_ == TextFlow::Line ? (letterSize(format_) - size) * 0.55 : 0;
    double baseline = kGutter + sunk + (metrics_.ascent - metrics_.leading) * size;
    double widest = 0;

    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        wrap(line, width);
        baseline += metrics_.leading * size;
        line.setPosition(
            {(format_.indent + kGutter) / unit_ + lineLeft(line, width), baseline / unit_ - line.ascent()});
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout_.endLayout();
    height_ = baseline + kDescent * size;

    const bool tooTall = flow_ == TextFlow::Paragraph && height_ > box_.height();
    return widest * unit_ <= box_.width() - format_.indent - kGutter && !tooTall;
}

/// Ends a paragraph's line at the last break within `width` that is not tied, or else at the first one beyond. A
/// wrapped text looks back half a line for a break, and else ends the line where it is full.
void TextBlock::wrap(QTextLine& line, double width) const {
    if (flow_ != TextFlow::Paragraph && !wrapping_) return line.setLineWidth(kEndlessLine);
    const auto endsWell = [&](double trial) {
        line.setLineWidth(trial);
        return !tied_[line.textStart() + line.textLength()];
    };
    const double lookBack = flow_ == TextFlow::Wrapped ? width / 2 : width;
    for (int less = 0; less < lookBack; less += kWrapStep) {
        if (endsWell(width - less)) return;
    }
    if (flow_ == TextFlow::Wrapped) return line.setLineWidth(width);
    while (!endsWell(width)) width += kWrapStep;
}

double TextBlock::lineLeft(const QTextLine& line, double width) const {
    const double spare = width - line.naturalTextWidth();
    switch (format_.align) {
        case Align::Left: return 0;
        case Align::Centre: return spare / 2;
        case Align::Right: return spare;
        case Align::Start: return rightToLeft_ ? spare : 0;
    }
    return 0;
}

bool TextBlock::hasAllGlyphs() const {
    // The shaper gives no glyph to a line break or a direction mark, so these are cut out of the ranges asked for.
    const QString text = layout_.text();
    for (int start = 0, end = 0; start < text.size(); start = ++end) {
        while (end < text.size() && text[end].isPrint() && text[end] != QChar::LineSeparator) ++end;
        if (end == start) continue;
        for (const QGlyphRun& run : layout_.glyphRuns(start, end - start)) {
            if (run.glyphIndexes().contains(0)) return false;
        }
    }
    return true;
}

QTextLine TextBlock::lineAt(double y) const {
    int number = 0;
    while (number + 1 < layout_.lineCount() && layout_.lineAt(number + 1).y() < y) ++number;
    return layout_.lineAt(number);
}

int TextBlock::indexAt(QPointF point) const {
    const QPointF at = point / unit_;
    return lineAt(at.y()).xToCursor(at.x());
}

bool TextBlock::liesOnText(QPointF point) const {
    const QPointF at = point / unit_;
    const QRectF text = lineAt(at.y()).naturalTextRect();
    return at.x() >= text.left() && at.x() <= text.right();
}

QRectF TextBlock::caretAt(int index) const {
    const QTextLine line = layout_.lineForTextPosition(index);
    const double top = line.y() + line.ascent() - kCaretAscent * kReferenceSize;
    return {line.cursorToX(index) * unit_, top * unit_, 0, (kCaretAscent + kDescent) * kReferenceSize * unit_};
}

void TextBlock::draw(QPainter& painter, int selectionStart, int selectionEnd) const {
    QList<QTextLayout::FormatRange> selections;
    if (selectionEnd > selectionStart) {
        QTextCharFormat selected;
        selected.setBackground(QColor(kSelectionColour));
        selected.setForeground(Qt::white);
        selections.append({selectionStart, selectionEnd - selectionStart, selected});
    }
    painter.save();
    painter.scale(unit_, unit_);
    painter.setPen(QColor(format_.colour));
    layout_.draw(&painter, {}, selections);
    painter.restore();
}

}  // namespace qx

#pragma once

#include <QRgb>
#include <QString>
#include <QTextLayout>

#include <optional>
#include <vector>

#include "platform/fonts.h"

namespace qx {

/// `Start` is the side at which the text begins: the right for Arabic letters, and otherwise the left.
enum class Align { Left, Centre, Right, Start };
enum class Weight { Plain, Bold };

struct TextFormat {
    double size = 12;
    Weight weight = Weight::Plain;
    QRgb colour = 0x000000;
    Align align = Align::Left;
    Typeface typeface = Typeface::Standard;
    double indent = 0;  ///< Room that stays free at the left of the box.

    bool operator==(const TextFormat&) const = default;
};

/// Characters that differ from the rest of their text in size, weight or typeface.
struct FormatRange {
    int start;
    int length;
    TextFormat format;
};

enum class TextFlow {
    Line,       ///< Not wrapped, and set smaller if it is too wide.
    Paragraph,  ///< Wrapped between words but not inside a formula, and set smaller if it is too tall.
    Clipped,    ///< Neither wrapped nor set smaller.
    /// Set smaller if it is too wide, but no smaller than is easily read, and past that wrapped, inside a formula too:
    /// behind an operator where there is one near the end of the line, else anywhere. It takes the height it needs.
    Wrapped,
};

/// A text shaped and broken into lines for a box. A text with Arabic letters runs from right to left.
class TextBlock {
public:
    TextBlock(const QString& text, const TextFormat& format, const std::vector<FormatRange>& ranges, QSizeF box,
              TextFlow flow);

    /// The height of the block of a plain ASCII text that surely fits `width` on its own lines at full size, told from
    /// the advances of its letters in `fonts` without shaping it; nothing where only a layout can tell. A long list
    /// learns most of its rows' heights so, and shapes only the rows that it shows.
    static std::optional<double> plainHeight(const Fonts& fonts, const QString& text, const TextFormat& format,
                                             double width);

    /// The share of its format's size at which the text is set.
    double shrink() const { return shrink_; }
    bool fitsBox() const { return fits_; }
    bool hasAllGlyphs() const;
    /// From the top of the box to below the last line.
    double height() const { return height_; }
    /// The glyphs that draw `length` characters from `start`, each run with the face that holds it.
    QList<QGlyphRun> glyphRuns(int start, int length) const { return layout_.glyphRuns(start, length); }

    int indexAt(QPointF point) const;
    /// Between the ends of the text of the line that `indexAt` picks.
    bool liesOnText(QPointF point) const;
    /// A line of no width before the character at `index`.
    QRectF caretAt(int index) const;
    void draw(QPainter& painter, int selectionStart, int selectionEnd) const;

private:
    /// The line at `y`, in layout units; the nearest one above or below the text.
    QTextLine lineAt(double y) const;
    bool breakLines();
    void wrap(QTextLine& line, double width) const;
    double lineLeft(const QTextLine& line, double width) const;

    QTextLayout layout_;
    std::vector<bool> tied_;  ///< For each character of a paragraph, whether no line may begin with it.
    TextFormat format_;
    TypefaceMetrics metrics_;
    QSizeF box_;
    TextFlow flow_;
    bool rightToLeft_;
    double shrink_ = 1;
    double unit_ = 1;  ///< Box units per unit of the layout.
    double height_ = 0;
    bool fits_ = true;
    bool wrapping_ = false;
};

}  // namespace qx

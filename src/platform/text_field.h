#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/node.h"
#include "platform/text_block.h"

namespace qx {

/// A box of text. It keeps copies of its formats, and lays its text out only when that is needed.
class TextField : public Node {
public:
    /// Gives what a character from the keyboard or the clipboard is entered as, or nothing to refuse it.
    using Restriction = std::function<std::optional<QChar>(QChar)>;

    TextField(QSizeF size, const TextFormat& format, QString text = {}, TextFlow flow = TextFlow::Line);

    const QString& text() const { return text_; }
    /// Drops the formats of ranges and the selection, and keeps the caret within the text.
    void setText(const QString& text);
    void setText(const QString& text, const TextFormat& format);
    void setFormat(const TextFormat& format);
    void setColour(QRgb colour);
    void setFormat(const FormatRange& range);
    QSizeF size() const { return size_; }
    void setWidth(double width);
    void setBackground(std::optional<QRgb> colour);
    void setBorder(std::optional<QRgb> colour);

    /// Nothing is cut off and no glyph is missing.
    bool fits() const { return block().fitsBox() && block().hasAllGlyphs(); }
    double shrink() const { return block().shrink(); }
    /// The x behind the last character, however far the text is scrolled.
    double textEnd() const { return block().caretAt(static_cast<int>(text_.size())).x(); }

    void makeSelectable() { selectable_ = true; }
    /// The first editable field of a stage also takes what is typed while no other has the focus.
    void makeEditable(Restriction restriction);
    bool selectable() const { return selectable_; }
    bool editable() const { return static_cast<bool>(restriction_); }
    void takeFocus();
    void showFocus(bool focused);

    int caret() const { return caret_; }
    void setCaret(int index) { select(index, index); }
    /// Selects from `anchor` to the new place of the caret.
    void select(int anchor, int caret);
    int anchor() const { return anchor_; }
    QString selectedText() const;
    /// Replaces the selection by what the restriction lets through of `typed`; does nothing if that is nothing.
    void type(const QString& typed);
    void replaceSelection(const QString& text);
    int indexAt(QPointF windowPoint) const;

    QRectF contentBounds() const override;
    QRectF opaqueBounds() const override { return background_ ? box() : QRectF(); }
    void paint(QPainter& painter) const override;

    /// The Return key, in an editable field.
    std::function<void()> onReturn;

protected:
    bool contains(QPointF point) const override { return box().contains(point); }

private:
    QRectF box() const { return {{}, size_}; }
    const TextBlock& block() const;
    void layoutChanged();
    void scrollToCaret();

    QSizeF size_;
    TextFormat format_;
    std::vector<FormatRange> ranges_;
    QString text_;
    TextFlow flow_;
    std::optional<QRgb> background_;
    std::optional<QRgb> border_;
    mutable std::unique_ptr<TextBlock> block_;

    bool selectable_ = false;
    Restriction restriction_;
    bool focused_ = false;
    int anchor_ = 0;
    int caret_ = 0;
    double scroll_ = 0;
};

}  // namespace qx

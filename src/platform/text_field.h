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
    /// What a keyboard asks of an editable field. The field's owner decides what becomes of it.
    struct Edit {
        enum class Kind { Type, Paste, EraseBefore, EraseAfter, Return };

        Kind kind;
        QString text;  ///< Typed or pasted.
    };
    using Editor = std::function<void(const Edit&)>;

    TextField(QSizeF size, const TextFormat& format, QString text = {}, TextFlow flow = TextFlow::Line);

    const QString& text() const { return text_; }
    /// Drops the formats of ranges and the selection, and keeps the caret within the text.
    void setText(const QString& text);
    void setText(const QString& text, const TextFormat& format);
    void setFormat(const TextFormat& format);
    const TextFormat& format() const { return format_; }
    void setColour(QRgb colour);
    void setFormat(const FormatRange& range);
    QSizeF size() const { return size_; }
    void setWidth(double width);
    void setHeight(double height);
    void setBackground(std::optional<QRgb> colour);
    void setBorder(std::optional<QRgb> colour);

    /// Nothing is cut off and no glyph is missing.
    bool fits() const { return block().fitsBox() && block().hasAllGlyphs(); }
    double shrink() const { return block().shrink(); }
    /// How tall the text is set, from the top of the field. A plain text that surely fits is told from its letters'
    /// advances in `fonts`, and not shaped before it is drawn.
    double textHeight(const Fonts& fonts) const;
    QList<QGlyphRun> glyphRuns(int start, int length) const { return block().glyphRuns(start, length); }
    /// The x behind the last character, however far the text is scrolled.
    double textEnd() const { return block().caretAt(static_cast<int>(text_.size())).x(); }

    void makeSelectable() { selectable_ = true; }
    /// The first editable field of a stage also takes what is typed while no other has the focus.
    void makeEditable(Editor editor);
    bool selectable() const { return selectable_; }
    bool editable() const { return static_cast<bool>(editor_); }
    void edit(const Edit& edit) const { editor_(edit); }
    void takeFocus();
    void showFocus(bool focused);

    int caret() const { return caret_; }
    void setCaret(int index) { select(index, index); }
    /// Selects from `anchor` to the new place of the caret.
    void select(int anchor, int caret);
    int anchor() const { return anchor_; }
    QString selectedText() const;
    /// Keeps the caret and the selection behind the first so many characters.
    void lockStart(int length) { lockedLength_ = length; }
    int lockedLength() const { return lockedLength_; }
    int indexAt(QPointF windowPoint) const;
    /// On the field, and on the part of a line that its text covers.
    bool liesOnText(QPointF windowPoint) const;

    QRectF contentBounds() const override;
    QRectF opaqueBounds() const override { return background_ ? box() : QRectF(); }
    void paint(QPainter& painter) const override;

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
    Editor editor_;
    int lockedLength_ = 0;
    bool focused_ = false;
    int anchor_ = 0;
    int caret_ = 0;
    double scroll_ = 0;
};

}  // namespace qx

/*
 * Turns presses, drags and keys into focus changes, selections and edit requests for one text
 * field at a time. A press on a selectable field focuses it and starts a selection, which drag
 * extends until release or cancelSelection. Keys go to the focused field, or else to the default
 * one. The field pointers are borrowed, so a field must be passed to forget before it dies.
 */
#include "platform/text_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineF>

#include <utility>

#include "platform/text_field.h"

namespace qx {
namespace {

void copySelection(const TextField& field) {
    if (const QString text = field.selectedText(); !text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void edit(TextField& field, const QKeyEvent& event) {
    using enum TextField::Edit::Kind;
    const auto moveTo = [&](qsizetype index) {
        // With the anchor at 2 and the caret at 5, Shift+Left selects from 2 to 4, while Left
        // alone puts both at 4. The index is not clamped here: Left at 0 asks for -1.
        const int caret = static_cast<int>(index);
        field.select(event.modifiers().testFlag(Qt::ShiftModifier) ? field.anchor() : caret, caret);
    };
    if (event.matches(QKeySequence::Paste)) return field.edit({Paste, QGuiApplication::clipboard()->text()});
    if (event.matches(QKeySequence::Cut)) {
        copySelection(field);
        // Without a selection this request would look like a plain Backspace, so an empty cut
        // sends none.
        if (field.anchor() != field.caret()) field.edit({EraseBefore});
        return;
    }
    switch (event.key()) {
        case Qt::Key_Left: return moveTo(field.caret() - 1);
        case Qt::Key_Right: return moveTo(field.caret() + 1);
        case Qt::Key_Home: return moveTo(0);
        case Qt::Key_End: return moveTo(field.text().size());
        case Qt::Key_Backspace: return field.edit({EraseBefore});
        case Qt::Key_Delete: return field.edit({EraseAfter});
        case Qt::Key_Return:
        case Qt::Key_Enter: return field.edit({Return});
        default: return field.edit({Type, event.text()});
    }
}

}  // namespace

void TextInput::offerDefault(TextField& field) {
    if (!default_) default_ = &field;
}

void TextInput::focus(TextField* field) {
    if (field == focused_) return;
    if (focused_) focused_->showFocus(false);
    focused_ = field;
    // Press sets this flag after its call of focus, or it would be lost here.
    selecting_ = false;
    if (focused_) focused_->showFocus(true);
}

void TextInput::forget(const Node& node) {
    // Only addresses are compared, and selecting_ may stay true; so its users check focused_ as
    // well.
    if (focused_ == &node) focused_ = nullptr;
    if (default_ == &node) default_ = nullptr;
}

void TextInput::press(Node* hit, QPointF position) {
    pressedAt_ = position;
    marked_ = false;
    auto* field = dynamic_cast<TextField*>(hit);
    if (field && field->selectable()) {
        focus(field);
        field->setCaret(field->indexAt(position));
        selecting_ = true;
    } else if (focused_ && !focused_->editable()) {
        // An editable field keeps the focus when the press lands elsewhere.
        focus(nullptr);
    }
}

void TextInput::drag(QPointF position) {
    if (!selecting_ || !focused_) return;
    // The threshold holds only until something is marked; after that, small moves back towards the
    // press count too.
    if (!marked_ && QLineF(pressedAt_, position).length() <= markStart_) return;
    focused_->select(focused_->anchor(), focused_->indexAt(position));
    if (focused_->anchor() != focused_->caret()) marked_ = true;
}

bool TextInput::marking(QPointF position) const {
    if (!selecting_ || !focused_) return false;
    if (focused_->anchor() != focused_->caret())
        return QRectF({}, focused_->size()).contains(focused_->fromWindow(position));
    return focused_->liesOnText(position);
}

void TextInput::cancelSelection() {
    if (std::exchange(selecting_, false) && focused_) focused_->setCaret(focused_->anchor());
}

void TextInput::key(const QKeyEvent& event) {
    TextField* field = focused_ ? focused_ : default_;
    if (!field) return;
    if (event.matches(QKeySequence::Copy)) return copySelection(*field);
    if (event.matches(QKeySequence::SelectAll)) {
        focus(field);
        return field->select(0, static_cast<int>(field->text().size()));
    }
    if (!field->editable()) {
        // Holding Control on the way to a copy must not take the focus away.
        if (event.text().isEmpty() && !event.matches(QKeySequence::Paste)) return;
        // Other keys that carry text, and a paste, go on to the default field, which may be null.
        field = default_;
    }
    if (!field || !mayEdit()) return;
    focus(field);
    edit(*field, event);
}

}  // namespace qx

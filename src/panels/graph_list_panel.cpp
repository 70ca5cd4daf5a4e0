/*
 * Fills a sheet with one row per saved graph and acts on the user's choice only once the panel has
 * gone. Opening reads the list and writes the rows; a tapped row or the back arrow starts the
 * closing. The delete switch merely blanks the rows and sets a flag, so a second tap brings them
 * back. The deletion and the report of the pick both wait for `finishClosing`.
 */
#include "panels/graph_list_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "panels/list_bar.h"

namespace qx {
namespace {

/// A row holds a stamp over an equation; one that needs more lines grows to hold them, with this much room below.
constexpr QSizeF kRowSize(400, 60);
constexpr double kRowMargin = 6;

}  // namespace

GraphListPanel::GraphListPanel(const Context& context, PanelLayer& panels, PanelCode code, SavedGraphList& list)
    : Screen(context),
      panels_(panels),
      code_(code),
      list_(list),
      rows_(ui.page.add<Shape>({}, Box{10, 10}, Qt::white)) {
    rows_.alignToPixels();
    rows_.hide();
    Node& bar = addListBar(ui.page, [this] {
        picked_.reset();
        panels_.transition(closing(code_));
    });
    buildDeleteSwitch(bar);
    panels_.attach(code_, {.sheet = &rows_,
                           .height = [this] { return height_; },
                           .bar = &bar,
                           .onOpening =
                               [this] {
                                   picked_.reset();
                                   // The flag is still set here if the panel reopens before its
                                   // closing has ended; the entries awaiting deletion are then
                                   // kept, so undo still works.
                                   if (!emptying_) entries_ = list_.readEntries();
                                   writeRows();
                               },
                           .onClosed = [this] { finishClosing(); }});
}

void GraphListPanel::buildDeleteSwitch(Node& bar) {
    auto& button = bar.add<Shape>({330, 10}, Box{46, 46, 3}, rgb(0xAAFFFF));
    QPainterPath cross;
    // The bars overlap in a 6 by 6 square, which the default odd-even rule would leave as a hole.
    cross.setFillRule(Qt::WindingFill);
    cross.addRect(-23, -3, 46, 6);
    cross.addRect(-3, -23, 6, 46);
    deleteIcon_ = &button.add<Shape>({23, 23}, cross, rgb(0xDD0000));
    deleteIcon_->setRotation(45);
    undoIcon_ = &button.add<Picture>({23, 23}, "undo.svg", QSizeF(38, 38), Picture::Origin::Centre);
    setEmptying(false);
    button.on(Touch::Tap, [this] {
        setEmptying(!emptying_);
        writeRows();
    });
}

void GraphListPanel::writeRows() {
    eraseRows();
    if (emptying_) return;
    const TextFormat format = ui.wording.format(Style::ListRow);
    for (const SavedGraphEntry& entry : entries_) {
        const QString text = QString::fromStdString(rowText(entry.title));
        auto& row = rows_.add<TextField>({0, height_}, kRowSize, format, text, TextFlow::Wrapped);
        // A text 70.2 high gives ceil(76.2) = 77; one 40 high keeps the minimum of 60.
        row.setHeight(std::max(kRowSize.height(), std::ceil(row.textHeight(ui.fonts) + kRowMargin)));
        height_ += row.size().height();
        row.setBackground(0x005588);
        row.setBorder(0xFFFFFF);
        // The handler holds its own copy of the entry, so it does not depend on `entries_`, which
        // the next opening replaces.
        row.on(Touch::Tap, [this, entry] {
            picked_ = entry;
            panels_.transition(closing(code_));
        });
    }
}

void GraphListPanel::setEmptying(bool emptying) {
    emptying_ = emptying;
    deleteIcon_->setVisible(!emptying);
    undoIcon_->setVisible(emptying);
}

void GraphListPanel::eraseRows() {
    rows_.removeChildren();
    height_ = 0;
}

void GraphListPanel::finishClosing() {
    eraseRows();
    // This must come before the flag is cleared. It passes the entries read at opening, not the
    // list as it stands now.
    if (emptying_) list_.remove(entries_);
    setEmptying(false);
    if (const auto entry = std::exchange(picked_, {})) onPicked(*entry);
}

}  // namespace qx

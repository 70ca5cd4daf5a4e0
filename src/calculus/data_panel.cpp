/*
 * Shows the evaluated points as a table of three columns, with page buttons, sortable headers and
 * precision read-outs. listed_ is the result on show: fillTable() takes it from the shared state,
 * sortAndWrite() puts its rows in order and writePage() hands one page of them to the grid. A tap
 * on a header or a page button enters this path partway. Page numbers start at 1, and the page
 * label gives fullPages() + 1 as the total.
 */
#include "calculus/data_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/table_order.h"
#include "base/number_text.h"
#include "ui/artwork.h"
#include "ui/buttons.h"

namespace qx {
namespace {

constexpr Box kPanel{200, 560, 10};
constexpr Glow kPressedGlow{0xEEEEEE, 0.4, 12, 3};
constexpr ArrowShape kSlimArrow{.waist = 25};
constexpr const char* kPlainPointsHeader = "∫x'";

Node& addPanel(Node& page) {
    auto& panel = page.add<Shape>({}, kPanel, rgb(kBlue), stroke(0x000000, 2));
    panel.setGlow({0xFFFFFF, 0.4, 14, 2});
    panel.alignToPixels();
    panel.hide();
    panel.add<Picture>({}, "data_backdrop.svg", QSizeF(kPanel.width, kPanel.height)).setOpacity(0.2);
    return panel;
}

// Six significant digits: a third is written 0.333333, and 1234567 becomes 1.23457e+6.
QString cellText(double value) {
    return QString::fromStdString(precisionText(value, 6));
}

}  // namespace

// grid_ is built inside dataPanel_, so the class has to declare dataPanel_ first.
DataPanel::DataPanel(const Context& context)
    : Screen(context), dataPanel_(addPanel(ui.page)), grid_(ui, dataPanel_), listed_(ui.state.result) {
    buildPrecision();
    buildHeaders();
    buildPageButtons();
    pageLabel_ = &dataPanel_.add<TextField>({120, 535}, QSizeF(70, 20), TextFormat());
    // std::cref() binds the member itself, so a callback put into onClose after construction is
    // the one that runs.
    addPanelArrow(dataPanel_, {150, 5}, 1.25, Pointing::Right, {145, 0, 47 * 1.35, 34 * 1.35})
        .on(Touch::Tap, std::cref(onClose));
}

PanelParts DataPanel::parts() const {
    return {.sheet = &dataPanel_, .height = [] { return kPanel.height; }};
}

void DataPanel::buildPrecision() {
    // Red cannot be read on the panel's blue, so it stands on a pale plate that leaves out the close arrow's corner.
    const QPainterPath plate = polygon({{10, 3}, {147, 3}, {147, 30.7}, {190, 30.7}, {190, 45}, {10, 45}});
    precisionGroup_ = &dataPanel_.add<Shape>({}, plate, rgb(kSheetWhite));
    auto& caption = ui.wording.addLabel(
        *precisionGroup_,
        {"err", Style::PrecisionCaption, {10, 0, 137, 28}, TextFlow::Paragraph, "Red denotes potential error"});
    ui.wording.followY(Place::PrecisionCaptionY, caption);
    for (int column = 0; column < DataGrid::kColumns; ++column) {
        precisions_.at(column) =
            &precisionGroup_->add<TextField>({10 + 60.0 * column, 28}, QSizeF(60, 17), TextFormat());
    }
}

void DataPanel::buildHeaders() {
    auto& band = dataPanel_.add<Shape>({10, 45}, Box{180, 25}, rgb(kNavy));
    for (int column = 0; column < DataGrid::kColumns; ++column) {
        // The gap lets the navy band show as a thin line between columns: the second cell starts
        // at 61 and is 59 wide.
        const double gap = column > 0 ? 1 : 0;
        auto& cell = band.add<Shape>({60 * column + gap, 0}, Box{60 - gap, 25}, rgb(kBlue));
        cell.on(Touch::Tap, [this, column] { pickColumn(static_cast<Axis>(column)); });
        // Black cannot be read on the dark blue of the sorted column, so its caption gets a pale patch.
        Shape& sortMark = cell.add<Shape>({}, Box{60 - gap, 25}, rgb(0x0000FF));
        // Centred: 14 + 32 + 14 fills the first cell's 60, and 13.5 + 32 + 13.5 the others' 59.
        sortMark.add<Shape>({14 - gap / 2, 3}, Box{32, 19, 19}, rgb(kSheetWhite));
        sortMarks_.at(column) = &sortMark;
        headers_.at(column) = &cell.add<TextField>({}, QSizeF(60 - gap, 25), TextFormat());
    }
    // The frame lies over the cells; its empty hit area leaves the taps to them.
    band.add<Shape>({}, Box{180, 25}, Qt::NoBrush, stroke(kNavy, 1)).setHitArea({});
}

void DataPanel::buildPageButtons() {
    const auto addButton = [this](double x, std::initializer_list<Arrowhead> arrowheads, const Action& turn) {
        Shape& button = addArrowButton(dataPanel_, {x, 480}, 50, 0.8, arrowheads);
        onUnlessMoving(ui.state, button, Touch::Press, [&button] { button.setGlow(kPressedGlow); });
        onLetGo(button, [&button] { button.setGlow(kRestingGlow); });
        // `turn` is captured by value, since the parameter refers to a temporary that is gone by
        // the time of a tap.
        onUnlessMoving(ui.state, button, Touch::Tap, [this, turn] {
            turn();
            writePage();
        });
    };
    using enum Pointing;
    addButton(10, {{Left, 15.5, kSlimArrow}, {Left, 30.5, kSlimArrow}}, [this] {
        // With 25 full pages a jump is 2 pages and needs page 3 or higher, so the number stays at
        // 1 or above. Under 10 full pages the jump is 0.
        if (const int tenth = fullPages() / 10; pageNumber_ > tenth) pageNumber_ -= tenth;
    });
    addButton(55, {{Left, 23.5}}, [this] {
        if (pageNumber_ > 1) --pageNumber_;
        writePrecision();
    });
    addButton(105, {{Right, 25.5}}, [this] {
        // The last page is fullPages() + 1, so a step on from page fullPages() is still allowed.
        if (pageNumber_ <= fullPages()) ++pageNumber_;
        writePrecision();
    });
    addButton(150, {{Right, 17.5, kSlimArrow}, {Right, 32.5, kSlimArrow}}, [this] {
        // With 25 full pages the last jump goes from page 22 to 24, so jumping alone cannot pass
        // the end.
        if (const int tenth = fullPages() / 10; pageNumber_ < fullPages() - tenth) pageNumber_ += tenth;
    });
}

void DataPanel::fillTable() {
    listed_ = ui.state.result;
    pageNumber_ = 1;
    precisionGroup_->setVisible(ui.state.mode != GraphMode::Function);
    // Comes before the sorting because it updates ui.state.precision, which orderPoints() is
    // given.
    writePrecision();
    sortAndWrite();
}

void DataPanel::pickColumn(Axis column) {
    if (column == Axis::Z && ui.state.mode != GraphMode::Space) return;
    sortColumn_ = column;
    if (listed_ != ui.state.result) {
        // The last evaluation left no table, so there is nothing to order.
        listed_ = std::make_shared<GraphResult>();
        pageNumber_ = 1;
    }
    sortAndWrite();
}

void DataPanel::sortAndWrite() {
    // The request is taken and emptied in one go, so it acts once, yet its column stays the chosen
    // one until another replaces it.
    sortColumn_ = std::exchange(sortRequest_, {}).value_or(sortColumn_);
    for (int column = 0; column < DataGrid::kColumns; ++column) {
        sortMarks_.at(column)->setVisible(static_cast<Axis>(column) == sortColumn_);
    }
    // Orders the listed result in place; after fillTable() that is the same object as
    // ui.state.result, not a copy.
    orderPoints(*listed_, ui.state.mode, sortColumn_, ui.state.precision);
    writePage();
}

void DataPanel::writePrecision() {
    SharedState& state = ui.state;
    state.precision = precisionOf(state.mode, state.cellSize, state.rounds, state.precision);
    const auto write = [this](int column, const std::string& text) {
        precisions_.at(column)->setText(QString::fromStdString(text), ui.wording.format(Style::Precision));
    };
    write(0, fiveDigitText(state.precision.x));
    write(1, fiveDigitText(state.precision.y));
    write(2, state.mode == GraphMode::Space ? fiveDigitText(state.precision.z) : "");
}

void DataPanel::writePage() {
    const bool spatial = ui.state.mode == GraphMode::Space;
    const QString label = listed_->rows.empty() ? QString() : QString::fromStdString(listed_->calculusLabel);
    const TextFormat headerFormat = ui.wording.format(Style::ColumnHeader);
    headers_[0]->setText("x", headerFormat);
    headers_[1]->setText("y", headerFormat);
    headers_[2]->setText(spatial ? "z" : (label.isEmpty() ? kPlainPointsHeader : label), headerFormat);
    pageLabel_->setText(QString("%1 / %2").arg(pageNumber_).arg(fullPages() + 1), ui.wording.format(Style::PageNumber));

    const GraphResult& result = *listed_;
    // A header record without any point is not worth a row.
    const auto isPoint = [&](PointIndex row) { return std::isfinite(result.points[row].x); };
    const std::size_t count = std::ranges::any_of(result.rows, isPoint) ? result.rows.size() : 0;
    // Page 3 starts at row 52; with 60 rows it gets 8 records, and the grid blanks its other 18
    // lines.
    const std::size_t first = static_cast<std::size_t>(pageNumber_ - 1) * DataGrid::kRows;
    std::vector<DataGrid::Record> records;
    for (std::size_t row = first; row < std::min(count, first + DataGrid::kRows); ++row) {
        // `rows` holds indices into `points`, so the order of the table is the order of `rows`.
        const PointRecord& point = result.points[result.rows[row]];
        // Outside 3D this value goes into the text only; the point handed to the grid keeps its
        // own z.
        const std::optional<double> third = spatial ? point.z : result.calculusValue(result.rows[row]);
        records.push_back({{point.x, point.y, point.z},
                           {cellText(point.x), cellText(point.y), third ? cellText(*third) : QString()}});
    }
    grid_.write(records);
}

}  // namespace qx

/*
 * Fills a fixed set of text rows with one page of records and reports which points to mark.
 * write() stores texts and points, then trace() colours the rows and passes points to onTrace,
 * which must be set before the first write or tap. A tap picks a row and, in 3D, also switches
 * between tracing that row and the whole page.
 */
#include "calculus/data_grid.h"

#include <algorithm>
#include <cmath>

#include "ui/artwork.h"

namespace qx {
namespace {

constexpr QRgb kPlainCell = 0xEEEEEE;
constexpr double kRowPitch = 15;

// NaN has its own case because std::clamp() passes it through and its conversion to int is
// undefined.
int channel(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, 0.0, 255.0));
}

}  // namespace

DataGrid::DataGrid(const Context& context, Node& dataPanel) : Screen(context) {
    auto& area = dataPanel.add<Shape>({10, 70}, Box{180, 395}, rgb(kBlue), stroke(kNavy, 1));
    for (int number = 0; number < kRows; ++number) {
        Row& row = rows_.at(number);
        row.node = &area.add({0, kRowPitch * number});
        // Only stores the row; the area's handler below does the tracing, and so has to run after
        // this one.
        row.node->on(Touch::Tap, [this, number] { selectedRow_ = number; });
        for (int column = 0; column < kColumns; ++column) {
            const QSizeF size(column + 1 < kColumns ? 59 : 58, 18);
            auto& cell = row.node->add<TextField>({1 + 60.0 * column, 0}, size, TextFormat{.align = Align::Centre});
            cell.makeSelectable();
            row.cells.at(column) = &cell;
        }
    }
    area.on(Touch::Tap, [this] {
        tracesPage_ = !tracesPage_;
        trace();
    });
}

void DataGrid::write(std::span<const Record> records) {
    for (std::size_t number = 0; number < rows_.size(); ++number) {
        const Record record = number < records.size() ? records[number] : Record();
        rows_[number].point = record.point;
        for (int column = 0; column < kColumns; ++column)
            rows_[number].cells.at(column)->setText(record.texts.at(column));
    }
    tracesPage_ = false;
    trace();
}

// The rows overlap, and the one raised last shows its full height.
void DataGrid::trace() {
    const auto tint = [](const Row& row, QRgb colour) {
        for (TextField* cell : row.cells) cell->setBackground(colour);
        row.node->raise();
    };
    std::vector<Vec3> points;
    if (tracesPage_ && ui.state.mode == GraphMode::Space) {
        for (const Row& row : rows_) tint(row, depthColour(points.emplace_back(row.point)));
    } else {
        for (const Row& row : rows_) tint(row, kPlainCell);
        tint(rows_.at(selectedRow_), kTraceColour);
        points.push_back(rows_.at(selectedRow_).point);
    }
    // The span refers to a local vector, so the receiver must copy any points it wants to keep.
    onTrace(points);
}

/// The further back in the box, the lighter.
QRgb DataGrid::depthColour(Vec3 point) const {
    // At a depth of 500 the green is 140 and the blue 35; the green reaches 255 at 1075.
    const double depth = kWindowReach - ui.state.view.worldToView(point).z;
    return qRgb(255, channel(depth / 5 + 40), channel(depth / 20 + 10));
}

}  // namespace qx

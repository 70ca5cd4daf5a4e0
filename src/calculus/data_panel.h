#pragma once

#include <array>
#include <memory>
#include <optional>

#include "calculus/data_grid.h"
#include "ui/panel_parts.h"

namespace qx {

/// The data table: the points of a result in the order of the curve, a page at a time, below their precision.
class DataPanel : Screen {
public:
    explicit DataPanel(const Context& context);

    PanelParts parts() const;
    DataGrid& grid() { return grid_; }

    /// Orders the current result and shows its first page.
    void fillTable();
    /// The column for the next ordering, whatever brings that about. It stays the sort column afterwards.
    void requestSort(std::optional<Axis> column) { sortRequest_ = column; }
    Axis sortColumn() const { return sortColumn_; }

    Action onClose;

private:
    void buildPrecision();
    void buildHeaders();
    void buildPageButtons();
    void pickColumn(Axis column);
    void sortAndWrite();
    void writePrecision();
    void writePage();
    int fullPages() const { return static_cast<int>(listed_->rows.size() / DataGrid::kRows); }

    Node& dataPanel_;
    DataGrid grid_;
    Node* precisionGroup_ = nullptr;
    std::array<TextField*, DataGrid::kColumns> precisions_{};
    std::array<TextField*, DataGrid::kColumns> headers_{};
    std::array<Node*, DataGrid::kColumns> sortMarks_{};
    TextField* pageLabel_ = nullptr;

    std::shared_ptr<GraphResult> listed_;
    Axis sortColumn_ = Axis::X;
    std::optional<Axis> sortRequest_;
    int pageNumber_ = 1;
};

}  // namespace qx

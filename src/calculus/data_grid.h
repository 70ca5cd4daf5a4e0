#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "ui/context.h"

namespace qx {

/// The cells of one page of the data table, and the row of them that is traced on the graph.
class DataGrid : Screen {
public:
    static constexpr int kRows = 26;
    static constexpr int kColumns = 3;

    struct Record {
        Vec3 point;
        std::array<QString, kColumns> texts;
    };

    DataGrid(const Context& context, Node& dataPanel);

    /// Rows beyond those given are empty, and stand for the origin. The selected row stays the same and is traced anew.
    void write(std::span<const Record> records);

    /// The points to mark: one, or in 3D after every other tap the whole page.
    std::function<void(std::span<const Vec3>)> onTrace;

private:
    struct Row {
        Node* node = nullptr;
        std::array<TextField*, kColumns> cells{};
        Vec3 point;
    };

    void trace();
    QRgb depthColour(Vec3 point) const;

    std::array<Row, kRows> rows_;
    int selectedRow_ = 1;
    bool tracesPage_ = false;
};

}  // namespace qx

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/vec.h"
#include "engines/engine_call.h"
#include "engines/graph_mode.h"
#include "engines/view_state.h"

// A saved graph as XML. The light copy holds what draws the graph again, and stays on the device; the full copy, which
// is uploaded, adds the points.

namespace qx {

struct GraphDocument {
    GraphMode mode = GraphMode::Calculation;  ///< Reopening a `Calculation` switches no mode.
    ViewState view;
    int accuracy = kCoarsestAccuracy;
    int extraRounds = 0;
    std::string equation;
    Axis sortColumn = Axis::X;
    Vec3 precision;

    bool operator==(const GraphDocument&) const = default;
};

/// The light copy. It reads back the same, to the last bit of every number.
std::string writeDocument(const GraphDocument& document);

/// Writes the full copy, point by point.
class FullDocumentWriter {
public:
    /// `calculusLabel` is empty for plain points. `expectedPoints` only saves the text from growing in steps.
    FullDocumentWriter(const GraphDocument& document, std::string_view calculusLabel, std::size_t expectedPoints);

    /// z is written only in 3D, and the calculus value only outside 3D and with a label.
    void addPoint(Vec3 position, double calculusValue = 0);

    /// Of the text so far, in bytes.
    std::size_t size() const { return text_.size(); }
    /// The whole text.
    std::string finish() &&;

private:
    std::string text_;
    bool spatial_;
    std::string label_;  ///< Escaped.
};

/// Takes any bytes, and either copy, in a time proportional to their number. Nothing unless `text` is well-formed XML
/// in UTF-8 with our root element, no DTD, and at most a few dozen "=", which leaves room for as few attributes.
/// A value that is missing, out of range or unusable is left at its default.
std::optional<GraphDocument> readDocument(std::string_view text);

/// Whether `readDocument` would give a document. It copies no value out, however long.
bool isReadableDocument(std::string_view text);

/// A document that holds nothing.
std::string emptyDocument();

}  // namespace qx

/*
 * Writes a result as a flat run of numbers and reads it back. The text states neither its mode nor
 * its number of points: the reader takes the mode from its caller and works out the points from
 * the number of separators. Both ends must therefore use the same mode and the same order of
 * fields.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "base/number_text.h"
#include "protocol/field_reader.h"
#include "protocol/remote_eval.h"
#include "protocol/wire_number.h"

namespace qx {
namespace {

constexpr char kSeparator = '#';

/// Rounds, imaginary and error, which the cell size follows in the trailer.
constexpr std::size_t kStatusFields = 3;

// Compares as doubles, so a fraction matches no code, and `readReply` casts only a value that has
// passed.
bool isEngineStatus(double error) {
    using enum EvalErrorCode;
    return std::ranges::any_of(std::array{None, Irreducible, LeftoverValues},
                               [error](EvalErrorCode code) { return error == static_cast<int>(code); });
}

}  // namespace

std::string writeReply(const EngineResult& result, GraphMode mode) {
    std::string text;
    const auto write = [&](double number) {
        appendNumber(text, number);
        text += kSeparator;
    };
    const auto writeVector = [&](Vec3 v) {
        write(v.x);
        write(v.y);
        if (mode == GraphMode::Space) write(v.z);
    };

    for (const PointRecord& point : result.points) {
        const Vec3 position{point.x, point.y, point.z};
        // Tested before anything is written, so that a point is left out whole and the fields
        // still divide evenly.
        if (!isFinite(position) || !isFinite(point.cell)) continue;
        writeVector(position);
        writeVector(point.cell);
    }
    write(result.rounds);
    write(result.metImaginary ? 1 : 0);
    write(static_cast<int>(result.error));
    writeVector(result.cellSize);
    // Drops the separator after the last number, which would count as one more, empty field.
    text.pop_back();
    return text;
}

std::optional<EngineResult> readReply(std::string_view text, GraphMode mode) {
    const std::size_t dimensions = mode == GraphMode::Space ? 3 : 2;
    const std::size_t pointFields = 2 * dimensions;
    const std::size_t trailerFields = kStatusFields + dimensions;
    const std::size_t fieldCount = std::count(text.begin(), text.end(), kSeparator) + 1;
    // The first test keeps the unsigned subtraction from wrapping. In 2D, 13 fields less a trailer
    // of 5 leave 8, which is two points of 4.
    if (fieldCount < trailerFields || (fieldCount - trailerFields) % pointFields != 0) return std::nullopt;
    const std::size_t pointCount = (fieldCount - trailerFields) / pointFields;
    if (pointCount > kMaxPoints) return std::nullopt;

    FieldReader fields(text, kSeparator);
    const auto read = [&] { return leadingNumber(fields.next()); };
    // Braces evaluate their items from left to right, which keeps the reads in the order x, y, z;
    // the arguments of a function call have no such order.
    const auto readVector = [&] { return Vec3{read(), read(), dimensions == 3 ? read() : 0}; };

    EngineResult result;
    result.points.reserve(pointCount);
    while (result.points.size() < pointCount) {
        const Vec3 position = readVector();
        if (result.points.empty() && std::isnan(position.x)) return std::nullopt;
        result.points.push_back({position.x, position.y, position.z, readVector()});
    }

    const double rounds = read();
    const double imaginary = read();
    const double error = read();
    result.cellSize = readVector();
    if (!isFinite({rounds, imaginary, error}) || !isFinite(result.cellSize)) return std::nullopt;
    // The range is checked ahead of the cast, since casting a double that no `int` can hold is
    // undefined.
    if (rounds < 0 || rounds > kMaxRounds || !isEngineStatus(error)) return std::nullopt;
    result.rounds = static_cast<int>(rounds);
    result.metImaginary = imaginary == 1;
    result.error = EvalErrorCode{static_cast<int>(error)};
    return result;
}

}  // namespace qx

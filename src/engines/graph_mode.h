#pragma once

namespace qx {

/// The numbers travel in saved graphs and in requests to the evaluation server.
enum class GraphMode {
    Function = 1,     ///< y = f(x)
    Calculation = 2,  ///< Plain arithmetic.
    Plane = 6,        ///< f(x, y) = g(x, y), or an inequality.
    Space = 9,        ///< f(x, y, z) = g(x, y, z)
};

}  // namespace qx

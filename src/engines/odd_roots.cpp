/*
 * Lists the fractions that count as odd roots and recognises them in an exponent, both from the
 * same four denominators, with the sign taken from the parity of the numerator.
 */
#include "engines/odd_roots.h"

#include <cmath>

#include "base/number_text.h"

namespace qx {
namespace {

constexpr int kDenominators[] = {3, 5, 7, 9};

double inEightDecimals(double fraction) {
    return std::floor(fraction * 1e8 + 0.5);
}

}  // namespace

std::vector<std::string> oddRootTexts() {
    std::vector<std::string> texts;
    for (const int denominator : kDenominators) {
        for (double numerator = 1; numerator < denominator; ++numerator) {
            texts.push_back(precisionText(numerator / denominator, 8));
        }
    }
    return texts;
}

std::optional<double> oddRootSign(double exponent) {
    const double fraction = std::abs(exponent);
    // Written as a negation so that NaN is turned away too, before the cast to int.
    if (!(fraction < 1)) return std::nullopt;
    for (const int denominator : kDenominators) {
        const double scaled = fraction * denominator;
        // 0.33333333 * 3 is 0.99999999, which the cast alone would cut to 0; with 0.25 added it
        // gives 1.
        const int numerator = static_cast<int>(scaled + 0.25);
        // Spares nearly every exponent the slow rounding to eight decimals.
        const bool isClose = numerator > 0 && numerator < denominator && scaled - numerator < 1e-6;
        if (isClose && inEightDecimals(fraction) == inEightDecimals(static_cast<double>(numerator) / denominator)) {
            return numerator % 2 == 0 ? 1 : -1;
        }
    }
    return std::nullopt;
}

}  // namespace qx

/*
 * Converts tokens to and from their spelling through one table that serves both directions.
 * Numbers have no entry there, so each direction falls through to number conversion when the table
 * gives no match.
 */
#include "engines/postfix_token.h"

#include <charconv>

#include "base/number_text.h"

namespace qx {
namespace {

struct Spelling {
    TokenKind kind;
    std::string_view text;
};

constexpr Spelling kSpellings[] = {
    {TokenKind::X, "X"},         {TokenKind::Y, "Y"},        {TokenKind::Z, "Z"},
    {TokenKind::Degrees, "Deg"}, {TokenKind::Abs, "Abs"},    {TokenKind::SecondAbs, "Abs2"},
    {TokenKind::Log, "(log"},    {TokenKind::Ln, "(In"},     {TokenKind::Sin, "(sin"},
    {TokenKind::Cos, "(cos"},    {TokenKind::Tan, "(tan"},   {TokenKind::Asin, "(asin"},
    {TokenKind::Acos, "(acos"},  {TokenKind::Atan, "(atan"}, {TokenKind::Power, "^"},
    {TokenKind::Divide, "/"},    {TokenKind::Multiply, "*"}, {TokenKind::Add, "+"},
    {TokenKind::Subtract, "-"},  {TokenKind::Open, "("},     {TokenKind::Close, ")"},
};

}  // namespace

std::string tokenText(const PostfixToken& token) {
    for (const Spelling& spelling : kSpellings) {
        if (spelling.kind == token.kind) return std::string(spelling.text);
    }
    return shortestText(token.value);
}

std::optional<PostfixToken> tokenFromText(std::string_view text) {
    for (const Spelling& spelling : kSpellings) {
        // Brackets come last in `TokenKind`, so this comparison keeps them out; "(" then fails as
        // a number as well. The table goes first, which makes "-" an operator while "-1" is read
        // as a number.
        if (spelling.text == text && spelling.kind < TokenKind::Open) return PostfixToken{spelling.kind};
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "2.5X" stops early, and an empty or out-of-range one sets
    // an error.
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return PostfixToken{TokenKind::Number, value};
}

}  // namespace qx

// The shunting-yard algorithm: operands go straight to the output, and an operator waits on a stack until one that
// binds no tighter arrives.

#include "notation/ordering.h"

namespace qx {
namespace {

/// 0 for whatever no operator moves off the stack.
int precedence(TokenKind kind) {
    switch (kind) {
        case TokenKind::Add:
        case TokenKind::Subtract: return 1;
        case TokenKind::Multiply:
        case TokenKind::Divide: return 2;
        case TokenKind::Power: return 3;
        default: return isFunction(kind) ? 4 : 0;
    }
}

}  // namespace

Ordering orderTokens(TokenSpan infix) {
    Ordering ordering;
    // The lowest entry is a mere floor. A stray ")" takes the top entry, even if that is the floor.
    std::vector<TokenKind> stack{TokenKind::Number};
    std::size_t openBrackets = 0;
    const auto outputDownTo = [&](int lowest) {
        for (; !stack.empty() && precedence(stack.back()) >= lowest; stack.pop_back()) {
            ordering.postfix.push_back({stack.back()});
        }
    };

    for (const PostfixToken& token : infix) {
        if (token.kind == TokenKind::Open) {
            stack.push_back(token.kind);
            ++openBrackets;
        } else if (token.kind == TokenKind::Close) {
            if (openBrackets > 0) {
                outputDownTo(1);
                --openBrackets;
            } else {
                ordering.hasStrayClose = true;
            }
            if (!stack.empty()) stack.pop_back();
        } else if (precedence(token.kind) == 0) {
            ordering.postfix.push_back(token);
        } else if (!stack.empty()) {
            outputDownTo(precedence(token.kind));
            stack.push_back(token.kind);
        }
    }
    outputDownTo(1);
    ordering.hasUnclosedOpen = openBrackets > 0 && stack.size() > 1;
    return ordering;
}

}  // namespace qx

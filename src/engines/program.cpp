// The postfix lists become a graph of values in which equal terms are one node. Each node then goes to the stage of
// the axes below it and takes a register, which is free again after the node's last use, so that even a long formula
// works in a few rows of memory that stay in the cache.

#include "engines/program.h"

#include <bit>
#include <map>
#include <tuple>

#include "engines/operations.h"

namespace qx {
namespace {

using NodeId = std::size_t;

/// Nodes 0 to 2 are the coordinates, and a node's operands come before it.
class Graph {
public:
    // `literal` stays 0 in every node that is not a number, and `axes` has bit n set if the value
    // depends on axis n.
    struct Node {
        TokenKind kind;
        NodeId first = 0;
        NodeId second = 0;
        double literal = 0;
        std::uint8_t axes = 0;
    };

    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<NodeId>& lastOperands() const { return lastOperands_; }

    // Runs the postfix list on a stack of node ids instead of values and returns the node of the
    // side's result. The list must be well formed, since the stack is read without a check; an
    // empty list gives a NaN literal.
    NodeId addSide(TokenSpan tokens) {
        std::vector<NodeId> stack;
        for (std::size_t index = 0; index < tokens.size(); ++index) {
            const TokenKind kind = tokens[index].kind;
            if (kind == TokenKind::Number) {
                stack.push_back(literal(tokens[index].value));
            } else if (isVariable(kind)) {
                stack.push_back(static_cast<NodeId>(kind) - static_cast<NodeId>(TokenKind::X));
            } else if (operandCount(kind) > 0) {
                // The degree marker pushes nothing itself. It is acted on here, while the angle is
                // still on top of the stack.
                if (takesDegrees(tokens, index)) stack.back() = toRadians(stack.back());
                // With one operand nothing is popped, so first and second are the same node.
                const NodeId second = stack.back();
                if (operandCount(kind) == 2) stack.pop_back();
                // Recorded before `apply`, which may rewrite the token into other nodes, such as a
                // logarithm into a quotient of two others.
                if (index + 1 == tokens.size()) lastOperands_.insert(lastOperands_.end(), {stack.back(), second});
                stack.back() = apply(kind, stack.back(), second);
            }
        }
        return stack.empty() ? literal(kNan) : stack.back();
    }

    NodeId apply(TokenKind kind, NodeId first, NodeId second) {
        if (kind == TokenKind::Log) {  // In parts, since the base is mostly constant.
            const NodeId ofBase = apply(TokenKind::Ln, first, first);
            return apply(TokenKind::Divide, apply(TokenKind::Ln, second, second), ofBase);
        }
        // Only the number 2 can match, because other nodes have a literal of 0. The product is
        // what `power` computes for this exponent, so the result keeps its bits.
        if (kind == TokenKind::Power && nodes_[second].literal == 2) return apply(TokenKind::Multiply, first, first);
        const auto axes = static_cast<std::uint8_t>(nodes_[first].axes | nodes_[second].axes);
        return intern({.kind = kind, .first = first, .second = second, .axes = axes});
    }

private:
    NodeId literal(double value) { return intern({.kind = TokenKind::Number, .literal = value}); }

    // Multiplies before it divides, as two nodes; a single factor of π/180 could round
    // differently.
    NodeId toRadians(NodeId degrees) {
        const NodeId scaled = apply(TokenKind::Multiply, degrees, literal(std::numbers::pi));
        return apply(TokenKind::Divide, scaled, literal(kHalfTurnInDegrees));
    }

    // Returns the existing node for an equal term or appends a new one, whose id is the size
    // before the append. Literals are compared by their bits, which keeps 0 and -0 apart and lets
    // a NaN match itself. Operand order counts, so X+Y and Y+X are two nodes.
    NodeId intern(const Node& node) {
        const auto key = std::tuple(node.kind, node.first, node.second, std::bit_cast<std::uint64_t>(node.literal));
        const auto [entry, isNew] = known_.try_emplace(key, nodes_.size());
        if (isNew) nodes_.push_back(node);
        return entry->second;
    }

    std::vector<Node> nodes_ = {
        {.kind = TokenKind::X, .axes = 1}, {.kind = TokenKind::Y, .axes = 2}, {.kind = TokenKind::Z, .axes = 4}};
    std::map<std::tuple<TokenKind, NodeId, NodeId, std::uint64_t>, NodeId> known_;
    std::vector<NodeId> lastOperands_;
};

// A single bit gives the axis number, so axes 4 goes to `OnlyZ`, while 3, for x and y together,
// goes to `Mixed`.
Program::StageIndex stageOf(const Graph::Node& node) {
    if (node.axes == 0) return Program::Constant;
    return std::has_single_bit(node.axes) ? static_cast<Program::StageIndex>(std::countr_zero(node.axes))
                                          : Program::Mixed;
}

/// For each node, the node after which its register may be used again; `kNever` if it is read after its stage has run.
std::vector<NodeId> findLastUses(const Graph& graph) {
    // The largest id there is, so that `std::max` below never replaces it with a real use.
    constexpr NodeId kNever = std::numeric_limits<NodeId>::max();
    const auto& nodes = graph.nodes();
    std::vector<NodeId> lastUses(nodes.size());
    for (NodeId id = 0; id < nodes.size(); ++id) {
        if (operandCount(nodes[id].kind) == 0) {
            lastUses[id] = kNever;
            continue;
        }
        for (const NodeId operand : {nodes[id].first, nodes[id].second}) {
            lastUses[operand] =
                std::max(lastUses[operand], stageOf(nodes[operand]) == stageOf(nodes[id]) ? id : kNever);
        }
    }
    // These are looked at for NaN after the code has run, so their registers must survive it.
    for (const NodeId operand : graph.lastOperands()) lastUses[operand] = kNever;
    return lastUses;
}

// Walks the nodes in order, giving each a spare register of its stage or a new one. For the single
// side In(|sin(cos(X))|), X has register 0, cos takes 1, sin takes 2, the bars take 1 again, and
// the logarithm, being the value, gets a new 3 although 2 is spare.
Program assignRegisters(const Graph& graph, NodeId value) {
    const auto& nodes = graph.nodes();
    const std::vector<NodeId> lastUses = findLastUses(graph);
    Program program;
    std::vector<Program::Register> registers(nodes.size());
    std::array<std::vector<std::uint32_t>, Program::Mixed + 1> spares;

    const auto assign = [&](NodeId id) {
        const Program::StageIndex stage = stageOf(nodes[id]);
        const bool isFresh = spares[stage].empty() || id == value;
        registers[id] = {stage, nodes[id].axes, isFresh ? program.stages[stage].registerCount++ : spares[stage].back()};
        if (!isFresh) spares[stage].pop_back();
    };

    // Numbers and coordinates go first, while nothing is spare. That puts each coordinate into
    // register 0 of its stage and makes the position of a literal in `literals` its register in
    // the constant stage.
    for (NodeId id = 0; id < nodes.size(); ++id) {
        if (operandCount(nodes[id].kind) == 0) assign(id);
        if (nodes[id].kind == TokenKind::Number) program.literals.push_back(nodes[id].literal);
    }
    for (NodeId id = 0; id < nodes.size(); ++id) {
        const Graph::Node& node = nodes[id];
        if (operandCount(node.kind) == 0) continue;
        // Must come before the operands are released below, or the result could land in the
        // register of one of them.
        assign(id);
        const Program::StageIndex stage = stageOf(node);
        program.stages[stage].code.push_back({node.kind, registers[id], registers[node.first], registers[node.second]});
        if (lastUses[node.first] == id) spares[stage].push_back(registers[node.first].index);
        // An operand named twice, as in X*X or any function of one operand, must be released once
        // only, or two later values would share its register.
        if (lastUses[node.second] == id && node.second != node.first) {
            spares[stage].push_back(registers[node.second].index);
        }
    }

    program.value = registers[value];
    for (const NodeId operand : graph.lastOperands()) program.lastOperands.push_back(registers[operand]);
    return program;
}

}  // namespace

// Both sides go into one graph, so a term found in both is computed once. The final subtraction is
// not among the last operands, so a NaN that is merely the result of a side does not show up
// there.
Program compile(const Formula& formula) {
    Graph graph;
    NodeId value = graph.addSide(formula.sides().front().tokens);
    if (formula.sides().size() == 2) {
        value = graph.apply(TokenKind::Subtract, value, graph.addSide(formula.sides().back().tokens));
    }
    return assignRegisters(graph, value);
}

}  // namespace qx

/*
 * Checks the sorting, chaining and table ordering against slow models that follow the rules one
 * record at a time. Random keys from fixed seeds exercise the two building blocks, and real graphs
 * exercise their combination. The models take the current order as input, so they must run before
 * the ordering under test changes it.
 */
#include "analysis/table_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <random>

#include "analysis/chain_order.h"
#include "analysis/key_sort.h"
#include "analysis/sampled_graph.h"

namespace qx {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

using List = std::vector<std::uint32_t>;

List positionsBelow(std::size_t size) {
    List list(size);
    std::iota(list.begin(), list.end(), 0);
    return list;
}

// The orderings done slowly and literally.

template <typename KeyOf>
List sortedLiterally(List list, KeyOf keyOf) {
    // NaN needs its own clause, because with a bare < it would tie with every key and break the
    // strict weak order that the sort requires. Ties, such as 0 and -0, keep their order.
    std::stable_sort(list.begin(), list.end(), [&](auto a, auto b) {
        return keyOf(a) < keyOf(b) || (std::isnan(keyOf(a)) && !std::isnan(keyOf(b)));
    });
    return list;
}

// Takes the front of the queue, then sends keys farther than the gap to the back until a near one
// leads. Deferrals add up over several links and reset only when they outnumber the queue, which
// then yields its front however far it is. With keys 5, 0, 1, 2, 3 and gap 2.01, three deferrals
// lead from 5 to 3; deferring 0 is the fourth against three queued, so 1 follows, then 2 and 0.
template <typename KeyOf>
List chainedLiterally(const List& list, KeyOf keyOf, double gap) {
    List chain;
    std::deque queue(list.begin(), list.end());
    for (std::size_t deferrals = 0; !queue.empty();) {
        chain.push_back(queue.front());
        queue.pop_front();
        // A NaN distance, as between two equal infinities, is not greater than the gap and so
        // counts as near.
        while (!queue.empty() && std::abs(keyOf(chain.back()) - keyOf(queue.front())) > gap) {
            queue.push_back(queue.front());
            queue.pop_front();
            if (++deferrals + chain.size() - 1 >= list.size()) {
                deferrals = 0;
                break;
            }
        }
    }
    return chain;
}

List orderedLiterally(const SampledGraph& graph, Axis column) {
    const auto field = [&](double PointRecord::*axis) {
        return [&graph, axis](PointIndex row) { return graph.result.points[row].*axis; };
    };
    const auto cell = [&](double Vec3::*axis) {
        return [&graph, axis](PointIndex row) { return graph.result.points[row].cell.*axis; };
    };
    // Sorts by the point's own coordinate but chains by that of its cell. A gap of 2.01 precisions
    // still links cells two precisions apart when rounding adds a little.
    const auto runs = [&](const List& rows, double PointRecord::*sorted, double Vec3::*chained) {
        return chainedLiterally(sortedLiterally(rows, field(sorted)), cell(chained), 2.01 * graph.precision.*chained);
    };
    const auto layers = [&](double Vec3::*cut, double PointRecord::*sorted, double Vec3::*chained) {
        const List rows = sortedLiterally(graph.result.rows, cell(cut));
        List ordered;
        List layer;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            layer.push_back(rows[i]);
            // A layer goes on while the step to the next row is under a hundredth of the
            // precision: 0.004 for 0.4. With a precision of 0 or NaN the comparison never holds,
            // so each row becomes a layer of its own.
            if (i + 1 < rows.size() && cell(cut)(rows[i + 1]) - cell(cut)(rows[i]) < graph.precision.*cut / 100)
                continue;
            for (const PointIndex row : runs(layer, sorted, chained)) ordered.push_back(row);
            layer.clear();
        }
        return ordered;
    };

    // The current order matters: stable sorting lets it decide between equal keys.
    const List& rows = graph.result.rows;
    const bool isSpace = graph.mode == GraphMode::Space;
    if (column == Axis::Z) {
        return isSpace ? layers(&Vec3::z, &PointRecord::x, &Vec3::y) : sortedLiterally(rows, field(&PointRecord::z));
    }
    if (column == Axis::Y) {
        return isSpace ? layers(&Vec3::y, &PointRecord::z, &Vec3::x) : runs(rows, &PointRecord::y, &Vec3::x);
    }
    if (graph.mode == GraphMode::Function) return sortedLiterally(rows, field(&PointRecord::x));
    return isSpace ? layers(&Vec3::x, &PointRecord::z, &Vec3::y) : runs(rows, &PointRecord::x, &Vec3::y);
}

/// Keys on a grid or between its lines, dense or sparse, some of them not finite.
std::vector<double> randomKeys(std::mt19937& random, std::size_t maxSize) {
    const double oddities[] = {kNan, -kNan, kInfinity, -kInfinity, -0.0, 1e300, -5e-324};
    // The spread runs from 1 to 4096, so rounded keys range from heavily repeated to mostly
    // distinct.
    const double spread = std::pow(4, random() % 7);
    const bool onGrid = random() % 2 == 0;
    const bool withOddities = random() % 2 == 0;
    std::vector<double> keys(random() % maxSize);
    for (double& key : keys) {
        key = std::uniform_real_distribution(-spread, spread)(random);
        if (onGrid) key = std::round(key);
        if (withOddities && random() % 30 == 0) key = oddities[random() % std::size(oddities)];
    }
    // Sometimes gathers the negative keys at the front, so that the order is not purely random.
    if (random() % 4 == 0)
        std::reverse(keys.begin(), std::partition(keys.begin(), keys.end(), [](double key) { return key < 0; }));
    return keys;
}

TEST(GraphResult, ListsItsHeaderFirstAndStoresItLast) {
    const std::vector<PointRecord> points = {{1, 2}, {3, 4}};
    const GraphResult local = GraphResult::of("Y=X+1", points, kInfinity);
    EXPECT_EQ(local.rows, (List{2, 0, 1}));
    EXPECT_EQ(local.points[2], (PointRecord{kInfinity, kInfinity, kInfinity}));

    const GraphResult remote = GraphResult::of("Y=X+1", points, std::nullopt);
    EXPECT_EQ(remote.rows, (List{0, 1}));
    EXPECT_EQ(remote.points, points);

    // Without points or a header value there is still one row, filled with NaN.
    const GraphResult empty = GraphResult::of("Y=X+1", {}, std::nullopt);
    EXPECT_EQ(empty.rows, List{0});
    EXPECT_TRUE(std::isnan(empty.points[0].x));
}

// Outside Function the cell is halved once per round: 0.16 over three rounds gives 0.02, and 12
// over two gives 3. Function keeps its cell size whatever the rounds.
TEST(Precision, IsTheHalvedCellAndKeepsZOutside3D) {
    const Vec3 previous{7, 7, 7};
    EXPECT_EQ(precisionOf(GraphMode::Function, {0.5, 1, kNan}, 3, previous), (Vec3{0.5, 1, 7}));
    EXPECT_EQ(precisionOf(GraphMode::Plane, {0.16, 8, kNan}, 3, previous), (Vec3{0.02, 1, 7}));
    EXPECT_EQ(precisionOf(GraphMode::Space, {4, 8, 12}, 2, previous), (Vec3{1, 2, 3}));
}

TEST(KeySort, IsStableWithNanFirst) {
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        const std::vector<double> keys = randomKeys(random, round % 2 == 0 ? 60 : 6000);
        const auto keyOf = [&](std::uint32_t item) { return keys[item]; };
        List items = positionsBelow(keys.size());
        const List expected = sortedLiterally(items, keyOf);
        sortByKey(items, keyOf);
        ASSERT_EQ(items, expected) << "round " << round;
    }
}

TEST(ChainOrder, DefersFarKeysUntilTheDeferralsOutnumberTheQueue) {
    // In the first case 10, 20 and 30 are each deferred once on the way to 3. Deferring 10 again
    // makes four deferrals against three queued keys, so 20 comes next and the count starts over.
    const std::pair<std::vector<double>, std::vector<double>> cases[] = {
        {{0, 10, 1, 20, 2, 30, 3}, {0, 1, 2, 3, 20, 10, 30}},
        {{5, 0, 1, 2, 3}, {5, 3, 1, 2, 0}},
        {{0, 1, 2, 3, 50}, {0, 1, 2, 3, 50}},
        {{}, {}},
    };
    for (const auto& [keys, expected] : cases) {
        std::vector<double> chained;
        for (const Position position : chainOrder(keys, 2.01)) chained.push_back(keys[position]);
        EXPECT_EQ(chained, expected);
    }
}

TEST(ChainOrder, EqualsMovingOneRecordAtATime) {
    // Gap -1 makes even equal finite keys far apart, while NaN and infinity defer nothing. Ten
    // gaps against a size cycle of three let every gap meet both size limits.
    const double gaps[] = {2.01, 2.01, 2, 1, 0.1, 0, 40, -1, kNan, kInfinity};
    std::mt19937 random(2);
    for (std::size_t round = 0; round < 600; ++round) {
        const std::vector<double> keys = randomKeys(random, round % 3 == 0 ? 1500 : 200);
        const double gap = gaps[round % std::size(gaps)];
        const auto keyOf = [&](Position position) { return keys[position]; };
        ASSERT_EQ(chainOrder(keys, gap), chainedLiterally(positionsBelow(keys.size()), keyOf, gap))
            << "round " << round;
    }
}

TEST(TableOrder, EqualsTheLiteralOrderingOfRealGraphsTapAfterTap) {
    const std::pair<const char*, GraphMode> cases[] = {
        {"Y=sin(9X)", GraphMode::Function},     {"Y=In(X)", GraphMode::Function}, {"X^2+Y^2=8", GraphMode::Plane},
        {"sin(XY)=cos(X+Y)", GraphMode::Plane}, {"X^2+Y^2=-1", GraphMode::Plane}, {"X^2+Y^2+Z^2=8", GraphMode::Space},
        {"Z=sin(X)cos(2Y)", GraphMode::Space},
    };
    for (const auto& [equation, mode] : cases) {
        SampledGraph graph(equation, mode);
        // X comes twice, the second time starting from the order that Z left, which shows whether
        // ties depend on earlier orderings as they should.
        for (const Axis column : {Axis::X, Axis::Y, Axis::Z, Axis::X}) {
            const List expected = orderedLiterally(graph, column);
            graph.orderBy(column);
            ASSERT_EQ(graph.result.rows, expected) << equation << ", column " << static_cast<int>(column);
        }
    }
}

TEST(TableOrder, FollowsEachAxisOwnPrecisionHoweverOdd) {
    // Unequal values reveal a mixed-up axis: z cuts layers at steps of 0.3, while y allows chain
    // gaps up to 0.804. Zero and NaN reach the comparisons that no step can satisfy.
    for (const Vec3 precision : {Vec3{0.1, 0.4, 30}, Vec3{0, 0, 0}, Vec3{kNan, kNan, kNan}}) {
        // A new graph for each precision keeps the row order of the previous round from carrying
        // over.
        SampledGraph graph("X^2+Y^2+Z^2=2", GraphMode::Space);
        graph.precision = precision;
        for (const Axis column : {Axis::X, Axis::Y, Axis::Z}) {
            const List expected = orderedLiterally(graph, column);
            graph.orderBy(column);
            ASSERT_EQ(graph.result.rows, expected) << precision.x << ", column " << static_cast<int>(column);
        }
    }
}

}  // namespace
}  // namespace qx

// Every field of the documents that a save writes, read as a peer reads them and held against the graph on show. A
// round trip cannot see the fields that reopening ignores, nor two fields that writer and reader swap alike.

#include <QXmlStreamReader>

#include <limits>

#include "app/scenario.h"
#include "support/canned_server.h"

namespace qx {
namespace {

constexpr const char* kElements[] = {"selector",    "scale2",      "width2",        "height2",
                                     "depth2",      "right2",      "up2",           "back2",
                                     "accuracy",    "BlackRevs",   "equationBlack", "sortedBlack",
                                     "errorXBlack", "errorYBlack", "errorZBlack",   "positionBlack"};

constexpr std::pair<const char*, double ViewState::*> kViewElements[] = {
    {"scale2", &ViewState::zoom},     {"width2", &ViewState::stretchX}, {"height2", &ViewState::stretchY},
    {"depth2", &ViewState::stretchZ}, {"right2", &ViewState::panX},     {"up2", &ViewState::panY},
    {"back2", &ViewState::panZ}};

constexpr std::pair<const char*, double Vec3::*> kPrecisionElements[] = {
    {"errorXBlack", &Vec3::x}, {"errorYBlack", &Vec3::y}, {"errorZBlack", &Vec3::z}};

/// A saved graph as XML shows it: the root's children in their order, and those of each point.
struct Document {
    QStringList names;
    std::map<QString, QString> texts;
    std::vector<std::map<QString, QString>> points;
    std::vector<QStringList> pointNames;
    bool wellFormed = false;
};

Document parse(const QString& text) {
    Document document;
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != u"Quorbitanix") return document;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"pointBlack") {
            document.names << xml.name().toString();
            document.texts[document.names.last()] = xml.readElementText();
            continue;
        }
        auto& point = document.points.emplace_back();
        auto& names = document.pointNames.emplace_back();
        while (xml.readNextStartElement()) {
            names << xml.name().toString();
            point[names.last()] = xml.readElementText();
        }
    }
    document.wellFormed = !xml.hasError();
    return document;
}

/// The number that a text of the document stands for; a text that is none gives what no field holds.
double numberOf(const QString& text) {
    if (text == "NaN") return kNan;
    if (text == "Infinity" || text == "-Infinity")
        return (text.startsWith('-') ? -1 : 1) * std::numeric_limits<double>::infinity();
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : -0.123456789e-300;
}

/// To the last bit, and NaN as NaN.
void expectNumber(const QString& text, double value, const char* name) {
    if (std::isnan(value)) {
        EXPECT_EQ(text, "NaN") << name;
    } else {
        EXPECT_EQ(numberOf(text), value) << name << " " << text.toStdString();
    }
}

/// What a cell with six significant digits shows of `value`.
void expectShown(const QString& cell, const QString& value) {
    const double number = numberOf(value);
    if (std::isfinite(number)) {
        EXPECT_NEAR(cell.toDouble(), number, 5e-6 * std::abs(number) + 1e-300) << cell.toStdString();
    } else {
        EXPECT_EQ(cell, value);
    }
}

/// The data table open, and its precision read-outs and first page: each row its three cells, as they show.
struct Table {
    QStringList precision;
    std::vector<QStringList> rows;
};

/// Taps a column's header, which sorts the table by it, and reads the table.
Table readTable(User& user, QPointF header) {
    user.use(at::kData);
    user.use(header);
    Table table;
    table.precision = textsIn(user, {400, 80, 580, 55});
    const QStringList cells = textsIn(user, {400, 210, 580, 1200});
    for (qsizetype row = 0; row + 3 <= cells.size(); row += 3) table.rows.push_back(cells.mid(row, 3));
    user.use(at::kDataClose);
    return table;
}

QString stamp(const QDateTime& time) {
    return QLocale(QLocale::English).toString(time, "MMMM_d_yyyy_H:m");
}

TEST(Documents, ASaveRecordsEveryFieldOfTheGraphOnShow) {
    constexpr QPointF kXHeader(512, 175);
    constexpr QPointF kYHeader(695, 175);
    constexpr QPointF kZHeader(878, 175);
    constexpr QPointF kZRange(430, 470);
    constexpr QPointF kStretchRange(735, 440);
    // Every number of each view differs from every other, so that no two can change places unseen.
    const std::vector<QPointF> curveView{at::kZoomIn, at::kWiden, at::kFlatten, at::kPanLeft, at::kPanDown};
    const std::vector<QPointF> planeView{at::kZoomOut, at::kPanRight, at::kHeighten, at::kPanUp, at::kNarrow};
    const std::vector<QPointF> spaceView{at::kZoomIn, at::kWiden, at::kFlatten,  at::kPanRight,
                                         at::kPanUp,  kZRange,    kStretchRange, at::kPanZ};
    const std::vector<QPointF> widened{at::kWiden};
    const struct {
        GraphMode mode;
        int level;
        const char* typed;
        const char* equation;  ///< As Enter completed it, and not as the parser rewrote it.
        const std::vector<QPointF>& buttons;
        bool derivative;
        QPointF header;
        const char* selector;
        const char* sorted;
        const char* suffix;
    } cases[] = {
        // Typed after the "Y=" that the field of this mode starts with.
        {GraphMode::Function, 2, "X^2/4", "Y=X^2/4", curveView, true, kYHeader, "y=", "Y", "_y'1"},
        {GraphMode::Plane, 3, "X^2+Y^2=8", "X^2+Y^2=8", planeView, false, kYHeader, "2D", "Y", ""},
        {GraphMode::Space, 4, "XY/2", "Z=XY/2", spaceView, false, kZHeader, "Cube", "Z", ""},
        // Sorted by z before, and kept so until the x header is tapped.
        {GraphMode::Plane, 5, "X|X|", "Y=X|X|", widened, false, kXHeader, "2D", "X", ""},
    };
    const RunningServer server;
    const CannedServer files(server, 200, 0, "");
    const QTemporaryDir data;
    Options options = files.options();
    options.dataDir = data.path();
    User user(options);
    for (const auto& [mode, level, typed, equation, buttons, derivative, header, selector, sorted, suffix] : cases) {
        SCOPED_TRACE(typed);
        user.switchMode(mode);
        user.setLevel(level);
        user.enter(typed);
        for (const QPointF button : buttons) user.use(button);
        if (derivative) user.useTool(CalculusTool::DerivativeOfY);
        const Table table = readTable(user, header);

        const QString field = user.state()["field"].toString();
        const ViewState view = user.shared().view;
        const Vec3 precision = user.shared().precision;
        const QString before = stamp(QDateTime::currentDateTime());
        user.tapAt(at::kSave);
        user.network();
        const QString after = stamp(QDateTime::currentDateTime());

        // The device list: the title names the moment and the field, and the document the graph.
        const QJsonObject stored = storedSettings(data);
        const QJsonObject entry = stored["xmlArray"].toArray().last().toObject();
        const QString title = entry["title"].toString();
        const QString ending = "_" + field + ".xml";
        EXPECT_TRUE(title == "Quorbitanix/XML-" + before + ending || title == "Quorbitanix/XML-" + after + ending)
            << title.toStdString();
        const Document light = parse(entry["data"].toString());
        ASSERT_TRUE(light.wellFormed);
        EXPECT_EQ(light.names, QStringList(std::begin(kElements), std::end(kElements)));
        EXPECT_TRUE(light.points.empty());
        std::map<QString, QString> texts = light.texts;
        EXPECT_EQ(texts["selector"], selector);
        for (const auto& [name, number] : kViewElements) expectNumber(texts[name], view.*number, name);
        EXPECT_EQ(texts["accuracy"], QString::number(level));
        EXPECT_EQ(texts["BlackRevs"], "0");
        EXPECT_EQ(texts["equationBlack"], equation);
        EXPECT_EQ(texts["sortedBlack"], sorted);
        for (const auto& [name, axis] : kPrecisionElements) expectNumber(texts[name], precision.*axis, name);
        EXPECT_EQ(texts["positionBlack"], "100");
        if (mode == GraphMode::Function) {
            // The read-outs are hidden, and the precision is the unhalved step: one row of the grid across.
            EXPECT_EQ(texts["errorYBlack"], "1");
        } else {
            // What the table shows above its columns, to its five digits.
            ASSERT_EQ(table.precision.size(), 3);
            EXPECT_EQ(table.precision[2].isEmpty(), mode != GraphMode::Space);
            for (int column = 0; column < (mode == GraphMode::Space ? 3 : 2); ++column) {
                const double value = texts[kPrecisionElements[column].first].toDouble();
                EXPECT_NEAR(table.precision[column].toDouble(), value, 5e-5 * value) << column;
            }
        }

        // The uploaded list: the same moment and field, with the calculus suffix, and no document of its own.
        const QJsonObject upload = stored["xmlArray2"].toArray().last().toObject();
        EXPECT_EQ(upload["title"].toString(), title.chopped(4) + suffix + ".xml");
        const Document empty = parse(upload["data"].toString());
        EXPECT_TRUE(empty.wellFormed && empty.names.isEmpty() && empty.points.empty());

        // The uploaded copy: the same elements with the same texts, then every record in the order of the table.
        const Document full = parse(QString::fromStdString(files.posts().back().form.at("exportedData")));
        ASSERT_TRUE(full.wellFormed);
        EXPECT_EQ(full.names, light.names);
        EXPECT_EQ(full.texts, light.texts);
        const GraphResult& result = user.result();
        ASSERT_EQ(full.points.size(), result.rows.size());
        const QString label = QString::fromStdString(result.calculusLabel);
        EXPECT_EQ(label.isEmpty(), !derivative);
        for (std::size_t row = 0; row < result.rows.size(); ++row) {
            SCOPED_TRACE(row);
            const PointRecord& point = result.points[result.rows[row]];
            auto written = full.points[row];
            QStringList names{"xcoor", "ycoor"};
            if (mode == GraphMode::Space) names << "zcoor";
            if (!label.isEmpty()) names.append({"Calculus", "point"});
            ASSERT_EQ(full.pointNames[row], names);
            expectNumber(written["xcoor"], point.x, "x");
            expectNumber(written["ycoor"], point.y, "y");
            if (mode == GraphMode::Space) expectNumber(written["zcoor"], point.z, "z");
            if (!label.isEmpty()) {
                EXPECT_EQ(written["Calculus"], label);
                expectNumber(written["point"], *result.calculusValue(result.rows[row]), "calculus value");
                // The slope of x²/4, where the neighbours of a point gave one.
                if (std::isfinite(numberOf(written["point"]))) {
                    EXPECT_NEAR(written["point"].toDouble(), point.x / 2, 0.05);
                }
            }
            // The rows of the first page are the first records, as the table shows them.
            if (row < table.rows.size()) {
                expectShown(table.rows[row][0], written["xcoor"]);
                expectShown(table.rows[row][1], written["ycoor"]);
                if (mode == GraphMode::Space) {
                    expectShown(table.rows[row][2], written["zcoor"]);
                } else if (!label.isEmpty()) {
                    expectShown(table.rows[row][2], written["point"]);
                }
            }
        }
        EXPECT_EQ(table.rows.size(), 26U);
    }
}

TEST(Documents, TheExampleGraphsAreStoredWholeInBothLists) {
    const struct {
        const char* title;
        std::map<QString, QString> texts;
    } examples[] = {
        {"Quorbitanix/XML-January_19_2016_7:40_X^2+Y^2+3X-2Y=0.xml",
         {{"selector", "2D"},
          {"scale2", "50"},
          {"width2", "1"},
          {"height2", "1"},
          {"depth2", "1"},
          {"right2", "0"},
          {"up2", "0"},
          {"back2", "0"},
          {"accuracy", "5"},
          {"BlackRevs", "0"},
          {"equationBlack", "X^2+Y^2+3X-2Y=0"},
          {"sortedBlack", "X"},
          {"errorXBlack", "0.025"},
          {"errorYBlack", "0.025"},
          {"errorZBlack", "0"},
          {"positionBlack", "100"}}},
        {"Quorbitanix/XML-January_25_2016_11:29_(X/2)^3=Y^2+Z^2+X/1.5.xml",
         {{"selector", "Cube"},
          {"scale2", "141.42135623730945"},
          {"width2", "1"},
          {"height2", "1"},
          {"depth2", "1"},
          {"right2", "0.99999999999993"},
          {"up2", "0"},
          {"back2", "0"},
          {"accuracy", "5"},
          {"BlackRevs", "0"},
          {"equationBlack", "(X/2)^3=Y^2+Z^2+X/1.5"},
          {"sortedBlack", "X"},
          {"errorXBlack", "0.0707106775"},
          {"errorYBlack", "0.0707106775"},
          {"errorZBlack", "0.0707106775"},
          {"positionBlack", "100"}}},
    };
    const QTemporaryDir data;
    const User user({.dataDir = data.path()});
    const QJsonObject stored = storedSettings(data);
    for (const char* list : {"xmlArray", "xmlArray2"}) {
        SCOPED_TRACE(list);
        const QJsonArray entries = stored[list].toArray();
        ASSERT_EQ(entries.size(), 2);
        for (int index = 0; index < 2; ++index) {
            EXPECT_EQ(entries[index]["title"].toString(), examples[index].title);
            const Document document = parse(entries[index]["data"].toString());
            EXPECT_EQ(document.names, QStringList(std::begin(kElements), std::end(kElements)));
            EXPECT_EQ(document.texts, examples[index].texts);
            EXPECT_TRUE(document.points.empty());
        }
    }
}

}  // namespace
}  // namespace qx

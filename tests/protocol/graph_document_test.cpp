/*
 * Checks the XML form of a graph in both directions. One sample document goes through the light
 * writer, whose text is pinned whole, and through the full writer, which must yield that same text
 * plus the points. Both texts must read back as the document they came from. The remaining tests
 * feed the reader hand-made XML: an unusable value costs only itself, while a text that is
 * malformed, too complex or of another kind is refused whole.
 */
#include "protocol/graph_document.h"

#include <gtest/gtest.h>

#include <cmath>

#include "protocol/saved_graph.h"

namespace qx {
namespace {

// The view values strain number writing: 0.1 + 0.2 needs seventeen digits, while -1e-7 and 1e21
// need an exponent. The equation holds the three characters that are escaped in the text, beside a
// π that stays as it is.
const GraphDocument kDocument{.mode = GraphMode::Plane,
                              .view = {141.42135623730945, 2, 0.5, 3, 0.1 + 0.2, -1e-7, 1e21},
                              .accuracy = 2,
                              .extraRounds = 1,
                              .equation = "X<=πY&>",
                              .sortColumn = Axis::Y,
                              .precision = {0.025, 0.05, 0}};

std::string inRoot(const std::string& children) {
    return "<Quorbitanix>" + children + "</Quorbitanix>";
}

TEST(GraphDocument, TheLightCopyHasSixteenElementsInOrder) {
    EXPECT_EQ(writeDocument(kDocument), R"(<Quorbitanix>
  <selector>2D</selector>
  <scale2>141.42135623730945</scale2>
  <width2>2</width2>
  <height2>0.5</height2>
  <depth2>3</depth2>
  <right2>0.30000000000000004</right2>
  <up2>-1e-7</up2>
  <back2>1e+21</back2>
  <accuracy>2</accuracy>
  <BlackRevs>1</BlackRevs>
  <equationBlack>X&lt;=πY&amp;&gt;</equationBlack>
  <sortedBlack>Y</sortedBlack>
  <errorXBlack>0.025</errorXBlack>
  <errorYBlack>0.05</errorYBlack>
  <errorZBlack>0</errorZBlack>
  <positionBlack>100</positionBlack>
</Quorbitanix>)");
}

TEST(GraphDocument, TheFullCopyAddsThePointsAndReadsBackTheSame) {
    const struct {
        GraphMode mode;
        const char* modeText;
        const char* label;
        // What a point holds after its y depends on the mode: a Plane point adds the label and the
        // derivative, a Space point adds z and leaves the label out.
        const char* afterY;
    } cases[] = {
        {GraphMode::Function, "y=", "", ""},
        {GraphMode::Calculation, "Calculator", "", ""},
        {GraphMode::Plane, "2D", "y' 2", "    <Calculus>y' 2</Calculus>\n    <point>NaN</point>\n"},
        {GraphMode::Space, "Cube", "y' 2", "    <zcoor>3</zcoor>\n"},
    };
    for (const auto& [mode, modeText, label, afterY] : cases) {
        GraphDocument document = kDocument;
        document.mode = mode;
        FullDocumentWriter writer(document, label, 1);
        // One point serves the four modes: its z of 3 shows up only for Space and the NAN only for
        // Plane. The infinite x shows that points, unlike view values, may be written without
        // being finite.
        writer.addPoint({INFINITY, -2.5, 3}, NAN);
        const std::string full = std::move(writer).finish();

        std::string expected = writeDocument(document);
        // The last "</" opens the closing root tag, so the expected point lands behind the light
        // copy's elements.
        expected.insert(expected.rfind("</"), "  <pointBlack>\n    <xcoor>Infinity</xcoor>\n    <ycoor>-2.5</ycoor>\n" +
                                                  std::string(afterY) + "  </pointBlack>\n");
        EXPECT_EQ(full, expected);
        EXPECT_NE(full.find("<selector>" + std::string(modeText) + "<"), std::string::npos);
        // The points leave no trace in what is read: the result equals the document without them.
        EXPECT_EQ(readDocument(full), document);
    }
}

TEST(GraphDocument, AControlCharacterDoesNotSpoilIt) {
    // XML 1.0 has no way to hold \x01, so it is dropped. The \r must be written as a reference,
    // because a parser turns a raw \r\n into \n.
    EXPECT_EQ(readDocument(writeDocument({.equation = " Y=\x01X\r\n"})), GraphDocument{.equation = " Y=X\r\n"});
}

TEST(GraphDocument, AnUnusableValueTakesItsDefaultAndSparesTheOthers) {
    for (const std::string child :
         {"", "<selector>4D</selector>", "<scale2>0</scale2>", "<scale2>12px</scale2>", "<width2>-1</width2>",
          "<height2/>", "<depth2>1e999</depth2>", "<right2>NaN</right2>", "<up2>Infinity</up2>",
          "<accuracy>0</accuracy>", "<accuracy>6</accuracy>", "<accuracy>1e300</accuracy>", "<BlackRevs>4</BlackRevs>",
          "<BlackRevs>-1</BlackRevs>", "<pointBlack><scale2>7</scale2></pointBlack>"}) {
        // The good back2 behind each bad child proves that reading went on, and its blanks are
        // ignored. The scale2 inside pointBlack does not count, since only children of the root
        // are settings.
        EXPECT_EQ(readDocument(inRoot(child + "<back2> 2\n</back2>")), GraphDocument{.view = {.panZ = 2}}) << child;
    }
    EXPECT_EQ(readDocument(uploadedGraphEntry("title").data), GraphDocument{});
}

TEST(GraphDocument, TheEndsOfEachRangeReadBack) {
    // The finest and the coarsest accuracy; no extra round, and the three of a derivative.
    for (const int accuracy : {1, 5}) {
        for (const int extraRounds : {0, 3}) {
            GraphDocument document = kDocument;
            document.accuracy = accuracy;
            document.extraRounds = extraRounds;
            EXPECT_EQ(readDocument(writeDocument(document)), document) << accuracy << " " << extraRounds;
        }
    }
}

TEST(GraphDocument, RefusesWhatIsNotOneOfOurs) {
    std::string deep;
    for (int i = 0; i < 100; ++i) deep = "<a>" + deep + "</a>";
    std::string attributes;
    std::string namespaces;
    for (int i = 0; i < 100; ++i) {
        attributes += " a" + std::to_string(i) + "=''";
        namespaces += " xmlns:a" + std::to_string(i) + "='b'";
    }
    // Big-endian UTF-16: the byte order mark, then a zero byte before each ASCII character.
    std::string utf16 = "\xFE\xFF";
    for (const char character : inRoot("")) utf16 += {'\0', character};

    // Some texts are well-formed XML and still refused, such as those with a hundred nested
    // elements, attributes or namespaces, another encoding or a DOCTYPE. The explicit length of 16
    // keeps the zero byte and the "<" behind it in the string.
    const std::string texts[] = {
        "",
        "<html/>",
        "<Quorbitanix>",
        "<Quorbitanix/><Quorbitanix/>",
        "<Quorbitanix/>more",
        "<Quorbitanix/><!--",
        "<Quorbitanix/>\xCF",
        std::string("<Quorbitanix/>\0<", 16),
        inRoot("<a></b>"),
        inRoot("&unknown;"),
        inRoot("\xFF"),
        inRoot(deep),
        inRoot("<a" + attributes + "/>"),
        inRoot("<a" + namespaces + "/>"),
        utf16,
        "<?xml version='1.0' encoding='ISO-8859-1'?>" + inRoot(""),
        "<!DOCTYPE Quorbitanix>" + inRoot(""),
        "<!DOCTYPE Quorbitanix [<!ENTITY e SYSTEM 'file:///secret'>]>" + inRoot("&e;"),
    };
    // The two readers must agree: a text fails here as soon as either accepts it.
    for (const std::string& text : texts) EXPECT_FALSE(readDocument(text) || isReadableDocument(text)) << text;
    EXPECT_TRUE(isReadableDocument("<?xml version='1.0' encoding='utf-8'?>" + inRoot("<!-- π -->")));
}

TEST(GraphDocument, TheExamplesAreACircleAndASurface) {
    const auto examples = exampleGraphs();
    ASSERT_EQ(examples.size(), 2U);
    EXPECT_EQ(examples[0].title, "Quorbitanix/XML-January_19_2016_7:40_X^2+Y^2+3X-2Y=0.xml");
    EXPECT_EQ(examples[1].title, "Quorbitanix/XML-January_25_2016_11:29_(X/2)^3=Y^2+Z^2+X/1.5.xml");
    EXPECT_EQ(readDocument(examples[0].data).value().mode, GraphMode::Plane);
    EXPECT_EQ(readDocument(examples[1].data).value().view, (ViewState{141.42135623730945, 1, 1, 1, 0.99999999999993}));
}

}  // namespace
}  // namespace qx

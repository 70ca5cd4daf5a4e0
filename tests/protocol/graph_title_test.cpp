/*
 * Follows a graph's title from its date stamp and suffix to the forms derived from it: the row
 * text, the upload name and the viewing path.
 */
#include "protocol/graph_title.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(GraphTitle, StampsHaveNoLeadingZeros) {
    EXPECT_EQ(dateStamp(2016, 1, 3, 9, 5), "January_3_2016_9:5");
    EXPECT_EQ(dateStamp(2031, 12, 31, 0, 0), "December_31_2031_0:0");
}

TEST(GraphTitle, ASuffixLosesOnlyItsFirstBlank) {
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"y'", "_y'"}, {"y' 2", "_y'2"}, {"∫ y 2", "_∫y 2"}};
    for (const auto& [label, suffix] : cases) EXPECT_EQ(calculusSuffix(label), suffix);
}

TEST(GraphTitle, GivesTheRowTheUploadNameAndThePath) {
    const SavedGraphTitle title = savedGraphTitle("May_1_2020_7:40", "Y<=|X/2|+π/3", "_y'2");
    EXPECT_EQ(title, "Quorbitanix/XML-May_1_2020_7:40_Y<=|X/2|+π/3_y'2.xml");
    EXPECT_EQ(rowText(title), "May_1_2020_7:40\nY<=|X/2|+π/3_y'2");
    // Each '/' of the equation becomes a D, so π/3 turns into πD3; the viewing path then escapes
    // this upload name.
    EXPECT_EQ(uploadName(title), "XML-May_1_2020_7:40_Y<=|XD2|+πD3_y'2.xml");
    EXPECT_EQ(viewingPath(title),
              "/testFolder/testAndroid/user/XML-May_1_2020_7%3A40_Y%3C%3D%7CXD2%7C%2B%CF%80D3_y%272.xml");
}

TEST(GraphTitle, RowsShowWhatADamagedTitleHolds) {
    // A row breaks after the time, at the fourth underscore; "May_1" has too few and stays on one
    // line.
    const std::pair<const char*, const char*> cases[] = {
        {"Quorbitanix/XML-May_1_2020_7:40_.xml", "May_1_2020_7:40\n"},
        {"Quorbitanix/XML-May_1_2020_7:40_Y", "May_1_2020_7:40\nY"},
        {"Quorbitanix/XML-May_1.xml", "May_1"},
        {"π", "π"},
        {"", ""},
    };
    for (const auto& [title, row] : cases) EXPECT_EQ(rowText(title), row);
}

}  // namespace
}  // namespace qx

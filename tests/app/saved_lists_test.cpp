// How the rows of the saved-graph lists look, and where an uploaded graph is viewed.

#include "app/scenario.h"

namespace qx {
namespace {

// Takes each row's picture with and without its writing: the blank one is measured for the
// background, and pixels that differ between the two count as letters.
TEST(SavedLists, EachRowIsWhiteWritingOnItsDarkBlue) {
    for (const QPointF list : {at::kDeviceList, at::kUploadedList}) {
        User user;
        user.use(list);
        int rows = 0;
        for (const ShownText& shown : user.texts()) {
            if (!shown.text.contains('\n')) continue;
            ++rows;
            const TextPictures pictures = picturesOf(user, shown);
            int background = 0;
            int whiteLetters = 0;
            for (int y = 0; y < pictures.blank.height(); ++y) {
                for (int x = 0; x < pictures.blank.width(); ++x) {
                    const QColor blank = pictures.blank.pixelColor(x, y);
                    const QColor written = pictures.written.pixelColor(x, y);
                    background += alike(blank, 0x005588, 1) ? 1 : 0;
                    // Requiring a change from the blank picture keeps white that belongs to the
                    // row itself from counting as writing.
                    whiteLetters += written != blank && alike(written, 0xFFFFFF, 16) ? 1 : 0;
                }
            }
            const int area = pictures.blank.width() * pictures.blank.height();
            EXPECT_GT(background, area * 0.9) << shown.text.toStdString();
            EXPECT_GT(whiteLetters, 100) << shown.text.toStdString();
        }
        // A new list holds two examples. Without this check the test would pass on a list with no
        // rows, as the loop would examine nothing.
        EXPECT_EQ(rows, 2);
    }
}

TEST(SavedLists, AnUploadedGraphIsViewedOverHttpsUnderItsUploadName) {
    // The port is given so that the check of the authority shows it is carried into the address.
    User user({.fileHost = "files.example.org:8443"});
    user.use(at::kUploadedList);
    // This example has two slashes, one in brackets and one after them, so replacing only the
    // first would be noticed.
    user.tapText("January_25_2016_11:29\n(X/2)^3=Y^2+Z^2+X/1.5");
    user.frames(User::kSettleFrames);
    const QJsonArray opened = user.state()["opened"].toArray();
    ASSERT_EQ(opened.size(), 1);
    const QUrl address(opened.first().toString());
    EXPECT_EQ(address.scheme(), "https");
    EXPECT_EQ(address.authority(), "files.example.org:8443");
    // The title without its folder, with each slash written as D.
    EXPECT_EQ(address.path(), "/testFolder/testAndroid/user/XML-January_25_2016_11:29_(XD2)^3=Y^2+Z^2+XD1.5.xml");
}

}  // namespace
}  // namespace qx

// Small parts of screens held against reference pictures in tests/app/pictures, each of which somebody has looked at
// and checked, mark by mark, against what the screen must show; what was checked stands beside it in the table below.
//
// To make a reference anew, after a change that alters its screen on purpose, run this test with
// QUORBITANIX_NEW_PICTURES=1: it writes what it sees in place of the reference and fails, so that nobody takes a new
// picture for an expected one before having looked at it. A picture that differs is written to the temporary folder.

#include <QDir>

#include "app/scenario.h"

namespace qx {
namespace {

/// A shade of up to 40 levels in a channel is left to the smoothing of edges, and one pixel in a thousand to the
/// rounding of where an edge falls.
constexpr int kShade = 40;
constexpr int kStrayPixelsPerThousand = 1;

/// The window shows the whole page, one pixel to a unit.
constexpr QSize kWindow(1000, 2200);

struct PictureCase {
    const char* name;
    std::vector<const char*> languages;
    void (*setUp)(User& user);
    QRectF area;
    const char* checked;
};

void openLanguages(User& user) {
    user.use(at::kLanguages);
}

const PictureCase kPictures[] = {
    {"space_corner",
     {"en"},
     [](User& user) { user.switchMode(GraphMode::Space); },
     {740, 320, 140, 140},
     "The unturned box: the top and right edges of its front face meet at the corner in light grey, and the far "
     "edge runs from it towards the middle, darker as it goes; just outside the corner, up and to the right, a plus "
     "of two arms of equal length in the grey of the front face, crossing at their middles; just inside the corner "
     "the marker, whole, the far edge showing between its rays."},
    {"list_cross",
     {"en", "ar"},
     [](User& user) { user.use(at::kDeviceList); },
     {585, 10, 100, 100},
     "The delete button on the list's bar: a light square with rounded corners, and on it a red cross of two bars "
     "of equal length turned a quarter against each other, one from top left to bottom right and one from bottom "
     "left to top right, crossing in the middle of the square."},
    {"list_cross",
     {"en"},
     [](User& user) { user.use(at::kUploadedList); },
     {585, 10, 100, 100},
     "The same on the bar of the uploaded list."},
    {"list_undo",
     {"en"},
     [](User& user) {
         user.use(at::kDeviceList);
         user.use(at::kListDelete);
     },
     {585, 10, 100, 100},
     "After one tap on it: the same light square, now with the undo arrow in its middle and no trace of the cross."},
    {"table_foot",
     {"en", "ar"},
     [](User& user) {
         user.use(at::kData);
         user.use({700, 3.05 * (70 + 15 * 24 + 9)});
     },
     {410, 1290, 565, 310},
     "The foot of an empty table with its last row but one tapped: grey rows 15 units apart; the tapped row in red "
     "for its whole height, over the row below it, which shows only the rest of its height; the blue columns' gaps; "
     "under the last row a strip of blue and the dark rule; then the four page buttons, pointing left twice, left "
     "once, right once and right twice, the double arrows narrower."},
    {"languages_first",
     {"en", "de", "ar"},
     openLanguages,
     {0, 118, 720, 180},
     "The cells English and Arabic, Bulgarian and simplified Chinese: each caption centred in its cell, white, of "
     "one letter size; the Latin and Cyrillic letters and the joining line of the Arabic on one baseline, 55 pixels "
     "below the top of the cell, in both cells of a row; the Chinese on it too, reaching a little below as "
     "ideographs do; the Arabic joined and read from the right. The same in every language of the interface."},
    {"languages_scripts",
     {"en", "de", "ja"},
     openLanguages,
     {0, 658, 720, 270},
     "The cells Hindi and Hungarian, Italian and Japanese, Korean and Norwegian: the feet of the Devanagari "
     "letters, of the Japanese and of the Korean on the baseline of the Latin captions beside them, the ideographs "
     "reaching a little below it and a little above the Latin capitals. The same in every language of the "
     "interface."},
    {"languages_last",
     {"en", "ar"},
     openLanguages,
     {0, 1918, 720, 270},
     "The cells Swahili and Thai, Zulu and Persian, Irish and the empty last cell: the Thai and the Persian of the "
     "size of the Latin beside them and on its baseline, the Persian read from the right with its last letter below "
     "the line; the last cell shows the face of a cell and no caption."},
};

QString referenceFile(const char* name) {
    return QDir(QUORBITANIX_PICTURES).filePath(QString(name) + ".png");
}

/// How many pixels differ by more than a shade in any channel.
int differingPixels(const QImage& seen, const QImage& reference) {
    int differing = 0;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            differing += alike(seen.pixelColor(x, y), reference.pixelColor(x, y), kShade) ? 0 : 1;
        }
    }
    return differing;
}

TEST(Pictures, EachPartOfAScreenLooksAsItsReference) {
    const bool renew = qEnvironmentVariableIsSet("QUORBITANIX_NEW_PICTURES");
    for (const PictureCase& picture : kPictures) {
        for (const char* language : picture.languages) {
            SCOPED_TRACE(std::string(picture.name) + " in " + language);
            User user({.size = kWindow}, language);
            picture.setUp(user);
            const QImage seen = user.picture(picture.area).convertToFormat(QImage::Format_RGB32);
            const QString file = referenceFile(picture.name);
            if (renew && language == picture.languages.front()) {
                ASSERT_TRUE(seen.save(file));
                ADD_FAILURE() << "Written anew: " << file.toStdString() << ". Look at it and check it before it is "
                              << "committed: " << picture.checked;
                continue;
            }
            const QImage reference(file);
            ASSERT_FALSE(reference.isNull()) << "No reference " << file.toStdString();
            ASSERT_EQ(seen.size(), reference.size());
            const int allowed = seen.width() * seen.height() * kStrayPixelsPerThousand / 1000;
            const int differing = differingPixels(seen, reference.convertToFormat(QImage::Format_RGB32));
            if (differing > allowed) {
                const QString seenFile = QDir::temp().filePath(QString("%1-%2.png").arg(picture.name, language));
                seen.save(seenFile);
                ADD_FAILURE() << differing << " pixels differ, of " << allowed << " allowed; what shows is in "
                              << seenFile.toStdString() << ". The reference shows: " << picture.checked;
            }
        }
    }
}

}  // namespace
}  // namespace qx

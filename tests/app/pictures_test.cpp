// Small parts of screens held against reference pictures in tests/app/pictures, each of which somebody has looked at
// and checked, mark by mark, against what the screen must show; what was checked stands beside it in the table below.
//
// To make a reference anew, after a change that alters its screen on purpose, run this test with
// QUORBITANIX_NEW_PICTURES=1: it writes what the first screen of each reference shows in its first language in place
// of the reference, and fails, so that nobody takes a new picture for an expected one before having looked at it. A
// picture that differs is written to the temporary folder.

#include <QDir>

#include <string_view>

#include "app/scenario.h"

namespace qx {
namespace {

/// The fonts are built in and Qt paints alike everywhere, but for a blend that other vector units round a level apart.
constexpr int kShade = 1;

/// The window shows the whole page, one pixel to a unit.
constexpr QSize kWindow(1000, 2200);

struct PictureCase {
    const char* name;
    std::vector<const char*> languages;
    /// The ways to the screens that show this picture, each taken in every language. A renewal writes the first.
    std::vector<void (*)(User& user)> screens;
    QRectF area;
    const char* checked;
};

void openLanguages(User& user) {
    user.use(at::kLanguages);
}

const PictureCase kPictures[] = {
    {"space_corner",
     {"en"},
     {[](User& user) { user.switchMode(GraphMode::Space); }},
     {740, 320, 140, 140},
     "The unturned box: the top and right edges of its front face meet at the corner in light grey, and the far "
     "edge runs from it towards the middle, darker as it goes; just outside the corner, up and to the right, a plus "
     "of two arms of equal length in the grey of the front face, crossing at their middles; just inside the corner "
     "the marker, whole, the far edge showing between its rays."},
    {"list_cross",
     {"en", "ar"},
     {[](User& user) { user.use(at::kDeviceList); }, [](User& user) { user.use(at::kUploadedList); }},
     {585, 10, 100, 100},
     "The delete button on the bar of the device's list, and the same on that of the uploaded list: a light square "
     "with rounded corners, and on it a red cross of two bars of equal length turned a quarter against each other, "
     "one from top left to bottom right and one from bottom left to top right, crossing in the middle of the square."},
    {"list_undo",
     {"en"},
     {[](User& user) {
         user.use(at::kDeviceList);
         user.use(at::kListDelete);
     }},
     {585, 10, 100, 100},
     "After one tap on it: the same light square, now with the undo arrow in its middle and no trace of the cross."},
    {"table_foot",
     {"en", "ar"},
     {[](User& user) {
         user.use(at::kData);
         user.use({700, 3.05 * (70 + 15 * 24 + 9)});
     }},
     {410, 1290, 565, 310},
     "The foot of an empty table with its last row but one tapped: grey rows 15 units apart; the tapped row in red "
     "for its whole height, over the row below it, which shows only the rest of its height; the blue columns' gaps; "
     "under the last row a strip of blue and the dark rule; then the four page buttons, pointing left twice, left "
     "once, right once and right twice, the double arrows narrower."},
    {"languages_first",
     {"en", "de", "ar"},
     {openLanguages},
     {0, 118, 720, 180},
     "The cells English and Arabic, Bulgarian and simplified Chinese: each caption centred in its cell, white, of "
     "one letter size; the Latin and Cyrillic letters and the joining line of the Arabic on one baseline, 55 pixels "
     "below the top of the cell, in both cells of a row; the Chinese on it too, reaching a little below as "
     "ideographs do; the Arabic joined and read from the right. The same in every language of the interface."},
    {"languages_scripts",
     {"en", "de", "ja"},
     {openLanguages},
     {0, 658, 720, 270},
     "The cells Hindi and Hungarian, Italian and Japanese, Korean and Norwegian: the feet of the Devanagari "
     "letters, of the Japanese and of the Korean on the baseline of the Latin captions beside them, the ideographs "
     "reaching a little below it and a little above the Latin capitals. The same in every language of the "
     "interface."},
    {"languages_last",
     {"en", "ar"},
     {openLanguages},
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

/// Shows a screen of `picture` in `language` and holds it against the reference, or writes the reference from it.
void look(const PictureCase& picture, std::size_t screen, const char* language, bool write) {
    User user({.size = kWindow}, language);
    picture.screens[screen](user);
    const QImage seen = user.picture(picture.area).convertToFormat(QImage::Format_RGB32);
    const QString file = referenceFile(picture.name);
    if (write) {
        ASSERT_TRUE(seen.save(file));
        ADD_FAILURE() << "Written anew: " << file.toStdString() << ". Look at it and check it before it is "
                      << "committed: " << picture.checked;
        return;
    }
    const QImage reference(file);
    ASSERT_FALSE(reference.isNull()) << "No reference " << file.toStdString();
    ASSERT_EQ(seen.size(), reference.size());
    const int differing = differingPixels(seen, reference.convertToFormat(QImage::Format_RGB32));
    if (differing > 0) {
        const QString seenFile =
            QDir::temp().filePath(QString("%1-%2-%3.png").arg(picture.name).arg(screen).arg(language));
        seen.save(seenFile);
        ADD_FAILURE() << differing << " pixels differ; what shows is in " << seenFile.toStdString()
                      << ". The reference shows: " << picture.checked;
    }
}

TEST(Pictures, EachPartOfAScreenLooksAsItsReference) {
    const bool renew = qEnvironmentVariableIsSet("QUORBITANIX_NEW_PICTURES");
    for (const PictureCase& picture : kPictures) {
        for (std::size_t screen = 0; screen < picture.screens.size(); ++screen) {
            for (const char* language : picture.languages) {
                SCOPED_TRACE(std::string(picture.name) + " on screen " + std::to_string(screen) + " in " + language);
                look(picture, screen, language,
                     renew && screen == 0 && std::string_view(language) == picture.languages.front());
            }
        }
    }
}

}  // namespace
}  // namespace qx

#pragma once

#include "driver/driver.h"

namespace qx {

/// Where the controls without a caption lie on the page.
namespace at {

constexpr QPointF kField(700, 200);
constexpr QPointF kPlotCentre(540, 738);
constexpr QPointF kZoomIn(90, 1234);
constexpr QPointF kZoomOut(90, 1342);
constexpr QPointF kPanLeft(250, 1234);
constexpr QPointF kPanRight(410, 1234);
constexpr QPointF kPanUp(250, 1342);
constexpr QPointF kPanDown(410, 1342);
constexpr QPointF kWiden(570, 1234);
constexpr QPointF kNarrow(730, 1234);
constexpr QPointF kHeighten(570, 1342);
constexpr QPointF kFlatten(730, 1342);
constexpr QPointF kPanZ(905, 1234);
constexpr QPointF kPanZBack(905, 1342);
constexpr QPointF kClear(166, 1660);
constexpr QPointF kData(480, 1660);
constexpr QPointF kRemoteToggle(566, 1522);
constexpr QPointF kInfinityButton(855, 1053);
constexpr QPointF kInfinityConfirm(646, 810);
constexpr QPointF kScaleButton(948, 414);
constexpr QPointF kVerticalFactor(714, 737);
constexpr QPointF kSpinUp(525, 727);
constexpr QPointF kNoticeClose(508, 563);
constexpr QPointF kNoticeTick(187, 639);
constexpr QPointF kAbout(500, 1790);
constexpr QPointF kExamples(500, 1920);
constexpr QPointF kCalculusHelp(500, 2050);
constexpr QPointF kLanguages(500, 2180);
constexpr QPointF kSave(500, 2310);
constexpr QPointF kUploadedList(250, 2440);
constexpr QPointF kDeviceList(750, 2440);
constexpr QPointF kPrivacyPolicy(500, 2570);
constexpr QPointF kHelpClose(960, 22);
constexpr QPointF kListBack(80, 60);
constexpr QPointF kListDelete(635, 60);
constexpr QPointF kDataClose(910, 50);
constexpr QPointF kLanguageTick(468, 370);
constexpr QPointF kLanguageCross(252, 370);

constexpr QPointF tab(GraphMode mode) {
    return {813, mode == GraphMode::Function ? 1451.0 : (mode == GraphMode::Plane ? 1556.0 : 1661.0)};
}

}  // namespace at

/// Somebody who knows their way around the calculator, and has waited for its splash.
/// Positions are in page units; what lies outside the window is scrolled into it first.
class User : public Driver {
public:
    /// Enough for any slide or fade to end.
    static constexpr int kSettleFrames = 25;

    explicit User(Options options = {}, const QString& language = "en");

    Screens& app() const { return *screens(); }
    const SharedState& shared() const { return app().ui.state; }
    const GraphResult& result() const { return *shared().result; }

    QPointF inWindow(QPointF onPage) const { return app().ui.page.toWindow().map(onPage); }
    void tapAt(QPointF onPage);
    /// Taps, and waits until all has come to rest.
    void use(QPointF onPage, int taps = 1);
    void drag(QPointF from, QPointF travel);
    /// The topmost text that reads so, other than the equation; throws if there is none.
    ShownText shownText(const QString& text) const;
    void tapText(const QString& text);
    bool sees(const QString& text) const;
    /// The colour of the window at a place on the page.
    QRgb colourAt(QPointF onPage);
    /// A rectangle of the page as the window shows it.
    QImage picture(QRectF onPage);

    void switchMode(GraphMode mode);
    void setLevel(int level);
    void openKeypad();
    /// Taps the keys that spell `text`.
    void keyIn(const QString& text);
    void pressEnter();
    /// Clears the field, keys in `text` (in mode y= what follows "Y=") and presses Enter.
    void enter(const QString& text);
    /// Presses a calculus tool, waits for its layer and closes the notice.
    void useTool(CalculusTool tool);
    /// Opens the list and taps the language, without confirming it.
    void pickLanguage(const QString& name);

private:
    /// Drags until `y` of `content` is inside the window.
    void scrollTo(const Node& content, double y);
    void tapCommandKey(int index);
};

}  // namespace qx

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <optional>
#include <vector>

#include "app/main_app.h"
#include "app/screens.h"

namespace qx {

/// Readies Qt to run without a screen. To be called before the application is made.
void useOffscreenPlatform();

/// A text field on show. `box` is in window pixels, and may lie outside the window.
struct ShownText {
    QString text;
    QRectF box;
    const TextField* field;
};

/// Runs the real application without a screen, on a clock that only `frames` advances.
/// Input takes the same road as a finger's.
class Driver {
public:
    static constexpr int kSplashFrames = 160;

    /// Unless `options` say otherwise, the window is 1000 x 2000 and the settings lie in a temporary folder.
    explicit Driver(Options options = {}, const QString& language = "en");

    /// Paints the last of them as the window would.
    void frames(int count);
    void press(QPointF position) { stage_.press(position); }
    void move(QPointF position) { stage_.move(position); }
    void release(QPointF position);
    void tap(QPointF position);
    void pinch(QPointF position, QPointF factors) { stage_.pinch(position, factors); }
    /// "\n" is the Return key and "\b" Backspace.
    void type(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void resize(QSize size) { stage_.resize(size); }
    /// Waits until every request under way has ended and its handlers have run. When no news has come for 15 s, frames
    /// pass until the time limit of the requests ends them.
    void network();

    const QImage& shot();
    std::vector<ShownText> texts() const;
    QJsonObject state() const;
    /// The current result in table order, without its header record: x, y, z and the calculus value.
    QJsonArray points() const;
    int nodeCount() const;

    Stage& stage() { return stage_; }
    const Clock& clock() const { return clock_; }
    /// Null until start-up has run.
    Screens* screens() const { return app_->screens(); }

private:
    std::optional<QTemporaryDir> temporaryData_;
    long frame_ = 0;
    Clock clock_;
    Stage stage_;
    QStringList opened_;
    std::unique_ptr<MainApp> app_;
};

}  // namespace qx

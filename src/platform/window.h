#pragma once

#include <QBackingStore>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <optional>

#include "platform/clock.h"
#include "platform/stage.h"

class QTouchEvent;

namespace qx {

/// Shows a stage on the screen, feeds it the input and drives its clock in real time.
/// While nothing moves and no timer is due, it sleeps.
class Window : public QWindow {
public:
    explicit Window(QSize size);

    /// The size of a portrait window that fits the screen.
    static QSize defaultSize();

    Stage& stage() { return stage_; }
    Clock& clock() { return clock_; }

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Pinch {
        QPointF position;
        QPointF factors;
    };

    void wake();
    void schedule();
    void present(bool everything);

    void press(QPointF position);
    void release(QPointF position);
    void queueMove(QPointF position);
    void queuePinch(QPointF position, QPointF factors);
    void pinchWithoutFingers(QPointF position, double spread);
    void deliverQueuedInput();

    QElapsedTimer time_;
    Clock clock_;
    Stage stage_;
    QBackingStore backingStore_;
    QTimer alarm_;
    double nextFrameAt_ = 0;

    std::optional<QPointF> queuedMove_;
    std::optional<Pinch> queuedPinch_;
    std::optional<int> finger_;
    QPointF fingerPosition_;
    std::optional<double> fingerSpread_;
    Timer pinchEnd_;
};

}  // namespace qx

/*
 * Runs a stage in real time: Qt events go in, and rendered frames come out through the backing
 * store. Moves and pinches wait in a queue for the next frame, but a press, a release or a leave
 * delivers them first, so the stage gets them in order. A single-shot alarm drives the rest: wake
 * runs due timers and, when its time has come, a frame, and schedule sets the alarm for the
 * nearest deadline or stops it.
 */
#include "platform/window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtEvents>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qx {
namespace {

/// Tall enough for the graph and all its controls, with the menu peeping in below.
constexpr double kDefaultHeightPerWidth = 1.8;
constexpr double kDefaultShareOfScreen = 0.92;
constexpr double kSpreadPerWheelNotch = 1.1;
/// A wheel and a touchpad have no fingers to lift: their pinch ends after this pause.
constexpr double kPinchPauseMs = 150;

}  // namespace

Window::Window(QSize size)
    : clock_([this] { return static_cast<double>(time_.nsecsElapsed()) / 1e6; }),
      stage_(size),
      backingStore_(this),
      pinchEnd_(clock_) {
    // The clock reads this timer, whose elapsed time is undefined until it starts, so it comes
    // before the callbacks that call schedule.
    time_.start();
    resize(size);
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { wake(); });
    clock_.onWork = stage_.onChanged = [this] { schedule(); };
}

QSize Window::defaultSize() {
    const QSizeF room = QSizeF(QGuiApplication::primaryScreen()->availableSize()) * kDefaultShareOfScreen;
    // On 1920 by 1000 available pixels the room is 1766.4 by 920, the height is the tighter limit,
    // and the window becomes 511 by 920.
    return QSizeF(1, kDefaultHeightPerWidth).scaled(room, Qt::KeepAspectRatio).toSize();
}

void Window::wake() {
    const double now = clock_.now();
    clock_.runDueTimers();
    // Were a frame 16 ms long and due at 100, a wake at 103 would set the next to 116, and one at
    // 130 would set it to 146.
    if (now >= nextFrameAt_) {
        // Keeps the beat while frames come on time, and starts a new one after a pause.
        nextFrameAt_ = (now < nextFrameAt_ + Clock::kFrameMs ? nextFrameAt_ : now) + Clock::kFrameMs;
        // Input comes before the frame's work and painting last, so that the picture already shows
        // both.
        deliverQueuedInput();
        clock_.runFrame();
        if (stage_.changed()) present(false);
    }
    schedule();
}

void Window::schedule() {
    std::optional<double> due = clock_.nextDeadline();
    if (clock_.wantsFrame() || stage_.changed() || queuedMove_ || queuedPinch_) {
        // A frame never comes before nextFrameAt_, but an earlier timer still wakes the window.
        due = std::min(due.value_or(nextFrameAt_), nextFrameAt_);
    }
    if (!due) return alarm_.stop();
    // Rounded up, since waking early would find nothing due: 2.3 ms become 3. An overdue deadline
    // gives 0.
    alarm_.start(static_cast<int>(std::ceil(std::max(0.0, *due - clock_.now()))));
}

void Window::present(bool everything) {
    const double density = devicePixelRatio();
    const QTransform toWindow = QTransform::fromScale(1 / density, 1 / density);
    QRegion damage;
    // The stage reports device pixels, the window counts logical ones. At a density of 2, device
    // pixels 3 to 5 cover 1.5 to 2.5, which widens to 1 to 3 so that no edge is missed.
    for (const QRect& rect : stage_.render(density)) damage += toWindow.mapRect(QRectF(rect)).toAlignedRect();
    if (everything || backingStore_.size() != size()) damage = QRect({}, size());
    // Damage dropped while the window is hidden is not lost, because exposeEvent paints
    // everything.
    if (!isExposed() || damage.isEmpty()) return;

    backingStore_.resize(size());
    backingStore_.beginPaint(damage);
    {
        // The block ends the painter before endPaint, as the backing store requires.
        QPainter painter(backingStore_.paintDevice());
        painter.setClipRegion(damage);
        painter.setTransform(toWindow);
        painter.drawImage(0, 0, stage_.frame());
    }
    backingStore_.endPaint();
    backingStore_.flush(damage);
}

bool Window::event(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        deliverQueuedInput();
        stage_.leave();
    } else if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture's value is only the change: 0.1 means a growth by 1.1.
            pinchWithoutFingers(gesture->position(), 1 + gesture->value());
        }
    }
    return QWindow::event(event);
}

void Window::exposeEvent(QExposeEvent* /*event*/) {
    present(true);
}

void Window::resizeEvent(QResizeEvent* event) {
    if (!event->size().isEmpty()) stage_.resize(event->size());
}

void Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) press(event->position());
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    queueMove(event->position());
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) release(event->position());
}

void Window::wheelEvent(QWheelEvent* event) {
    // A notch is 120 units, and finer devices send parts of it: 60 units spread by the root of
    // 1.1, about 1.049. Turning back gives the inverse.
    const double notches = event->angleDelta().y() / static_cast<double>(QWheelEvent::DefaultDeltasPerStep);
    if (notches != 0) pinchWithoutFingers(event->position(), std::pow(kSpreadPerWheelNotch, notches));
}

// The first finger is the pointer. A second one makes a pinch of the touch, which ends when the last finger lifts.
void Window::touchEvent(QTouchEvent* event) {
    event->accept();
    if (event->type() == QEvent::TouchBegin) {
        finger_ = event->point(0).id();
        fingerPosition_ = event->point(0).position();
        press(fingerPosition_);
    }
    if (!finger_) return;

    QList<QPointF> touching;
    bool fingerMoved = false;
    for (const QEventPoint& point : event->points()) {
        if (point.state() != QEventPoint::Released) touching << point.position();
        // Takes in the point where the first finger lifts as well, since the release uses it.
        if (point.id() == finger_) fingerMoved = std::exchange(fingerPosition_, point.position()) != point.position();
    }

    if (touching.size() >= 2) {
        const QLineF span(touching[0], touching[1]);
        // At least 1, so that fingers on one spot cause no division by zero.
        const double spread = std::max(span.length(), 1.0);
        // The first event with two fingers has no earlier spread and gives a growth of 1.
        const double growth = spread / std::exchange(fingerSpread_, spread).value_or(spread);
        // Each axis gets the share of the growth that lies along it.
        const double shareX = std::pow(span.dx() / spread, 2);
        queuePinch(span.center(), {std::pow(growth, shareX), std::pow(growth, 1 - shareX)});
        return;
    }
    // Otherwise a second finger put down later would be measured against the old spread, and the
    // picture would jump.
    fingerSpread_.reset();
    if (event->type() == QEvent::TouchCancel || event->type() == QEvent::TouchEnd) {
        // A touch that the system took away ends outside the window, where it taps nothing.
        release(event->type() == QEvent::TouchCancel ? QPointF(-1, -1) : fingerPosition_);
        stage_.leave();
        finger_.reset();
    } else if (fingerMoved) {
        queueMove(fingerPosition_);
    }
}

void Window::keyPressEvent(QKeyEvent* event) {
    stage_.textInput().key(*event);
}

void Window::press(QPointF position) {
    // The release of this press will also end a wheel's pinch.
    pinchEnd_.stop();
    deliverQueuedInput();
    stage_.press(position);
}

void Window::release(QPointF position) {
    deliverQueuedInput();
    stage_.release(position);
}

void Window::queueMove(QPointF position) {
    // A newer move replaces the waiting one.
    queuedMove_ = position;
    schedule();
}

void Window::queuePinch(QPointF position, QPointF factors) {
    const QPointF before = queuedPinch_ ? queuedPinch_->factors : QPointF(1, 1);
    // Waiting pinches multiply, so 1.1 and then 1.2 arrive as 1.32, at the latest position.
    queuedPinch_ = {position, {before.x() * factors.x(), before.y() * factors.y()}};
    schedule();
}

void Window::pinchWithoutFingers(QPointF position, double spread) {
    // Written this way round to turn away NaN too.
    if (!(spread > 0)) return;
    queuePinch(position, {std::sqrt(spread), std::sqrt(spread)});
    if (!stage_.pointerDown()) pinchEnd_.startOnce(kPinchPauseMs, [this, position] { release(position); });
}

void Window::deliverQueuedInput() {
    // Each value is taken out before its call, so coming back here from the stage delivers nothing
    // twice.
    if (const auto move = std::exchange(queuedMove_, {})) stage_.move(*move);
    if (const auto pinch = std::exchange(queuedPinch_, {})) stage_.pinch(pinch->position, pinch->factors);
}

}  // namespace qx

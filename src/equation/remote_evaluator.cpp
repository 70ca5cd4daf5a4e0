/*
 * Posts an equation to the server as a form and turns the reply into a result for the caller's
 * handler. evaluate() first cancels whatever went before, then keeps the new request's id in
 * pending_. A failed request goes through fail(), which shows one of two notices and holds the
 * handler back until the notice time is over. cancel() ends either state, the waiting or the
 * notice.
 */
#include "equation/remote_evaluator.h"

#include <utility>

#include "protocol/form.h"
#include "protocol/paths.h"
#include "protocol/wire_limits.h"
#include "ui/artwork.h"

namespace qx {
namespace {

constexpr double kNoticeMs = 6000;
constexpr QPointF kNoticeCentre(523, 736);

// `size` is the size before scaling: 260 by 200 at a scale of 2.85 comes to 741 by 570.
Node& addNotice(Node& page, const char* artwork, QSizeF size, double scale, const QPen& frame) {
    auto& notice = page.add<Picture>(kNoticeCentre, artwork, size, Picture::Origin::Centre);
    notice.setScale(scale);
    notice.hide();
    notice.add<Shape>(notice.contentBounds().topLeft(), Box{size.width(), size.height()}, Qt::NoBrush, frame);
    return notice;
}

Node& addNoConnectionNotice(Node& page) {
    Node& notice = addNotice(page, "no_connection.svg", {260, 200}, 2.85, stroke(0xFF3333, 4));
    addWarningTriangle(notice, {-35, -55}, 0.7, 0xFF9900);
    auto& text =
        notice.add<TextField>({-125, 44}, QSizeF(250, 48), TextFormat{18, Weight::Bold, 0xFF3333, Align::Centre},
                              "Error - Check Your Connection", TextFlow::Paragraph);
    text.setBackground(0xFFFF99);
    text.setBorder(0x000000);
    return notice;
}

}  // namespace

RemoteEvaluator::RemoteEvaluator(const Context& context, HttpClient& http, QString host)
    : Screen(context),
      http_(http),
      host_(std::move(host)),
      noConnectionNotice_(addNoConnectionNotice(ui.page)),
      badReplyNotice_(addNotice(ui.page, "bad_reply.svg", {860, 530}, 0.855, stroke(0xFF9900, 20))),
      noticeTime_(ui.clock) {}

void RemoteEvaluator::evaluate(const RemoteEvalRequest& request, Handler onResult) {
    cancel();
    const std::string form = encodeForm({{std::string(kRequestVariable), writeRequest(request)}});
    const auto onReply = [this, mode = request.mode, onResult = std::move(onResult)](HttpReply reply) {
        onAnswered();
        if (reply.status == 0) return fail(noConnectionNotice_, onResult);
        // The text may be larger than its points, and is let go before they are drawn.
        auto result = reply.succeeded() ? readReply(std::exchange(reply.body, {}), mode) : std::nullopt;
        if (!result) return fail(badReplyNotice_, onResult);
        // Cleared before the handler runs, because the handler may start a new request, whose id a
        // later reset would lose.
        pending_.reset();
        onResult(std::move(*result));
    };
    pending_ = http_.post(host_, kEvaluatePath, form, kMaxEvaluationReplySize, onReply);
}

bool RemoteEvaluator::cancel() {
    noticeTime_.stop();
    noConnectionNotice_.hide();
    badReplyNotice_.hide();
    if (pending_) http_.cancel(*pending_);
    return std::exchange(pending_, {}).has_value();
}

void RemoteEvaluator::fail(Node& notice, const Handler& onResult) {
    notice.show();
    // pending_ stays set while the notice shows, so a cancel() during this time returns true and
    // stops the timer that would have called the handler.
    noticeTime_.startOnce(kNoticeMs, [this, onResult] {
        cancel();
        onResult({.error = EvalErrorCode::RequestFailed, .rounds = ui.state.rounds});
    });
}

}  // namespace qx

#pragma once

#include <functional>
#include <optional>

#include "platform/http_client.h"
#include "protocol/remote_eval.h"
#include "ui/context.h"

namespace qx {

/// Has an equation evaluated by the server. A request that fails shows a picture for six seconds and then ends like an
/// engine's failure, so that every request that is not cancelled ends in a result.
class RemoteEvaluator : Screen {
public:
    using Handler = std::function<void(EngineResult)>;

    RemoteEvaluator(const Context& context, HttpClient& http, QString host);

    /// Cancels a request that is still pending.
    void evaluate(const RemoteEvalRequest& request, Handler onResult);
    /// Tells whether there was a request to cancel.
    bool cancel();

    /// The server has answered, or has failed to.
    Action onAnswered;

private:
    void fail(Node& notice, const Handler& onResult);

    HttpClient& http_;
    QString host_;
    std::optional<HttpClient::RequestId> pending_;
    Node& noConnectionNotice_;
    Node& badReplyNotice_;
    Timer noticeTime_;
};

}  // namespace qx

#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace qx {

struct HttpReply {
    /// 0 when no server was reached, its certificate was not trusted, the reply broke off or the time ran out.
    int status = 0;
    std::string body;
    bool tooLong = false;  ///< It passed the request's limit and was given up; `body` is only its start.

    bool succeeded() const { return status >= 200 && status <= 299 && !tooLong; }
};

/// Posts forms over HTTPS. The server's certificate is always verified, and redirections are not followed.
/// A request that has not ended 30 s after its post, by `clock`, is given up. Qt reports nothing of a reply's head, or
/// of a body with status 401 or 407, until it has all of it: only that time limit bounds those.
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Handler = std::function<void(HttpReply)>;

    /// Trusts `extraCertificates` besides the system's.
    HttpClient(Clock& clock, QList<QSslCertificate> extraCertificates);
    ~HttpClient();

    /// `host` may carry a port. `maxReplySize` counts the bytes of the body once it is decompressed. `onReply` runs
    /// once, as a later event, also when `host` is empty.
    RequestId post(const QString& host, std::string_view path, std::string_view encodedForm, std::size_t maxReplySize,
                   Handler onReply);
    /// Drops the request without a call of its handler. One that has ended is ignored.
    void cancel(RequestId id);
    bool busy() const { return !underWay_.empty(); }

private:
    struct UnderWay {
        QNetworkReply* reply;
        std::unique_ptr<Timer> timeLimit;
    };

    Clock& clock_;
    QList<QSslCertificate> extraCertificates_;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::map<RequestId, UnderWay> underWay_;
    RequestId lastId_ = 0;
};

}  // namespace qx

#include "platform/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace qx {
namespace {

constexpr double kTimeLimitMs = 30'000;

/// The most of a reply that Qt may fetch ahead, and that we read at once: a few compressed bytes can stand for very
/// many.
constexpr qint64 kPieceSize = 1 << 20;

/// Qt also reports a status such as 404 as an error; those are numbered from `ContentAccessDenied` up.
bool reachedServer(const QNetworkReply& reply) {
    return reply.error() == QNetworkReply::NoError || reply.error() >= QNetworkReply::ContentAccessDenied;
}

/// Moves what has arrived of `reply` to `received`, up to the limit.
void receive(QNetworkReply& reply, std::size_t maxSize, HttpReply& received) {
    received.body.reserve(maxSize);  // Growing would copy it, and room that stays unused takes no memory.
    while (!received.tooLong) {
        const QByteArray piece = reply.read(kPieceSize);
        if (piece.isEmpty()) return;
        received.tooLong = received.body.size() + piece.size() > maxSize;
        if (!received.tooLong) received.body.append(piece.data(), piece.size());
    }
}

}  // namespace

HttpClient::HttpClient(Clock& clock, QList<QSslCertificate> extraCertificates)
    : clock_(clock), extraCertificates_(std::move(extraCertificates)) {}

HttpClient::~HttpClient() {
    while (busy()) cancel(underWay_.begin()->first);
}

HttpClient::RequestId HttpClient::post(const QString& host, std::string_view path, std::string_view encodedForm,
                                       std::size_t maxReplySize, Handler onReply) {
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest request(QUrl("https://" + host + QString::fromUtf8(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!extraCertificates_.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.addCaCertificates(extraCertificates_);
        request.setSslConfiguration(tls);
    }

    const RequestId id = ++lastId_;
    QNetworkReply* reply = network_->post(request, QByteArray(encodedForm.data(), std::ssize(encodedForm)));
    auto& timeLimit = *(underWay_[id] = {reply, std::make_unique<Timer>(clock_)}).timeLimit;
    // Aborting finishes the reply at once, and so ends the request with its handler.
    timeLimit.startOnce(kTimeLimitMs, [reply] { reply->abort(); });

    reply->setReadBufferSize(kPieceSize);
    const auto received = std::make_shared<HttpReply>();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maxReplySize, received] {
        receive(*reply, maxReplySize, *received);
        if (received->tooLong) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply, received, onReply = std::move(onReply)] {
        reply->deleteLater();
        underWay_.erase(id);
        if (!received->tooLong && !reachedServer(*reply)) return onReply({});
        received->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        onReply(std::move(*received));
    });
    return id;
}

void HttpClient::cancel(RequestId id) {
    // Destroying a reply also aborts it, and unlike `abort` copes with one that has not been sent yet.
    if (const auto request = underWay_.extract(id)) {
        request.mapped().reply->disconnect();
        delete request.mapped().reply;
    }
}

}  // namespace qx

#include "platform/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace qx {
namespace {

constexpr int kTimeLimitMs = 30'000;

/// Qt also reports a status such as 404 as an error; those are numbered from `ContentAccessDenied` up.
bool reachedServer(const QNetworkReply& reply) {
    return reply.error() == QNetworkReply::NoError || reply.error() >= QNetworkReply::ContentAccessDenied;
}

}  // namespace

HttpClient::HttpClient(QList<QSslCertificate> extraCertificates) : extraCertificates_(std::move(extraCertificates)) {}

HttpClient::~HttpClient() {
    while (busy()) cancel(underWay_.begin()->first);
}

HttpClient::RequestId HttpClient::post(const QString& host, std::string_view path, std::string_view encodedForm,
                                       Handler onReply) {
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
    underWay_[id] = reply;
    QTimer::singleShot(kTimeLimitMs, Qt::PreciseTimer, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply, onReply = std::move(onReply)] {
        reply->deleteLater();
        underWay_.erase(id);
        if (!reachedServer(*reply)) return onReply({});
        onReply({reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll().toStdString()});
    });
    return id;
}

void HttpClient::cancel(RequestId id) {
    // Destroying a reply also aborts it, and unlike `abort` copes with one that has not been sent yet.
    if (const auto request = underWay_.extract(id)) {
        request.mapped()->disconnect();
        delete request.mapped();
    }
}

}  // namespace qx

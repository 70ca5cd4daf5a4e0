#pragma once

#include "app/options.h"
#include "support/running_server.h"

namespace qx {

/// The options of a calculator that uses and trusts `server`.
inline Options servedBy(const RunningServer& server, Options options = {}) {
    options.evalHost = options.fileHost = QString::fromStdString(server.host());
    options.certificates = QSslCertificate::fromPath(QString::fromStdString(server.certificate()));
    return options;
}

}  // namespace qx

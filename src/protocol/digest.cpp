/*
 * Hashes the text's bytes as they are and writes the digits in lowercase.
 */
#include "protocol/digest.h"

#include <QCryptographicHash>

namespace qx {

std::string digest(std::string_view text) {
    return QCryptographicHash::hash(QByteArrayView(text), QCryptographicHash::Sha256).toHex().toStdString();
}

}  // namespace qx

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSysInfo>

namespace qx {

/// What Qt writes into a lock file, for a program named `name` of this host that has ended.
inline QByteArray lockOfAnEndedProgram(const QByteArray& name) {
    QProcess program;
    program.start("true");
    program.waitForStarted();
    const qint64 pid = program.processId();
    program.waitForFinished();
    return QByteArray::number(pid) + "\n" + name + "\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

}  // namespace qx

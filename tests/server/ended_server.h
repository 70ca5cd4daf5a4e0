#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <string>

namespace qx {

/// How the real program ended.
struct Ended {
    int status;  ///< -1 for a crash.
    std::string output;
    std::string errors;
};

/// The real program, to its end.
inline Ended runServer(const QStringList& arguments) {
    QProcess program;
    program.start(SERVER_PROGRAM, arguments);
    EXPECT_TRUE(program.waitForFinished()) << arguments.join(' ').toStdString();
    const int status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    return {status, program.readAllStandardOutput().toStdString(), program.readAllStandardError().toStdString()};
}

}  // namespace qx

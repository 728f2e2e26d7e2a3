/*
 * Starts built programs as child processes and gathers what they print. Each read adds the new
 * bytes to one growing buffer, so a wait also finds a fragment that arrived in pieces. The sandbox
 * program counts as started once it prints an address, which is then handed to the app through
 * environment variables.
 */
#include "tests/support/programs.h"

#include "engine/core/failure.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

using namespace std::chrono_literals;

Program::Program(const QString& name, const QStringList& arguments,
                 const QMap<QString, QString>& environment) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto& [variable, value] : environment.asKeyValueRange())
        variables.insert(variable, value);
    process_.setProcessEnvironment(variables);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(PROGRAMS_DIR "/" + name, arguments);
}

bool Program::waitForOutput(const QString& fragment) {
    for (const QDeadlineTimer deadline(60s); !output().contains(fragment);) {
        // False means that time is up or the program has ended, so the last output gets one more
        // look.
        if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return output().contains(fragment);
    }
    return true;
}

int Program::finish() {
    // Waits 30 s at most, Qt's default, before killing.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished()) {
        process_.kill();
        process_.waitForFinished();
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

int Program::stop() {
    process_.terminate();
    return finish();
}

QString Program::output() {
    // Decodes the whole buffer again, so a UTF-8 character split between two reads comes out
    // right.
    return QString::fromUtf8(output_ += process_.readAll());
}

SandboxProgram::SandboxProgram(const QString& applicationKey)
    : program("parlour-sandbox", {}, {{"PARLOUR_APP_KEY", applicationKey}}), key_(applicationKey) {
    if (!program.waitForOutput("http://"))
        throw Failure("The sandbox did not start: " + program.output());
    address = QRegularExpression(R"(http://\S+)").match(program.output()).captured();
}

QMap<QString, QString> SandboxProgram::appEnvironment() const {
    return {{"PARLOUR_API_URL", address + '/'}, {"PARLOUR_SOCKET_URL", address}, {"PARLOUR_APP_KEY", key_}};
}

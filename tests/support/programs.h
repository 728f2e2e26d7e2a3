#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// One of the built programs, running as a child process until it is stopped or this object goes.
class Program {
public:
    /// `environment` is laid over the test's own.
    Program(const QString& name, const QStringList& arguments,
            const QMap<QString, QString>& environment = {});
    ~Program() { stop(); }

    /// False when the program ends, or a minute passes, without printing it.
    bool waitForOutput(const QString& fragment);
    /// Waits for the program to end by itself, and gives its exit code; -1 after a crash.
    int finish();
    /// Sends SIGTERM, then as `finish`.
    int stop();

    /// Standard output and standard error, so far.
    QString output();
    qint64 id() const { return process_.processId(); }

private:
    QProcess process_;
    QByteArray output_;
};

/// The sandbox program, on a port of its own.
class SandboxProgram {
public:
    explicit SandboxProgram(const QString& applicationKey);

    /// The variables that point the app at it.
    QMap<QString, QString> appEnvironment() const;

    Program program;
    QString address;

private:
    QString key_;
};

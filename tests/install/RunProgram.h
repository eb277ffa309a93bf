#pragma once
// A program the install tests run to its end: its status (-1 if it crashed or did not end
// within the limit) and what it wrote on both of its channels.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace korvala::test {

struct RunResult {
    int exitCode = -1;
    QString output;
};

inline RunResult run(const QString &program, const QStringList &args, int limitMs = 60000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    RunResult r;
    if (!p.waitForFinished(limitMs)) {
        p.kill();
        p.waitForFinished();
        r.output = program + QStringLiteral(" did not finish: ") + p.errorString();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

} // namespace korvala::test

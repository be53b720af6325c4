#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace trevanos::test {

struct RenderResult {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Runs the built trevanos-render (its path comes from the build) and waits for it.
inline RenderResult render(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(TREVANOS_RENDER), arguments);
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

}  // namespace trevanos::test

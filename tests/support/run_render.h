#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace trevanos::test {

struct RenderResult {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Runs the built trevanos-render (its path comes from the build) and waits for
// it, in the test's environment with the variables given set over it.
inline RenderResult render(const QStringList& arguments, const QProcessEnvironment& set = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : set.keys())
        environment.insert(name, set.value(name));
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral(TREVANOS_RENDER), arguments);
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

}  // namespace trevanos::test

#pragma once

#include <QProcess>
#include <QString>

namespace trevanos::test {

// One page of a PDF as pdftotext reads it.
inline QString pageText(const QString& pdf, int page)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), pdf, QStringLiteral("-")});
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace trevanos::test

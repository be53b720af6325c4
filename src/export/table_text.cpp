#include "export/table_text.h"

#include <QLocale>

#include "language/language.h"

namespace trevanos {

QString tabbedText(const QList<QStringList>& rows)
{
    QString out;
    for (const QStringList& cells : rows)
        out += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return out;
}

QByteArray spreadsheetCsv(const QList<QStringList>& rows)
{
    const QChar separator = spokenLocale().decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
    QString out;
    for (const QStringList& cells : rows) {
        QStringList fields;
        for (const QString& cell : cells) {
            const bool quoted = cell.contains(separator) || cell.contains(QLatin1Char('"')) ||
                                cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
            fields << (quoted ? QLatin1Char('"') + QString(cell).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"')
                              : cell);
        }
        out += fields.join(separator) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
}

}  // namespace trevanos

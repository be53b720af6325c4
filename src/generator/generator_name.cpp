#include "generator/generator_name.h"

#include <QString>
#include <QList>
#include <QTextBoundaryFinder>

namespace trevanos {

namespace {

QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Where each letter after the first starts, in UTF-16 units, up to `count`
// letters; returns how many letters it found and the end of the last one.
std::size_t walkLetters(const QString& text, std::size_t count, qsizetype& end)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    std::size_t letters = 0;
    end = 0;
    while (letters < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        ++letters;
        end = next;
    }
    return letters;
}

}  // namespace

std::size_t lettersAsRead(std::string_view utf8)
{
    qsizetype end = 0;
    return walkLetters(fromUtf8(utf8), static_cast<std::size_t>(-1), end);
}

bool oneLine(std::string_view utf8)
{
    for (const char32_t u : fromUtf8(utf8).toUcs4()) {
        const QChar::Category c = QChar::category(u);
        if (c == QChar::Other_Control || c == QChar::Separator_Line || c == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

bool fitsAsName(std::string_view utf8) { return oneLine(utf8) && lettersAsRead(utf8) <= kMaxNameLetters; }

std::string firstLetters(std::string_view utf8, std::size_t count)
{
    const QString text = fromUtf8(utf8);
    qsizetype end = 0;
    walkLetters(text, count, end);
    return text.left(end).toStdString();
}

}  // namespace trevanos

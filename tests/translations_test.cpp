// The translations as a translator leaves them: every message of every part
// translated, none that the sources no longer have or have not yet given them,
// and words the language's spelling dictionary knows.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Message> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            current = Message{context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            current.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.push_back(current);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList tsFiles()
{
    QStringList files = QDir(QStringLiteral(TREVANOS_TRANSLATIONS)).entryList({QStringLiteral("*.ts")});
    for (QString& file : files)
        file = QDir(QStringLiteral(TREVANOS_TRANSLATIONS)).filePath(file);
    return files;
}

QString languageOf(const QString& tsPath)
{
    return QFileInfo(tsPath).completeBaseName().section(QLatin1Char('_'), -1);
}

// Spanish, the sources' language, is translated only for its plurals, which a
// part may not have.
bool pluralsOnly(const QString& tsPath) { return languageOf(tsPath) == QLatin1String("es"); }

void expectFinished(const QString& path)
{
    const std::vector<Message> messages = readTs(path);
    EXPECT_TRUE(!messages.empty() || pluralsOnly(path)) << path.toStdString() << " holds no message";
    for (const Message& m : messages) {
        EXPECT_TRUE(m.type.isEmpty() && !m.translation.isEmpty())
            << QFileInfo(path).fileName().toStdString() << ", " << m.context.toStdString() << ": "
            << (m.type.isEmpty() ? "empty" : m.type.toStdString()) << " \"" << m.source.left(60).toStdString()
            << "\"";
    }
}

TEST(Translations, EveryMessageIsTranslated)
{
    const QStringList files = tsFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files)
        expectFinished(file);
}

// A list that the build's lupdate project sets: set(name "a;b;c").
QStringList projectList(const QString& project, const QString& name)
{
    const QRegularExpression set(QStringLiteral("set\\(%1 \"([^\"]*)\"\\)").arg(name));
    return set.match(project).captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString copied(const QString& original, const QTemporaryDir& scratch)
{
    const QString copy = scratch.filePath(QFileInfo(original).fileName());
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(original, copy)) << original.toStdString();
    QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

void runLupdate(const QStringList& sources, const QStringList& options, const QStringList& tsFiles)
{
    QProcess lupdate;
    lupdate.start(QStringLiteral(TREVANOS_LUPDATE),
                  sources + options +
                      QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                                  QStringLiteral("-ts")} +
                      tsFiles);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
}

// lupdate run again over each part's sources, into copies of its .ts files: a
// message the sources have and a .ts lacks comes back unfinished, and one the
// sources no longer have is dropped, so the count falls.
TEST(Translations, FollowTheSources)
{
    QDirIterator projects(QStringLiteral(TREVANOS_BUILD), {QStringLiteral("*_project.cmake")},
                          QDir::Files | QDir::Hidden | QDir::AllDirs, QDirIterator::Subdirectories);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    int seen = 0;
    while (projects.hasNext()) {
        const QString path = projects.next();
        if (!path.contains(QLatin1String("/.lupdate/")) || !QFileInfo(path).isFile())
            continue;
        ++seen;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString project = QString::fromUtf8(file.readAll());
        QStringList copies;
        const QStringList originals = projectList(project, QStringLiteral("lupdate_translations"));
        for (const QString& original : originals)
            copies << copied(original, scratch);
        const QStringList sources = projectList(project, QStringLiteral("lupdate_sources"));
        runLupdate(sources, {}, copies);
        // The part's Spanish plurals, beside its other languages.
        ASSERT_FALSE(originals.isEmpty());
        const QFileInfo first(originals.constFirst());
        const QString plurals = first.dir().filePath(first.completeBaseName().section(QLatin1Char('_'), 0, -2) +
                                                     QStringLiteral("_es.ts"));
        ASSERT_TRUE(QFile::exists(plurals)) << plurals.toStdString();
        copies << copied(plurals, scratch);
        runLupdate(sources, {QStringLiteral("-pluralonly")}, {copies.constLast()});
        for (const QString& copy : copies) {
            expectFinished(copy);
            const QString original = QDir(QStringLiteral(TREVANOS_TRANSLATIONS)).filePath(QFileInfo(copy).fileName());
            EXPECT_EQ(readTs(copy).size(), readTs(original).size())
                << QFileInfo(copy).fileName().toStdString() << " holds messages the sources no longer have";
        }
    }
    EXPECT_GT(seen, 0) << "no lupdate project under " << TREVANOS_BUILD;
}

// The variants a language's glossary rules out ("box = capsa | not: caixa"),
// each matched where a word starts and in any case, so that "caix" would also
// catch "caixes".
QStringList ruledOut(const QString& language)
{
    QFile file(QDir(QStringLiteral(TREVANOS_TRANSLATIONS)).filePath(QStringLiteral("glossary_%1.txt").arg(language)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "no glossary for " << language.toStdString();
    QStringList variants;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype not_ = line.indexOf(QLatin1String("| not:"));
        if (not_ >= 0)
            for (const QString& variant : line.mid(not_ + 6).split(QLatin1Char(','), Qt::SkipEmptyParts))
                variants << variant.trimmed();
    }
    return variants;
}

// What a language's readers read: the translations, or for Spanish, the
// sources' own words.
QStringList messagesIn(const QString& language)
{
    QStringList texts;
    for (const QString& file : tsFiles()) {
        const bool spanish = language == QLatin1String("es");
        if (languageOf(file) != (spanish ? QStringLiteral("en") : language))
            continue;
        for (const Message& m : readTs(file))
            texts << (spanish ? m.source : m.translation);
    }
    return texts;
}

TEST(Translations, UseTheTermsOfTheirGlossary)
{
    for (const QString language : {"es", "ca", "gl", "eu", "en"}) {
        const QStringList texts = messagesIn(language);
        ASSERT_FALSE(texts.isEmpty()) << language.toStdString();
        for (const QString& variant : ruledOut(language)) {
            const QRegularExpression word(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(variant),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
            for (const QString& text : texts)
                EXPECT_FALSE(word.match(text).hasMatch())
                    << language.toStdString() << ": \"" << variant.toStdString() << "\" in \"" << text.left(120).toStdString() << "\"";
        }
    }
}

// A Basque case ending glued to a number fits some numbers only ("%1era"
// gives "7era", "9era", "14era"): a message leaves the number bare.
TEST(Translations, BasqueGluesNoCaseEndingToANumber)
{
    const QRegularExpression glued(QStringLiteral("%L?\\d+(?:e?ra|e?tik|e?an|e?ko|e?ren|e?k|e?n|e?rekin|e?rantz)\\b"));
    for (const QString& text : messagesIn(QStringLiteral("eu")))
        EXPECT_FALSE(glued.match(text).hasMatch()) << glued.match(text).captured().toStdString() << " in \"" << text.toStdString() << "\"";
}

// Names and terms of the subject that a general dictionary lacks, by language.
QSet<QString> knownWords(const QString& language)
{
    QFile file(QDir(QStringLiteral(TREVANOS_TRANSLATIONS)).filePath(QStringLiteral("words_%1.txt").arg(language)));
    QSet<QString> words;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty() && !line.startsWith('#'))
                words.insert(QString::fromUtf8(line.trimmed()));
    return words;
}

TEST(Translations, AreSpeltAsTheDictionariesSpellThem)
{
    const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    if (hunspell.isEmpty())
        GTEST_SKIP() << "hunspell is not installed";
    const QHash<QString, QString> dictionaries{{QStringLiteral("es"), QStringLiteral("es_ES")},
                                               {QStringLiteral("ca"), QStringLiteral("ca_ES")},
                                               {QStringLiteral("gl"), QStringLiteral("gl_ES")},
                                               {QStringLiteral("eu"), QStringLiteral("eu_ES")},
                                               {QStringLiteral("en"), QStringLiteral("en_US")}};
    for (const QString& file : tsFiles()) {
        const QString language = languageOf(file);
        if (!dictionaries.contains(language))
            continue;  // Qt's own words, translated apart
        const QString dictionary = dictionaries.value(language);
        if (!QFile::exists(QStringLiteral("/usr/share/hunspell/%1.dic").arg(dictionary)))
            GTEST_SKIP() << "hunspell-" << language.toStdString() << " is not installed";
        QString text;
        for (const Message& m : readTs(file))
            text += m.translation + QLatin1Char('\n');
        // Marks, placeholders and access keys are not words.
        // Numbers with their endings ("1904an") are not words either.
        text.remove(QRegularExpression(QStringLiteral("</?\\w+>|%L?\\d|%L?n|&(?=\\w)|\\b\\d+\\w*")));
        // Nor are a command's examples, options, file names and one-letter
        // values ("--figure", "-o", "caja.png", "F").
        text.remove(QRegularExpression(QStringLiteral("^  trevanos-render .*$"), QRegularExpression::MultilineOption));
        text.remove(QRegularExpression(QStringLiteral("(?<![\\w-])--?\\w[\\w-]*|\\S*\\.(?:png|svg|pdf|gif)\\b|\\b[A-Z]\\b"),
                                       QRegularExpression::UseUnicodePropertiesOption));
        QProcess check;
        check.start(hunspell, {QStringLiteral("-d"), dictionary, QStringLiteral("-l")});
        check.write(text.toUtf8());
        check.closeWriteChannel();
        ASSERT_TRUE(check.waitForFinished(60000));
        const QSet<QString> known = knownWords(language);
        QStringList unknown;
        static const QRegularExpression edges(QStringLiteral("^\\W+|\\W+$"));
        for (QString word : QString::fromUtf8(check.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            word.remove(edges);
            if (!word.isEmpty() && !known.contains(word) && !word.contains(QRegularExpression(QStringLiteral("\\d"))) &&
                !unknown.contains(word))
                unknown << word;
        }
        EXPECT_TRUE(unknown.isEmpty()) << QFileInfo(file).fileName().toStdString() << ": "
                                       << unknown.join(QStringLiteral(", ")).toStdString();
    }
}

}  // namespace

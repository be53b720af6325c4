#include "export/frame_set.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "picture/picture_file.h"

namespace trevanos {

namespace {

QString systemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Made as any folder is, with the permissions the umask leaves.
int makeFolder(const QString& path) { return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0 ? 0 : errno; }

// rename(2) replaces a file already there, which QFile::rename refuses to do.
int moveFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

bool isFrameName(const QString& name)
{
    static const QRegularExpression frame(QStringLiteral("^frame-\\d{4,}\\.png$"));
    return frame.match(name).hasMatch();
}

}  // namespace

FrameSet::FrameSet(const QString& folder)
    : given_(folder), folder_(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
{
}

FrameSet::~FrameSet()
{
    if (!temporary_.isEmpty())
        QDir(temporary_).removeRecursively();
    lock_.reset();  // its file goes before the parents made for it
    for (const QString& parent : made_)
        QDir().rmdir(parent);
}

bool FrameSet::fail(const QString& path, const QString& why)
{
    failedPath_ = path;
    failure_ = why;
    return false;
}

QString FrameSet::frameName(int number) const
{
    return QStringLiteral("frame-%1.png").arg(number, 4, 10, QLatin1Char('0'));
}

bool FrameSet::open()
{
    const QFileInfo folder(folder_);
    if (folder.exists() && !folder.isDir())
        return fail(given_, QStringLiteral("it is a file, not a folder"));
    if (folder.exists() && !folder.isWritable())
        return fail(given_, QStringLiteral("the folder cannot be written to"));

    const QString parent = folder.path();
    for (QString missing = parent; !QFileInfo::exists(missing); missing = QFileInfo(missing).path())
        made_ << missing;
    for (auto p = made_.crbegin(); p != made_.crend(); ++p)
        if (const int error = makeFolder(*p)) {
            made_.erase(made_.begin(), p.base());  // only those made are taken away again
            return fail(given_, QStringLiteral("cannot make the folder '%1': %2").arg(*p, systemWords(error)));
        }

    // Held until the set is done with, however long it takes to draw: a run
    // that died leaves a stale lock, which the next one takes over.
    lock_ = std::make_unique<QLockFile>(QStringLiteral("%1/.%2.frames-lock").arg(parent, folder.fileName()));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        const bool busy = lock_->error() == QLockFile::LockFailedError;
        lock_.reset();
        return fail(given_, busy ? QCoreApplication::translate("Guardar", "otra ejecución está escribiendo "
                                                                          "fotogramas en esa carpeta")
                                 : QStringLiteral("cannot make a lock file beside it"));
    }

    // With the lock held, a temporary folder beside it is one that a run
    // killed outright (SIGKILL, a power cut) could not take away.
    const QString leftPrefix = QStringLiteral(".%1.frames-").arg(folder.fileName());
    const QDir beside(parent);
    for (const QString& left : beside.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (left.startsWith(leftPrefix) && left.size() == leftPrefix.size() + 8)
            QDir(beside.filePath(left)).removeRecursively();

    // Hidden, and named after the folder, for anyone who sees it while it fills.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral("%1/.%2.frames-%3")
                                 .arg(parent, folder.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int error = makeFolder(name);
        if (error == 0) {
            temporary_ = name;
            return true;
        }
        if (error != EEXIST)
            return fail(given_, QStringLiteral("cannot make a folder beside it: %1").arg(systemWords(error)));
    }
    return fail(given_, QStringLiteral("cannot make a folder beside it"));
}

bool FrameSet::add(const QImage& frame)
{
    const QString name = frameName(++frames_);
    const QString shown = QDir(given_).filePath(name);
    const QByteArray bytes = pngBytes(frame);
    if (bytes.isEmpty())
        return fail(shown, QStringLiteral("the frame could not be encoded"));
    const WriteResult written = writeWhole(bytes, QDir(temporary_).filePath(name));
    return written.written || fail(shown, written.reason);
}

bool FrameSet::commit()
{
    if (!QFileInfo::exists(folder_)) {
        if (const int error = moveFile(temporary_, folder_))
            return fail(given_, systemWords(error));
        temporary_.clear();
        made_.clear();
        return true;
    }
    if (!moveIn())
        return false;
    QDir(temporary_).removeRecursively();  // the earlier set's frames, moved aside
    temporary_.clear();
    return true;
}

// The earlier frames go aside into the temporary folder, then the new ones
// in; every step is a rename, undone in reverse if one fails.
bool FrameSet::moveIn()
{
    const QDir folder(folder_);
    const QDir temporary(temporary_);
    std::vector<std::pair<QString, QString>> done;
    const auto move = [&](const QString& from, const QString& to) {
        if (const int error = moveFile(from, to)) {
            for (auto step = done.crbegin(); step != done.crend(); ++step)
                moveFile(step->second, step->first);
            return fail(given_, QStringLiteral("cannot move the frames into it: %1").arg(systemWords(error)));
        }
        done.emplace_back(from, to);
        return true;
    };
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isFrameName(name) && !move(folder.filePath(name), temporary.filePath(QStringLiteral("old-") + name)))
            return false;
    for (int number = 1; number <= frames_; ++number)
        if (!move(temporary.filePath(frameName(number)), folder.filePath(frameName(number))))
            return false;
    return true;
}

}  // namespace trevanos

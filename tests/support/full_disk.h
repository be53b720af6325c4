#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include <sys/mount.h>

namespace trevanos::test {

// A small file system mounted over a scratch folder and filled up, to see what
// a write does when the disk has no room. Mounting needs root (as in CI); where
// it cannot be had, ready() is false and why() says so, for the test to skip.
// Before the disk is filled, a file "antes.png" is put there, to see that a
// failed write leaves a file that was there as it was; furnish may put more
// there first. Room bytes are left free, for a write that fails part way.
class FullDisk {
public:
    static constexpr const char* kOldName = "antes.png";
    static constexpr const char* kOldBytes = "the picture that was there before";

    explicit FullDisk(const std::function<void(const QDir&)>& furnish = {}, qint64 room = 0)
    {
        if (!scratch_.isValid()) {
            why_ = "no scratch folder";
            return;
        }
        const QByteArray where = QFile::encodeName(scratch_.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0) {
            why_ = std::string("mounting a 64k tmpfs needs root: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
        QFile old(path(kOldName));
        if (!old.open(QIODevice::WriteOnly) || old.write(kOldBytes) < 0 || !old.flush()) {
            why_ = "could not put the old file there";
            return;
        }
        old.close();
        if (furnish)
            furnish(QDir(scratch_.path()));
        QFile filler(path("relleno"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            why_ = "could not fill the disk";
            return;
        }
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        if (room > 0 && !filler.resize(std::max<qint64>(0, filler.size() - room))) {
            why_ = "could not make room on the disk";
            return;
        }
        ready_ = true;
    }
    ~FullDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(scratch_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool ready() const { return ready_; }
    const std::string& why() const { return why_; }
    QString path(const char* name) const { return scratch_.filePath(QString::fromUtf8(name)); }
    // The files there, but for the filler.
    QStringList files() const
    {
        QStringList names = QDir(scratch_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll(QStringLiteral("relleno"));
        return names;
    }
    QByteArray oldFile() const
    {
        QFile f(path(kOldName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir scratch_;
    bool mounted_ = false;
    bool ready_ = false;
    std::string why_;
};

}  // namespace trevanos::test

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

namespace trevanos {

// Numbered PNG frames, frame-0001.png, frame-0002.png, ..., written into a
// folder as one set. They go into a temporary folder beside it and are moved
// in only when every one is written; the frames of an earlier set that the
// new one does not replace are then taken away, so that the folder never holds
// two animations mixed. Files of other names are left alone.
//
// Until commit() succeeds the folder is as it was: whatever the set made (the
// temporary folder, the folder itself and its missing parents) is removed when
// the set is destroyed, also when a failure or an interrupt cuts it short.
//
// Two sets for one folder at once would mix their frames, or move one's old
// frames back over the other's: a lock file beside the folder lets one set
// through, from open() to its end, and the other fails to open.
class FrameSet {
public:
    explicit FrameSet(const QString& folder);
    ~FrameSet();
    FrameSet(const FrameSet&) = delete;
    FrameSet& operator=(const FrameSet&) = delete;

    // Checks that the folder can take the frames and makes the temporary one,
    // before any frame is drawn.
    bool open();
    bool add(const QImage& frame);
    bool commit();

    // After a failure: the path that could not be written, as the user named
    // the folder, and why.
    const QString& failedPath() const { return failedPath_; }
    const QString& failure() const { return failure_; }

private:
    bool fail(const QString& path, const QString& why);
    bool moveIn();
    QString frameName(int number) const;

    std::unique_ptr<QLockFile> lock_;
    QString given_;       // the folder as given, for messages
    QString folder_;      // absolute
    QString temporary_;   // empty once moved in or never made
    QStringList made_;    // missing parents made for it, the deepest first
    int frames_ = 0;
    QString failedPath_;
    QString failure_;
};

}  // namespace trevanos

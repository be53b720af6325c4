#include "window/files/saving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "export/file_stem.h"
#include "language/settings.h"
#include "window/files/busy_pointer.h"
#include "window/files/figure_dialogs.h"

namespace trevanos {

namespace {

// The program's settings, named here so that they need nothing set at start.
// The key says pictures for the settings already kept under it.
const QString kFolderKey = QStringLiteral("carpetaDeImagenes");

}  // namespace

QString lastFolder()
{
    QString saved = QSettings(kSettingsOrganisation, kSettingsApplication).value(kFolderKey).toString();
    if (!saved.isEmpty() && QFileInfo(saved).isDir())
        return saved;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

void rememberFolder(const QString& path)
{
    QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kFolderKey, QFileInfo(path).absolutePath());
}

QString suggestedPath(SavedFile what, const Fractal& fractal, int nivel, const QString& ending)
{
    return suggestedPath(fileStem(fractal, what, nivel), ending);
}

QString suggestedPath(const QString& stem, const QString& ending) { return QDir(lastFolder()).filePath(stem + ending); }

QString withEnding(const QString& path, const QString& ending)
{
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

bool writeAndTell(FigureDialogs& dialogs, QWidget* parent, const QString& path, const QString& title,
                  const std::function<QString()>& write)
{
    QString error;
    {
        BusyPointer busy;
        error = write();
    }
    if (!error.isEmpty()) {
        dialogs.showError(parent, title, error);
        return false;
    }
    rememberFolder(path);
    return true;
}

}  // namespace trevanos

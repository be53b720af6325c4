/*
 * Writes the program's bytes to disk and turns any failure into one translated sentence. saveFile
 * calls writeFile, which refuses empty bytes, writes through writeWhole, and, on failure, asks
 * reason to inspect the folder and the target for a cause a pupil can act on. cannotSave then puts
 * that cause into a sentence for the kind of file, with the path shown in the system's separators.
 */
#include "export/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "picture/picture_file.h"

namespace trevanos {

namespace {

// Why a file could not be written, in words a pupil can act on.
QString reason(const QString& path, const WriteResult& file)
{
    // Checks run from the plainest cause down, so a missing folder is reported before any
    // permission or disk error; the system's own text is used only when nothing else explains the
    // failure.
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    QString why;
    if (!folder.exists())
        why = QCoreApplication::translate("Guardar", "la carpeta «%1» no existe").arg(shownPath(folder.filePath()));
    else if (target.isDir())
        why = QCoreApplication::translate("Guardar", "ya hay una carpeta con ese nombre");
    else if (!folder.isWritable() || (target.exists() && !target.isWritable()))
        why = QCoreApplication::translate("Guardar", "no hay permiso para escribir allí");
    else if (file.error == QFileDevice::ResourceError)
        why = QCoreApplication::translate("Guardar", "no queda sitio en el disco");
    else if (file.reason.isEmpty())
        why = QCoreApplication::translate("Guardar", "no se pudo escribir el archivo");
    else
        why = QCoreApplication::translate("Guardar", "no se pudo escribir el archivo (%1)").arg(escapedControls(file.reason));
    return why;
}

}  // namespace

QString shownPath(const QString& path) { return escapedControls(QDir::toNativeSeparators(path)); }

QString writeFile(const QByteArray& bytes, const QString& path)
{
    // Nothing the program writes is ever empty: its encoder failed, and an
    // empty file would pass for the real one.
    if (bytes.isEmpty())
        return QCoreApplication::translate("Guardar", "no se pudo preparar el archivo");
    const WriteResult result = writeWhole(bytes, path);
    return result.written ? QString() : reason(path, result);
}

QString cannotSave(SavedFile what, const QString& path, const QString& why)
{
    const char* sentence = nullptr;
    switch (what) {
    case SavedFile::Picture:
        // QT_TRANSLATE_NOOP only marks each sentence for the translator's catalogue; the
        // translation itself happens at the return below.
        sentence = QT_TRANSLATE_NOOP("Guardar", "No se pudo guardar la imagen en «%1»: %2.");
        break;
    case SavedFile::Animation:
        sentence = QT_TRANSLATE_NOOP("Guardar", "No se pudo guardar la animación en «%1»: %2.");
        break;
    case SavedFile::Worksheet:
        sentence = QT_TRANSLATE_NOOP("Guardar", "No se pudo guardar la hoja de trabajo en «%1»: %2.");
        break;
    case SavedFile::Table:
        sentence = QT_TRANSLATE_NOOP("Guardar", "No se pudo guardar la tabla en «%1»: %2.");
        break;
    }
    // The two-argument arg fills %1 and %2 in one pass, so a path that itself contains "%2" is not
    // replaced by the reason.
    return QCoreApplication::translate("Guardar", sentence).arg(shownPath(path), why);
}

QString saveFile(const QByteArray& bytes, const QString& path, SavedFile what)
{
    const QString why = writeFile(bytes, path);
    // An empty reason means the write succeeded, so the empty string passes through as success.
    return why.isEmpty() ? QString() : cannotSave(what, path, why);
}

}  // namespace trevanos

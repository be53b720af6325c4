#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

namespace trevanos {

// Why a file cannot be written there, looked at before any work is done: its
// folder is missing or cannot be written to, or the name is a folder's. One
// line naming the path, or empty when the file can be tried.
QString outputProblem(const QString& path);

// Both leave no partial file on failure; they return false and set error to one
// line naming the path and the reason.
bool savePng(const QImage& image, const QString& path, QString& error);
bool saveBytes(const QByteArray& bytes, const QString& path, QString& error);

// Writes the picture that the path's ending asks for, made by png, svg or pdf
// (a mode without pdf does not allow .pdf), and returns the exit code: 0, or 2
// after one line on stderr.
int writePicture(const QString& path, const std::function<QImage()>& png,
                 const std::function<QByteArray()>& svg, const std::function<QByteArray()>& pdf = {});

}  // namespace trevanos

/*
 * Gives GeneratorDialogs its everyday answers: Qt's static file dialogs for the paths and a modal
 * warning box for errors. standardGeneratorDialogs makes a fresh object each time, owned by the
 * caller.
 */
#include "window/generator/generator_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace trevanos {

namespace {

class StandardGeneratorDialogs final : public GeneratorDialogs {
public:
    QString askOpenPath(QWidget* parent, const QString& folder) override
    {
        // The open dialog starts in folder and lists only .json generator files; a cancel gives an
        // empty string.
        return QFileDialog::getOpenFileName(
            parent, QCoreApplication::translate("GeneratorDialogs", "Abrir un generador"), folder,
            QCoreApplication::translate("GeneratorDialogs", "Generador de trevanos (*.json)"));
    }
    QString askSavePath(QWidget* parent, const QString& title, const QString& suggested, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter);
    }
    void showError(QWidget* parent, const QString& title, const QString& message) override
    {
        QMessageBox::warning(parent, title, message);
    }
};

}  // namespace

std::unique_ptr<GeneratorDialogs> standardGeneratorDialogs() { return std::make_unique<StandardGeneratorDialogs>(); }

}  // namespace trevanos

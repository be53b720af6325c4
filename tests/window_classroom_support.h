#pragma once

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "window/canvas/figure_actions.h"
#include "window/files/figure_dialogs.h"
#include "window_fixture.h"

namespace trevanos::test {

// Answers the figure commands' questions as a test says, and remembers them.
struct Answers {
    QString savePath;                           // empty: the user gives up; a picture, animation or worksheet
    QString openPath;                           // empty: the user gives up
    std::function<bool(QPrinter&)> setPrinter;  // none: the user gives up
    QStringList suggested;                      // every path offered to save to
    int printerAsked = 0;
    std::vector<std::pair<QString, QString>> errors;  // title and message of each shown
    std::optional<WorksheetRequest> worksheet;        // none: the worksheet as proposed
    std::optional<QString> line;                      // none: the user gives up; a line asked for (an address)
    QStringList linesAsked;                           // the label of each line asked for
};

class ScriptedDialogs final : public FigureDialogs {
public:
    explicit ScriptedDialogs(Answers& answers) : a_(answers) {}

    QString askSavePath(QWidget*, const QString& suggested) override
    {
        a_.suggested << suggested;
        return a_.savePath;
    }
    bool askPrinter(QWidget*, QPrinter& printer) override
    {
        ++a_.printerAsked;
        return a_.setPrinter && a_.setPrinter(printer);
    }
    QString askFilePath(QWidget*, const QString&, const QString& suggested, const QString&) override
    {
        a_.suggested << suggested;
        return a_.savePath;
    }
    std::optional<WorksheetRequest> askWorksheet(QWidget*, const WorksheetRequest& proposed) override
    {
        return a_.worksheet ? a_.worksheet : proposed;
    }
    QString askOpenPath(QWidget*, const QString&, const QString&, const QString&) override { return a_.openPath; }
    void showError(QWidget*, const QString& title, const QString& message) override
    {
        a_.errors.emplace_back(title, message);
    }
    std::optional<QString> askLine(QWidget*, const QString&, const QString& label, const QString&) override
    {
        a_.linesAsked << label;
        return a_.line;
    }

private:
    Answers& a_;
};

// The window, shown, whose figure commands ask the scripted dialogs.
struct ClassroomWindow : ShownWindow {
    Answers answers;

    ClassroomWindow() { window.figureActions().setDialogs(std::make_unique<ScriptedDialogs>(answers)); }

    FigureActions& actions() { return window.figureActions(); }
    void pressAll(std::initializer_list<Press> presses)
    {
        for (const Press p : presses)
            press(window, p);
    }
};

// The bytes of the picture trevanos-render -o makes of a figure at a level.
inline QByteArray renderedPicture(int figure, int level, const QString& output)
{
    QProcess p;
    p.start(QStringLiteral(TREVANOS_RENDER), {QStringLiteral("--figure"), QString::number(figure),
                                             QStringLiteral("--level"), QString::number(level),
                                             QStringLiteral("-o"), output});
    p.waitForFinished(120000);
    if (p.exitCode() != 0)
        return {};
    QFile file(output);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The figure canvas's menu, as texts() writes it.
inline const std::string kMenu =
    "Guardar imagen… | Copiar | Imprimir… | Medidas | Hoja de trabajo… |  | Ver la construcción | Un trazo más | "
    "Terminar la construcción | Más despacio | Más deprisa |  | Comparar con el nivel anterior | Guardar animación… |  | "
    "Proyectar | Trazo | Fondo |  | Haz tu fractal… | Haz tus mapas… | Juego del caos… |  | Compartir enlace… |  | Idioma |  | "
    "Colorear las copias | Tira de niveles";

// The commands' texts as the menu shows them, without access keys, one line.
inline std::string texts(const QList<QAction*>& actions)
{
    QStringList t;
    for (const QAction* a : actions)
        t << QString(a->text()).remove(QLatin1Char('&'));
    return t.join(QStringLiteral(" | ")).toStdString();
}

// The commands of the menu that opens while send() runs, read and closed as
// soon as the menu is up; empty when none opened.
template <typename Send>
std::string menuOpenedBy(Send send)
{
    std::string seen;
    QTimer::singleShot(0, [&seen] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seen = texts(menu->actions());
            menu->close();
        }
    });
    send();
    QApplication::processEvents();
    return seen;
}

}  // namespace trevanos::test

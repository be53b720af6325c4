#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include "window_classroom_support.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {

// The commands' texts as the menu shows them, without access keys, one line.
std::string texts(const QList<QAction*>& actions)
{
    QStringList t;
    for (const QAction* a : actions)
        t << QString(a->text()).remove(QLatin1Char('&'));
    return t.join(QStringLiteral(" | ")).toStdString();
}

const std::string kMenu =
    "Guardar imagen… | Copiar | Imprimir… |  | Ver la construcción | Un trazo más | Terminar la construcción | "
    "Más despacio | Más deprisa |  | Mostrar el nivel anterior | Guardar animación…";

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

}  // namespace

TEST(FigureCommands, WaitForTheFirstDrawing)
{
    const struct {
        const char* what;
        std::initializer_list<Press> presses;
    } cases[] = {{"an option", {option(7)}}, {"plus before any option", {kPlus}}, {"minus", {kMinus}}};
    for (const auto& c : cases) {
        ClassroomWindow w;
        FigureActions& a = w.actions();
        for (QAction* action : {a.saveAction(), a.copyAction(), a.printAction()})
            EXPECT_FALSE(action->isEnabled()) << c.what;
        w.pressAll(c.presses);
        for (QAction* action : {a.saveAction(), a.copyAction(), a.printAction()})
            EXPECT_TRUE(action->isEnabled()) << c.what;
    }
}

// The Menu key reaches a widget as a context menu event from the keyboard,
// made by the platform (the offscreen one makes none from the key itself).
TEST(FigureCommands, TheCanvasMenuOpensWithTheRightButtonAndFromTheKeyboard)
{
    ClassroomWindow w;
    CanvasWidget& canvas = w.window.figureCanvas();
    EXPECT_EQ(texts(canvas.actions()), kMenu);
    const QPoint inside = canvas.mapTo(&w.window, canvas.rect().center());
    const std::string byMouse = menuOpenedBy(
        [&] { QTest::mouseClick(w.window.windowHandle(), Qt::RightButton, {}, inside); });
    EXPECT_EQ(byMouse, kMenu);

    const std::string byKey = menuOpenedBy([&] {
        const QPoint centre = canvas.rect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, canvas.mapToGlobal(centre));
        QApplication::sendEvent(&canvas, &menuKey);
    });
    EXPECT_EQ(byKey, kMenu);
    // From the keyboard the menu opens wherever the focus is; a right click
    // opens it on the figure only.
    const auto sentTo = [&](QWidget* control, QContextMenuEvent::Reason reason) {
        return menuOpenedBy([&] {
            QContextMenuEvent elsewhere(reason, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(control, &elsewhere);
        });
    };
    EXPECT_EQ(sentTo(w.window.plusButton(), QContextMenuEvent::Keyboard), kMenu);
    EXPECT_EQ(sentTo(&w.window.explanationBox(), QContextMenuEvent::Keyboard), kMenu);
    EXPECT_EQ(sentTo(w.window.optionButton(2), QContextMenuEvent::Keyboard), kMenu);
    EXPECT_EQ(sentTo(w.window.plusButton(), QContextMenuEvent::Mouse), "");
    EXPECT_EQ(sentTo(&w.window.explanationBox(), QContextMenuEvent::Mouse), "");
}

// Ctrl+S, Ctrl+C and Ctrl+P wherever the focus is, not only on the canvas;
// before the first drawing they do nothing.
TEST(FigureCommands, ShortcutsWorkAnywhereInTheWindow)
{
    QTemporaryDir dir;
    ClassroomWindow w;
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.answers.savePath = dir.filePath(QStringLiteral("atajo.png"));
    w.answers.setPrinter = [](QPrinter&) { return false; };
    QGuiApplication::clipboard()->clear();
    const auto pressShortcuts = [&](QWidget* focus) {
        focus->setFocus();
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_C, Qt::Key_P})
            QTest::keyClick(w.window.windowHandle(), key, Qt::ControlModifier);
    };

    pressShortcuts(w.window.plusButton());
    EXPECT_TRUE(w.answers.suggested.isEmpty());
    EXPECT_EQ(w.answers.printerAsked, 0);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    w.pressAll({option(3)});
    for (QWidget* focus : {static_cast<QWidget*>(w.window.optionButton(3)), static_cast<QWidget*>(w.window.minusButton()),
                           static_cast<QWidget*>(&w.window.figureCanvas())}) {
        const auto asked = w.answers.suggested.size();
        const int printed = w.answers.printerAsked;
        QGuiApplication::clipboard()->clear();
        pressShortcuts(focus);
        EXPECT_EQ(w.answers.suggested.size(), asked + 1) << focus->objectName().toStdString();
        EXPECT_EQ(w.answers.printerAsked, printed + 1) << focus->objectName().toStdString();
        EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()) << focus->objectName().toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(w.answers.savePath));
    EXPECT_TRUE(w.answers.errors.empty());
}

TEST(FigureCommands, PrintingToAPdfPrinterGivesOneLandscapePage)
{
    QTemporaryDir dir;
    ClassroomWindow w;
    w.pressAll({option(4), kPlus});
    const QString pdf = dir.filePath(QStringLiteral("hilbert.pdf"));
    QString docName;
    QPageLayout::Orientation orientation{};
    w.answers.setPrinter = [&](QPrinter& printer) {
        docName = printer.docName();
        orientation = printer.pageLayout().orientation();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    w.actions().printAction()->trigger();
    EXPECT_TRUE(w.answers.errors.empty());
    EXPECT_EQ(docName, QStringLiteral("Curva de Hilbert, nivel 2"));
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

TEST(FigureCommands, APrinterThatRefusesTheJobIsSaid)
{
    ClassroomWindow w;
    w.pressAll({option(0)});
    w.answers.setPrinter = [](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/no-such-folder/copo.pdf"));
        return true;
    };
    w.actions().printAction()->trigger();
    ASSERT_EQ(w.answers.errors.size(), 1u);
    EXPECT_EQ(w.answers.errors[0].first, QStringLiteral("No se pudo imprimir"));
    EXPECT_TRUE(w.answers.errors[0].second.contains(QStringLiteral("Cristal de nieve, nivel 1")));
}

/*
 * Checks the window's picture commands. Save, copy and print stay disabled until a figure is first
 * drawn. The canvas menu opens by right click on the figure, or from the keyboard anywhere, and
 * Ctrl+S, Ctrl+C and Ctrl+P work whatever has focus. Printing gives one A4 portrait page whose
 * document name and offered file come from the figure and level. The tests set savePath and
 * setPrinter on the window's answers, and read back suggested, printerAsked and errors to see what
 * the window asked for and reported.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include "window_classroom_support.h"
#include "support/by_code.h"

using namespace trevanos;
using namespace trevanos::test;

namespace {


}  // namespace

TEST(FigureCommands, WaitForTheFirstDrawing)
{
    const struct {
        const char* what;
        std::initializer_list<Press> presses;
    } cases[] = {{"an option", {option(7)}}, {"plus before any option", {kPlus}}, {"minus", {kMinus}}};
    // A fresh window per case, so each case starts with the three actions disabled; any first
    // press, even plus or minus with no option chosen, must enable all three.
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
    // mouseClick is sent to the window handle, so the canvas centre is mapped into window
    // coordinates.
    const QPoint inside = canvas.mapTo(&w.window, canvas.rect().center());
    const std::string byMouse = menuOpenedBy(
        [&] { QTest::mouseClick(w.window.windowHandle(), Qt::RightButton, {}, inside); });
    EXPECT_EQ(byMouse, kMenu);

    const std::string byKey = menuOpenedBy([&] {
        const QPoint centre = canvas.rect().center();
        // The keyboard reason is what the Menu key produces; the event is built by hand and sent
        // straight to the canvas.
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
    // Sent at (5, 5) of other controls: with the keyboard reason the canvas menu must open, with
    // the mouse reason nothing opens and the menu text is empty.
    EXPECT_EQ(sentTo(w.window.plusButton(), QContextMenuEvent::Keyboard), kMenu);
    EXPECT_EQ(sentTo(&w.window.explanationBox(), QContextMenuEvent::Keyboard), kMenu);
    EXPECT_EQ(sentTo(w.window.optionButton(byCode(2)), QContextMenuEvent::Keyboard), kMenu);
    EXPECT_EQ(sentTo(w.window.plusButton(), QContextMenuEvent::Mouse), "");
    EXPECT_EQ(sentTo(&w.window.explanationBox(), QContextMenuEvent::Mouse), "");
}

// Ctrl+S, Ctrl+C and Ctrl+P wherever the focus is, not only on the canvas;
// before the first drawing they do nothing.
TEST(FigureCommands, ShortcutsWorkAnywhereInTheWindow)
{
    QTemporaryDir dir;
    ClassroomWindow w;
    // Key clicks go to the window handle, and Qt delivers shortcuts only to the active window, so
    // the test waits until it is active.
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.answers.savePath = dir.filePath(QStringLiteral("atajo.png"));
    // Returning false answers the print dialog as cancelled, so nothing prints, yet printerAsked
    // still counts the request.
    w.answers.setPrinter = [](QPrinter&) { return false; };
    QGuiApplication::clipboard()->clear();
    const auto pressShortcuts = [&](QWidget* focus) {
        focus->setFocus();
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_C, Qt::Key_P})
            QTest::keyClick(w.window.windowHandle(), key, Qt::ControlModifier);
    };

    // Before any drawing the three shortcuts must leave no save suggestion, no printer request and
    // an empty clipboard.
    pressShortcuts(w.window.plusButton());
    EXPECT_TRUE(w.answers.suggested.isEmpty());
    EXPECT_EQ(w.answers.printerAsked, 0);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    w.pressAll({option(3)});
    // The casts give the initializer list one element type. After option(3), each focus in turn
    // must add exactly one save suggestion, one print request and a clipboard image.
    for (QWidget* focus : {static_cast<QWidget*>(w.window.optionButton(byCode(3))), static_cast<QWidget*>(w.window.minusButton()),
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

TEST(FigureCommands, PrintingToAPdfPrinterGivesOneUprightA4Page)
{
    QTemporaryDir dir;
    ClassroomWindow w;
    w.pressAll({option(4), kPlus});
    const QString pdf = dir.filePath(QStringLiteral("hilbert.pdf"));
    QString docName;
    QString offered;
    QPageLayout layout;
    // Records what the window set on the printer before turning it into a PDF file in the
    // temporary folder, then accepts.
    w.answers.setPrinter = [&](QPrinter& printer) {
        docName = printer.docName();
        offered = printer.outputFileName();
        layout = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    w.actions().printAction()->trigger();
    EXPECT_TRUE(w.answers.errors.empty());
    EXPECT_EQ(docName, QStringLiteral("Curva de Hilbert, nivel 2"));
    EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("curva-de-hilbert-nivel-2.pdf"));
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counts page objects, each written as /Type /Page followed by a newline, a return or a space,
    // so the /Type /Pages root is not counted; exactly one page must be there.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);

    // The folder printed to is offered next time, by this window and the next.
    ClassroomWindow next;
    // Choosing an option starts again at level 1, so both windows offer curva-dragon-nivel-1.png
    // in the folder the PDF went to.
    for (ClassroomWindow* window : {&w, &next}) {
        window->pressAll({option(3)});
        window->actions().saveAction()->trigger();
        ASSERT_FALSE(window->answers.suggested.isEmpty());
        EXPECT_EQ(window->answers.suggested.last(),
                  QDir(dir.path()).filePath(QStringLiteral("curva-dragon-nivel-1.png")));
    }
}

TEST(FigureCommands, APrinterThatRefusesTheJobIsSaid)
{
    ClassroomWindow w;
    w.pressAll({option(0)});
    // The PDF goes into a folder that does not exist, so printing fails; the one error must carry
    // the print title and name the figure and level.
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

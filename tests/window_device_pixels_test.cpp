#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "canvas/twips.h"
#include "window_classroom_support.h"

namespace trevanos::test {
namespace {

// The scripted answers, with a size chosen for pictures.
class SizedDialogs final : public FigureDialogs {
public:
    SizedDialogs(Answers& answers, int size) : scripted_(answers), size_(size) {}
    QString askSavePath(QWidget* p, const QString& s) override { return scripted_.askSavePath(p, s); }
    bool askPrinter(QWidget* p, QPrinter& printer) override { return scripted_.askPrinter(p, printer); }
    QString askFilePath(QWidget* p, const QString& t, const QString& s, const QString& f) override
    {
        return scripted_.askFilePath(p, t, s, f);
    }
    std::optional<WorksheetRequest> askWorksheet(QWidget* p, const WorksheetRequest& w) override
    {
        return scripted_.askWorksheet(p, w);
    }
    QString askOpenPath(QWidget* p, const QString& t, const QString& d, const QString& f) override
    {
        return scripted_.askOpenPath(p, t, d, f);
    }
    void showError(QWidget* p, const QString& t, const QString& m) override { scripted_.showError(p, t, m); }
    int pictureSize() const override { return size_; }

private:
    ScriptedDialogs scripted_;
    int size_;
};

// The whole canvas at `scale` device pixels to the design's pixel.
QSize canvasAt(double scale)
{
    return {static_cast<int>(std::lround(kFigureCanvasWidth * scale / kTwipsPerPixel)),
            static_cast<int>(std::lround(kFigureCanvasHeight * scale / kTwipsPerPixel))};
}

QImage rendered(int figure, int level, int scale, const QString& output)
{
    QProcess p;
    p.start(QStringLiteral(TREVANOS_RENDER),
            {QStringLiteral("--figure"), QString::number(figure), QStringLiteral("--level"), QString::number(level),
             QStringLiteral("--scale"), QString::number(scale), QStringLiteral("-o"), output});
    p.waitForFinished(120000);
    return p.exitCode() == 0 ? QImage(output) : QImage();
}

// A window on a screen of two device pixels to the pixel, the dragon at level 5.
struct DenseWindow {
    Answers answers;
    MainWindow window{2.0};
    explicit DenseWindow(int size = 0)
    {
        window.figureActions().setDialogs(std::make_unique<SizedDialogs>(answers, size));
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        QTest::mouseClick(window.optionButton(byCode(3)), Qt::LeftButton);
        for (int k = 1; k < 5; ++k)
            QTest::mouseClick(window.plusButton(), Qt::LeftButton);
    }
    QImage saved(const QTemporaryDir& dir)
    {
        answers.savePath = dir.filePath(QStringLiteral("ventana.png"));
        window.figureActions().saveAction()->trigger();
        return QImage(answers.savePath);
    }
};

// Saved as the screen shows it, the picture of a window at twice the pixels
// is twice as large, the one trevanos-render draws at scale 2, pixel for pixel.
TEST(WindowDevicePixels, SavedAsTheScreenShowsIt)
{
    const QTemporaryDir dir;
    DenseWindow dense;
    const QImage saved = dense.saved(dir);
    const QImage render = rendered(3, 5, 2, dir.filePath(QStringLiteral("render.png")));
    ASSERT_FALSE(saved.isNull());
    ASSERT_FALSE(render.isNull());
    EXPECT_EQ(saved.size(), canvasAt(2));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), render.convertToFormat(QImage::Format_RGB32));
    dense.window.figureActions().copyAction()->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), saved.size());
}

// The size chosen in the dialog wins over the screen's.
TEST(WindowDevicePixels, SizeChosenInTheDialog)
{
    const QTemporaryDir dir;
    DenseWindow dense(4);
    EXPECT_EQ(dense.saved(dir).size(), canvasAt(4));
    DenseWindow designSize(1);
    EXPECT_EQ(designSize.saved(dir).size(), canvasAt(1));
}

}  // namespace
}  // namespace trevanos::test

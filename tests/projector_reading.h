#pragma once

#include <QImage>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "logic/projector_look.h"
#include "window/projector/projector_view.h"

// Reading a projector's pixels as the back row of a class reads them: the
// figure's contrast, the level before's, and the letters' height line by line.
namespace trevanos::test {

// What the back row sees of the projector's default look, read off its pixels.
struct Reading {
    double figure = 0;      // the figure's contrast against the background
    double before = 0;      // the level before's, 0 where none differs
    std::vector<int> lines; // the letters' height of each line of words, in pixels
    int figureInBand = 0;   // figure pixels in the rows the words take
    int bandTop = 0;
};

inline Rgb rgbOf(QRgb c)
{
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

// The words are the ink, smoothed into the background at their edges: a pixel
// on the line between the two, and well into the ink's side, is a letter's.
// The figure's colours lie off that line.
struct Classifier {
    Rgb back;
    Rgb ink;

    bool isBackground(QRgb c) const { return rgbOf(c) == back; }
    // How far towards the ink a pixel on that line is, 0 to 1; -1 off it.
    double inkShare(QRgb c) const
    {
        const Rgb p = rgbOf(c);
        const double t = (static_cast<double>(p.r) - back.r) / (static_cast<double>(ink.r) - back.r);
        const auto near = [t](int v, int b, int i) { return std::abs(v - (b + t * (i - b))) <= 6; };
        return t >= -0.02 && t <= 1.05 && near(p.g, back.g, ink.g) && near(p.b, back.b, ink.b) ? t : -1;
    }
    bool isLetter(QRgb c) const { return inkShare(c) >= 0.4; }
    bool isFigure(QRgb c) const { return !isBackground(c) && inkShare(c) < 0; }
};

inline Rgb commonest(const std::map<QRgb, long>& counts)
{
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return rgbOf(most->first);
}

// The letters of each line of words: the tallest glyph that stands on the
// line's baseline (a capital, a digit, a tall letter), as a reader judges a
// size; descenders and accents alone do not make a line taller.
inline std::vector<int> letterHeights(const QImage& image, const Classifier& kind, int top)
{
    std::vector<std::pair<int, int>> rows; // each line's first and last row with letters
    for (int y = top; y < image.height(); ++y) {
        bool letter = false;
        for (int x = 0; x < image.width() && !letter; ++x)
            letter = kind.isLetter(image.pixel(x, y));
        if (letter && (rows.empty() || rows.back().second != y - 1))
            rows.emplace_back(y, y);
        else if (letter)
            rows.back().second = y;
    }
    // The accent over a capital ("Árbol") may stand apart from its line: rows
    // far shorter than a line are no line of their own.
    int tallestRun = 0;
    for (const auto& [first, last] : rows)
        tallestRun = std::max(tallestRun, last - first + 1);
    std::erase_if(rows, [&](const auto& run) { return 4 * (run.second - run.first + 1) < tallestRun; });
    std::vector<int> heights;
    for (const auto& [first, last] : rows) {
        std::vector<std::pair<int, int>> glyphs; // top and bottom of each run of columns with letters
        bool open = false;
        for (int x = 0; x < image.width(); ++x) {
            int gTop = -1, gBottom = -1;
            for (int y = first; y <= last; ++y)
                if (kind.isLetter(image.pixel(x, y))) {
                    gTop = gTop < 0 ? y : gTop;
                    gBottom = y;
                }
            if (gTop < 0) {
                open = false;
                continue;
            }
            if (!open)
                glyphs.emplace_back(gTop, gBottom);
            glyphs.back() = {std::min(glyphs.back().first, gTop), std::max(glyphs.back().second, gBottom)};
            open = true;
        }
        std::map<int, int> bottoms;
        for (const auto& g : glyphs)
            ++bottoms[g.second];
        const int baseline = std::max_element(bottoms.begin(), bottoms.end(), [](const auto& a, const auto& b) {
                                 return a.second < b.second;
                             })->first;
        int tallest = 0;
        for (const auto& [gTop, gBottom] : glyphs)
            if (std::abs(gBottom - baseline) <= 1)
                tallest = std::max(tallest, gBottom - gTop + 1);
        heights.push_back(tallest);
    }
    return heights;
}

// `plain` is the screen with the numbers shown, `withBefore` the same with the
// level before too.
inline Reading read(const QImage& plain, const QImage& withBefore, Backdrop backdrop)
{
    const Classifier kind{coloursOf(backdrop).background, wordsInk(backdrop)};
    Reading r;
    r.bandTop = plain.height();
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width() / 2; ++x)
            if (kind.isLetter(plain.pixel(x, y)) && y > plain.height() / 2)
                r.bandTop = std::min(r.bandTop, y);
    std::map<QRgb, long> figure;
    std::map<QRgb, long> before;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = plain.pixel(x, y);
            const QRgb b = withBefore.pixel(x, y);
            if (kind.isFigure(a))
                ++figure[a];
            if (a != b && kind.isFigure(b))
                ++before[b];
            if (y >= r.bandTop && (kind.isFigure(a) || kind.isFigure(b)))
                ++r.figureInBand;
        }
    if (!figure.empty())
        r.figure = contrastRatio(commonest(figure), kind.back);
    if (!before.empty())
        r.before = contrastRatio(commonest(before), kind.back);
    r.lines = letterHeights(plain, kind, r.bandTop);
    return r;
}

// The projector's default look at a screen's size, the numbers shown: read
// without and with the level before, which `togglePrevious` shows.
inline Reading readProjector(ProjectorView& view, QSize screen, const std::function<void()>& togglePrevious)
{
    view.resize(screen);
    QTest::keyClick(&view, Qt::Key_N);
    const QImage plain = view.shown().convertToFormat(QImage::Format_RGB32);
    togglePrevious();
    const QImage withBefore = view.shown().convertToFormat(QImage::Format_RGB32);
    togglePrevious();
    QTest::keyClick(&view, Qt::Key_N);
    EXPECT_EQ(plain.size(), screen);
    return read(plain, withBefore, view.backdrop());
}

}  // namespace trevanos::test

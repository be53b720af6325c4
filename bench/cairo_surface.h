#pragma once

#include <cairo.h>

#include <cmath>
#include <string_view>

#include "canvas/surface.h"
#include "canvas/twips.h"

namespace trevanos::bench {

// The drawing vocabulary through cairo on an image surface, as a second peer
// beside QPainter: aliased lines with flat ends, one pixel wide for a pen of
// DrawWidth 1 and round and DrawWidth * scale pixels wide otherwise, a dotted
// pen dashed a pen's width on and off, dots as the pen's square. Lines that
// continue from where the last one ended go into one path, stroked when the pen
// changes or the picture is asked for: the way a cairo program draws a curve,
// and much faster in cairo than a stroke for each line. Text prints nothing.
class CairoSurface final : public Surface {
public:
    CairoSurface(int width, int height, double scale, Rgb background, Rgb foreColor)
        : Surface(foreColor),
          image_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
          cairo_(cairo_create(image_)),
          perTwip_(scale / kTwipsPerPixel),
          scale_(scale),
          background_(background)
    {
        cairo_set_antialias(cairo_, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
        onClear();
    }
    ~CairoSurface() override
    {
        cairo_destroy(cairo_);
        cairo_surface_destroy(image_);
    }
    CairoSurface(const CairoSurface&) = delete;
    CairoSurface& operator=(const CairoSurface&) = delete;

    // Strokes what waits and hands out the pixels.
    const unsigned char* finish()
    {
        strokeWaiting();
        cairo_surface_flush(image_);
        return cairo_image_surface_get_data(image_);
    }

protected:
    void onClear() override
    {
        cairo_new_path(cairo_);
        open_ = false;
        setColour(background_);
        cairo_paint(cairo_);
        penColour_ = -1;
    }

    void onDot(float x, float y, Ink ink) override
    {
        strokeWaiting();
        setColour(ink.colour());
        const double w = penPixels();
        cairo_rectangle(cairo_, std::floor(x * perTwip_ - (w - 1) / 2), std::floor(y * perTwip_ - (w - 1) / 2), w, w);
        cairo_fill(cairo_);
    }

    void onLine(float x1, float y1, float x2, float y2, Ink ink) override
    {
        usePen(ink);
        if (!open_ || x1 != endX_ || y1 != endY_)
            cairo_move_to(cairo_, x1 * perTwip_, y1 * perTwip_);
        cairo_line_to(cairo_, x2 * perTwip_, y2 * perTwip_);
        open_ = true;
        endX_ = x2;
        endY_ = y2;
    }

    void onDrawWidth(int) override { strokeWaiting(); }
    void onDrawStyle(int) override { strokeWaiting(); }
    void onPrint(std::string_view, PrintMode) override {}

private:
    double penPixels() const { return drawWidth() <= 1 ? 1.0 : std::max(1.0, std::round(drawWidth() * scale_)); }

    void setColour(Rgb c) { cairo_set_source_rgb(cairo_, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

    void usePen(Ink ink)
    {
        const long colour = ink.rgb();
        if (colour == penColour_ && open_)
            return;
        strokeWaiting();
        penColour_ = colour;
        setColour(ink.colour());
        const double w = penPixels();
        cairo_set_line_width(cairo_, w);
        cairo_set_line_cap(cairo_, w == 1 ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
        if (drawStyle() == kDotted)
            cairo_set_dash(cairo_, &w, 1, 0);
        else
            cairo_set_dash(cairo_, nullptr, 0, 0);
    }

    void strokeWaiting()
    {
        if (!open_)
            return;
        cairo_stroke(cairo_);
        open_ = false;
    }

    cairo_surface_t* image_;
    cairo_t* cairo_;
    double perTwip_;
    double scale_;
    Rgb background_;
    long penColour_ = -1;
    bool open_ = false;  // a path waits to be stroked, ending at (endX_, endY_)
    float endX_ = 0;
    float endY_ = 0;
};

}  // namespace trevanos::bench

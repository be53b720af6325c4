#pragma once

namespace trevanos {

// Where the projector puts a link's QR code: at the screen's right, beside
// the figure, its quiet zone included, with the short address on a line under
// it. Everything in device pixels.
struct CodePlace {
    int module = 0;  // one module's side, a whole number of pixels so that every module is alike
    int left = 0;    // the code's square, quiet zone included
    int top = 0;
    int side = 0;
    int textPixels = 0;  // the address's font, the caption's
    int addressTop = 0;  // the address's line, as wide as the column
    int addressHeight = 0;
    int columnLeft = 0;  // the column the code and its address stand in
    int columnWidth = 0;
    // The share of the screen's width the column and its margins take, which
    // the figure leaves free (ProjectorZoom::codeShare).
    double share = 0;
    // A module is at least a hundredth of the screen's height: a phone at
    // the back of a room still reads it.
    bool readableFromTheBack = false;
};

// The smallest module read from the back of a room, in pixels of a screen that many lines high.
int leastModulePixels(int screenLines);

// The most modules across (quiet zone included) a code may have and still be
// read from the back of the room on that screen.
int mostReadableModules(int widthPixels, int heightPixels);

// The place of a code `modules` across (quiet zone included) whose address
// is `addressWidth` pixels long in the caption's font. The code is about
// half the screen's height, never smaller than the back row reads, larger
// only where it fits; a very long link, whose code would not fit at that
// module, gets the largest module that fits.
CodePlace placeCode(int widthPixels, int heightPixels, int modules, int addressWidth);

}  // namespace trevanos

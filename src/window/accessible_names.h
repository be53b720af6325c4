#pragma once

class QWidget;

namespace trevanos {

class WindowLogic;

// What a screen reader says of each control of the window, in the language
// spoken. The captions of the options are read without their "&"; the "-" and
// "+" buttons, the level display and the two canvases, whose captions say
// little or nothing, get names of their own.
void nameControls(QWidget& window);

// The names and descriptions that follow the state: the figure canvas names
// the figure and level it shows, the level display its level, the title label
// its title, and the explanation box the text it shows, if any.
void describeState(QWidget& window, const WindowLogic& logic, bool explained);

}  // namespace trevanos

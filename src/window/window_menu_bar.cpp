#include "window/window_menu_bar.h"

#include <QCoreApplication>

#include "window/canvas/construction_player.h"
#include "window/canvas/figure_actions.h"
#include "window/chaos/chaos_action.h"
#include "window/generator/generator_action.h"
#include "window/maps/maps_action.h"
#include "window/canvas/levels_view.h"
#include "window/language_menu.h"
#include "window/numbers/measure_actions.h"
#include "window/projector/projector_actions.h"
#include "window/share/share_actions.h"

namespace trevanos {

namespace {

// A title shown without its access key.
QString withoutAccessKey(QString title)
{
    title.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    title.remove(QLatin1Char('&'));
    title.replace(QStringLiteral("\x01"), QStringLiteral("&&"));
    return title;
}

}  // namespace

WindowMenuBar::WindowMenuBar(QWidget* parent, Commands c) : QMenuBar(parent), languages_(c.languages)
{
    setObjectName(QStringLiteral("menuBar"));
    setNativeMenuBar(false);  // part of the window, measured with it, on every desktop

    figure_.addActions({c.figure.saveAction(), c.figure.copyAction(), c.figure.printAction(),
                        c.player.saveAnimationAction()});
    figure_.addSeparator();
    figure_.addActions({c.measures.measuresAction(), c.measures.worksheetAction()});
    figure_.addSeparator();
    figure_.addActions({c.generator.action(), c.maps.action(), c.chaos.action()});
    figure_.addSeparator();
    figure_.addAction(c.share.shareAction());

    construction_.addActions({c.player.watchAction(), c.player.stepAction(), c.player.stopAction(),
                              c.player.slowerAction(), c.player.fasterAction()});
    construction_.addSeparator();
    construction_.addAction(c.player.previousAction());

    levels_.addActions({c.levels.copiesAction(), c.levels.stripAction()});

    projector_.addAction(c.projector.projectAction());
    projector_.addAction(c.projector.penMenu().menuAction());
    projector_.addAction(c.projector.backdropMenu().menuAction());

    // The languages' own entries, under a title of their own without the
    // submenu's access key.
    language_.addActions(c.languages.menu().actions());

    for (QMenu* menu : {&figure_, &construction_, &levels_, &projector_, &language_})
        addMenu(menu);
    retranslate();
}

void WindowMenuBar::retranslate()
{
    //: A menu of the window's menu bar: saving, copying, printing the figure, its numbers, a pupil's own.
    figure_.setTitle(QCoreApplication::translate("WindowMenuBar", "Figura"));
    //: A menu of the window's menu bar: the figure drawn again stroke by stroke.
    construction_.setTitle(QCoreApplication::translate("WindowMenuBar", "Construcción"));
    //: A menu of the window's menu bar: the copies of the level before, the levels side by side.
    levels_.setTitle(QCoreApplication::translate("WindowMenuBar", "Copias y niveles"));
    //: A menu of the window's menu bar: the figure alone on the whole screen, for the class.
    projector_.setTitle(QCoreApplication::translate("WindowMenuBar", "Proyector"));
    language_.setTitle(withoutAccessKey(languages_.menu().title()));
}

}  // namespace trevanos

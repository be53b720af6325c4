#pragma once

#include <QMenu>
#include <QMenuBar>

namespace trevanos {

class ConstructionPlayer;
class FigureActions;
class ChaosAction;
class MapsAction;
class GeneratorAction;
class LanguageMenu;
class LevelsView;
class MeasureActions;
class ProjectorActions;
class ShareActions;

// The figure's menu (right button, Menu key) laid out again above the form,
// so that whoever does not know the right button finds every command, with
// its shortcut beside it. The actions are the menu's own: one command, one
// shortcut, one state, wherever it is chosen.
//
// The titles take no access key: Alt and a letter choose the figures, in
// every language, and a title would take that letter from an option.
class WindowMenuBar : public QMenuBar {
    Q_OBJECT

public:
    struct Commands {
        FigureActions& figure;
        MeasureActions& measures;
        ConstructionPlayer& player;
        ProjectorActions& projector;
        GeneratorAction& generator;
        MapsAction& maps;
        ChaosAction& chaos;
        ShareActions& share;
        LanguageMenu& languages;
        LevelsView& levels;
    };
    WindowMenuBar(QWidget* parent, Commands commands);

    // The titles in the language spoken now.
    void retranslate();

private:
    LanguageMenu& languages_;
    QMenu figure_;
    QMenu construction_;
    QMenu levels_;
    QMenu projector_;
    QMenu language_;
};

}  // namespace trevanos

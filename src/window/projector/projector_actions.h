#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include "logic/projector_frame.h"
#include "logic/projector_look.h"
#include "window/projector/projector_view.h"

namespace trevanos {

// "Proyectar" (F5) in the figure's menu, and beside it the projector's pen
// ("Trazo: fino / medio / grueso") and background ("Fondo: gris / blanco /
// negro"), both remembered in the program's settings and shared by every
// window that projects. The projector opens on the screen the window is on
// and closes back to the window.
class ProjectorActions : public QObject {
    Q_OBJECT

public:
    explicit ProjectorActions(ProjectorSource source);
    ~ProjectorActions() override;

    QAction* projectAction() { return &project_; }
    // "Trazo" and "Fondo", the pen's and the background's choices.
    QMenu& penMenu() { return penMenu_; }
    QMenu& backdropMenu() { return backdropMenu_; }
    // The projector while it is open, or nullptr.
    ProjectorView* view() const;
    PenChoice pen() const;
    Backdrop backdrop() const;
    void setPen(PenChoice pen);
    void setBackdrop(Backdrop backdrop);

    void open();
    void close();
    // The window's links, for Q's code and Ctrl+V on the projector.
    void setShare(ShareActions* share) { source_.share = share; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void remember();

    ProjectorSource source_;
    QWidget& window_;
    QAction project_;
    QMenu penMenu_;
    QMenu backdropMenu_;
    QActionGroup pens_;
    QActionGroup backdrops_;
    QPointer<ProjectorView> view_;
};

}  // namespace trevanos

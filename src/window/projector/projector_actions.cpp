/*
 * Puts the projector's entries on the window's canvas: the F5 project action and two exclusive
 * groups whose checked actions hold the current pen and backdrop. The choices are read from and
 * written to QSettings by name, so every window shares them; open reads them again before it
 * creates the ProjectorView. Menu picks, setPen, setBackdrop and look changes made in the view all
 * pass through remember. The view deletes itself on close and view_ is a QPointer, so view_ turns
 * null when it goes; model changes and a language change on the window are passed on only while it
 * is open.
 */
#include "window/projector/projector_actions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <iterator>

#include "language/settings.h"
#include "window/canvas/canvas_widget.h"
#include "window/projector/projector_view.h"

namespace trevanos {

namespace {

constexpr const char* kPenKey = "proyector/trazo";
constexpr const char* kBackdropKey = "proyector/fondo";

// The settings hold the choices by name, so that a new choice never reads an old one wrong.
constexpr const char* kPenNames[] = {"fino", "medio", "grueso"};
constexpr const char* kBackdropNames[] = {"gris", "blanco", "negro", "crema"};
// A name's place in its table is the enum's value, so the backdrop table needs one name per
// backdrop; addChoices makes three pen actions, one for each pen name.
static_assert(std::size(kBackdropNames) == kBackdrops);

// Until a look is chosen, the one a class reads from the back.
constexpr int kFirstPen = static_cast<int>(PenChoice::Medium);
constexpr int kFirstBackdropIndex = static_cast<int>(kFirstBackdrop);

// Returns the index of the name stored under key, or otherwise when the key is missing or holds no
// name in the table; a stored "grueso" under the pen key returns 2.
template <std::size_t N>
int remembered(const char* key, const char* const (&names)[N], int otherwise)
{
    const QString value = QSettings(kSettingsOrganisation, kSettingsApplication).value(key).toString();
    for (std::size_t k = 0; k < N; ++k)
        if (value == QLatin1String(names[k]))
            return static_cast<int>(k);
    return otherwise;
}

// The data of each action is its index, which pen() and backdrop() cast back to the enum, so the
// actions stay in enum order; the texts are left empty for retranslate to fill.
void addChoices(QMenu& menu, QActionGroup& group, int count, int chosen)
{
    group.setExclusive(true);
    for (int k = 0; k < count; ++k) {
        QAction* a = menu.addAction(QString());
        a->setCheckable(true);
        a->setChecked(k == chosen);
        a->setData(k);
        group.addAction(a);
    }
}

}  // namespace

// window_ is bound from source_ after source_ has been moved in, which relies on source_ being
// declared before window_.
ProjectorActions::ProjectorActions(ProjectorSource source)
    : source_(std::move(source)), window_(source_.window), pens_(this), backdrops_(this)
{
    CanvasWidget& canvas = source_.canvas;
    project_.setShortcut(QKeySequence(Qt::Key_F5));
    // WindowShortcut lets F5 work anywhere in the canvas's window, not only while the canvas has
    // focus.
    project_.setShortcutContext(Qt::WindowShortcut);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    canvas.addAction(separator);
    canvas.addAction(&project_);
    addChoices(penMenu_, pens_, 3, remembered(kPenKey, kPenNames, kFirstPen));
    addChoices(backdropMenu_, backdrops_, kBackdrops, remembered(kBackdropKey, kBackdropNames, kFirstBackdropIndex));
    canvas.addAction(penMenu_.menuAction());
    canvas.addAction(backdropMenu_.menuAction());
    connect(&project_, &QAction::triggered, this, &ProjectorActions::open);
    // A pick in either menu saves both choices and hands both to an open view, since the group
    // reports only the action that was picked.
    const auto chosen = [this] {
        remember();
        if (view_) {
            view_->setPen(pen());
            view_->setBackdrop(backdrop());
        }
    };
    connect(&pens_, &QActionGroup::triggered, this, chosen);
    connect(&backdrops_, &QActionGroup::triggered, this, chosen);
    // The filter watches the window for LanguageChange; the destructor removes it.
    window_.installEventFilter(this);
    // The model's changes reach the view only while one is open.
    source_.model.listen([this](ShownChange change) {
        if (view_)
            view_->follow(change);
    });
    // Fills in the texts that the actions were created without.
    retranslate();
}

ProjectorActions::~ProjectorActions()
{
    window_.removeEventFilter(this);
    // Deleting through the QPointer does nothing once the view has closed and deleted itself, as
    // it is then null.
    delete view_;
}

ProjectorView* ProjectorActions::view() const { return view_; }

// The checked action's data is the enum's value that addChoices gave it.
PenChoice ProjectorActions::pen() const { return static_cast<PenChoice>(pens_.checkedAction()->data().toInt()); }

Backdrop ProjectorActions::backdrop() const
{
    return static_cast<Backdrop>(backdrops_.checkedAction()->data().toInt());
}

void ProjectorActions::setPen(PenChoice pen)
{
    // setChecked unchecks the group's other actions without emitting triggered, so the chosen
    // lambda does not run and the choice is saved and passed to the view here.
    pens_.actions().at(static_cast<int>(pen))->setChecked(true);
    remember();
    if (view_)
        view_->setPen(pen);
}

void ProjectorActions::setBackdrop(Backdrop backdrop)
{
    backdrops_.actions().at(static_cast<int>(backdrop))->setChecked(true);
    remember();
    if (view_)
        view_->setBackdrop(backdrop);
}

// Writes both choices by name on every call, whichever of them changed.
void ProjectorActions::remember()
{
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.setValue(kPenKey, QLatin1String(kPenNames[static_cast<int>(pen())]));
    settings.setValue(kBackdropKey, QLatin1String(kBackdropNames[static_cast<int>(backdrop())]));
}

// A window of its own, full screen on the window's screen; the window stays
// as it is underneath.
void ProjectorActions::open()
{
    // While the projector is open, F5 only raises it instead of opening a second one.
    if (view_) {
        view_->activateWindow();
        return;
    }
    // Another window may have changed the look since.
    pens_.actions().at(remembered(kPenKey, kPenNames, kFirstPen))->setChecked(true);
    backdrops_.actions().at(remembered(kBackdropKey, kBackdropNames, kFirstBackdropIndex))->setChecked(true);
    // WA_DeleteOnClose makes closing destroy the view, which the QPointer then sees as null.
    view_ = new ProjectorView(source_);
    view_->setAttribute(Qt::WA_DeleteOnClose);
    view_->setPen(pen());
    view_->setBackdrop(backdrop());
    connect(view_, &ProjectorView::leave, this, &ProjectorActions::close);
    // When the view changes its look through its keys, the menus are checked to match and the
    // choices saved.
    connect(view_, &ProjectorView::lookChanged, this, [this] {
        pens_.actions().at(static_cast<int>(view_->pen()))->setChecked(true);
        backdrops_.actions().at(static_cast<int>(view_->backdrop()))->setChecked(true);
        remember();
    });
    // Without a screen, the view keeps its own geometry before going full screen.
    if (QScreen* screen = window_.screen()) {
        view_->setScreen(screen);
        view_->setGeometry(screen->geometry());
    }
    view_->showFullScreen();
    view_->activateWindow();
    view_->setFocus();
}

void ProjectorActions::close()
{
    if (!view_)
        return;
    // Closing deletes the view, since open set WA_DeleteOnClose; focus then goes back to the
    // window's canvas.
    view_->close();
    window_.activateWindow();
    source_.canvas.setFocus();
}

bool ProjectorActions::eventFilter(QObject* watched, QEvent* event)
{
    // The event is always passed on, so the filter never swallows it.
    if (watched == &window_ && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void ProjectorActions::retranslate()
{
    project_.setText(QCoreApplication::translate("ProjectorActions", "&Proyectar"));
    penMenu_.setTitle(QCoreApplication::translate("ProjectorActions", "T&razo"));
    backdropMenu_.setTitle(QCoreApplication::translate("ProjectorActions", "&Fondo"));
    // The indexes rely on the three pen and four backdrop actions that addChoices made, in enum
    // order.
    const QList<QAction*> pens = pens_.actions();
    pens[0]->setText(QCoreApplication::translate("ProjectorActions", "&Fino"));
    pens[1]->setText(QCoreApplication::translate("ProjectorActions", "&Medio"));
    pens[2]->setText(QCoreApplication::translate("ProjectorActions", "&Grueso"));
    const QList<QAction*> backdrops = backdrops_.actions();
    backdrops[0]->setText(QCoreApplication::translate("ProjectorActions", "&Gris"));
    backdrops[1]->setText(QCoreApplication::translate("ProjectorActions", "&Blanco"));
    backdrops[2]->setText(QCoreApplication::translate("ProjectorActions", "&Negro"));
    //: The projector's background that a class reads from the back: a soft white, the figure in deep blue.
    backdrops[3]->setText(QCoreApplication::translate("ProjectorActions", "&Crema"));
    // Asks an open view to repaint.
    if (view_)
        view_->update();
}

}  // namespace trevanos

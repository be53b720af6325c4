/*
 * Adds the share command to the canvas's actions, turns the window's shown state into a link made
 * from the school address, and opens or refuses links that are pasted in. ShareActions owns a
 * single ShareDialog, made on the first share and kept afterwards. follow and askAddress refresh
 * that dialog when it exists, and the dialog in turn calls link for what to show. The address is
 * asked for when first needed and is kept through the settings helpers.
 */
#include "window/share/share_actions.h"

#include <QCoreApplication>
#include <QWidget>

#include "export/spoken_text.h"
#include "window/files/figure_dialogs.h"
#include "window/share/school_address.h"
#include "window/share/share_dialog.h"

namespace trevanos {

namespace {

// Uses the same translation context as retranslate, so one catalogue covers both.
QString shareTitle() { return QCoreApplication::translate("ShareActions", "Compartir"); }

// Only what starts as a web address is taken for a link; other text pasted
// is the user's, as before.
bool looksLikeLink(const QString& text)
{
    const QString t = text.trimmed();
    return t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

}  // namespace

ShareActions::ShareActions(ShareSource source) : source_(std::move(source))
{
    // The separator is parented to this object and added before the command, so the command stands
    // apart in the canvas's menu.
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    source_.canvas.addAction(separator);
    source_.canvas.addAction(&share_);
    connect(&share_, &QAction::triggered, this, &ShareActions::share);
    // Text and enabled state are set before the action can first be shown.
    retranslate();
    follow();
}

ShareActions::~ShareActions() = default;

// A dialog that was closed is kept but reported as absent.
ShareDialog* ShareActions::dialog() const { return dialog_ && dialog_->isVisible() ? dialog_.get() : nullptr; }

void ShareActions::follow()
{
    // Disabled while the window has no state to share, such as before a figure is drawn.
    share_.setEnabled(source_.state().has_value());
    if (dialog_ && dialog_->isVisible())
        dialog_->showLink();
}

void ShareActions::retranslate()
{
    //: Opens a window with the link that opens this figure on a pupil's screen, and its QR code.
    share_.setText(QCoreApplication::translate("ShareActions", "Compartir en&lace…"));
}

MadeLink ShareActions::link(QWidget* parent, bool ask)
{
    // With no address kept, a link is made only when `ask` is true and the user gives an address
    // that is accepted. Otherwise both the link and the refusal come back empty.
    if (schoolAddress().isEmpty() && !(ask && askAddress(parent)))
        return {};
    const std::optional<SharedState> state = source_.state();
    if (!state)
        return {};
    // The address is read again because askAddress may have just stored it.
    ShareLink made = shareLink(schoolAddress().toStdString(), *state);
    // The shareLink refusal becomes one spoken line, and the link stays empty.
    if (made.link.empty())
        return {{}, spokenText(made.refusal)};
    return {std::move(made.link), {}};
}

bool ShareActions::askAddress(QWidget* parent)
{
    FigureDialogs& dialogs = source_.dialogs();
    const std::optional<QString> given = dialogs.askLine(
        parent, shareTitle(),
        QCoreApplication::translate("ShareActions",
                                    "La dirección de la página de Morvela en la escuela, de la que se hacen los "
                                    "enlaces (empieza por http:// o https://):"),
        schoolAddress());
    // Cancelling leaves the kept address untouched.
    if (!given)
        return false;
    if (const QString refusal = schoolAddressRefusal(*given); !refusal.isEmpty()) {
        dialogs.showError(parent, shareTitle(), refusal);
        return false;
    }
    // Stored only after the check passes; an existing dialog is then refreshed so its field and
    // link show the new address.
    rememberSchoolAddress(*given);
    if (dialog_)
        dialog_->showLink();
    return true;
}

bool ShareActions::paste(QWidget* parent, const QString& text)
{
    if (!looksLikeLink(text))
        return false;
    // Text that starts with http but cannot be read is still answered true: it was taken for a
    // link, and the error is shown in a dialog.
    const ShareRead read = readShareLink(text.toStdString());
    if (!read.state) {
        source_.dialogs().showError(parent, QCoreApplication::translate("ShareActions", "Abrir un enlace"),
                                    spokenText(read.refusal));
        return true;
    }
    source_.open(*read.state);
    return true;
}

void ShareActions::share()
{
    QWidget* window = source_.canvas.window();
    // With no address, and the question cancelled or refused, no dialog opens.
    if (schoolAddress().isEmpty() && !askAddress(window))
        return;
    // Made once, parented to the canvas's window, and reused on every later share.
    if (!dialog_)
        dialog_ = std::make_unique<ShareDialog>(window, *this);
    dialog_->showLink();
    // Raising and activating bring forward a dialog that is already open behind other windows.
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

}  // namespace trevanos

/*
 * Builds the share dialog as a grid: the address field, the read-only link with a copy button, the
 * QR code, a status line and the paste field. It keeps them in step with ShareActions. showLink is
 * the one place where the link, the copy button, the status and the code are refreshed. It asks
 * actions_ for the link without prompting, so a refresh never raises the address question. Address
 * edits go through takeAddress, pasted text goes through ShareActions::paste, and a language
 * change runs retranslate again, which refreshes the link while the dialog is visible.
 */
#include "window/share/share_dialog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "qrcode/qr_code.h"
#include "window/share/qr_picture.h"
#include "window/share/school_address.h"
#include "window/share/share_actions.h"

namespace trevanos {

namespace {

// The dialog's code is read from a phone held near the screen: a few pixels
// a module do.
constexpr int kDialogModule = 4;
// At most this many modules across at level M before L is taken.
constexpr int kDialogModules = 100;

// Decoded by its length rather than up to a terminating null, so every byte of the std::string is
// read as UTF-8.
QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

ShareDialog::ShareDialog(QWidget* parent, ShareActions& actions)
    : QDialog(parent), actions_(actions), addressLabel_(new QLabel(this)), address_(new QLineEdit(this)),
      linkLabel_(new QLabel(this)), link_(new QLineEdit(this)), copy_(new QPushButton(this)), code_(new QLabel(this)),
      status_(new QLabel(this)), pasteLabel_(new QLabel(this)), paste_(new QLineEdit(this)),
      open_(new QPushButton(this)), close_(new QPushButton(this))
{
    setObjectName(QStringLiteral("compartir"));
    address_->setObjectName(QStringLiteral("direccion"));
    link_->setObjectName(QStringLiteral("enlace"));
    // Read-only: the link is always made from the state and the address, never typed.
    link_->setReadOnly(true);
    code_->setObjectName(QStringLiteral("codigo"));
    code_->setAlignment(Qt::AlignCenter);
    // Refusals name what was typed: read as it is, never laid out.
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    paste_->setObjectName(QStringLiteral("enlaceAlumno"));
    // Plain text, so a translated label is never parsed as markup; word wrap lets long labels fit
    // the minimum width.
    for (QLabel* label : {addressLabel_, linkLabel_, pasteLabel_}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    // Buddies let each label's &-key move focus to its field.
    addressLabel_->setBuddy(address_);
    linkLabel_->setBuddy(link_);
    pasteLabel_->setBuddy(paste_);
    // With auto-default off, Enter in a field presses none of these buttons; the paste field's
    // Enter is handled by its own returnPressed.
    copy_->setAutoDefault(false);
    open_->setAutoDefault(false);
    close_->setAutoDefault(false);

    auto* grid = new QGridLayout;
    // Eight rows: each full-width widget spans both columns, and the link and paste fields share
    // their row with a button in column 1.
    grid->addWidget(addressLabel_, 0, 0, 1, 2);
    grid->addWidget(address_, 1, 0, 1, 2);
    grid->addWidget(linkLabel_, 2, 0, 1, 2);
    grid->addWidget(link_, 3, 0);
    grid->addWidget(copy_, 3, 1);
    grid->addWidget(code_, 4, 0, 1, 2);
    grid->addWidget(status_, 5, 0, 1, 2);
    grid->addWidget(pasteLabel_, 6, 0, 1, 2);
    grid->addWidget(paste_, 7, 0);
    grid->addWidget(open_, 7, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(close_, 0, Qt::AlignRight);
    // The code takes what room there is; the fields keep their lines.
    grid->setRowStretch(4, 1);
    setMinimumWidth(520);

    // editingFinished fires on Enter or when focus leaves the field, so an address is taken either
    // way.
    connect(address_, &QLineEdit::editingFinished, this, &ShareDialog::takeAddress);
    connect(copy_, &QPushButton::clicked, this, &ShareDialog::copyLink);
    connect(open_, &QPushButton::clicked, this, &ShareDialog::openPasted);
    connect(paste_, &QLineEdit::returnPressed, this, &ShareDialog::openPasted);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    retranslate();
}

void ShareDialog::showLink()
{
    // The field is refilled from the settings only when the user is not typing in it, so a refresh
    // never overwrites text being edited.
    if (!address_->hasFocus())
        address_->setText(schoolAddress());
    // ask is false: the dialog shows the refusal line instead of opening a question over itself.
    const MadeLink made = actions_.link(this, false);
    link_->setText(fromUtf8(made.link));
    copy_->setEnabled(!made.link.empty());
    status_->setText(made.refusal);
    // A code is made only for a non-empty link, with kDialogModules passed to screenCode; when no
    // code results, the label is emptied.
    const std::optional<QrCode> code = made.link.empty() ? std::nullopt : screenCode(made.link, kDialogModules);
    // Each module is 4 pixels, so a code 100 modules wide with its quiet zone is a little over 400
    // pixels across.
    code_->setPixmap(code ? QPixmap::fromImage(codeImage(*code, kDialogModule)) : QPixmap());
    //: What a screen reader says of the QR code in "Compartir".
    code_->setAccessibleName(QCoreApplication::translate("ShareDialog", "Código QR del enlace"));
}

void ShareDialog::takeAddress()
{
    const QString typed = address_->text().trimmed();
    // An unchanged address is neither checked nor refreshed, so leaving the field without editing
    // keeps the status line as it was.
    if (typed == schoolAddress())
        return;
    // On refusal the kept address stays as it was, and the field keeps the refused text for the
    // user to correct.
    if (const QString refusal = schoolAddressRefusal(typed); !refusal.isEmpty()) {
        status_->setText(refusal);
        return;
    }
    rememberSchoolAddress(typed);
    showLink();
}

void ShareDialog::copyLink()
{
    // An empty link never reaches the clipboard, so the clipboard keeps what it held.
    if (!link_->text().isEmpty())
        QGuiApplication::clipboard()->setText(link_->text());
}

void ShareDialog::openPasted()
{
    const QString text = paste_->text().trimmed();
    // An empty field does nothing, not even a message.
    if (text.isEmpty())
        return;
    // false means the text is not an http or https address; true covers both an opened link and
    // one refused by ShareActions, and the field is cleared in both cases.
    if (!actions_.paste(this, text))
        status_->setText(QCoreApplication::translate(
            "ShareDialog", "Eso no es un enlace: un enlace empieza por http:// o https://."));
    else
        paste_->clear();
}

void ShareDialog::retranslate()
{
    setWindowTitle(QCoreApplication::translate("ShareDialog", "Compartir"));
    addressLabel_->setText(
        QCoreApplication::translate("ShareDialog", "&Dirección de la página de Morvela en la escuela:"));
    linkLabel_->setText(QCoreApplication::translate("ShareDialog", "&Enlace a lo que se ve, para abrirlo en otra pantalla:"));
    copy_->setText(QCoreApplication::translate("ShareDialog", "&Copiar"));
    pasteLabel_->setText(QCoreApplication::translate("ShareDialog", "&Pega aquí el enlace de un alumno:"));
    open_->setText(QCoreApplication::translate("ShareDialog", "&Abrir"));
    close_->setText(QCoreApplication::translate("ShareDialog", "Cerrar"));
    // Refreshed only while shown; a hidden dialog gets a fresh link from share when it is opened.
    if (isVisible())
        showLink();
}

void ShareDialog::changeEvent(QEvent* event)
{
    // The base class handles the event first; only a language change needs the texts set again.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

}  // namespace trevanos

#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace trevanos {

class ShareActions;

// "Compartir": the link of what the window shows, read-only with "Copiar",
// its QR code, the school's address it is made from (changed here, checked
// as it is given), and a field where a pupil's link is pasted and opened.
class ShareDialog : public QDialog {
    Q_OBJECT

public:
    ShareDialog(QWidget* parent, ShareActions& actions);

    QLineEdit* addressField() const { return address_; }
    QLineEdit* linkField() const { return link_; }
    QPushButton* copyButton() const { return copy_; }
    QLabel* codeView() const { return code_; }
    QLabel* statusView() const { return status_; }
    QLineEdit* pasteField() const { return paste_; }
    QPushButton* openButton() const { return open_; }

    // The link of what is shown now, and its code.
    void showLink();
    // Takes the address typed, if it can make links; else says why in one
    // line and keeps the one before.
    void takeAddress();
    void copyLink();
    void openPasted();
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    ShareActions& actions_;
    QLabel* addressLabel_;
    QLineEdit* address_;
    QLabel* linkLabel_;
    QLineEdit* link_;
    QPushButton* copy_;
    QLabel* code_;
    QLabel* status_;
    QLabel* pasteLabel_;
    QLineEdit* paste_;
    QPushButton* open_;
    QPushButton* close_;
};

}  // namespace trevanos

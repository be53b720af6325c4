#pragma once

#include <QAction>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shown/share_link.h"

class QWidget;

namespace trevanos {

class FigureDialogs;
class ShareDialog;

// What a window hands its "Compartir": its canvas, whose menu gets the
// command; what it shows, as a link carries it (none before a figure is
// drawn); how it opens a link's state; its questions.
struct ShareSource {
    QWidget& canvas;
    std::function<std::optional<SharedState>()> state;
    std::function<void(const SharedState&)> open;
    std::function<FigureDialogs&()> dialogs;
};

// A link made, or why none was: one line in the language spoken.
struct MadeLink {
    std::string link;
    QString refusal;
};

// "Compartir…" in the figure's menu: a dialog with the link of what the
// window shows, made from the school's copy of the page, its QR code, and a
// field where a pupil's link is opened. The school's address is asked the
// first time a link is needed.
class ShareActions : public QObject {
    Q_OBJECT

public:
    explicit ShareActions(ShareSource source);
    ~ShareActions() override;

    QAction* shareAction() { return &share_; }
    // The dialog while it is open, or nullptr.
    ShareDialog* dialog() const;
    void follow();
    void retranslate();

    // The link of what is shown; where no address is kept yet, asks for one
    // (`ask`) or makes none.
    MadeLink link(QWidget* parent, bool ask);
    // Asks for the school's address, proposing the one kept; false where
    // the user gives up or gives one that is refused (said in one line).
    bool askAddress(QWidget* parent);
    // A text pasted or typed: a link opens what it shows, or is refused in
    // one line and nothing changes; true. Anything that is not an http or
    // https address is left alone: false.
    bool paste(QWidget* parent, const QString& text);

public slots:
    void share();

private:
    ShareSource source_;
    QAction share_;
    std::unique_ptr<ShareDialog> dialog_;
};

}  // namespace trevanos

#pragma once

#include <QActionGroup>
#include <QMenu>
#include <QObject>

class QWidget;

namespace trevanos {

// "Idioma" at the foot of the figure's menu: the system's language first, then
// each language the program speaks under its own name, which no translation
// touches. A choice is remembered for the next start and spoken at once.
class LanguageMenu : public QObject {
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget& canvas);

    QMenu& menu() { return menu_; }
    // The entry for a choice: a language's code, or empty for the system's.
    QAction* entry(const QString& choice) const;
    // The menu's own words in the language spoken now.
    void retranslate();

private:
    void choose(const QString& choice);

    QMenu menu_;
    QActionGroup group_;
    QAction* system_ = nullptr;
};

}  // namespace trevanos

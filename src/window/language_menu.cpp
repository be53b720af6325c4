/*
 * Builds an exclusive, checkable language submenu, with a system-language entry followed by one
 * entry per known language, and adds it after a separator to the canvas widget's actions. Each
 * entry stores its choice in the action's data. entry() finds an action by that data, and picking
 * an entry remembers the choice, then applies the language resolved from it and the system's UI
 * languages.
 */
#include "window/language_menu.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWidget>

#include "language/language.h"

namespace trevanos {

LanguageMenu::LanguageMenu(QWidget& canvas) : group_(this)
{
    group_.setExclusive(true);
    const auto add = [this](const QString& text, const QString& choice) {
        QAction* action = menu_.addAction(text);
        action->setCheckable(true);
        action->setData(choice);
        group_.addAction(action);
        connect(action, &QAction::triggered, this, [this, choice] { choose(choice); });
        return action;
    };
    // Its text is left blank here because retranslate() sets it, at the end of construction and
    // again on later calls.
    system_ = add(QString(), QString());
    for (const Language& language : languages())
        add(QString::fromUtf8(language.name), QLatin1String(language.code));
    // When the remembered choice matches no entry, entry() returns null and no entry starts
    // checked.
    if (QAction* remembered = entry(rememberedLanguage()))
        remembered->setChecked(true);

    auto* separator = new QAction(this);
    separator->setSeparator(true);
    canvas.addAction(separator);
    canvas.addAction(menu_.menuAction());
    retranslate();
}

QAction* LanguageMenu::entry(const QString& choice) const
{
    for (QAction* action : group_.actions())
        if (action->data().toString() == choice)
            return action;
    return nullptr;
}

void LanguageMenu::retranslate()
{
    menu_.setTitle(QCoreApplication::translate("LanguageMenu", "Idi&oma"));
    system_->setText(QCoreApplication::translate("LanguageMenu", "Idioma del &sistema"));
}

void LanguageMenu::choose(const QString& choice)
{
    rememberLanguage(choice);
    speak(resolveLanguage(choice, QLocale::system().uiLanguages()));
}

}  // namespace trevanos

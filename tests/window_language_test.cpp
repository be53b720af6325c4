// The window in each language it speaks: the options' captions fit their
// buttons with access keys of their own, a change of language reaches every
// open window at once and back again, and no word of Qt's English is left on
// a screen in Catalan, Galician or Basque.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QPrinter>
#include <QTimer>
#include <functional>
#include <memory>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "export/figure_names.h"
#include "language/language.h"
#include "window/canvas/figure_actions.h"
#include "window/files/figure_dialogs.h"
#include "window/generator/generator_action.h"
#include "window/chaos/chaos_action.h"
#include "window/chaos/chaos_window.h"
#include "window/maps/maps_action.h"
#include "window/maps/maps_window.h"
#include "window/generator/generator_window.h"
#include "window/language_menu.h"
#include "window/layout_table.h"
#include "window/numbers/box_count_lab.h"
#include "window/numbers/measure_actions.h"
#include "window/numbers/measures_window.h"
#include "window/share/school_address.h"
#include "window/share/share_actions.h"
#include "window/share/share_dialog.h"
#include "window_fixture.h"

namespace trevanos::test {
namespace {

// The change of language reaches the widgets as a posted event, as it does
// from the menu in the running program.
void delivered() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

// Speaks a language for one test and Spanish again after it, as the others expect.
struct Speaking {
    explicit Speaking(const char* code)
    {
        speak(QLatin1String(code));
        delivered();
    }
    ~Speaking()
    {
        speak(QStringLiteral("es"));
        delivered();
    }
};

// The width a radio button's caption takes: the round indicator, the space
// after it and the words as the button's font sets them.
int captionWidth(const QRadioButton& button)
{
    const QStyle* style = button.style();
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button) +
           button.fontMetrics().horizontalAdvance(QString(button.text()).remove(QLatin1Char('&')));
}

int spanishWidth(const QRadioButton& button, const ControlPlace& c)
{
    const Figure& figura = byCode(c.figure);
    return captionWidth(button) - button.fontMetrics().horizontalAdvance(QString(button.text()).remove(QLatin1Char('&'))) +
           button.fontMetrics().horizontalAdvance(
               QString::fromUtf8(figura.caption.data(), static_cast<qsizetype>(figura.caption.size())).remove(QLatin1Char('&')));
}

class EveryLanguage : public testing::TestWithParam<const char*> {};

TEST_P(EveryLanguage, OptionCaptionsFitTheirButtonsWithAccessKeysOfTheirOwn)
{
    const Speaking language(GetParam());
    ShownWindow w;
    QSet<QChar> keys;
    for (const ControlPlace& c : kLayout) {
        if (c.kind != ControlKind::OptionButton)
            continue;
        auto* button = qobject_cast<QRadioButton*>(w.window.optionButton(byCode(c.figure)));
        const QString caption = button->text();
        EXPECT_EQ(caption, figureCaption(byCode(c.figure)));
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << caption.toStdString() << " has no access key";
        const QChar key = caption.at(amp + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << caption.toStdString() << ": key " << QString(key).toStdString() << " taken";
        keys.insert(key);
        // The design's own Spanish caption may run past its button already;
        // no translation may run further.
        const int room = std::max(toPixels(c.width), spanishWidth(*button, c));
        EXPECT_LE(captionWidth(*button), room)
            << GetParam() << ": \"" << caption.toStdString() << "\" is " << captionWidth(*button) << " pixels, "
            << room << " fit";
    }
}

// The credit line has one line under the collection's name, and the label
// runs past the window's right edge: each language's words fit the part the
// window shows, none cut at the right.
TEST_P(EveryLanguage, TheCreditLineFitsWhatTheWindowShowsOfItsLabel)
{
    const Speaking language(GetParam());
    ShownWindow w;
    const auto* credit = w.window.findChild<QLabel*>(QStringLiteral("Label4"));
    ASSERT_NE(credit, nullptr);
    ASSERT_FALSE(credit->text().isEmpty());
    const QWidget* client = credit->parentWidget();
    const QRect shown = QRect(credit->pos(), credit->size()).intersected(client->rect());
    EXPECT_LE(credit->fontMetrics().horizontalAdvance(credit->text()), shown.width())
        << GetParam() << ": \"" << credit->text().toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Window, EveryLanguage, testing::Values("es", "ca", "gl", "eu", "en"));

QStringList menuTexts(QWidget& canvas)
{
    QStringList texts;
    for (QAction* a : canvas.actions())
        texts << a->text();
    return texts;
}

// How many bands of rows hold dark text left of where the diagrams begin: the
// lines the box shows.
int textLines(const QImage& box)
{
    const int right = box.width() * 8000 / 11400;
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < box.height(); ++y) {
        bool dark = false;
        for (int x = 2; x < right && !dark; ++x)  // past the corner dot
            dark = qGray(box.pixel(x, y)) < 100;
        lines += dark && !inLine;
        inLine = dark;
    }
    return lines;
}

TEST(WindowLanguage, AChangeReachesTheOpenWindowsAndSpanishComesBackUnchanged)
{
    ShownWindow w;
    press(w.window, option(3));
    press(w.window, kPlus);
    const QImage box = w.window.explanationBox().image().copy();
    const QString title = w.titleText();
    const QStringList menu = menuTexts(w.window.figureCanvas());
    w.window.measureActions().openMeasures();
    MeasuresWindow* medidas = w.window.measureActions().window();
    ASSERT_NE(medidas, nullptr);
    const QString tab = medidas->tabs()->tabText(0);

    w.window.languageMenu().entry(QStringLiteral("ca"))->trigger();
    delivered();
    EXPECT_EQ(spokenLanguage(), QStringLiteral("ca"));
    EXPECT_EQ(rememberedLanguage(), QStringLiteral("ca"));
    EXPECT_EQ(w.window.optionButton(byCode(3))->text(), figureCaption(byCode(3)));
    EXPECT_NE(w.window.optionButton(byCode(3))->text(), QString::fromUtf8(byCode(3).caption.data()));
    EXPECT_NE(w.titleText(), title);
    EXPECT_NE(w.window.explanationBox().image(), box);
    // The paragraph is broken into the box's lines, as the Spanish text is.
    EXPECT_GE(textLines(w.window.explanationBox().image()), 5);
    EXPECT_EQ(textLines(box), 6);
    EXPECT_EQ(w.levelText().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(w.window.figureActions().copyAction()->text(), QStringLiteral("&Copia"));
    EXPECT_EQ(medidas->tabs()->tabText(0), QStringLiteral("&Taula"));
    EXPECT_TRUE(medidas->windowTitle().startsWith(QStringLiteral("Mesures: ")));

    w.window.languageMenu().entry(QStringLiteral("es"))->trigger();
    delivered();
    EXPECT_EQ(w.window.optionButton(byCode(3))->text(), QString::fromUtf8(byCode(3).caption.data()));
    EXPECT_EQ(w.titleText(), title);
    EXPECT_EQ(w.window.explanationBox().image(), box);
    EXPECT_EQ(menuTexts(w.window.figureCanvas()), menu);
    EXPECT_EQ(medidas->tabs()->tabText(0), tab);
    EXPECT_EQ(w.levelText().trimmed(), QStringLiteral("2"));
    rememberLanguage({});
}

TEST(WindowLanguage, TheZoomLabelWritesItsNumberInTheLanguageChosen)
{
    ShownWindow w;
    press(w.window, option(3));
    w.window.figureCanvas().zoomBy(1.5);
    const QLabel* label = w.window.figureCanvas().findChild<QLabel*>(QStringLiteral("zoom"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Zoom 1,5×"));

    w.window.languageMenu().entry(QStringLiteral("en"))->trigger();
    delivered();
    EXPECT_EQ(label->text(), QStringLiteral("Zoom 1.5×"));

    w.window.languageMenu().entry(QStringLiteral("es"))->trigger();
    delivered();
    EXPECT_EQ(label->text(), QStringLiteral("Zoom 1,5×"));
    rememberLanguage({});
}

TEST(WindowLanguage, TheMeasuresTableWritesItsNumbersInTheLanguageChosen)
{
    ShownWindow w;
    press(w.window, option(3));
    w.window.measureActions().openMeasures();
    MeasuresWindow* medidas = w.window.measureActions().window();
    ASSERT_NE(medidas, nullptr);
    const auto cell = [&](int row, int column) {
        return medidas->table()->model()->index(row, column).data().toString();
    };
    const QString piece = cell(2, 3);
    EXPECT_TRUE(piece.contains(QLatin1Char(','))) << piece.toStdString();

    w.window.languageMenu().entry(QStringLiteral("en"))->trigger();
    delivered();
    EXPECT_EQ(cell(2, 3), QString(piece).replace(QLatin1Char(','), QLatin1Char('.')));

    w.window.languageMenu().entry(QStringLiteral("es"))->trigger();
    delivered();
    EXPECT_EQ(cell(2, 3), piece);
    rememberLanguage({});
}

TEST(WindowLanguage, TheMenuOffersTheSystemFirstThenEachLanguageByItsOwnName)
{
    ShownWindow w;
    const QList<QAction*> entries = w.window.languageMenu().menu().actions();
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[0], w.window.languageMenu().entry(QString()));
    const QStringList names{QStringLiteral("Castellano"), QStringLiteral("Català"), QStringLiteral("Galego"),
                            QStringLiteral("Euskara"), QStringLiteral("English")};
    const Speaking basque("eu");
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(entries[i + 1]->text(), names[i]);
        EXPECT_TRUE(entries[i + 1]->isCheckable());
    }
    EXPECT_NE(entries[0]->text(), QStringLiteral("Idioma del &sistema"));
}

// The construction's speed in each language's singular and plural, Spanish
// included: its sources say only "trazos".
TEST(WindowLanguage, TheSpeedTakesTheLanguagesSingularAndPlural)
{
    const struct {
        const char* language;
        int n;
        const char* said;
    } cases[] = {
        {"es", 1, "1 trazo por segundo"}, {"es", 2, "2 trazos por segundo"}, {"ca", 1, "1 traç per segon"},
        {"ca", 5, "5 traços per segon"},  {"en", 1, "1 stroke per second"},   {"en", 2, "2 strokes per second"},
        {"eu", 1, "1 marra segundoko"},   {"gl", 1, "1 trazo por segundo"},
    };
    for (const auto& c : cases) {
        const Speaking language(c.language);
        EXPECT_EQ(QCoreApplication::translate("ConstructionPlayer", "%Ln trazos por segundo", nullptr, c.n),
                  QString::fromUtf8(c.said))
            << c.language << " " << c.n;
    }
}

// Every word a control shows or says, in a window and its children.
QStringList shownWords(QWidget& top)
{
    QStringList texts{top.windowTitle(), top.toolTip(), top.accessibleName()};
    for (QWidget* w : top.findChildren<QWidget*>()) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
        if (auto* v = qobject_cast<QTableView*>(w))
            for (int c = 0; c < v->model()->columnCount(); ++c)
                texts << v->model()->headerData(c, Qt::Horizontal).toString();
        // A menu names an action's keys in the language too ("Espazo", "Dereita").
        for (QAction* a : w->actions())
            texts << a->text() << a->toolTip() << a->shortcut().toString(QKeySequence::NativeText);
    }
    return texts;
}

// Words of Qt's own English that a translated screen must not show.
const QStringList& englishWords()
{
    static const QStringList kEnglish{
        QStringLiteral("Cancel"), QStringLiteral("Open"),  QStringLiteral("Save"),  QStringLiteral("Print"),
        QStringLiteral("File"),   QStringLiteral("Close"), QStringLiteral("Pages"), QStringLiteral("Copy"),
        QStringLiteral("Yes"),    QStringLiteral("No"),    QStringLiteral("Apply"), QStringLiteral("Level"),
        QStringLiteral("Table"),  QStringLiteral("Zoom in"), QStringLiteral("Show"), QStringLiteral("Help"),
        QStringLiteral("Language"), QStringLiteral("Measures"), QStringLiteral("Worksheet"),
        QStringLiteral("Printer"), QStringLiteral("Options"), QStringLiteral("Properties"), QStringLiteral("Copies"),
        QStringLiteral("Color"), QStringLiteral("Orientation"), QStringLiteral("Portrait"), QStringLiteral("Landscape"),
        QStringLiteral("Look in"), QStringLiteral("File name"), QStringLiteral("Files of type"), QStringLiteral("Name"),
        QStringLiteral("Size"), QStringLiteral("Date Modified"), QStringLiteral("Location"), QStringLiteral("Type"), QStringLiteral("Scroll"),
        QStringLiteral("Space"), QStringLiteral("Right"), QStringLiteral("Left"), QStringLiteral("Up"), QStringLiteral("Down"),
        QStringLiteral("Shift"), QStringLiteral("Backspace"), QStringLiteral("Return"), QStringLiteral("Home"), QStringLiteral("PgUp")};
    return kEnglish;
}

// English words that are also the language's own: Catalan writes "Color".
bool alsoOurs(const QString& word) { return spokenLanguage() == QLatin1String("ca") && word == QLatin1String("Color"); }

void expectNoEnglish(const QStringList& texts, const char* where)
{
    const QString all = QStringList(texts).join(QLatin1Char('\n')).remove(QLatin1Char('&'));
    for (const QString& word : englishWords())
        // The middle dot binds a word in Catalan: "Cancel·la" is not "Cancel".
        EXPECT_FALSE(!alsoOurs(word) &&
                     all.contains(QRegularExpression(QStringLiteral("(?<![\\w·])%1(?![\\w·])").arg(word))))
            << where << ": \"" << word.toStdString() << "\" in\n" << all.toStdString();
}

// The words of the dialog a question opens, read while it waits for an
// answer, which is then to give up.
QStringList dialogWords(const std::function<void()>& ask)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            return;
        texts = shownWords(*dialog);
        dialog->close();
    });
    ask();
    return texts;
}

class NonEnglish : public testing::TestWithParam<const char*> {};

TEST_P(NonEnglish, NoEnglishWordIsLeftOnAnyScreen)
{
    ShownWindow w;
    press(w.window, option(3));
    w.window.measureActions().openMeasures();
    MeasuresWindow* medidas = w.window.measureActions().window();
    medidas->tabs()->setCurrentWidget(medidas->lab());
    const Speaking language(GetParam());
    QStringList texts = shownWords(w.window) + shownWords(*medidas);
    texts << w.window.languageMenu().menu().title();
    for (QAction* a : w.window.languageMenu().menu().actions())
        texts << a->text();
    expectNoEnglish(texts, GetParam());
}

// Qt's dialogs speak the language through Qt's translations, ours where the
// system has none: the print dialog, the file dialog and the worksheet's.
TEST_P(NonEnglish, NoEnglishWordIsLeftInTheDialogs)
{
    ShownWindow w;
    const Speaking language(GetParam());
    const std::unique_ptr<FigureDialogs> dialogs = standardFigureDialogs();
    QPrinter printer;
    const QStringList print = dialogWords([&] { dialogs->askPrinter(&w.window, printer); });
    ASSERT_FALSE(print.isEmpty());
    expectNoEnglish(print, "print dialog");
    const QStringList save = dialogWords([&] { dialogs->askSavePath(&w.window, QDir::tempPath() + QStringLiteral("/a.png")); });
    ASSERT_FALSE(save.isEmpty());
    expectNoEnglish(save, "file dialog");
    const QStringList sheet = dialogWords([&] { dialogs->askWorksheet(&w.window, WorksheetRequest{}); });
    ASSERT_FALSE(sheet.isEmpty());
    expectNoEnglish(sheet, "worksheet dialog");
}

INSTANTIATE_TEST_SUITE_P(Window, NonEnglish, testing::Values("ca", "gl", "eu"));

// The key a text's "&" marks, lower case, or none ("&&" is a plain "&").
QChar accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return {};
}

// Texts shown together take a key each: two that share one make the key
// jump between them instead of choosing.
void expectDistinctKeys(const QStringList& texts, const std::string& where)
{
    QHash<QChar, QString> taken;
    for (const QString& text : texts) {
        const QChar key = accessKey(text);
        if (key.isNull())
            continue;
        EXPECT_FALSE(taken.contains(key)) << where << ": \"" << text.toStdString() << "\" and \""
                                          << taken.value(key).toStdString() << "\" share " << QString(key).toStdString();
        taken.insert(key, text);
    }
}

// A menu's visible actions, and each submenu's in turn.
void expectDistinctMenuKeys(const QList<QAction*>& actions, const std::string& where)
{
    QStringList texts;
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        texts << a->text();
        if (a->menu() != nullptr)
            expectDistinctMenuKeys(a->menu()->actions(), where + " › " + a->text().toStdString());
    }
    expectDistinctKeys(texts, where);
}

// The keys a window's controls take at once: buttons, labels that lead to a
// control, group boxes and tabs, all that show (a tab's hidden page takes
// none), and the menus its widgets open.
void expectDistinctWindowKeys(QWidget& window, const std::string& where)
{
    QStringList texts;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window && qobject_cast<QMenu*>(w) == nullptr)
            continue;  // another window, with keys of its own
        if (w->contextMenuPolicy() == Qt::ActionsContextMenu)
            expectDistinctMenuKeys(w->actions(), where + ", " + w->metaObject()->className() + "'s menu");
        if (auto* m = qobject_cast<QMenu*>(w))
            expectDistinctMenuKeys(m->actions(), where + ", " + m->title().toStdString());
        if (!w->isVisibleTo(&window))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->buddy() != nullptr)
            texts << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
    }
    expectDistinctKeys(texts, where);
}

// The keys of the modal dialog a question opens, read while it waits for an
// answer, which is then to give up.
void expectDistinctDialogKeys(const std::function<void()>& ask, const std::string& where)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            return;
        seen = true;
        expectDistinctWindowKeys(*dialog, where);
        dialog->close();
    });
    ask();
    EXPECT_TRUE(seen) << where << " opened no dialog";
}

// Every menu and dialog of the window, of "Haz tu fractal", of "Juego del
// caos", of "Haz tus mapas" and of "Compartir", and Medidas on each of its
// tabs, in every language.
TEST_P(EveryLanguage, MenusAndDialogsGiveEachAccessKeyOnce)
{
    ShownWindow w;
    press(w.window, option(1));
    w.window.measureActions().openMeasures();
    MeasuresWindow* medidas = w.window.measureActions().window();
    ASSERT_NE(medidas, nullptr);
    GeneratorWindow& generator = w.window.generatorAction().openWindow();
    generator.openMeasures();
    ChaosWindow& chaos = w.window.chaosAction().openWindow();
    MapsWindow& maps = w.window.mapsAction().openWindow();
    const Speaking language(GetParam());
    const std::string code = GetParam();
    expectDistinctWindowKeys(w.window, code + ", the window");
    expectDistinctWindowKeys(generator, code + ", Haz tu fractal");
    expectDistinctWindowKeys(chaos, code + ", Juego del caos");
    expectDistinctWindowKeys(maps, code + ", Haz tus mapas");
    for (MeasuresWindow* m : {medidas, generator.measuresWindow()}) {
        ASSERT_NE(m, nullptr);
        for (int tab = 0; tab < m->tabs()->count(); ++tab) {
            m->tabs()->setCurrentIndex(tab);
            expectDistinctWindowKeys(*m, code + ", Medidas, tab " + std::to_string(tab));
        }
    }
    rememberSchoolAddress(QStringLiteral("https://escuela.example/morvela/"));
    w.window.share().share();
    ASSERT_NE(w.window.share().dialog(), nullptr);
    expectDistinctWindowKeys(*w.window.share().dialog(), code + ", Compartir");
    w.window.share().dialog()->close();
    const std::unique_ptr<FigureDialogs> dialogs = standardFigureDialogs();
    expectDistinctDialogKeys([&] { dialogs->askWorksheet(&w.window, WorksheetRequest{}); }, code + ", the worksheet dialog");
}

// The measurement model's words are Spanish in the sources: in English and
// Basque, which share no word with Spanish, none may come through untranslated.
class NonSpanish : public testing::TestWithParam<const char*> {};

TEST_P(NonSpanish, MedidasSpeaksTheLanguageForEveryFigure)
{
    static const QStringList kSpanish{
        QStringLiteral("cada"),      QStringLiteral("lado"),      QStringLiteral("los"),   QStringLiteral("del"),
        QStringLiteral("segmentos"), QStringLiteral("perímetro"), QStringLiteral("veces"), QStringLiteral("más"),
        QStringLiteral("triángulo"), QStringLiteral("cuadrado"),  QStringLiteral("pero"),  QStringLiteral("longitud")};
    ShownWindow w;
    press(w.window, option(1));
    w.window.measureActions().openMeasures();
    MeasuresWindow* medidas = w.window.measureActions().window();
    ASSERT_NE(medidas, nullptr);
    const Speaking language(GetParam());
    for (const Figure& figura : kFigures) {
        medidas->follow(figura, 1);
        const QString all = shownWords(*medidas).join(QLatin1Char('\n'));
        for (const QString& word : kSpanish)
            EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(word),
                                                         QRegularExpression::CaseInsensitiveOption)))
                << GetParam() << ", " << figura.name << ": \"" << word.toStdString() << "\" in\n" << all.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Window, NonSpanish, testing::Values("en", "eu"));

}  // namespace
}  // namespace trevanos::test

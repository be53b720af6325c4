#include "window/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <vector>

#include "picture/fonts.h"
#include "window/accessible_names.h"
#include "window/canvas_widget.h"
#include "window/construction_player.h"
#include "window/figure_actions.h"
#include "window/figure_title_label.h"
#include "window/layout_table.h"
#include "window/surface_tee.h"

namespace trevanos {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Point sizes are taken at 96 dots per inch, the density the layout's 15 twips
// per pixel stands for, so text keeps its size against the controls whatever
// the screen reports.
QFont qtFont(ControlFont which)
{
    if (which == ControlFont::Box)
        return boxFont();
    const FontSpec wanted = fontSpec(which);
    QFont font(fromUtf8(wanted.family));
    font.setPixelSize(qRound(wanted.points * 96.0 / 72.0));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

QRect pixelPlace(const ControlPlace& c)
{
    return {toPixels(c.left), toPixels(c.top), toPixels(c.width), toPixels(c.height)};
}

QColor qtColour(Rgb c) { return {c.r, c.g, c.b}; }

}  // namespace

MainWindow::MainWindow(double canvasScale, Surface* figureTap)
{
    setObjectName(QStringLiteral("ftrevanos"));
    setWindowTitle(QStringLiteral("Morvela"));
    setFont(qtFont(ControlFont::Window));
    resize(toPixels(kClientWidthTwips), toPixels(kClientHeightTwips));
    if (canvasScale <= 0.0)
        canvasScale = devicePixelRatioF();

    // An exclusive group may start with nothing checked, and stays so until the
    // first choice; after that one option is always selected.
    options_.setExclusive(true);

    std::array<const ControlPlace*, kLayout.size()> byTab{};
    std::ranges::transform(kLayout, byTab.begin(), [](const ControlPlace& c) { return &c; });
    std::ranges::sort(byTab, {}, &ControlPlace::tabIndex);
    std::vector<QWidget*> focusable;
    focusable.reserve(byTab.size());
    for (const ControlPlace* c : byTab) {
        QWidget* w = build(*c, canvasScale);
        if (w->focusPolicy() & Qt::TabFocus)
            focusable.push_back(w);
    }
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1], focusable[i]);
    picture1_->setFocus();

    if (figureTap)
        tee_ = std::make_unique<SurfaceTee>(picture1_->surface(), *figureTap);
    Surface& figure = tee_ ? static_cast<Surface&>(*tee_) : picture1_->surface();
    logic_ = std::make_unique<WindowLogic>(figure, caja_->surface(), *label1_);
    actions_ = std::make_unique<FigureActions>(*picture1_, *logic_);
    player_ = std::make_unique<ConstructionPlayer>(*picture1_, figure, *logic_);
    connectHandlers();
    nameControls(*this);
    followState();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::build(const ControlPlace& c, double canvasScale)
{
    const QRect place = pixelPlace(c);
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::FigureCanvas:
    case ControlKind::ExplanationBox: {
        auto* canvas = new CanvasWidget(this, place, *c.background, *c.ink, canvasScale);
        canvas->surface().setFont(qtFont(c.font));
        (c.kind == ControlKind::FigureCanvas ? picture1_ : caja_) = canvas;
        w = canvas;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(fromUtf8(c.caption), this);
        (c.name == "aumentar" ? aumentar_ : disminuir_) = button;
        w = button;
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(fromUtf8(c.caption), this);
        options_.addButton(option, c.figure);
        w = option;
        break;
    }
    case ControlKind::TitleLabel:
    case ControlKind::Label: {
        QLabel* label = nullptr;
        if (c.kind == ControlKind::TitleLabel)
            label = label1_ = new FigureTitleLabel(this);
        else
            label = new QLabel(this);
        if (c.name == "tnivel")
            tnivel_ = label;
        label->setTextFormat(Qt::PlainText);
        label->setText(fromUtf8(c.caption));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(c.wraps);
        label->setAutoFillBackground(true);
        if (c.ink) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, qtColour(*c.ink));
            label->setPalette(palette);
        }
        w = label;
        break;
    }
    }
    w->setObjectName(fromUtf8(c.name));
    w->setGeometry(place);
    if (c.font != ControlFont::Window && c.kind != ControlKind::FigureCanvas &&
        c.kind != ControlKind::ExplanationBox)
        w->setFont(qtFont(c.font));
    return w;
}

void MainWindow::connectHandlers()
{
    logic_->onLevelCaption = [this](std::string_view caption) { tnivel_->setText(fromUtf8(caption)); };
    // A click on the option already selected is reported too, and restarts its figure at 1.
    connect(&options_, &QButtonGroup::idClicked, this,
            [this](int figure) {
                handle([&] {
                    logic_->optionClick(figure);
                    explained_ = true;
                });
            });
    connect(aumentar_, &QAbstractButton::clicked, this, [this] { handle([&] { logic_->aumentar_Click(); }); });
    connect(disminuir_, &QAbstractButton::clicked, this, [this] { handle([&] { logic_->disminuir_Click(); }); });
}

// No level the user can reach overflows the 16-bit arithmetic; should one, it is
// a run-time error that ends the program, said in one line rather than thrown
// through Qt's event loop, which does not carry exceptions.
template <typename Handler>
void MainWindow::handle(Handler handler)
{
    player_->abandon();  // the redraw shows the figure whole
    try {
        handler();
    } catch (const Overflow& e) {
        qFatal("trevanos: %s", e.what());
    }
    // The handler has drawn into the canvases' buffers; the screen catches up.
    picture1_->update();
    caja_->update();
    followState();
}

void MainWindow::followState()
{
    actions_->follow();
    player_->follow();
    describeState(*this, *logic_, explained_);
}

void useWindowLook()
{
    installFontSubstitutes();
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}

void useSpanishDialogs()
{
    static QTranslator qtWords;
    if (qtWords.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtWords);
}

}  // namespace trevanos

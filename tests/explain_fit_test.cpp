// The explanations measured in the box's own font. The box never wraps, so a
// line that is too long is cut off at the right edge, and beside a diagram it
// runs into the drawing; these tests are where such a line shows up.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <QTranslator>
#include <tuple>

#include "canvas/twips.h"
#include "figures/figure_table.h"
#include "picture/fonts.h"
#include "explain/explanation_table.h"
#include "explain/paragraph.h"
#include "explain/texto.h"
#include "explain_box.h"
#include "support/by_code.h"

namespace trevanos::testing {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The box's font measured on a 96 dpi device, whatever the screen is.
QFontMetricsF boxMetrics()
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    return QFontMetricsF(boxFont(), &device);
}

class MeasuredBox : public BoxRecorder {
public:
    explicit MeasuredBox(const QFontMetricsF& metrics) : metrics_(metrics) {}

protected:
    float textWidth(std::string_view text) const override
    {
        return static_cast<float>(metrics_.horizontalAdvance(fromUtf8(text)) * kTwipsPerPixel);
    }
    // The full line spacing, leading included: the larger of the two heights a
    // platform may step by.
    float lineHeight() const override { return static_cast<float>(metrics_.lineSpacing() * kTwipsPerPixel); }

private:
    QFontMetricsF metrics_;
};

class ExplanationFit : public ::testing::TestWithParam<int> {};

TEST(ExplanationFont, IsArialOrItsMetricTwin)
{
    const QString family = QFontInfo(boxFont()).family();
    EXPECT_TRUE(family == QStringLiteral("Arial") || family == QStringLiteral("Liberation Sans"))
        << "the box's font resolved to " << family.toStdString()
        << ", so the widths below are not the box's";
}

TEST_P(ExplanationFit, EveryLineEndsInsideItsRoom)
{
    const int figura = GetParam();
    const float limit = (figura == 3 || figura == 5) ? kDiagramLeft : kBoxWidth;
    MeasuredBox caja(boxMetrics());
    TitleRecorder label1;
    texto(caja, label1, byCode(figura).explanation);

    ASSERT_FALSE(caja.pieces.empty());
    for (const auto& piece : caja.pieces) {
        EXPECT_LE(piece.right, limit) << "line " << piece.line << " of figure " << figura << " ends at "
                                      << piece.right << " twips: \"" << caja.lineText(piece.line) << "\"";
    }
}

TEST_P(ExplanationFit, IsWrittenAsTheBoxNeedsIt)
{
    const int figura = GetParam();
    BoxRecorder caja;
    TitleRecorder label1;
    texto(caja, label1, byCode(figura).explanation);

    for (const auto& piece : caja.pieces) {
        SCOPED_TRACE("\"" + piece.text + "\"");
        // A piece joins the one before it with a word gap, or keeps a margin
        // at the start of a line.
        ASSERT_FALSE(piece.text.empty());
        EXPECT_EQ(piece.text.front(), ' ');
        EXPECT_NE(piece.text.back(), '-') << "the box breaks lines between words, never with a hyphen";

        QStringDecoder decode(QStringDecoder::Utf8);
        const QString text = decode(QByteArray::fromStdString(piece.text));
        EXPECT_FALSE(decode.hasError()) << "not UTF-8";
        EXPECT_FALSE(text.trimmed().contains(QStringLiteral("  "))) << "a double blank inside the text";
    }

    // Signs that open and close must pair up within the explanation, even when
    // the pair spans a line break. Numbered steps ("1)", "2)") close alone.
    QString all;
    for (const auto& piece : caja.pieces)
        all += fromUtf8(piece.text);
    all.remove(QRegularExpression(QStringLiteral("(?<=\\s)\\d\\)")));
    const std::pair<QChar, QChar> pairs[] = {{u'¿', u'?'}, {u'«', u'»'}, {u'(', u')'}};
    for (const auto& [open, close] : pairs)
        EXPECT_EQ(all.count(open), all.count(close)) << "unpaired " << QString(open).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Figures, ExplanationFit, ::testing::Range(0, 8), [](const auto& info) {
    return "explanation_of_" + std::string(figureByCode(info.param)->name);
});

TEST(ExplanationFit, SnowflakeFillsEightLinesWithinTheBoxHeight)
{
    MeasuredBox caja(boxMetrics());
    TitleRecorder label1;
    texto(caja, label1, byCode(0).explanation);

    ASSERT_EQ(caja.lineCount, 8);
    float bottom = 0.0f;
    for (const auto& piece : caja.pieces)
        bottom = std::max(bottom, piece.top + static_cast<float>(boxMetrics().lineSpacing() * kTwipsPerPixel));
    EXPECT_LE(bottom, kBoxHeight);
}


// The other languages: one paragraph each, broken into the same box by its
// own text widths, in the Spanish box's red and black and beside its diagram.
class TranslatedExplanation : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(TranslatedExplanation, FitsTheBoxWithTheSpanishColoursAndDiagram)
{
    const auto [language, figura] = GetParam();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/core_%1.qm").arg(QLatin1String(language))));
    const Explanation& spanish = byCode(figura).explanation;
    const QString title = translator.translate(kExplanationContext, spanish.title.data());
    const QString text = translator.translate(kExplanationContext, spanish.paragraph.data());
    ASSERT_FALSE(title.isEmpty()) << "no title in " << language;
    ASSERT_FALSE(text.isEmpty()) << "no text in " << language;

    MeasuredBox caja(boxMetrics());
    TitleRecorder label1;
    EXPECT_TRUE(explainParagraph(caja, label1, spanish, title.toStdString(), text.toStdString()))
        << caja.lineCount << " lines do not fit the box's height";
    EXPECT_LE(static_cast<double>(caja.lineCount) * boxMetrics().lineSpacing() * kTwipsPerPixel, kBoxHeight);
    EXPECT_EQ(label1.caption, title.toStdString());

    const bool diagram = figura == 3 || figura == 5;
    const float limit = diagram ? kDiagramLeft : kBoxWidth;
    bool red = false;
    for (const auto& piece : caja.pieces) {
        EXPECT_LE(piece.right, limit) << "line " << piece.line << " ends at " << piece.right << " twips: \""
                                      << caja.lineText(piece.line) << "\"";
        EXPECT_EQ(piece.text.find('<'), std::string::npos) << "a mark left in \"" << piece.text << "\"";
        red = red || piece.colour == kRed;
    }
    const bool spanishRed = std::any_of(spanish.steps.begin(), spanish.steps.end(),
                                        [](const Step& s) { return s.kind == Step::Kind::Colour && s.colour == kRed; });
    EXPECT_EQ(red, spanishRed);
    EXPECT_EQ(caja.strokes.size() > 1, diagram) << "the diagram, beside the corner dot";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedExplanation,
                         ::testing::Combine(::testing::Values("ca", "gl", "eu", "en"), ::testing::Range(0, 8)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::string(figureByCode(std::get<1>(info.param))->name);
                         });

}  // namespace
}  // namespace trevanos::testing

int main(int argc, char** argv)
{
    // Fonts need a GUI application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    trevanos::installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

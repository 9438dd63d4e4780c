// The forms' fonts: the faces their names map to, and every stored text measured in
// them, exactly in the metric faces and within its bounds in the fallback.
#include "vcl/Fonts.h"
#include "vcl/internal/Faces.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <string>

namespace {

const TFont Dialog{};
const TFont DialogBold{.Bold = true};
const TFont List{.Name = "Fixedsys", .Height = -12};
const TFont Sign{.Name = "Symbol", .Height = -13};
const TFont SignBold{.Name = "Symbol", .Height = -13, .Bold = true};

constexpr int LineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;

// Runs a test in the faces with the stored metrics; skips it where they are missing.
class InMetricFaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseMetricFaces(true);
        if (!MetricFacesInUse())
            GTEST_SKIP() << "the metric faces are not in use here (fonts-wine not installed, or the screen "
                            "is scaled): the stored sizes cannot be compared exactly";
    }
};

// Runs a test in the scalable faces that stand in for the metric ones.
class InFallbackFaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseMetricFaces(false);
        ASSERT_FALSE(MetricFacesInUse());
    }
    void TearDown() override { UseMetricFaces(true); }
};

// Every label of the six windows that sizes itself to one line of text, with its
// stored size.
struct TStoredLine {
    const char* labels;
    const char* text;
    TFont font;
    QSize stored;
    int metricWidth = 0; // where the metric face measures otherwise than the stored width
};

const TStoredLine StoredLines[] = {
    {"MainForm.List1Label", "&Unsortierte Liste:", Dialog, {79, 13}},
    {"MainForm.List2Label", "S&ortierte Liste:", Dialog, {67, 13}},
    // bold is regular width + one pixel a character + one pixel of overhang: 83 + 18 + 1
    {"MainForm.Label8", "Sortieralgorithmus", DialogBold, {102, 13}},
    {"MainForm.Label3", "Vertauschungen", DialogBold, {93, 13}},
    {"MainForm.Label9", "Benötigte Zeit (ms)", DialogBold, {108, 13}},
    {"MainForm.Label10", "Effizienz-Index", DialogBold, {84, 13}},
    {"MainForm.Label4", "LinearSort", Dialog, {48, 13}},
    {"MainForm.Label5", "RippleSort", Dialog, {49, 13}},
    {"MainForm.Label6", "BubbleSort", Dialog, {52, 13}},
    {"MainForm.Label7", "QuickSort", Dialog, {47, 13}},
    {"MainForm.Label11", "FuzzySort", Dialog, {46, 13}},
    {"MainForm.StatLabel1-5, TimeLabel1-5, EffLabel1-5", "-", Dialog, {3, 13}},
    {"LinearForm.Label2",
     "Dies wird so oft wiederholt, bis alle Werte an der richtigen Stelle stehen.",
     Dialog,
     {336, 13}},
    {"RippleForm.Label2, BubbleForm.Label2",
     "Dieser Vorgang wird für alle Werte ausschließlich des letzten Wertes wiederholt.",
     Dialog,
     {375, 13}},
    {"LinearForm.Label3, RippleForm.Label4, BubbleForm.Label4", "A(n)   n²", DialogBold, {47, 13}},
    {"QuickForm.Label4", "A(n)   n  lg n", DialogBold, {72, 13}},
    {"LinearForm.Label4, RippleForm.Label5, BubbleForm.Label5, QuickForm.Label5",
     "n - Anzahl der zu sortierenden Elemente, n    N",
     Dialog,
     {219, 13}},
    {"LinearForm.Label5, RippleForm.Label6, BubbleForm.Label6, QuickForm.Label6",
     "A(n) - Anzahl der Vergleiche, Aufwand",
     Dialog,
     {179, 13}},
    // the Symbol face's line is 13 + 3 pixels at 13
    {"LinearForm.Label6, RippleForm.Label7, BubbleForm.Label7, QuickForm.Label7", "∼", SignBold, {9, 16}},
    // the face's ∈ is 9.3 pixels wide, 9 in whole pixels: one less than stored
    {"LinearForm.Label7, RippleForm.Label8, BubbleForm.Label8, QuickForm.Label8", "∈", Sign, {10, 16}, 9},
    {"QuickForm.Label3", "⋅", SignBold, {5, 16}},
};

TEST_F(InMetricFaces, OneLineLabelsTakeTheirStoredSizes)
{
    for (const TStoredLine& line : StoredLines) {
        SCOPED_TRACE(std::string(line.labels) + ": " + line.text);
        const QSize expected(line.metricWidth != 0 ? line.metricWidth : line.stored.width(), line.stored.height());
        EXPECT_EQ(FormTextSize(line.font, LineFlags, QString::fromUtf8(line.text)), expected);
    }
}

TEST_F(InFallbackFaces, OneLineLabelsFitTheirStoredSizes)
{
    for (const TStoredLine& line : StoredLines) {
        SCOPED_TRACE(std::string(line.labels) + ": " + line.text);
        const QSize size = FormTextSize(line.font, LineFlags, QString::fromUtf8(line.text));
        EXPECT_LE(size.width(), line.stored.width());
        EXPECT_LE(size.height(), line.stored.height());
    }
}

// Every label that wraps its words, with its stored width and height: 13 pixels a line.
struct TStoredParagraph {
    const char* label;
    const char* text;
    QSize stored;
};

const TStoredParagraph StoredParagraphs[] = {
    {"MainForm.Label2",
     "Durch Klicken auf \"Start\" wird eine Liste mit 10000 eindeutigen ganzen Zahlen zufälliger Größe erstellt, "
     "die mit verschiedenen Algorithmen sortiert werden kann. Das Ergebnis wird in der Liste rechts angezeigt.",
     {519, 26}},
    {"MainForm.Label1",
     "Nach dem Abschluß des Tests wird unten eine Statistik angezeigt, die deutlich macht, wieviel Rechenzeit "
     "mit einem gut gewählten Sortieralgorithmus eingespart werden kann.",
     {561, 26}},
    {"LinearForm.Label1",
     "Beginnend mit dem ersten Wert wird geprüft, ob der nachfolgende Wert kleiner/größer als der aktuelle Wert "
     "ist und die Positionen werden gegebenenfalls getauscht.",
     {339, 39}},
    {"RippleForm.Label1",
     "Beginnend mit dem ersten Wert wird geprüft, ob alle nachfolgenden Werte kleiner/größer als der aktuelle "
     "Wert sind und die Positionen werden gegebenenfalls getauscht.",
     {352, 39}},
    {"BubbleForm.Label1",
     "Beginnend mit dem ersten Wert wird geprüft, welcher der kleinste/größte der nachfolgenden Werte ist und die "
     "Positionen werden gegebenenfalls getauscht.",
     {372, 26}},
    {"QuickForm.Label1",
     "Irgendein Element wird als \"Trennelement\" T genommen, und alle anderen Elemente werden davor (wenn ihre "
     "Werte kleiner/größer als oder gleich dem Wert von T sind) bzw. dahinter angeordnet.",
     {359, 39}},
    {"QuickForm.Label2",
     "Mit den jeweils entstehenden Teilmengen wird ebenfalls so verfahren, bis alle Werte an der richtigen "
     "Stelle stehen.",
     {346, 26}},
    {"fmFuzzy.Label1",
     "Beginnend mit dem ersten Wert wird geprüft, ob der vorhergehende und der nachfolgende Werte kleiner/größer "
     "als der aktuelle Wert sind und die Positionen werden gegebenenfalls getauscht.",
     {359, 39}},
    {"fmFuzzy.Label2", "Dieser Vorgang wird für alle Werte ausschließlich des letzten Wertes wiederholt.", {324, 26}},
    {"fmFuzzy.Label3",
     "FuzzySort ist nur dann schneller als QuickSort, wenn eine bereits minimal sortierte Liste erneut sortiert "
     "werden soll (z.B. neuer Listeneintrag).",
     {361, 26}},
};

QSize ParagraphSize(const TStoredParagraph& paragraph)
{
    return FormTextSize(Dialog, LineFlags | Qt::TextWordWrap, QString::fromUtf8(paragraph.text),
                        paragraph.stored.width());
}

TEST_F(InMetricFaces, WrappedLabelsTakeTheirStoredNumberOfLines)
{
    for (const TStoredParagraph& paragraph : StoredParagraphs) {
        SCOPED_TRACE(paragraph.label);
        const QSize size = ParagraphSize(paragraph);
        EXPECT_LE(size.width(), paragraph.stored.width());
        EXPECT_EQ(size.height(), paragraph.stored.height());
    }
}

TEST_F(InFallbackFaces, WrappedLabelsNeedNoMoreLinesThanStored)
{
    for (const TStoredParagraph& paragraph : StoredParagraphs) {
        SCOPED_TRACE(paragraph.label);
        const QSize size = ParagraphSize(paragraph);
        EXPECT_LE(size.width(), paragraph.stored.width());
        EXPECT_LE(size.height(), paragraph.stored.height());
    }
}

// A list entry is 24 characters, right-aligned with blanks; the stored item height is 15.
const QString ListDigits(24, QLatin1Char('0'));
const QString ListBlanks(24, QLatin1Char(' '));

TEST_F(InMetricFaces, ListEntryFillsItsStoredCells)
{
    // 24 cells of 8 x 15 pixels
    EXPECT_EQ(FormTextSize(List, LineFlags, ListDigits), QSize(192, 15));
    EXPECT_EQ(FormTextSize(List, LineFlags, ListBlanks), QSize(192, 15));
}

TEST_F(InFallbackFaces, ListEntryFitsBesideTheScrollBar)
{
    // the 217-pixel list leaves 201 beside its scroll bar; the stand-in is fixed-pitch,
    // so entries right-aligned with blanks line up
    const QSize digits = FormTextSize(List, LineFlags, ListDigits);
    EXPECT_LE(digits.width(), 201);
    EXPECT_LE(digits.height(), 15);
    EXPECT_EQ(FormTextSize(List, LineFlags, ListBlanks).width(), digits.width());
}

// What QtFont makes of a form's font.
struct TMapping {
    TFont font;
    const char* family;
    bool fixedPitch;
    bool qtBold; // whether Qt draws it bold; otherwise the layer does, or it is regular
};

void ExpectMappings(std::initializer_list<TMapping> mappings)
{
    for (const TMapping& mapping : mappings) {
        SCOPED_TRACE(mapping.font.Name + (mapping.font.Bold ? " bold" : ""));
        const QFontInfo installed(QtFont(mapping.font));
        EXPECT_EQ(installed.family().toStdString(), mapping.family); // a missing font package shows here
        EXPECT_EQ(installed.fixedPitch(), mapping.fixedPitch);
        EXPECT_EQ(installed.bold(), mapping.qtBold);
    }
}

// On Windows the carried faces are loaded under families of the program's own, which no
// system face shares (Windows' raster "MS Sans Serif" and "Fixedsys" draw no letter in Qt)
#ifdef Q_OS_WIN
constexpr const char* SansFamily = "SD Sans Serif";
constexpr const char* FixedFamily = "SD Fixed";
constexpr const char* SymbolFamily = "SD Sym";
#else
constexpr const char* SansFamily = "MS Sans Serif";
constexpr const char* FixedFamily = "Fixedsys";
constexpr const char* SymbolFamily = "Symbol";
#endif

TEST_F(InMetricFaces, FormFontNamesMapToTheFacesOfThoseNamesWithBoldDrawnTwice)
{
    ExpectMappings({
        {Dialog, SansFamily, false, false},
        {DialogBold, SansFamily, false, false},
        {List, FixedFamily, true, false},
        {SignBold, SymbolFamily, false, false},
    });
    EXPECT_TRUE(DrawsBoldTwice(DialogBold));
    EXPECT_TRUE(DrawsBoldTwice(SignBold));
    EXPECT_FALSE(DrawsBoldTwice(Dialog));
}

TEST_F(InFallbackFaces, FormFontNamesMapToScalableFacesOfTheirPitch)
{
    ExpectMappings({
        {Dialog, "Liberation Sans", false, false},
        {DialogBold, "Liberation Sans", false, true},
        {List, "Liberation Mono", true, false},
        {SignBold, "DejaVu Sans", false, true},
    });
    EXPECT_FALSE(DrawsBoldTwice(DialogBold));
}

// The carried faces as the test finds them: beside it on Windows, from fonts-wine on Linux.
QByteArray CarriedFace(const char* file)
{
    for (const QString& dir : {QCoreApplication::applicationDirPath(), QStringLiteral("/usr/share/wine/fonts")}) {
        QFile face(QDir(dir).filePath(QLatin1String(file)));
        if (face.open(QIODevice::ReadOnly))
            return face.readAll();
    }
    return {};
}

TEST(FaceFamilyRename, LoadsEachCarriedFaceUnderItsOwnFamilyWithAllItsLetters)
{
    const struct {
        const char* file;
        const char* family;
        const char* ownFamily;
    } faces[] = {
        {"ms_sans_serif.ttf", "MS Sans Serif", "SD Sans Serif"},
        {"fixedsys.ttf", "Fixedsys", "SD Fixed"},
        {"symbol.ttf", "Symbol", "SD Sym"},
    };
    for (const auto& face : faces) {
        SCOPED_TRACE(face.file);
        const QByteArray data = CarriedFace(face.file);
        ASSERT_FALSE(data.isEmpty()) << "fonts-wine is not installed";
        const QByteArray renamed = WithFamilyRenamed(data, QLatin1String(face.family), QLatin1String(face.ownFamily));
        ASSERT_EQ(renamed.size(), data.size());
        const int id = QFontDatabase::addApplicationFontFromData(renamed);
        ASSERT_NE(id, -1);
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{QLatin1String(face.ownFamily)});
        QFont font(QLatin1String(face.ownFamily));
        font.setPixelSize(13);
        font.setStyleStrategy(QFont::NoFontMerging);
        EXPECT_EQ(QFontInfo(font).family(), QLatin1String(face.ownFamily));
        // the character map is untouched: the letters are the face's own, not a fallback's
        if (face.family != std::string("Symbol")) {
            EXPECT_TRUE(QRawFont::fromFont(font).supportsCharacter(QChar(u'ä')));
        }
        QFontDatabase::removeApplicationFont(id);
    }
}

TEST(FaceFamilyRename, GivesNothingForWhatItCannotRenameInPlace)
{
    const QByteArray face = CarriedFace("fixedsys.ttf");
    ASSERT_FALSE(face.isEmpty()) << "fonts-wine is not installed";
    const auto renamed = [](const QByteArray& data, const char* family, const char* newFamily) {
        return WithFamilyRenamed(data, QLatin1String(family), QLatin1String(newFamily));
    };
    EXPECT_TRUE(renamed(face, "Fixedsys", "SD Fixedsys").isEmpty()) << "another length";
    EXPECT_TRUE(renamed(face, "Fixeds", "SD Fix").isEmpty()) << "a part of the name";
    EXPECT_TRUE(renamed(face, "Symbol", "SD Sym").isEmpty()) << "another face's name";
    EXPECT_TRUE(renamed(QByteArray("not a face at all"), "Fixedsys", "SD Fixed").isEmpty());
    // cut anywhere, in the table directory, the name records or the strings: nothing read or
    // written past the end, and renamed only where every family name lies before the cut
    const QByteArray whole = renamed(face, "Fixedsys", "SD Fixed");
    for (qsizetype size = 0; size < face.size(); size += 7) {
        const QByteArray cut = renamed(face.left(size), "Fixedsys", "SD Fixed");
        EXPECT_TRUE(cut.isEmpty() || cut == whole.left(size)) << "cut at " << size;
    }
}

// An image of a dialog's background, and where text drawn on it left ink.
class Canvas {
public:
    Canvas() : m_image(400, 140, QImage::Format_RGB32) { m_image.fill(Background()); }

    void Draw(const QRect& rect, int flags, const char* text, const TFont& font)
    {
        QPainter painter(&m_image);
        painter.fillRect(rect, Background()); // opaque, as the labels are
        DrawFormText(painter, rect, flags, QString::fromUtf8(text), font, *QApplication::style(),
                     QApplication::palette(), true);
    }

    bool Ink(int x, int y) const { return m_image.rect().contains(x, y) && qGray(m_image.pixel(x, y)) < 128; }

    // the smallest rectangle holding all ink within `area`
    QRect InkBounds(const QRect& area) const
    {
        QRect bounds;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Ink(x, y))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

    // the length of the shortest horizontal run of ink
    int ShortestInkRun() const
    {
        int shortest = INT_MAX;
        for (int y = 0; y < m_image.height(); ++y) {
            int run = 0;
            for (int x = 0; x <= m_image.width(); ++x) {
                if (Ink(x, y)) {
                    ++run;
                } else if (run > 0) {
                    shortest = std::min(shortest, run);
                    run = 0;
                }
            }
        }
        return shortest;
    }

private:
    static QColor Background() { return QApplication::palette().color(QPalette::Window); }

    QImage m_image;
};

TEST_F(InMetricFaces, SynthesisedBoldDrawsEveryStrokeTwiceWithinItsBounds)
{
    const char* header = "Vertauschungen";
    Canvas regular;
    regular.Draw(QRect(QPoint(10, 10), FormTextSize(Dialog, LineFlags, header)), LineFlags, header, Dialog);
    ASSERT_EQ(regular.ShortestInkRun(), 1); // the face's stems are one pixel wide

    // in bounds of its own size, text is drawn alike whatever its alignment
    QRect leftAlignedInk;
    for (const int alignment : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
        SCOPED_TRACE(alignment);
        const int flags = alignment | Qt::AlignTop;
        const QRect bounds(QPoint(10, 10), FormTextSize(DialogBold, flags, header));
        Canvas bold;
        bold.Draw(bounds, flags, header, DialogBold);
        EXPECT_EQ(bold.ShortestInkRun(), 2);
        const QRect ink = bold.InkBounds(QRect(0, 0, 400, 140));
        EXPECT_TRUE(bounds.contains(ink));
        if (alignment == Qt::AlignLeft)
            leftAlignedInk = ink;
        EXPECT_EQ(ink, leftAlignedInk);
    }
}

// The size of the ink a sign leaves: its shape tells it from a missing-glyph box or
// from another character drawn in its place.
struct TSignShape {
    const char* sign;
    TFont font;
    QSize least;
    QSize most;
};

void ExpectSignShapes()
{
    const TSignShape shapes[] = {
        {"∼", SignBold, {5, 1}, {9, 3}}, // flat and wide
        {"∈", Sign, {5, 5}, {9, 8}},     // about as wide as high, no taller than a letter
        {"⋅", SignBold, {1, 1}, {3, 3}}, // a dot
    };
    for (const TSignShape& shape : shapes) {
        SCOPED_TRACE(shape.sign);
        Canvas canvas;
        const QRect bounds(QPoint(10, 10), FormTextSize(shape.font, LineFlags, QString::fromUtf8(shape.sign)));
        canvas.Draw(bounds, LineFlags, shape.sign, shape.font);
        const QSize ink = canvas.InkBounds(bounds).size();
        EXPECT_GE(ink.width(), shape.least.width());
        EXPECT_GE(ink.height(), shape.least.height());
        EXPECT_LE(ink.width(), shape.most.width());
        EXPECT_LE(ink.height(), shape.most.height());
    }
}

TEST_F(InMetricFaces, SymbolFaceDrawsTheFormulaSigns)
{
    ExpectSignShapes();
}

TEST_F(InFallbackFaces, StandInDrawsTheFormulaSigns)
{
    ExpectSignShapes();
}

// A formula line of the info dialogs and the signs placed over its blanks, at their
// stored bounds and in creation order.
struct TFormula {
    const char* dialog;
    const char* text;
    TFont font;
    QPoint at;
    struct {
        const char* sign;
        TFont font;
        QRect bounds;
        int alignment;
    } signs[2];
};

TEST_F(InMetricFaces, FormulaSignsCoverOnlyTheBlanksLeftForThem)
{
    const TFormula formulas[] = {
        {"LinearForm", "A(n)   n²", DialogBold, {8, 88}, {{"∼", SignBold, {32, 88, 9, 16}, Qt::AlignLeft}}},
        {"QuickForm",
         "A(n)   n  lg n",
         DialogBold,
         {8, 104},
         {{"∼", SignBold, {32, 104, 9, 16}, Qt::AlignLeft}, {"⋅", SignBold, {52, 103, 5, 16}, Qt::AlignHCenter}}},
        {"LinearForm",
         "n - Anzahl der zu sortierenden Elemente, n    N",
         Dialog,
         {8, 104},
         {{"∈", Sign, {209, 102, 10, 16}, Qt::AlignLeft}}},
    };
    for (const TFormula& formula : formulas) {
        SCOPED_TRACE(std::string(formula.dialog) + ": " + formula.text);
        Canvas canvas;
        const QRect line(formula.at, FormTextSize(formula.font, LineFlags, QString::fromUtf8(formula.text)));
        canvas.Draw(line, LineFlags, formula.text, formula.font);
        const QRect lineInk = canvas.InkBounds(line);
        for (const auto& sign : formula.signs) {
            if (sign.sign == nullptr)
                continue;
            SCOPED_TRACE(sign.sign);
            EXPECT_TRUE(canvas.InkBounds(sign.bounds).isEmpty()) << "the sign would hide part of the text";
            canvas.Draw(sign.bounds, sign.alignment | Qt::AlignTop, sign.sign, sign.font);
            const QRect signInk = canvas.InkBounds(sign.bounds);
            ASSERT_FALSE(signInk.isEmpty());
            // it sits on the text line, not above or below it
            EXPECT_GE(signInk.top(), lineInk.top());
            EXPECT_LE(signInk.bottom(), lineInk.bottom());
        }
    }
}

} // namespace

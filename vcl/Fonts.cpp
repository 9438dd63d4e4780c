// Maps the forms' font names to faces, and draws and measures text in them.
#include "vcl/Fonts.h"

#include "vcl/internal/Faces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

namespace {

// A face the program may load itself: its family as its file names it, the file, and the
// family it is loaded under on Windows (as long as the name it replaces), where it differs.
struct TFaceFile {
    const char* family;
    const char* file;
    const char* ownFamily = nullptr;
};

// The faces the forms name, as the fonts-wine package ships them. On Windows they are
// loaded under families of the program's own: Windows has raster faces named "MS Sans Serif"
// and "Fixedsys" that Qt lists but cannot draw a single letter of, and a face of the same
// name there would hide or replace the carried one.
constexpr TFaceFile MetricFaces[] = {
    {"MS Sans Serif", "ms_sans_serif.ttf", "SD Sans Serif"},
    {"Fixedsys", "fixedsys.ttf", "SD Fixed"},
    {"Symbol", "symbol.ttf", "SD Sym"},
};

#ifdef Q_OS_WIN
// The faces that stand in for the metric ones (QtFont), which every Linux desktop has and
// the program carries on Windows.
constexpr TFaceFile StandInFaces[] = {
    {"Liberation Sans", "LiberationSans-Regular.ttf"},
    {"Liberation Sans", "LiberationSans-Bold.ttf"},
    {"Liberation Mono", "LiberationMono-Regular.ttf"},
    {"DejaVu Sans", "DejaVuSans.ttf"},
};
#endif

const TFaceFile* MetricFace(const std::string& name)
{
    const auto found = std::find_if(std::begin(MetricFaces), std::end(MetricFaces),
                                    [&](const TFaceFile& face) { return name == face.family; });
    return found != std::end(MetricFaces) ? found : nullptr;
}

// The family Qt knows the face by.
QString LoadedFamily(const TFaceFile& face)
{
#ifdef Q_OS_WIN
    if (face.ownFamily)
        return QLatin1String(face.ownFamily);
#endif
    return QLatin1String(face.family);
}

// True when `family` resolves to a face of that very name, not to a substitute.
bool HasFace(const QString& family)
{
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    return QFontInfo(font).family() == family;
}

// The folders the program's faces are loaded from, first first: on Linux Debian's
// fonts-wine, the install's data folder and the program's own folder; on Windows the
// program's own folder, where the zip carries them.
QStringList FaceFolders()
{
    const QString programDir = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    return {programDir};
#else
    return {QStringLiteral("/usr/share/wine/fonts"), programDir + QStringLiteral("/../share/sortdemo/fonts"),
            programDir};
#endif
}

// Adds the face in the file `path` to Qt's, under the family `loaded`: as it is where that
// is the family it has, renamed otherwise.
int AddFace(const QString& path, const QString& family, const QString& loaded)
{
    if (loaded == family)
        return QFontDatabase::addApplicationFont(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return QFontDatabase::addApplicationFontFromData(WithFamilyRenamed(file.readAll(), family, loaded));
}

// Loads each of `faces` from the first folder that holds its file, under the family Qt is
// to know it by. With `unlessInstalled`, a face loaded under the name it has gives way to
// the system's face of that name.
template <std::size_t N>
void LoadFaces(const TFaceFile (&faces)[N], bool unlessInstalled)
{
    for (const TFaceFile& face : faces) {
        const QString family = QLatin1String(face.family);
        const QString loaded = LoadedFamily(face);
        if (unlessInstalled && loaded == family && HasFace(family))
            continue;
        for (const QString& dir : FaceFolders()) {
            const QString path = QDir(dir).filePath(QLatin1String(face.file));
            if (QFileInfo::exists(path) && AddFace(path, family, loaded) != -1)
                break;
        }
    }
}

// The stand-in faces on Windows, loaded on first use, which needs the application object.
void LoadStandInFaces()
{
#ifdef Q_OS_WIN
    if (qGuiApp == nullptr)
        return;
    static const bool loaded = [] {
        LoadFaces(StandInFaces, false);
        return true;
    }();
    Q_UNUSED(loaded);
#endif
}

// Whether the metric faces can draw the forms: all three there, and the screen draws
// one pixel per logical pixel (bitmap strikes do not scale). Settled on first use,
// which needs the application object.
bool MetricFacesDrawable()
{
    if (qGuiApp == nullptr)
        return false;
    static const bool drawable = [] {
        LoadFaces(MetricFaces, true);
        const bool present = std::all_of(std::begin(MetricFaces), std::end(MetricFaces),
                                         [](const TFaceFile& face) { return HasFace(LoadedFamily(face)); });
        if (qEnvironmentVariable("SORTDEMO_FONTS") == QLatin1String("metric"))
            return present;
        const QScreen* screen = QGuiApplication::primaryScreen();
        return present && (screen == nullptr || screen->devicePixelRatio() == 1.0);
    }();
    return drawable;
}

bool& MetricFacesWanted()
{
    static bool wanted = qEnvironmentVariable("SORTDEMO_FONTS") != QLatin1String("fallback");
    return wanted;
}

bool UsesMetricFace(const TFont& font)
{
    return MetricFace(font.Name) != nullptr && MetricFacesInUse();
}

// The signs the formulas use, and where a Symbol face may keep them when it has no
// place for the sign itself: fonts-wine's face reads the symbol character set as Mac
// Roman (∈ at Œ, ⋅ at ◊); Windows' face has a symbol character map that Qt reaches
// through the set's own codes (∈ at Î, ⋅ at ×). ∼ is ~ in both.
struct TSign {
    char16_t sign;
    char16_t places[2];
};
constexpr TSign Signs[] = {
    {u'∼', {u'~', u'~'}},
    {u'∈', {u'Œ', u'Î'}},
    {u'⋅', {u'◊', u'×'}},
};

QString FaceText(const TFont& font, const QFont& face, const QString& text)
{
    if (font.Name != "Symbol" || !UsesMetricFace(font))
        return text;
    const QRawFont raw = QRawFont::fromFont(face);
    QString result = text;
    for (const TSign& sign : Signs) {
        if (!result.contains(QChar(sign.sign)) || raw.supportsCharacter(QChar(sign.sign)))
            continue;
        for (const char16_t place : sign.places) {
            if (raw.supportsCharacter(QChar(place))) {
                result.replace(QChar(sign.sign), QChar(place));
                break;
            }
        }
    }
    return result;
}

// A line's ascent and descent where the stored layouts measured them otherwise than Qt
// does. For the metric faces these are the face's Windows ascent and descent; Qt takes
// the typographic ones where a face asks for it, as the Symbol face does (9 + 3 instead
// of 13 + 3 pixels at 13). The Symbol face's stand-in is put on the Symbol face's
// baseline, one em below the top, so that the signs sit on the text lines they were
// placed on.
struct TLineMetrics {
    int ascent;
    int descent;
};

std::optional<TLineMetrics> OwnLineMetrics(const TFont& font, const QFont& face)
{
    if (!UsesMetricFace(font)) {
        if (font.Name == "Symbol")
            return TLineMetrics{std::abs(font.Height), QFontMetrics(face).descent()};
        // a stand-in's line is its design's ascent and descent, each up to the whole pixel:
        // hinted, they differ by a pixel between FreeType versions (12 or 13 at 11 pixels)
        QFont design(face);
        design.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(design);
        return TLineMetrics{qCeil(metrics.ascent()), qCeil(metrics.descent())};
    }
    static QHash<QString, std::optional<TLineMetrics>> known;
    const QString key = face.key();
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const QRawFont raw = QRawFont::fromFont(face);
    // a face of bitmap strikes is drawn from the strike nearest the size asked for, and its
    // line is that strike's: the header's figures below would need the strike's size as the
    // em, which Qt reports where Fontconfig finds the face, but not without it (Windows)
    if (!raw.fontTable("EBLC").isEmpty()) {
        const QFontMetrics strike(face);
        const std::optional<TLineMetrics> line = TLineMetrics{strike.ascent(), strike.descent()};
        known.insert(key, line);
        return line;
    }
    // the em square from the face's own header
    const QByteArray head = raw.fontTable("head");
    const QByteArray os2 = raw.fontTable("OS/2");
    constexpr int UnitsPerEmOffset = 18;
    constexpr int WinAscentOffset = 74;
    constexpr int WinDescentOffset = 76;
    std::optional<TLineMetrics> line;
    if (head.size() >= UnitsPerEmOffset + 2 && os2.size() >= WinDescentOffset + 2) {
        const auto field = [](const QByteArray& table, int offset) {
            return qFromBigEndian<quint16>(table.constData() + offset);
        };
        if (const int unitsPerEm = field(head, UnitsPerEmOffset); unitsPerEm > 0) {
            const qreal scale = raw.pixelSize() / unitsPerEm;
            line = {qRound(field(os2, WinAscentOffset) * scale), qRound(field(os2, WinDescentOffset) * scale)};
        }
    }
    known.insert(key, line);
    return line;
}

} // namespace

QByteArray WithFamilyRenamed(QByteArray face, const QString& family, const QString& newFamily)
{
    if (newFamily.size() != family.size())
        return {};
    // a big-endian field of the table directory or the name table, where it lies inside the data
    const auto field = [&face](qsizetype offset, qsizetype size = 2) -> std::optional<quint32> {
        if (offset < 0 || offset + size > face.size())
            return std::nullopt;
        return size == 2 ? qFromBigEndian<quint16>(face.constData() + offset)
                         : qFromBigEndian<quint32>(face.constData() + offset);
    };
    constexpr qsizetype TableRecordSize = 16;
    constexpr qsizetype NameRecordSize = 12;
    constexpr quint32 NameTag = 0x6e616d65; // "name"
    std::optional<quint32> nameTable;
    const std::optional<quint32> tables = field(4);
    for (qsizetype i = 0; tables && i < *tables && !nameTable; ++i) {
        const std::optional<quint32> tag = field(12 + i * TableRecordSize, 4);
        if (!tag)
            return {};
        if (*tag == NameTag)
            nameTable = field(12 + i * TableRecordSize + 8, 4);
    }
    if (!nameTable)
        return {};
    const qsizetype names = *nameTable;
    const std::optional<quint32> count = field(names + 2);
    const std::optional<quint32> strings = field(names + 4);
    if (!count || !strings)
        return {};
    // the family (1), the full name (4) and the typographic family (16); in the Mac Roman
    // records a byte a character, in the Unicode and Windows ones UTF-16BE
    constexpr quint32 FamilyNames[] = {1, 4, 16};
    constexpr quint32 MacPlatform = 1;
    int renamed = 0;
    for (qsizetype i = 0; i < *count; ++i) {
        const qsizetype record = names + 6 + i * NameRecordSize;
        const std::optional<quint32> platform = field(record);
        const std::optional<quint32> nameId = field(record + 6);
        const std::optional<quint32> length = field(record + 8);
        const std::optional<quint32> offset = field(record + 10);
        if (!platform || !nameId || !length || !offset)
            return {};
        if (std::find(std::begin(FamilyNames), std::end(FamilyNames), *nameId) == std::end(FamilyNames))
            continue;
        const qsizetype start = names + *strings + *offset;
        if (start + *length > face.size())
            return {};
        const qsizetype width = *platform == MacPlatform ? 1 : 2;
        if (*length != family.size() * width)
            continue;
        QString text;
        for (qsizetype at = start; at < start + *length; at += width)
            text += QChar(char16_t(width == 1 ? quint8(face[at]) : *field(at)));
        if (text != family)
            continue;
        for (qsizetype c = 0; c < newFamily.size(); ++c) {
            if (width == 1)
                face[start + c] = char(newFamily[c].toLatin1());
            else
                qToBigEndian<quint16>(newFamily[c].unicode(), face.data() + start + 2 * c);
        }
        ++renamed;
    }
    return renamed > 0 ? face : QByteArray();
}

TFontEngine::TFontEngine()
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
#endif
}

void UseMetricFaces(bool use)
{
    MetricFacesWanted() = use;
}

bool MetricFacesInUse()
{
    return MetricFacesWanted() && MetricFacesDrawable();
}

QFont QtFont(const TFont& font)
{
    const int size = std::abs(font.Height);
    QFont result;
    // stated rather than inherited: a control's font is set over its parent's, and a
    // list must not take the narrowing or the wider spacing of the window's font
    result.setStretch(QFont::Unstretched);
    result.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    if (UsesMetricFace(font)) {
        result.setFamily(LoadedFamily(*MetricFace(font.Name)));
        result.setPixelSize(size);
        if (font.Name == "Fixedsys")
            result.setFixedPitch(true);
        // the second stroke of a synthesised bold widens every character by a pixel
        if (font.Bold)
            result.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        // the bitmap strikes need none; full hinting widens the Symbol face's ∼ from 7 to
        // 8 pixels at 13
        result.setHintingPreference(QFont::PreferVerticalHinting);
        return result;
    }
    LoadStandInFaces();
    int pixelSize = size;
    if (font.Name == "MS Sans Serif") {
        // about 3 % wider than the stored widths at full width; narrowed, no stored text
        // is wider than its bounds
        result.setFamily(QStringLiteral("Liberation Sans"));
        result.setStyleHint(QFont::SansSerif);
        result.setStretch(94);
    } else if (font.Name == "Fixedsys") {
        // 7 px a character at 12 px, so a 24-character list entry fits beside the scroll bar
        result.setFamily(QStringLiteral("Liberation Mono"));
        result.setStyleHint(QFont::TypeWriter);
        result.setFixedPitch(true);
    } else if (font.Name == "Symbol") {
        // DejaVu Sans holds the signs ∼ ∈ ⋅ but draws them larger than the Symbol face:
        // at 10/13 of the height they are no wider than the stored ones
        result.setFamily(QStringLiteral("DejaVu Sans"));
        pixelSize = std::max(1, qRound(size * 10.0 / 13.0));
    } else {
        result.setFamily(QString::fromStdString(font.Name));
    }
    result.setPixelSize(pixelSize);
    result.setBold(font.Bold);
    // hinted advances are whole pixels, as the layouts were measured, at every scale factor
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

bool DrawsBoldTwice(const TFont& font)
{
    return font.Bold && UsesMetricFace(font);
}

QSize FormTextSize(const TFont& font, int flags, const QString& text, int wrapWidth)
{
    const QFont face = QtFont(font);
    const QFontMetricsF metrics(face);
    const int overhang = DrawsBoldTwice(font) ? 1 : 0;
    const bool wraps = (flags & Qt::TextWordWrap) != 0;
    const QRectF limit(0, 0, wraps ? std::max(0, wrapWidth - overhang) : 0, wraps ? INT_MAX / 2 : 0);
    // measured left-aligned: centring would round the width up
    const int measureFlags = (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    const QRectF bounds = metrics.boundingRect(limit, measureFlags, FaceText(font, face, text));
    // The layouts were measured in whole-pixel advances (the Symbol face's ∼ is 7.1
    // pixels, 7 in the layouts); a stand-in is measured to its last partial pixel, so
    // that nothing of it is cut off.
    const int width = UsesMetricFace(font) ? qRound(bounds.width()) + overhang : qCeil(bounds.width());
    const std::optional<TLineMetrics> line = OwnLineMetrics(font, face);
    if (!line)
        return {width, qCeil(bounds.height())};
    const int lines = std::max(1, qRound((bounds.height() + metrics.leading()) / metrics.lineSpacing()));
    return {width, lines * (line->ascent + line->descent)};
}

void DrawFormText(QPainter& painter, const QRect& rect, int flags, const QString& text, const TFont& font,
                  const QStyle& style, const QPalette& palette, bool enabled, QPalette::ColorRole role)
{
    const QFont face = QtFont(font);
    const QString shown = FaceText(font, face, text);
    // Qt puts the baseline at its own ascent below the top; the layouts have it lower
    // where the face's full ascent is larger
    const std::optional<TLineMetrics> line = OwnLineMetrics(font, face);
    const int drop = line ? line->ascent - QFontMetrics(face).ascent() : 0;
    const QRect box = rect.adjusted(0, drop, 0, 0);
    painter.save();
    painter.setFont(face);
    if (DrawsBoldTwice(font)) {
        style.drawItemText(&painter, box.adjusted(0, 0, -1, 0), flags, palette, enabled, shown, role);
        style.drawItemText(&painter, box.adjusted(1, 0, 0, 0), flags, palette, enabled, shown, role);
    } else {
        style.drawItemText(&painter, box, flags, palette, enabled, shown, role);
    }
    painter.restore();
}

// The release files: icons, desktop entry, metainfo, manual pages, Windows version record, install
// and package.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <utility>

// failure messages show texts, not UTF-16 code units
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace Qt::StringLiterals;

namespace {

const QString AppId = u"io.github.sortdemo.SortDemo"_s;
const QString SourceDir = QStringLiteral(SOURCE_DIR);
const QString BinaryDir = QStringLiteral(BINARY_DIR);
const QString ProjectVersion = QStringLiteral(PROJECT_VERSION);

QString PackagingFile(const QString& name)
{
    return SourceDir + u"/packaging/"_s + name;
}

QString DesktopFile()
{
    return PackagingFile(AppId + u".desktop"_s);
}

QString MetainfoFile()
{
    return PackagingFile(AppId + u".metainfo.xml"_s);
}

// the step-by-step page and its menu entry, made where the WebAssembly toolchain is found
const QString PageFile = u"share/sortdemo/schritt-fuer-schritt.html"_s;
const QString PageEntry = u"share/applications/io.github.sortdemo.SortDemo.Page.desktop"_s;

// A file the install rules put under the prefix, and whether this build makes it.
struct InstalledFile {
    QString path;
    bool made = true;
};

// What the install rules put down; the desktop entries' Icon and Exec keys must name what is
// listed here.
const std::array InstalledFiles = {
    InstalledFile{u"bin/sortdemo"_s},
    InstalledFile{u"bin/sortbench"_s},
    InstalledFile{u"share/applications/io.github.sortdemo.SortDemo.desktop"_s},
    InstalledFile{u"share/metainfo/io.github.sortdemo.SortDemo.metainfo.xml"_s},
    InstalledFile{u"share/icons/hicolor/scalable/apps/io.github.sortdemo.SortDemo.svg"_s},
    InstalledFile{u"share/icons/hicolor/32x32/apps/io.github.sortdemo.SortDemo.png"_s},
    InstalledFile{u"share/man/man1/sortdemo.1.gz"_s},
    InstalledFile{u"share/doc/sortdemo/copyright"_s},
    InstalledFile{u"share/doc/sortdemo/changelog.gz"_s},
    // made with help2man, which a build may lack
    InstalledFile{u"share/man/man1/sortbench.1.gz"_s, SORTBENCH_MANUAL_PAGE},
    InstalledFile{PageFile, PAGE_BUILT},
    InstalledFile{PageEntry, PAGE_BUILT},
    InstalledFile{u"share/lintian/overrides/sortdemo"_s, PAGE_BUILT},
};

struct ToolRun {
    bool started = false;
    int exitCode = -1;
    QString output; // stdout and stderr together, for failure messages
};

ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& workDir = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    ToolRun run;
    run.started = process.waitForStarted();
    if (run.started && process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// A tool's standard output as it wrote it (an archive, say); empty when the tool failed.
QByteArray ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// A time stamp written in the package: where, and the seconds since the epoch.
struct TimeStamp {
    QString where;
    double seconds = -1;
};

// A member of an ar archive (a .deb).
struct ArMember {
    QString name;
    qint64 mtime = -1;
    QByteArray data;
};

// The members of an ar archive: a 60-byte header each, the time in decimal at 16.
QList<ArMember> ArMembers(const QByteArray& archive)
{
    QList<ArMember> members;
    if (!archive.startsWith("!<arch>\n"))
        return members;
    for (qsizetype at = 8; at + 60 <= archive.size();) {
        const QByteArray header = archive.mid(at, 60);
        const qsizetype size = header.mid(48, 10).trimmed().toLongLong();
        members.append({QString::fromLatin1(header.left(16)).trimmed(), header.mid(16, 12).trimmed().toLongLong(),
                        archive.mid(at + 60, size)});
        at += 60 + size + size % 2; // members start on even offsets
    }
    return members;
}

// Every time stamp in an uncompressed tar archive: the modification time of each 512-byte
// header (octal at 136), those that carry a long name or extended attributes for the next
// one included; the access and change times GNU tar's headers may hold (at 345 and 357);
// and the times in the records of extended headers ("30 mtime=1797448250.5\n").
QList<TimeStamp> TarTimes(const QByteArray& archive)
{
    QList<TimeStamp> times;
    for (qsizetype at = 0; at + 512 <= archive.size();) {
        const QByteArray header = archive.mid(at, 512);
        if (header.count('\0') == 512)
            break; // the end of the archive
        const auto field = [&header](int offset, int length) {
            return header.mid(offset, length).split('\0').first().trimmed();
        };
        const QString name = QString::fromUtf8(field(0, 100));
        const char type = header.at(156);
        const qsizetype size = field(124, 12).toLongLong(nullptr, 8);
        times.append({name, double(field(136, 12).toLongLong(nullptr, 8))});
        if (header.mid(257, 8) == QByteArrayLiteral("ustar  \0")) {
            for (const auto& [time, offset] : {std::pair{u" (accessed)"_s, 345}, std::pair{u" (changed)"_s, 357}}) {
                if (!field(offset, 12).isEmpty())
                    times.append({name + time, double(field(offset, 12).toLongLong(nullptr, 8))});
            }
        }
        if (type == 'x' || type == 'g') {
            for (const QByteArray& record : archive.mid(at + 512, size).split('\n')) {
                const QByteArray keyValue = record.mid(record.indexOf(' ') + 1);
                const QByteArray key = keyValue.left(keyValue.indexOf('='));
                if (key.endsWith("time"))
                    times.append({name + u" "_s + QString::fromLatin1(key), keyValue.mid(key.size() + 1).toDouble()});
            }
        }
        at += 512 + (size + 511) / 512 * 512;
    }
    return times;
}

// What a gzip header records (RFC 1952): the modification time, 0 for none, and whether the
// original file's name follows. gzip -n records neither.
struct GzipHeader {
    quint32 mtime = 0;
    bool named = false;
};

std::optional<GzipHeader> ReadGzipHeader(const QByteArray& bytes)
{
    if (bytes.size() < 10 || quint8(bytes[0]) != 0x1f || quint8(bytes[1]) != 0x8b)
        return std::nullopt;
    constexpr quint8 NameFollows = 0x08;
    return GzipHeader{qFromLittleEndian<quint32>(bytes.constData() + 4), (quint8(bytes[3]) & NameFollows) != 0};
}

// The resource tree rcc compiles into a program, found in the program file: its files, and
// the time stamp of each entry (folders included) in milliseconds since the epoch.
struct ResourceTree {
    int files = 0;
    QList<qint64> times; // none in rcc's first format, which writes no times
};

// Reads the tree whose root entry starts at `root`, entries `entrySize` bytes apart: per entry
// a name offset (4 bytes), flags (2: 0x02 a folder, 0x01 or 0x04 compressed), then for a folder
// its number of children and the index of the first (4 + 4), for a file its locale and the
// offset of its data (2 + 2 + 4), all big-endian; from the second format on, a time (8 bytes).
// nullopt where the bytes there do not form such a tree.
std::optional<ResourceTree> ReadResourceTree(const QByteArray& program, qsizetype root, int entrySize)
{
    constexpr quint16 Folder = 0x02;
    const auto entry = [&](quint32 index) { return root + qsizetype(index) * entrySize; };
    ResourceTree tree;
    QList<quint32> unread = {0};
    while (!unread.isEmpty()) {
        const quint32 index = unread.takeLast();
        const qsizetype at = entry(index);
        if (at + entrySize > program.size())
            return std::nullopt;
        const char* bytes = program.constData() + at;
        const quint16 flags = qFromBigEndian<quint16>(bytes + 4);
        if (flags == Folder) {
            const quint32 children = qFromBigEndian<quint32>(bytes + 6);
            const quint32 first = qFromBigEndian<quint32>(bytes + 10);
            if (children == 0 || children > 1000 || first <= index)
                return std::nullopt;
            for (quint32 child = first; child < first + children; ++child)
                unread.append(child);
        } else if (flags == 0 || flags == 0x01 || flags == 0x04) {
            ++tree.files;
        } else {
            return std::nullopt;
        }
        if (entrySize > 14)
            tree.times.append(qFromBigEndian<qint64>(bytes + 14));
    }
    return tree;
}

// The program's resource tree, found by its root: no name, a folder, its first child next.
std::optional<ResourceTree> FindResourceTree(const QByteArray& program)
{
    static const QByteArray rootStart("\0\0\0\0\0\x02", 6);
    for (qsizetype at = program.indexOf(rootStart); at >= 0; at = program.indexOf(rootStart, at + 1)) {
        if (at + 14 > program.size() || qFromBigEndian<quint32>(program.constData() + at + 10) != 1)
            continue;
        // the later formats first: their entries are longer
        for (const int entrySize : {22, 14}) {
            if (const std::optional<ResourceTree> tree = ReadResourceTree(program, at, entrySize))
                return tree;
        }
    }
    return std::nullopt;
}

// The number of files a resource list names.
int ResourceFiles(const QString& qrc)
{
    QFile file(qrc);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader xml(&file);
    int files = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"file"_s)
            ++files;
    }
    return files;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of the [Desktop Entry] group, values as written.
QMap<QString, QString> ReadDesktopEntry(const QString& path)
{
    QFile file(path);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inMainGroup = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QChar(u'\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QChar(u'['))) {
            inMainGroup = line.trimmed() == u"[Desktop Entry]"_s;
            continue;
        }
        const qsizetype equals = line.indexOf(QChar(u'='));
        if (inMainGroup && equals > 0 && !line.startsWith(QChar(u'#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

bool IsInstalledFile(const QString& file)
{
    return std::any_of(InstalledFiles.begin(), InstalledFiles.end(),
                       [&file](const InstalledFile& installed) { return installed.made && installed.path == file; });
}

// Every file this build makes is there, and none of those it does not make.
void ExpectEveryInstalledFileUnder(const QString& prefix)
{
    for (const auto& [file, made] : InstalledFiles)
        EXPECT_EQ(QFileInfo::exists(prefix + QChar(u'/') + file), made) << file.toStdString();
    EXPECT_TRUE(QFileInfo(prefix + u"/bin/sortdemo"_s).isExecutable());
    EXPECT_TRUE(QFileInfo(prefix + u"/bin/sortbench"_s).isExecutable());
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

bool Installed(const QString& tool)
{
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

// The arguments of a desktop entry's Exec key as a launcher reads them: first the escapes of a
// string value (\s, \n, \t, \r, \\), then the command line's: blanks between arguments,
// double quotes around one in which a backslash escapes " ` $ and itself, and %% for %.
QStringList ExecArguments(const QString& exec)
{
    QString line;
    for (qsizetype at = 0; at < exec.size(); ++at) {
        const QChar c = exec[at];
        if (c != QChar(u'\\') || at + 1 == exec.size()) {
            line += c;
            continue;
        }
        static const QMap<QChar, QChar> escapes = {
            {u's', u' '}, {u'n', u'\n'}, {u't', u'\t'}, {u'r', u'\r'}, {u'\\', u'\\'}};
        const QChar next = exec[++at];
        line += escapes.value(next, next);
    }
    QStringList arguments;
    QString argument;
    bool quoted = false;
    bool started = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line[at];
        if (quoted && c == QChar(u'\\') && at + 1 < line.size()) {
            argument += line[++at];
        } else if (c == QChar(u'"')) {
            quoted = !quoted;
            started = true;
        } else if (c == QChar(u' ') && !quoted) {
            if (started)
                arguments << argument;
            argument.clear();
            started = false;
        } else if (c == QChar(u'%') && at + 1 < line.size() && line[at + 1] == QChar(u'%')) {
            argument += line[++at];
            started = true;
        } else {
            argument += c;
            started = true;
        }
    }
    if (started)
        arguments << argument;
    return arguments;
}

// The page's menu entry, installed under `root` for the prefix `prefix`, passes
// desktop-file-validate and opens the page installed beside it in the default browser.
void ExpectPageEntryOpensThePage(const QString& root, const QString& prefix)
{
    const QString entryFile = root + prefix + QChar(u'/') + PageEntry;
    if (Installed(u"desktop-file-validate"_s)) {
        const ToolRun run = RunTool(u"desktop-file-validate"_s, {entryFile});
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(run.output.trimmed().isEmpty()) << run.output.toStdString();
    }
    const QMap<QString, QString> entry = ReadDesktopEntry(entryFile);
    EXPECT_EQ(entry.value(u"Name"_s), u"Sortierverfahren Schritt für Schritt"_s);
    const QString page = prefix + QChar(u'/') + PageFile;
    EXPECT_EQ(ExecArguments(entry.value(u"Exec"_s)), (QStringList{u"xdg-open"_s, page}))
        << entry.value(u"Exec"_s).toStdString();
    EXPECT_TRUE(QFileInfo::exists(root + page)) << page.toStdString();
    // hidden where xdg-utils, which the package only recommends, is missing
    EXPECT_EQ(entry.value(u"TryExec"_s), u"xdg-open"_s);
    for (const QString& themed :
         {u"share/icons/hicolor/scalable/apps/%1.svg"_s, u"share/icons/hicolor/32x32/apps/%1.png"_s}) {
        const QString icon = themed.arg(entry.value(u"Icon"_s));
        EXPECT_TRUE(QFileInfo::exists(root + prefix + QChar(u'/') + icon)) << icon.toStdString();
    }
}

} // namespace

TEST(WindowIcon, Is32By32WithAtMost16Colours)
{
    // compiled from the same resource list as the window program's icon
    QImage icon(u":/icons/sortdemo.png"_s);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    ASSERT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 16);
    // transparent corners, so the card's rounding shows on any background
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
}

TEST(WindowIcon, WindowsIconShowsTheSamePicture)
{
    QImage png(PackagingFile(u"icons/32x32/"_s + AppId + u".png"_s));
    QImage ico(PackagingFile(u"icons/sortdemo.ico"_s));
    ASSERT_FALSE(png.isNull());
    ASSERT_FALSE(ico.isNull()) << "Qt's ico image plugin did not load";
    EXPECT_EQ(ico.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
}

TEST(ScalableIcon, IsWellFormedSvgOnTheSameGrid)
{
    QFile file(PackagingFile(u"icons/scalable/"_s + AppId + u".svg"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), u"svg"_s);
    EXPECT_EQ(xml.attributes().value(u"viewBox"_s), u"0 0 32 32"_s);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST(DesktopEntry, PassesDesktopFileValidate)
{
    if (!Installed(u"desktop-file-validate"_s))
        GTEST_SKIP() << "desktop-file-validate is not installed";
    const ToolRun run = RunTool(u"desktop-file-validate"_s, {DesktopFile()});
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // it prints hints even when it accepts the file
    EXPECT_TRUE(run.output.trimmed().isEmpty()) << run.output.toStdString();
}

TEST(DesktopEntry, NamesTheInstalledProgramAndIcon)
{
    const QMap<QString, QString> entry = ReadDesktopEntry(DesktopFile());
    const QString program = u"bin/"_s + entry.value(u"Exec"_s);
    const QString icon = entry.value(u"Icon"_s);
    EXPECT_TRUE(IsInstalledFile(program)) << program.toStdString();
    for (const QString& themed :
         {u"share/icons/hicolor/scalable/apps/%1.svg"_s, u"share/icons/hicolor/32x32/apps/%1.png"_s}) {
        const QString file = themed.arg(icon);
        EXPECT_TRUE(IsInstalledFile(file)) << file.toStdString();
    }
    // Qt names the window's class after the program file; docks group the window under the
    // entry that names the same class
    EXPECT_EQ(entry.value(u"StartupWMClass"_s), entry.value(u"Exec"_s));
}

TEST(Metainfo, PassesAppstreamValidate)
{
    if (!Installed(u"appstreamcli"_s))
        GTEST_SKIP() << "appstreamcli is not installed";
    const ToolRun run = RunTool(u"appstreamcli"_s, {u"validate"_s, u"--no-net"_s, MetainfoFile()});
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

TEST(Metainfo, NewestReleaseIsTheProjectVersion)
{
    QFile file(MetainfoFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString newest;
    QString id;
    while (!xml.atEnd() && newest.isEmpty()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"id"_s)
            id = xml.readElementText();
        else if (xml.name() == u"release"_s)
            newest = xml.attributes().value(u"version"_s).toString();
    }
    EXPECT_EQ(id, AppId);
    // releases are listed newest first
    EXPECT_EQ(newest, ProjectVersion);
}

TEST(WindowsVersionRecord, CompilesWithCrossResourceCompilerForBothPrograms)
{
    const QString windres = u"x86_64-w64-mingw32-windres"_s;
    if (!Installed(windres))
        GTEST_SKIP() << "the cross resource compiler is not installed";
    QStringList preprocessor;
    if (!Installed(u"x86_64-w64-mingw32-gcc"_s)) {
        // binutils alone has no preprocessor; the script needs no Windows headers, so the
        // host's will do
        preprocessor = {u"--preprocessor=cpp"_s, u"--preprocessor-arg=-xc"_s, u"--preprocessor-arg=-DRC_INVOKED"_s};
    }
    for (const QString& program : {u"sortdemo"_s, u"sortbench"_s}) {
        SCOPED_TRACE(program.toStdString());
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const QString res = scratch.filePath(program + u".res"_s);
        const QString back = scratch.filePath(program + u".rc"_s);

        const QString script = BinaryDir + u"/packaging/"_s + program + u".rc"_s;
        ToolRun run = RunTool(windres, preprocessor + QStringList{script, u"-O"_s, u"res"_s, u"-o"_s, res});
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        // read the compiled record back as a script: what Windows will show, not what was written
        run = RunTool(windres, {u"-i"_s, res, u"-O"_s, u"rc"_s, u"-o"_s, back});
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        QFile file(back);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString record = QString::fromLatin1(file.readAll());

        // windres writes characters beyond ASCII as octal escapes
        const auto unescape = [](QString text) {
            static const QRegularExpression octal(uR"(\\([0-7]{3}))"_s);
            QRegularExpressionMatch match;
            while ((match = octal.match(text)).hasMatch())
                text.replace(match.capturedStart(), match.capturedLength(),
                             QChar(char16_t(match.captured(1).toUShort(nullptr, 8))));
            return text;
        };
        QMap<QString, QString> values;
        static const QRegularExpression value(uR"re(VALUE "(\w+)", L?"([^"]*)")re"_s);
        for (auto it = value.globalMatch(record); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            values.insert(match.captured(1), unescape(match.captured(2)));
        }

        const QStringList version = ProjectVersion.split(QChar(u'.'));
        ASSERT_EQ(version.size(), 4);
        EXPECT_TRUE(record.contains(u" FILEVERSION "_s + version.join(u", "_s))) << record.toStdString();
        EXPECT_EQ(values.value(u"FileVersion"_s), ProjectVersion);
        EXPECT_EQ(values.value(u"ProductVersion"_s), version[0] + QChar(u'.') + version[1]);
        // German (1031) in Unicode (1200), both in the string table's name and the translation list
        EXPECT_TRUE(record.contains(u"BLOCK \"040704B0\""_s)) << record.toStdString();
        EXPECT_TRUE(record.contains(u"VALUE \"Translation\", 0x407, 1200"_s)) << record.toStdString();
        EXPECT_EQ(values.value(u"OriginalFilename"_s), program + u".exe"_s);
        EXPECT_TRUE(values.value(u"Comments"_s).contains(u"fünf"_s)) << "umlaut lost";
        EXPECT_TRUE(record.contains(u"RT_MANIFEST"_s)) << "the application manifest is missing";
        if (program == u"sortdemo"_s) {
            // the same sentence the desktop menu shows
            EXPECT_EQ(values.value(u"Comments"_s), ReadDesktopEntry(DesktopFile()).value(u"Comment"_s));
            EXPECT_TRUE(record.contains(u"RT_GROUP_ICON"_s)) << "the executable's icon is missing";
        }
    }
}

// What Windows reads of each program as it starts it: the user's rights, Windows 10 and 11 as
// supported systems, and no DPI setting, which would overrule the per-monitor awareness Qt sets.
TEST(WindowsManifest, NamesWindows10And11AndLeavesDpiToQt)
{
    for (const QString& program : {u"sortdemo"_s, u"sortbench"_s}) {
        SCOPED_TRACE(program.toStdString());
        QFile file(BinaryDir + u"/packaging/"_s + program + u".manifest"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList supported;
        QStringList dpi;
        QString level;
        QString version;
        while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"supportedOS"_s)
                supported << xml.attributes().value(u"Id"_s).toString();
            else if (xml.name() == u"requestedExecutionLevel"_s)
                level = xml.attributes().value(u"level"_s).toString();
            else if (xml.name() == u"assemblyIdentity"_s)
                version = xml.attributes().value(u"version"_s).toString();
            else if (xml.name().startsWith(u"dpiAware"_s))
                dpi << xml.name().toString();
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(supported, QStringList{u"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"_s}); // Windows 10 and 11
        EXPECT_EQ(level, u"asInvoker"_s);
        EXPECT_EQ(version, ProjectVersion);
        EXPECT_TRUE(dpi.isEmpty()) << dpi.join(u", "_s).toStdString();
    }
}

TEST(ManualPages, RenderAt80ColumnsWithoutWarnings)
{
    if (!Installed(u"man"_s))
        GTEST_SKIP() << "man is not installed";
    QStringList pages = {u"sortdemo.1.gz"_s};
    if (SORTBENCH_MANUAL_PAGE)
        pages << u"sortbench.1.gz"_s;
    for (const QString& page : pages) {
        const QString path = BinaryDir + u"/packaging/man/"_s + page;
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        // groff's complaints only: lines it cannot break or adjust, unknown macros, bad escapes
        const ToolRun run =
            RunTool(u"sh"_s, {u"-c"_s, u"MANWIDTH=80 man --warnings -l \"$1\" 2>&1 >/dev/null"_s, u"sh"_s, path});
        EXPECT_EQ(run.exitCode, 0) << page.toStdString();
        EXPECT_TRUE(run.output.isEmpty()) << page.toStdString() << ": " << run.output.toStdString();
    }
}

TEST(Install, PutsEveryFileInItsStandardPlace)
{
    if (!PROGRAMS_BUILT)
        GTEST_SKIP() << "sortdemo and sortbench are not part of this build";
    // a prefix with characters that a desktop entry's Exec key must quote or escape
    QTemporaryDir prefix(QDir::tempPath() + u"/sortdemo \"prefix\" $HOME 100% XXXXXX"_s);
    ASSERT_TRUE(prefix.isValid());
    const ToolRun run =
        RunTool(QStringLiteral(CMAKE_COMMAND), {u"--install"_s, BinaryDir, u"--prefix"_s, prefix.path()});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    ExpectEveryInstalledFileUnder(prefix.path());
    if (PAGE_BUILT)
        ExpectPageEntryOpensThePage({}, prefix.path());
}

// The release package, made in a scratch folder of its own so that a package made by
// `make package` stays untouched, and unpacked beside it.
class Package : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PROGRAMS_BUILT)
            GTEST_SKIP() << "sortdemo and sortbench are not part of this build";
        if (SANITIZED_BUILD)
            GTEST_SKIP() << "packages are made from release builds";
        if (!Installed(u"dpkg-deb"_s))
            GTEST_SKIP() << "dpkg-deb is not installed";
        ASSERT_TRUE(m_scratch.isValid());
        const QString config = BinaryDir + u"/CPackConfig.cmake"_s;
        ToolRun run =
            RunTool(QStringLiteral(CPACK_COMMAND), {u"--config"_s, config, u"-B"_s, m_scratch.path()}, BinaryDir);
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        const QStringList packages = QDir(m_scratch.path()).entryList({u"*.deb"_s}, QDir::Files);
        ASSERT_EQ(packages.size(), 1) << run.output.toStdString();
        m_package = m_scratch.filePath(packages.first());

        m_root = m_scratch.filePath(u"root"_s);
        run = RunTool(u"dpkg-deb"_s, {u"-x"_s, m_package, m_root});
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    }

    QString Field(const QString& name) const
    {
        return RunTool(u"dpkg-deb"_s, {u"-f"_s, m_package, name}).output.trimmed();
    }

    QTemporaryDir m_scratch;
    QString m_package; // the .deb file
    QString m_root;    // its files, unpacked
};

TEST_F(Package, HoldsEveryFileAndNamesTheRuntime)
{
    ExpectEveryInstalledFileUnder(m_root + u"/usr"_s);
    // the page's path as the package installs it, whatever prefix the build was configured with
    if (PAGE_BUILT) {
        ExpectPageEntryOpensThePage(m_root, u"/usr"_s);
        EXPECT_TRUE(Field(u"Recommends"_s).split(u", "_s).contains(u"xdg-utils"_s))
            << Field(u"Recommends"_s).toStdString();
    }

    if (Installed(u"desktop-file-validate"_s)) {
        const QString entry = m_root + u"/usr/share/applications/"_s + AppId + u".desktop"_s;
        const ToolRun run = RunTool(u"desktop-file-validate"_s, {entry});
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    }

    EXPECT_EQ(Field(u"Version"_s), ProjectVersion);

    const QString dependsField = Field(u"Depends"_s);
    QStringList depends;
    for (const QString& entry : dependsField.split(QChar(u',')))
        depends << entry.trimmed().section(QChar(u' '), 0, 0);
    // the libraries the window program links, and what Qt loads at run time: the platform
    // plugins and the fonts that stand in for the classic dialog and list fonts
    for (const QString& runtime :
         {u"libqt6gui6"_s, u"libqt6widgets6"_s, u"qt6-qpa-plugins"_s, u"fonts-liberation2"_s, u"fonts-dejavu-core"_s})
        EXPECT_TRUE(depends.contains(runtime))
            << runtime.toStdString() << " missing from: " << dependsField.toStdString();
    // Qt Core's package: libqt6core6 in Debian 12 (Qt 6.4), libqt6core6t64 in Debian 13 (Qt 6.8,
    // renamed by the 64-bit time_t transition); a name of another release fails here
    EXPECT_TRUE(depends.contains(u"libqt6core6"_s) || depends.contains(u"libqt6core6t64"_s))
        << "Qt Core's package missing from: " << dependsField.toStdString();
}

TEST_F(Package, CarriesTheLicenceAndTheReleaseHistoryInDebianFormat)
{
    const QString docDir = m_root + u"/usr/share/doc/sortdemo/"_s;

    // the machine-readable form, whose licence text must stay the one of LICENSE
    const QString copyright = ReadText(docDir + u"copyright"_s);
    const QString licence = ReadText(SourceDir + u"/LICENSE"_s);
    ASSERT_FALSE(copyright.isEmpty());
    ASSERT_FALSE(licence.isEmpty());
    EXPECT_TRUE(
        copyright.startsWith(u"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"_s));
    static const QRegularExpression holder(u"^Copyright \\(c\\) (.+)$"_s, QRegularExpression::MultilineOption);
    const QString holders = holder.match(licence).captured(1);
    ASSERT_FALSE(holders.isEmpty()) << "LICENSE names no copyright holder";
    EXPECT_TRUE(copyright.contains(u"\nCopyright: "_s + holders + u"\nLicense: Expat\n"_s)) << copyright.toStdString();
    // the stand-alone licence paragraph: its text indented by one blank, empty lines as " ."
    const qsizetype paragraph = copyright.lastIndexOf(u"\n\nLicense: Expat\n"_s);
    ASSERT_GE(paragraph, 0) << copyright.toStdString();
    QStringList terms;
    for (const QString& line : copyright.mid(paragraph).trimmed().split(QChar(u'\n')).mid(1))
        terms << (line == u" ."_s ? QString() : line.mid(1));
    const QString permission = licence.mid(licence.indexOf(u"Permission is hereby granted"_s)).trimmed();
    EXPECT_EQ(terms.join(QChar(u'\n')), permission);

    // the newest entry is the package's version: a release that adds none fails here
    const ToolRun changelog = RunTool(u"gzip"_s, {u"-dc"_s, docDir + u"changelog.gz"_s});
    ASSERT_EQ(changelog.exitCode, 0) << changelog.output.toStdString();
    EXPECT_TRUE(changelog.output.startsWith(u"sortdemo ("_s + ProjectVersion + u") "_s))
        << changelog.output.toStdString();
}

// What would make two builds of one commit differ: times of the build, and the folders it ran in.
TEST_F(Package, HoldsNoTimeButSourceDateEpoch)
{
    bool isNumber = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&isNumber);
    if (!isNumber)
        GTEST_SKIP() << "SOURCE_DATE_EPOCH is not set, so the package has the time it was made "
                        "(the Makefile sets it to the last commit's time)";
    QStringList wrong;
    const auto check = [&](const QString& where, double seconds) {
        if (seconds != double(epoch))
            wrong << where + u": "_s + QString::number(seconds, 'f', 0);
    };
    // gzip -n writes no time and no name: a time stamp of 0; false for what gzip did not write
    const auto checkGzip = [&](const QString& where, const QByteArray& bytes) {
        const std::optional<GzipHeader> header = ReadGzipHeader(bytes);
        if (header && header->mtime != 0)
            wrong << where + u": compressed with the time stamp "_s + QString::number(header->mtime);
        if (header && header->named)
            wrong << where + u": compressed with its file name"_s;
        return header.has_value();
    };

    // the .deb: its members, and the gzip headers of those compressed with gzip
    const QList<ArMember> members = ArMembers(ReadBytes(m_package));
    EXPECT_EQ(members.size(), 3); // debian-binary, control.tar.*, data.tar.*
    for (const ArMember& member : members) {
        check(u"the .deb: "_s + member.name, double(member.mtime));
        checkGzip(u"the .deb: "_s + member.name, member.data);
    }
    // the control and data archives
    for (const auto& [archive, option] :
         {std::pair{u"control"_s, u"--ctrl-tarfile"_s}, std::pair{u"data"_s, u"--fsys-tarfile"_s}}) {
        const QList<TimeStamp> times = TarTimes(ToolOutput(u"dpkg-deb"_s, {option, m_package}));
        EXPECT_FALSE(times.isEmpty()) << archive.toStdString();
        for (const TimeStamp& time : times)
            check(archive + u": "_s + time.where, time.seconds);
    }
    // the compressed files: the manual pages and the release history
    int compressed = 0;
    for (QDirIterator it(m_root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        if (checkGzip(QDir(m_root).relativeFilePath(file), ReadBytes(file)))
            ++compressed;
    }
    EXPECT_EQ(compressed, SORTBENCH_MANUAL_PAGE ? 3 : 2);

    // the resources rcc compiled into the window program (the icon): a time stamp each,
    // folders included, in milliseconds; rcc's first format writes none
    const std::optional<ResourceTree> resources = FindResourceTree(ReadBytes(m_root + u"/usr/bin/sortdemo"_s));
    ASSERT_TRUE(resources) << "no resource tree found in sortdemo";
    EXPECT_EQ(resources->files, ResourceFiles(PackagingFile(u"icons/icons.qrc"_s)));
    for (const qint64 time : resources->times)
        check(u"sortdemo's resources"_s, static_cast<double>(time) / 1000.0);

    EXPECT_TRUE(wrong.isEmpty()) << "times other than SOURCE_DATE_EPOCH " << epoch << ":\n"
                                 << wrong.join(QChar(u'\n')).toStdString();

    // the manual pages' dates, in the form help2man gives them: "December 2026"
    const QString month = QLocale::c().toString(QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc()), u"MMMM yyyy"_s);
    static const QRegularExpression title(uR"re(^\.TH +\S+ +"?\w+"? +"([^"]*)")re"_s,
                                          QRegularExpression::MultilineOption);
    const QStringList pages = QDir(m_root + u"/usr/share/man/man1"_s).entryList({u"*.gz"_s}, QDir::Files);
    EXPECT_EQ(pages.size(), SORTBENCH_MANUAL_PAGE ? 2 : 1);
    for (const QString& page : pages) {
        const ToolRun text = RunTool(u"gzip"_s, {u"-dc"_s, m_root + u"/usr/share/man/man1/"_s + page});
        EXPECT_EQ(title.match(text.output).captured(1), month) << page.toStdString();
    }
}

TEST_F(Package, HoldsNoBuildFolder)
{
    // each folder as a path begins with it or a C string names it: a bare "/project" may be
    // part of a text ("</project_license>")
    QList<QByteArray> paths;
    for (const QByteArray& folder : {QByteArrayLiteral(SOURCE_DIR), QByteArrayLiteral(BINARY_DIR)})
        paths << folder + '/' << folder + '\0';
    const auto expectNoFolderIn = [&paths](const QString& file) {
        QFile opened(file);
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray bytes = opened.readAll();
        for (const QByteArray& path : paths)
            EXPECT_FALSE(bytes.contains(path)) << file.toStdString() << " holds " << path.chopped(1).toStdString();
    };
    for (QDirIterator it(m_root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        expectNoFolderIn(it.next());
    // the programs before stripping, debug information included: the build ID the package keeps
    // is a hash over all of it (the Makefile maps the folder to "." with -ffile-prefix-map)
    expectNoFolderIn(QStringLiteral(SORTDEMO_PROGRAM));
    expectNoFolderIn(QStringLiteral(SORTBENCH_PROGRAM));
}

// Each program as built with the distribution's hardening flags, which the Makefile's release
// build takes from dpkg-buildflags: PIE, stack protector, _FORTIFY_SOURCE, full RELRO and bindnow.
TEST_F(Package, ShowsNoHardeningTagToLintian)
{
    if (!HARDENED_BUILD)
        GTEST_SKIP() << "built without the distribution's hardening flags (the Makefile's release build has them)";
    if (!Installed(u"lintian"_s))
        GTEST_SKIP() << "lintian is not installed";
    const ToolRun run = RunTool(u"lintian"_s, {u"--display-info"_s, m_package});
    ASSERT_TRUE(run.started);
    // one "I: sortdemo: hardening-no-bindnow [usr/bin/sortbench]" line a missing flag and program
    EXPECT_FALSE(run.output.contains(u" hardening-"_s)) << run.output.toStdString();
}

TEST_F(Package, PassesLintian)
{
    if (!Installed(u"lintian"_s))
        GTEST_SKIP() << "lintian is not installed";
    const ToolRun run = RunTool(u"lintian"_s, {u"--fail-on"_s, u"error,warning"_s, m_package});
    ASSERT_TRUE(run.started);
    // shows the tags it found: an E: or W: line each
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

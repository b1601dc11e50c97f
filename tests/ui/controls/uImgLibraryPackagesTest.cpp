#include "ui/controls/uImgLibraryPackages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <map>
#include <set>

#include "foundation/uFileNames.h"
#include "platform/vcl/VclTestSupport.h"
#include "support/ExternalTool.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/uImgLibrary.h"

namespace {

// What the two built-in packages must hold.
struct TPackageFacts {
  const char* Set;
  const char* Resource;
  int Files;
  int MainSide;       // side of most of the PNG icons
  int MainCount;      // how many PNG icons have that size
  int OtherCount;     // the rest, each within the bounds below
  QSize OtherMin;     // smallest width and height among the rest
  QSize Largest;      // a size the rest must include (0 x 0: none asked)
  int IcoSide;        // every ICO file is this square, 32 bits a pixel
  std::set<int> Absent;
};

std::set<int> FatCowGaps() {
  std::set<int> Gaps{29, 55};
  for (int N = 91; N <= 110; ++N) Gaps.insert(N);
  return Gaps;
}

const std::set<int> kIcoNumbers{27, 35, 51, 75, 83, 113, 119, 121, 147, 149, 170};

// The entries as Python's zipfile module reads the archive (the outside
// reference), each "name method size", and the files it extracts into aFolder.
std::map<QString, QPair<int, qint64>> ListAndExtractWithPython(const QString& aArchive, const QString& aFolder) {
  const TToolResult Result =
      RunTool(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"),
               QStringLiteral("import sys, zipfile\n"
                              "z = zipfile.ZipFile(sys.argv[1])\n"
                              "assert z.testzip() is None\n"
                              "for i in z.infolist():\n"
                              "    print(i.filename, i.compress_type, i.file_size)\n"
                              "z.extractall(sys.argv[2])\n"),
               aArchive, aFolder});
  EXPECT_TRUE(Result.finished && Result.exitCode == 0) << Result.errors.constData();
  std::map<QString, QPair<int, qint64>> Entries;
  for (const QByteArray& Line : Result.output.split('\n')) {
    const QList<QByteArray> Fields = Line.split(' ');
    if (Fields.size() == 3) Entries[QString::fromUtf8(Fields[0])] = {Fields[1].toInt(), Fields[2].toLongLong()};
  }
  return Entries;
}

QByteArray ReadFile(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

}  // namespace

TEST(ImgLibraryPackages, ProgramResourcesByName) {
  EXPECT_FALSE(ReadProgramResource(QStringLiteral("FUGUEICONS")).isEmpty());
  EXPECT_FALSE(ReadProgramResource(QStringLiteral("FATCOWICONS")).isEmpty());
  for (const char* Name : {"", "NOSUCHICONS", "fugueicons", "../rcdata/FUGUEICONS", "/rcdata/FUGUEICONS", ".",
                           "rcdata\\FUGUEICONS"}) {
    SCOPED_TRACE(Name);
    EXPECT_TRUE(ReadProgramResource(QString::fromLatin1(Name)).isEmpty());
  }
}

// Each package as the program carries it: plain deflated entries at the root,
// the names, counts, sizes and pixel formats the icon sets are known by, and
// the same bytes whether Python or the library unpacks it.
TEST(ImgLibraryPackages, PackagesHoldTheSetsFiles) {
  EnsureApplication();
  const TPackageFacts Rows[] = {
      {"Fugue", "FUGUEICONS", 251, 16, 229, 11, QSize(10, 10), QSize(256, 193), 16, {}},
      {"FatCow", "FATCOWICONS", 229, 32, 211, 7, QSize(16, 16), QSize(), 32, FatCowGaps()},
  };
  for (const TPackageFacts& Row : Rows) {
    SCOPED_TRACE(Row.Set);
    QTemporaryDir Work;
    ASSERT_TRUE(Work.isValid());
    const QByteArray Package = ReadProgramResource(QString::fromLatin1(Row.Resource));
    const QString ArchivePath = Work.filePath(QStringLiteral("package.zip"));
    QFile Archive(ArchivePath);
    ASSERT_TRUE(Archive.open(QIODevice::WriteOnly) && Archive.write(Package) == Package.size());
    Archive.close();
    const QString ByPython = Work.filePath(QStringLiteral("python"));
    const auto Entries = ListAndExtractWithPython(ArchivePath, ByPython);
    ASSERT_EQ(static_cast<int>(Entries.size()), Row.Files);

    std::set<QString> Expected;
    for (int N = 1; N <= 240; ++N) {
      if (Row.Absent.count(N) != 0) continue;
      Expected.insert(IconFileBaseName(N) + QStringLiteral(".png"));
      if (kIcoNumbers.count(N) != 0) Expected.insert(IconFileBaseName(N) + QStringLiteral(".ico"));
    }
    std::set<QString> Names;
    for (const auto& [Name, Info] : Entries) {
      Names.insert(Name);
      EXPECT_EQ(Info.first, 8) << qPrintable(Name) << ": deflate";
    }
    EXPECT_EQ(Names, Expected);

    int Main = 0;
    int Other = 0;
    bool HasLargest = Row.Largest.isEmpty();
    for (const QString& Name : Names) {
      SCOPED_TRACE(qPrintable(Name));
      const QByteArray Data = ReadFile(ByPython + QLatin1Char('/') + Name);
      QImageReader Reader(ByPython + QLatin1Char('/') + Name);
      const QSize Size = Reader.size();
      if (Name.endsWith(QStringLiteral(".ico"))) {
        // One image, 32 bits a pixel, in the directory and as Qt's ICO reader sees it.
        ASSERT_GE(Data.size(), 22);
        EXPECT_EQ(qFromLittleEndian<quint16>(Data.constData() + 4), 1);
        EXPECT_EQ(qFromLittleEndian<quint16>(Data.constData() + 12), 32);
        EXPECT_EQ(QImageReader::imageFormat(ByPython + QLatin1Char('/') + Name), QByteArray("ico"));
        const QImage Image = Reader.read();
        EXPECT_EQ(Image.size(), QSize(Row.IcoSide, Row.IcoSide));
        EXPECT_TRUE(Image.hasAlphaChannel());
        continue;
      }
      // 8 bits a channel, RGBA (colour type 6), in the PNG header.
      ASSERT_GE(Data.size(), 26);
      EXPECT_TRUE(Data.startsWith("\x89PNG\r\n\x1a\n"));
      EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(Data[24])), 8);
      EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(Data[25])), 6);
      EXPECT_FALSE(Reader.read().isNull());
      if (Size == QSize(Row.MainSide, Row.MainSide)) {
        ++Main;
        continue;
      }
      ++Other;
      EXPECT_GE(Size.width(), Row.OtherMin.width());
      EXPECT_GE(Size.height(), Row.OtherMin.height());
      EXPECT_LE(Size.width(), 256);
      EXPECT_LE(Size.height(), 256);
      HasLargest = HasLargest || Size == Row.Largest;
    }
    EXPECT_EQ(Main, Row.MainCount);
    EXPECT_EQ(Other, Row.OtherCount);
    EXPECT_TRUE(HasLargest);

    const QString ByLibrary = Work.filePath(QStringLiteral("library/"));
    ASSERT_TRUE(QDir().mkpath(ByLibrary));
    ASSERT_TRUE(ExtractZipStream(Package, ByLibrary));
    EXPECT_EQ(CountFiles(ByLibrary), Row.Files);
    for (const QString& Name : Names)
      EXPECT_EQ(ReadFile(ByLibrary + Name), ReadFile(ByPython + QLatin1Char('/') + Name)) << qPrintable(Name);
  }
}

// A fresh data folder gets both sets from the program's own packages; a set
// folder short of a file is refilled, and a missing icon of the large set is
// taken from the default set.
TEST(ImgLibraryPackages, RealPackagesUnpackAndFallBack) {
  EnsureApplication();
  TTempSystemFolders Root;
  ASSERT_TRUE(Root.IsValid());
  SetResourceReader(nullptr);
  const QString Sets = GetAppDataFolder() + QStringLiteral("ImgResources/");
  ASSERT_TRUE(Sets.startsWith(Root.Root()));

  {
    TImgLibrary Library;
    Library.AfterConstruction();
  }
  EXPECT_EQ(CountFiles(Sets + QStringLiteral("Fugue")), 251);
  EXPECT_EQ(CountFiles(Sets + QStringLiteral("FatCow")), 229);

  ASSERT_TRUE(QFile::remove(Sets + QStringLiteral("FatCow/030.png")));
  QFile Foreign(Sets + QStringLiteral("Fugue/mine.png"));
  ASSERT_TRUE(Foreign.open(QIODevice::WriteOnly));
  Foreign.close();
  ASSERT_TRUE(QFile::remove(Sets + QStringLiteral("Fugue/001.png")));
  TImgLibrary Library;
  Library.AfterConstruction();
  EXPECT_TRUE(QFile::exists(Sets + QStringLiteral("FatCow/030.png"))) << "250 of 251: unpacked again";
  EXPECT_FALSE(QFile::exists(Sets + QStringLiteral("Fugue/001.png"))) << "251 with a foreign file: left alone";

  for (int N : kIcoNumbers) {
    SCOPED_TRACE(N);
    EXPECT_TRUE(QFile::exists(Library.ICOImagePath(N, true)));
    Library.SetLibraryName(QStringLiteral("FatCow"));
    EXPECT_TRUE(QFile::exists(Library.ICOImagePath(N, false)));
    Library.SetLibraryName(QStringLiteral("Fugue"));
  }

  Library.SetLibraryName(QStringLiteral("FatCow"));
  const QImage Fugue29(Library.PNGImagePath(29, true));
  ASSERT_EQ(Fugue29.size(), QSize(256, 193));
  TBitmap Bitmap;
  ASSERT_TRUE(Library.LoadImage(29, &Bitmap, clWhite, false, 256, 193));
  EXPECT_EQ(Bitmap.Width(), 256);
  // Drawn at its own size, the default set's picture comes through unscaled
  // where it is opaque.
  const QImage& Drawn = Bitmap.Handle()->Image();
  const QPoint Centre(128, 96);
  ASSERT_EQ(qAlpha(Fugue29.pixel(Centre)), 255);
  EXPECT_EQ(Drawn.pixel(Centre) & 0xFFFFFF, Fugue29.pixel(Centre) & 0xFFFFFF);
  TBitmap Stretched;
  Stretched.SetPixelFormat(pf32bit);
  Stretched.SetSize(32, 32);
  EXPECT_FALSE(Library.LoadImageAndStretch(29, &Stretched)) << "no fall-back when stretching";
  EXPECT_TRUE(Library.LoadImageAndStretch(30, &Stretched));

  SetResourceReader(nullptr);
}

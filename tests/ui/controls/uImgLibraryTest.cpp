/*
 * Checks how the icon library unpacks packages into the data folder, builds icon paths, loads
 * icons into bitmaps, image lists and image controls, and decodes images held as named resources.
 * The fixture moves the system folders below a temporary directory and installs a resource reader
 * that answers from a map, so a test decides what the program seems to carry. Packages must be in
 * that map before AfterConstruction or EnsureIconSet runs, because those calls do the unpacking.
 * Solid icon colours then tell which set a drawn pixel came from. The last two tests check the
 * pixel arithmetic without the fixture.
 */
#include "ui/controls/uImgLibrary.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <map>

#include "foundation/uFileNames.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "support/ExternalTool.h"
#include "support/TestSystemFolders.h"

namespace {

// One colour per icon number, so a test can tell which set's file was drawn.
QRgb IconColor(int aImageIdx, bool aFatCow) {
  // Red is 200 in one set and 0 in the other, so the two can't be confused whatever the number.
  // Icon 29 is (200, 145, 0) in the default set, and icon 30 is (0, 0, 210) in FatCow.
  return aFatCow ? qRgb(0, 0, (aImageIdx * 7) % 256) : qRgb(200, (aImageIdx * 5) % 256, 0);
}

// A package as the ZIP tool of Python writes it: the given entries, each a solid
// 16 x 16 PNG unless named otherwise.
QByteArray MakePackage(const QString& aFolder, const QStringList& aEntries, bool aFatCow) {
  QDir().mkpath(aFolder);
  // These three arguments come before the entries. Python sees the archive path as sys.argv[1] and
  // the "source=name" pairs from sys.argv[2] on.
  QStringList Args{QStringLiteral("-c"),
                   QStringLiteral("import sys, zipfile\n"
                                  "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                                  "    for a in sys.argv[2:]:\n"
                                  "        src, name = a.split('=', 1)\n"
                                  "        z.write(src, name)\n"),
                   aFolder + QStringLiteral("/package.zip")};
  for (const QString& Entry : aEntries) {
    // The source file is named after the argument count, giving src-3, src-4 and so on. The entry
    // name can't serve here, since an entry such as "../escaped.png" would put the source outside
    // the work folder.
    const QString Source = aFolder + QStringLiteral("/src-") + QString::number(Args.size());
    QImage Image(16, 16, QImage::Format_ARGB32);
    bool IsNumber = false;
    // "007.png" becomes 7 and gets that icon's colour. A name that is no number, such as
    // "sub/nested.png", fails the conversion and gets the fixed colour.
    const int Number = QString(Entry).remove(QStringLiteral(".png")).toInt(&IsNumber);
    Image.fill(IsNumber ? IconColor(Number, aFatCow) : qRgb(1, 2, 3));
    // The format is named because the source path has no extension to choose it by.
    Image.save(Source, "PNG");
    Args << Source + QLatin1Char('=') + Entry;
  }
  const TToolResult Result = RunTool(QStringLiteral("/usr/bin/python3"), Args);
  EXPECT_TRUE(Result.finished && Result.exitCode == 0) << Result.errors.constData();
  QFile File(aFolder + QStringLiteral("/package.zip"));
  // If Python wrote no archive the result is empty, which the resource reader would pass on like a
  // missing resource. The expectation above makes such a failure visible.
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Both ends are included, and the gaps are left out: 1 to 40 without 29 gives 39 names.
QStringList Numbered(int aFirst, int aLast, const QList<int>& aGaps = {}) {
  QStringList Names;
  for (int N = aFirst; N <= aLast; ++N)
    if (!aGaps.contains(N)) Names << IconFileBaseName(N) + QStringLiteral(".png");
  return Names;
}

// Gives a test its own data folder and its own program resources. The resource reader, the system
// folders and the screen resolution outlive a test, so TearDown has to put them back.
class ImgLibrary : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(FRoot.isValid());
    win::SetSystemFolders(TTestSystemFolders::Below(FRoot.path()));
    // Stops the test unless the data folder really lies in the temporary directory, because one
    // test below deletes that folder with its whole content.
    ASSERT_TRUE(GetAppDataFolder().startsWith(FRoot.path()));
    // The lambda holds a pointer to the fixture, so it must be uninstalled before the fixture
    // goes. Requests are counted before the lookup, so names without a package count too.
    SetResourceReader([this](const QString& aName) {
      ++Reads[aName];
      const auto It = Packages.find(aName);
      return It == Packages.end() ? QByteArray() : It->second;
    });
  }
  void TearDown() override {
    SetResourceReader(nullptr);
    win::SetSystemFolders(nullptr);
    // Several tests switch the shared dialog service to 144 pixels per inch. Left that way, sizes
    // expected by later tests would come out half as large again.
    EnsureApplication().DialogService().SetPixelsPerInch(96);
  }
  QString SetFolder(const char* aName) const { return GetAppDataFolder() + QStringLiteral("ImgResources/") + aName; }
  QString Work() const { return FRoot.path() + QStringLiteral("/work"); }

  QTemporaryDir FRoot;
  std::map<QString, QByteArray> Packages;
  // Requests by resource name. A name that was never asked for has no entry, so an empty map
  // proves that no resource was read.
  std::map<QString, int> Reads;
};

}  // namespace

// Paths are worked out from the set name and number alone; no icon file exists here. A set name
// that would lead out of ImgResources yields the Fugue path, yet DefaultLibrary still reports
// false for it. "fugue" counts as the default set but keeps its own spelling in the path.
TEST_F(ImgLibrary, PathsNamesAndTheDefaultSet) {
  TImgLibrary Library;
  const QString Root = GetAppDataFolder() + QStringLiteral("ImgResources/");
  struct TRow {
    const char* Name;
    QString Set;
    int Number;
    bool Default;
    QString Expected;
    bool IsDefaultLibrary;
  };
  const TRow Rows[] = {
      {"padded to three digits", QStringLiteral("Fugue"), 5, false, Root + QStringLiteral("Fugue/005.png"), true},
      {"wider numbers unpadded", QStringLiteral("Fugue"), 1000, false, Root + QStringLiteral("Fugue/1000.png"), true},
      {"another set", QStringLiteral("FatCow"), 240, false, Root + QStringLiteral("FatCow/240.png"), false},
      {"the default set asked for", QStringLiteral("FatCow"), 7, true, Root + QStringLiteral("Fugue/007.png"), false},
      {"letter case of the default", QStringLiteral("fugue"), 1, false, Root + QStringLiteral("fugue/001.png"), true},
      {"a path in the setting stays inside", QStringLiteral("../../etc"), 1, false,
       Root + QStringLiteral("Fugue/001.png"), false},
      {"an absolute path stays inside", QStringLiteral("/tmp"), 1, false, Root + QStringLiteral("Fugue/001.png"),
       false},
      {"dot-dot alone stays inside", QStringLiteral(".."), 1, false, Root + QStringLiteral("Fugue/001.png"), false},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Library.SetLibraryName(Row.Set);
    EXPECT_EQ(Library.PNGImagePath(Row.Number, Row.Default), Row.Expected);
    EXPECT_EQ(Library.DefaultLibrary(), Row.IsDefaultLibrary);
  }
  Library.SetLibraryName(QStringLiteral("FatCow"));
  EXPECT_EQ(Library.ICOImagePath(27, false), Root + QStringLiteral("FatCow/027.ico"));
  EXPECT_EQ(Library.SVGImagePath(27, true), Root + QStringLiteral("Fugue/027.svg"));
}

// Follows the file count that decides about unpacking: a folder with fewer files than expected is
// filled from its package, and one that reaches the count is left alone, whichever files make it
// up.
TEST_F(ImgLibrary, PackagesAreUnpackedOnlyIntoShortFolders) {
  Packages[QStringLiteral("FUGUEICONS")] = MakePackage(Work() + QStringLiteral("/f"), Numbered(1, 4), false);
  Packages[QStringLiteral("FATCOWICONS")] = MakePackage(Work() + QStringLiteral("/c"), Numbered(1, 3), true);

  TImgLibrary::EnsureIconSet(QStringLiteral("Fugue"), 4);
  EXPECT_EQ(CountFiles(SetFolder("Fugue")), 4);

  // A folder that lost a file is refilled; what it holds besides stays.
  ASSERT_TRUE(QFile::remove(SetFolder("Fugue") + QStringLiteral("/002.png")));
  // With 002.png gone and this file added the folder is back at 4 files. Asking for 5 below makes
  // it short by one, and the refill brings it to 5: four icons and this file.
  QFile Foreign(SetFolder("Fugue") + QStringLiteral("/mine.txt"));
  ASSERT_TRUE(Foreign.open(QIODevice::WriteOnly));
  Foreign.close();
  TImgLibrary::EnsureIconSet(QStringLiteral("Fugue"), 5);
  EXPECT_EQ(CountFiles(SetFolder("Fugue")), 5);
  EXPECT_TRUE(QFile::exists(SetFolder("Fugue") + QStringLiteral("/002.png")));

  // A full count, foreign files included, is never rewritten.
  ASSERT_TRUE(QFile::remove(SetFolder("Fugue") + QStringLiteral("/003.png")));
  // Removing 003.png leaves 4 files and this one makes 5 again, so the count is met although an
  // icon is missing.
  Foreign.setFileName(SetFolder("Fugue") + QStringLiteral("/mine2.txt"));
  ASSERT_TRUE(Foreign.open(QIODevice::WriteOnly));
  Foreign.close();
  // Cleared so that the check after the call sees requests from that call alone.
  Reads.clear();
  TImgLibrary::EnsureIconSet(QStringLiteral("Fugue"), 5);
  EXPECT_EQ(Reads.size(), 0u);
  EXPECT_FALSE(QFile::exists(SetFolder("Fugue") + QStringLiteral("/003.png")));

  // A library made later unpacks both built-in sets with the counts it expects.
  TImgLibrary Library;
  // Unpacking takes this explicit call after construction. FatCow has no files yet, so its package
  // is read once and its 3 icons appear.
  Library.AfterConstruction();
  EXPECT_EQ(CountFiles(SetFolder("FatCow")), 3);
  EXPECT_EQ(Reads[QStringLiteral("FATCOWICONS")], 1);
}

// A package that can't be read must leave no files behind, and an entry whose name holds a path
// must be neither written to that path nor flattened into the set folder.
TEST_F(ImgLibrary, BadPackagesLeaveTheFolderAlone) {
  struct TRow {
    const char* Name;
    QByteArray Package;
    QStringList Expected;
  };
  const QByteArray Good = MakePackage(Work() + QStringLiteral("/g"), Numbered(1, 2), false);
  // One entry climbs out of the set folder, one goes into a subfolder and one is plain. The plain
  // one comes last, so skipping the others must not end the unpacking.
  const QByteArray Escaping = MakePackage(
      Work() + QStringLiteral("/e"),
      {QStringLiteral("../escaped.png"), QStringLiteral("sub/nested.png"), QStringLiteral("001.png")}, false);
  // A ZIP keeps its directory at the end, so half an archive has lost it. No file may appear from
  // such a package, even though entry data is still there.
  const TRow Rows[] = {
      {"no resource", QByteArray(), {}},
      {"not a ZIP", QByteArray("this is not an archive"), {}},
      {"cut short", Good.left(Good.size() / 2), {}},
      {"entries with paths are skipped", Escaping, {QStringLiteral("001.png")}},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // Starts each row with no data folder, so files unpacked for an earlier row can't satisfy or
    // spoil this one.
    QDir(GetAppDataFolder()).removeRecursively();
    Packages[QStringLiteral("FUGUEICONS")] = Row.Package;
    TImgLibrary::EnsureIconSet(QStringLiteral("Fugue"), 251);
    // A folder that doesn't exist also lists as empty, so this holds whether or not the set folder
    // was created for a bad package.
    EXPECT_EQ(QDir(SetFolder("Fugue")).entryList(QDir::Files), Row.Expected);
    // "../escaped.png" taken literally from the Fugue folder would land here, one level up.
    EXPECT_FALSE(QFile::exists(GetAppDataFolder() + QStringLiteral("ImgResources/escaped.png")));
    EXPECT_FALSE(QDir(SetFolder("Fugue") + QStringLiteral("/sub")).exists());
  }
}

// LoadImage tries the current set and then the default one. Icon 29 is missing from FatCow alone,
// so its colour shows whether the second try took place.
TEST_F(ImgLibrary, LoadsFallBackToTheDefaultSet) {
  Packages[QStringLiteral("FUGUEICONS")] = MakePackage(Work() + QStringLiteral("/f"), Numbered(1, 40), false);
  Packages[QStringLiteral("FATCOWICONS")] = MakePackage(Work() + QStringLiteral("/c"), Numbered(1, 40, {29}), true);
  TImgLibrary Library;
  Library.AfterConstruction();

  struct TRow {
    const char* Name;
    QString Set;
    int Number;
    bool Loaded;
    QRgb Color;
  };
  const TRow Rows[] = {
      {"present in the current set", QStringLiteral("FatCow"), 30, true, IconColor(30, true)},
      {"missing: the default set's", QStringLiteral("FatCow"), 29, true, IconColor(29, false)},
      {"unknown set: the default set's", QStringLiteral("Nowhere"), 12, true, IconColor(12, false)},
      {"missing everywhere", QStringLiteral("FatCow"), 99, false, 0},
      // "FUGUE" names another folder here, yet it is the default set: no retry.
      {"default set in other case is not retried", QStringLiteral("FUGUE"), 29, false, 0},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Library.SetLibraryName(Row.Set);
    // A new bitmap for each row, so a picture from the row before can't pass for a successful
    // load.
    TBitmap Bitmap;
    ASSERT_EQ(Library.LoadImage(Row.Number, &Bitmap, clWhite, false, 16, 16), Row.Loaded);
    // Rows that must fail have no colour to compare; their 0 is a filler.
    if (!Row.Loaded) continue;
    EXPECT_EQ(Bitmap.Width(), 16);
    // The mask drops the alpha byte, so the comparison is about colour alone.
    EXPECT_EQ(Bitmap.Handle()->Image().pixel(8, 8) & 0xFFFFFF, Row.Color & 0xFFFFFF);
    EXPECT_EQ(Bitmap.TransparentColor(), clWhite);
  }
  Library.SetLibraryName(QStringLiteral("FatCow"));
  TBitmap Stretched;
  Stretched.SetPixelFormat(pf32bit);
  Stretched.SetSize(10, 10);
  EXPECT_FALSE(Library.LoadImageAndStretch(29, &Stretched)) << "no fall-back when stretching";
  EXPECT_TRUE(Library.LoadImageAndStretch(30, &Stretched));
  // LoadImage is overloaded on the target's type, so a bare nullptr would not say which overload
  // is meant. The cast picks the bitmap one, which must report failure for a null target.
  EXPECT_FALSE(Library.LoadImage(30, static_cast<TBitmap*>(nullptr), clWhite, false, 16, 16));
}

TEST_F(ImgLibrary, GreyCopyAndScreenScaling) {
  // The icon is written straight into the set folder and AfterConstruction isn't called, so no
  // package is involved.
  const QString Folder = SetFolder("Fugue");
  QDir().mkpath(Folder);
  // A wide icon: red on the left, blue on the right, half transparent at the top.
  QImage Icon(32, 16, QImage::Format_ARGB32);
  Icon.fill(qRgb(255, 0, 0));
  for (int Y = 0; Y < 16; ++Y)
    for (int X = 16; X < 32; ++X) Icon.setPixel(X, Y, qRgb(0, 0, 255));
  ASSERT_TRUE(Icon.save(Folder + QStringLiteral("/007.png"), "PNG"));
  // At 144 pixels per inch sizes grow by 144 / 96 = 1.5, so the 16 x 16 asked for below becomes 24
  // x 24.
  EnsureApplication().DialogService().SetPixelsPerInch(144);

  TImgLibrary Library;
  TBitmap Bitmap;
  // Asking for the grey copy doubles the width: the coloured icon fills columns 0 to 23 and its
  // grey twin columns 24 to 47, hence 48 x 24. Green is the background because it occurs nowhere
  // in the icon.
  ASSERT_TRUE(Library.LoadImage(7, &Bitmap, gfx::RGB(0, 255, 0), true, 16, 16));
  ASSERT_EQ(Bitmap.Width(), 48);
  ASSERT_EQ(Bitmap.Height(), 24);
  const QImage& Image = Bitmap.Handle()->Image();
  // Fitted into 24 x 24: 24 x 12 centred, rows 6 to 17; green above and below.
  EXPECT_EQ(Image.pixel(2, 2) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(Image.pixel(2, 10) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(Image.pixel(21, 10) & 0xFFFFFF, 0x0000FFu);
  // Column 26 is column 2 of the grey half. The background there stays green, so the conversion
  // applies to the icon and not to the finished picture.
  EXPECT_EQ(Image.pixel(26, 2) & 0xFFFFFF, 0x00FF00u);
  // Grey of pure red is round(0.299 * 255) = 76, of pure blue round(0.114 * 255) = 29.
  EXPECT_EQ(Image.pixel(26, 10) & 0xFFFFFF, 0x4C4C4Cu);
  // Column 45 is column 21 of the grey half, where the icon is blue; 29 is 0x1D.
  EXPECT_EQ(Image.pixel(45, 10) & 0xFFFFFF, 0x1D1D1Du);
}

TEST_F(ImgLibrary, ImageListsAndImageControls) {
  Packages[QStringLiteral("FUGUEICONS")] = MakePackage(Work() + QStringLiteral("/f"), Numbered(1, 40), false);
  Packages[QStringLiteral("FATCOWICONS")] = MakePackage(Work() + QStringLiteral("/c"), Numbered(1, 40, {29}), true);
  TImgLibrary Library;
  Library.AfterConstruction();
  // A half see-through icon shows whether the list keeps the icon's alpha.
  QImage Faint(16, 16, QImage::Format_ARGB32);
  Faint.fill(qRgba(0, 0, 255, 128));
  // Saved after the unpacking, so it replaces the 031.png that came with the package.
  ASSERT_TRUE(Faint.save(SetFolder("FatCow") + QStringLiteral("/031.png"), "PNG"));
  Library.SetLibraryName(QStringLiteral("FatCow"));
  EnsureApplication().DialogService().SetPixelsPerInch(144);

  TImageList List(nullptr);
  List.SetSize(16, 16);
  // The list starts with one 16 x 16 picture. The first load changes the size to 24 x 24, which
  // empties the list, so that load returns 0 and not 1. Later loads find the size already right
  // and append.
  ASSERT_EQ(List.Add(Faint), 0);
  EXPECT_EQ(Library.LoadImage(30, &List, 16, 16), 0) << "the list takes the scaled size, emptied";
  EXPECT_EQ(List.Width(), 24);
  EXPECT_EQ(List.Height(), 24);
  EXPECT_EQ(Library.LoadImage(29, &List, 16, 16), 1) << "from the default set";
  EXPECT_EQ(Library.LoadImage(31, &List, 16, 16), 2);
  EXPECT_EQ(Library.LoadImage(99, &List, 16, 16), -1);
  EXPECT_EQ(Library.LoadImage(30, static_cast<TImageList*>(nullptr), 16, 16), -1);
  // The failed load of icon 99 returned -1 and must not have added a picture.
  ASSERT_EQ(List.Count(), 3);
  EXPECT_EQ(List.GetImage(0).pixelColor(12, 12).rgb() & 0xFFFFFF, IconColor(30, true) & 0xFFFFFF);
  EXPECT_EQ(List.GetImage(1).pixelColor(12, 12).rgb() & 0xFFFFFF, IconColor(29, false) & 0xFFFFFF);
  // The faint icon went in with alpha 128; the tolerance of 1 leaves room for rounding while
  // scaling.
  EXPECT_NEAR(List.GetImage(2).pixelColor(12, 12).alpha(), 128, 1);

  TImage Image(nullptr);
  // The grey copy is asked for, so the picture is 2 * 24 = 48 wide; (12, 12) below lies in its
  // coloured half.
  ASSERT_TRUE(Library.LoadImage(29, &Image, clWhite, true, 16, 16));
  EXPECT_EQ(Image.Picture().Width(), 48);
  EXPECT_EQ(Image.Picture().Height(), 24);
  EXPECT_EQ(Image.Picture().Handle()->Image().pixel(12, 12) & 0xFFFFFF, IconColor(29, false) & 0xFFFFFF);
  EXPECT_FALSE(Library.LoadImage(99, &Image, clWhite, false, 16, 16));
  EXPECT_EQ(Image.Picture().Width(), 48) << "a failed load leaves the picture";
  EXPECT_FALSE(Library.LoadImage(29, static_cast<TImage*>(nullptr), clWhite, false, 16, 16));

  // Stretching into a list fits a wide icon into the list's own size, clear
  // above and below it, and takes nothing from the default set.
  QImage WideIcon(32, 16, QImage::Format_ARGB32);
  WideIcon.fill(qRgb(255, 0, 0));
  ASSERT_TRUE(WideIcon.save(SetFolder("FatCow") + QStringLiteral("/032.png"), "PNG"));
  TImageList Square(nullptr);
  // The list's own 20 x 20 is used without the screen factor. A 32 x 16 icon shrinks to 20 x 10
  // and sits in rows 5 to 14, so rows 2 and 17 are clear and row 10 is red.
  Square.SetSize(20, 20);
  EXPECT_FALSE(Library.LoadImageAndStretch(29, &Square));
  ASSERT_TRUE(Library.LoadImageAndStretch(32, &Square));
  // One picture after two calls: the failed load of icon 29 added nothing.
  ASSERT_EQ(Square.Count(), 1);
  const QImage Fitted = Square.GetImage(0);
  EXPECT_EQ(Fitted.pixelColor(10, 2).alpha(), 0);
  EXPECT_EQ(Fitted.pixelColor(10, 10).rgb() & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(Fitted.pixelColor(10, 17).alpha(), 0);
  EXPECT_FALSE(Library.LoadImageAndStretch(32, static_cast<TImageList*>(nullptr)));
}

TEST_F(ImgLibrary, NamedResourceImages) {
  // A logo twice as wide as high: red left half, the right half a half
  // see-through orange.
  QImage Logo(32, 16, QImage::Format_ARGB32);
  Logo.fill(qRgba(255, 0, 0, 255));
  for (int Y = 0; Y < 16; ++Y)
    for (int X = 16; X < 32; ++X) Logo.setPixel(X, Y, qRgba(200, 100, 50, 128));
  QByteArray Png;
  QBuffer Buffer(&Png);
  ASSERT_TRUE(Buffer.open(QIODevice::WriteOnly) && Logo.save(&Buffer, "PNG"));
  QImage Opaque(4, 2, QImage::Format_RGB888);
  Opaque.fill(qRgb(10, 20, 30));
  QByteArray Bmp;
  QBuffer BmpBuffer(&Bmp);
  ASSERT_TRUE(BmpBuffer.open(QIODevice::WriteOnly) && Opaque.save(&BmpBuffer, "BMP"));
  Packages[QStringLiteral("LOGOBITMAP")] = Png;
  Packages[QStringLiteral("PLAINBITMAP")] = Bmp;
  // The PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep a complete header
  // and break off in the next chunk. The image's size is readable but its pixels are not.
  Packages[QStringLiteral("BROKENBITMAP")] = Png.left(40);
  EnsureApplication().DialogService().SetPixelsPerInch(144);
  TImgLibrary Library;

  TBitmap Bitmap;
  // Resource images follow the screen too: 32 x 16 times 1.5 is 48 x 24, and the red half covers
  // columns 0 to 23.
  ASSERT_TRUE(Library.LoadResourceImage(QStringLiteral("LOGOBITMAP"), &Bitmap, clWhite));
  EXPECT_EQ(Bitmap.Width(), 48);
  EXPECT_EQ(Bitmap.Height(), 24);
  EXPECT_EQ(Bitmap.TransparentColor(), clWhite);
  EXPECT_EQ(Bitmap.Handle()->Image().pixel(10, 12) & 0xFFFFFF, 0xFF0000u);
  // The bitmap still holds the logo here, so an unchanged width shows that a failed load did not
  // touch it.
  for (const char* Name : {"", "NOSUCHBITMAP", "BROKENBITMAP"}) {
    SCOPED_TRACE(Name);
    EXPECT_FALSE(Library.LoadResourceImage(QString::fromLatin1(Name), &Bitmap, clWhite));
    EXPECT_EQ(Bitmap.Width(), 48) << "left as it was";
  }
  EXPECT_FALSE(Library.LoadResourceImage(QStringLiteral("LOGOBITMAP"), static_cast<TBitmap*>(nullptr), clWhite));
  TImage Image(nullptr);
  ASSERT_TRUE(Library.LoadResourceImage(QStringLiteral("LOGOBITMAP"), &Image, clWhite));
  EXPECT_EQ(Image.Picture().Width(), 48);
  EXPECT_FALSE(Library.LoadResourceImage(QStringLiteral("LOGOBITMAP"), static_cast<TImage*>(nullptr), clWhite));

  // Decoded at its own size whatever the screen, alpha premultiplied.
  TBitmap Raw;
  Raw.SetPixelFormat(pf32bit);
  ASSERT_TRUE(TImgLibrary::LoadResourceStream(QStringLiteral("LOGOBITMAP"), &Raw));
  ASSERT_EQ(Raw.Width(), 32);
  ASSERT_EQ(Raw.Height(), 16);
  EXPECT_EQ(Raw.ScanLine(3)[2], 0xFFFF0000u);
  // (200 * 128 + 127) / 255 = 100, (100 * 128 + 127) / 255 = 50, (50 * 128 + 127) / 255 = 25
  EXPECT_EQ(Raw.ScanLine(3)[20], 0x80643219u);
  // The same bitmap is loaded again, so its size has to follow the new image from 32 x 16 to 4 x
  // 2.
  ASSERT_TRUE(TImgLibrary::LoadResourceStream(QStringLiteral("PLAINBITMAP"), &Raw));
  EXPECT_EQ(Raw.Width(), 4);
  EXPECT_EQ(Raw.ScanLine(1)[3], 0xFF0A141Eu) << "no alpha: opaque, not premultiplied";
  EXPECT_FALSE(TImgLibrary::LoadResourceStream(QStringLiteral("NOSUCHBITMAP"), &Raw));
  EXPECT_FALSE(TImgLibrary::LoadResourceStream(QString(), &Raw));

  Reads.clear();
  TBitmap Mono;
  Mono.SetPixelFormat(pf1bit);
  // The pixel format is checked before the resource is even requested, which is why the reader
  // sees no call.
  EXPECT_FALSE(TImgLibrary::LoadResourceStream(QStringLiteral("LOGOBITMAP"), &Mono));
  EXPECT_TRUE(Reads.empty()) << "refused before decoding";
}

// A channel becomes (channel * alpha + 127) / 255 in whole numbers, while alpha itself stays. With
// alpha 255 the added 127 is lost in the division, so opaque colours don't change.
TEST(ImgLibraryGrey, PremultipliedChannelsAreRounded) {
  struct TRow {
    std::uint32_t Straight;
    std::uint32_t Premultiplied;
  };
  const TRow Rows[] = {
      {0xFFFFFFFFu, 0xFFFFFFFFu},  // opaque stays
      {0x00FFFFFFu, 0x00000000u},  // clear loses its colour
      {0x80FF8001u, 0x80804001u},  // 32767 / 255 = 128, 16511 / 255 = 64, 255 / 255 = 1
      {0x01FF0000u, 0x01010000u},  // 255 * 1 + 127 = 382 -> 1
      {0x7F030201u, 0x7F010100u},  // 3 * 127 + 127 = 508 -> 1, 2 * 127 + 127 = 381 -> 1, 1 * 127 + 127 = 254 -> 0
  };
  for (const TRow& Row : Rows) {
    std::uint32_t Pixel = Row.Straight;
    PremultiplyAlpha(std::span<std::uint32_t>(&Pixel, 1));
    EXPECT_EQ(Pixel, Row.Premultiplied) << std::hex << Row.Straight;
  }
}

// Grey is 0.299 red + 0.587 green + 0.114 blue, rounded to the nearest whole number and written to
// the three colour channels. The weights add up to 1, so white stays 255.
TEST(ImgLibraryGrey, LumaIsRoundedAndAlphaKept) {
  QImage Image(3, 1, QImage::Format_ARGB32);
  Image.setPixel(0, 0, qRgba(255, 255, 255, 255));
  Image.setPixel(1, 0, qRgba(10, 20, 30, 40));
  Image.setPixel(2, 0, qRgba(0, 255, 0, 0));
  ConvertToGrayscale(Image);
  EXPECT_EQ(Image.pixel(0, 0), qRgba(255, 255, 255, 255));
  // 2.99 + 11.74 + 3.42 = 18.15
  EXPECT_EQ(Image.pixel(1, 0), qRgba(18, 18, 18, 40));
  // 0.587 * 255 = 149.7, rounded up to 150. A fully clear pixel is converted like the others, and
  // its alpha of 0 is kept.
  EXPECT_EQ(Image.pixel(2, 0), qRgba(150, 150, 150, 0));
}

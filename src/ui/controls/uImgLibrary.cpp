/*
 * Turns an icon number into a picture. The number becomes a zero-padded file name in the current
 * set's folder, the file is decoded to straight-alpha ARGB, and the pixels are fitted or stretched
 * into a bitmap, an image list or a control. The file-local helpers decode and draw, while the
 * TImgLibrary methods choose the path and, in the LoadImage overloads, try the default set second.
 * Pictures carried inside the program come through an exchangeable reader instead of the disk.
 * CreateGlobalImgLibrary has to run before GlobalImgLibrary can be used, and it unpacks the
 * built-in sets on the way.
 */
#include "ui/controls/uImgLibrary.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uFileNames.h"
#include "foundation/uSafeUnzip.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uImgLibraryPackages.h"
#include "ui/controls/uMessagePageIcons.h"
#include "ui/controls/uUiLog.h"

// Null until CreateGlobalImgLibrary and again after DestroyGlobalImgLibrary; those two functions
// own the object.
TImgLibrary* GlobalImgLibrary = nullptr;

namespace {

// An icon package holds a few hundred small pictures; anything near these sizes
// is not one of ours and is refused before it fills memory or the disk.
constexpr TUnzipLimits kIconPackageLimits{
    .MaxTotalSize = 256 * 1024 * 1024, .MaxEntrySize = 16 * 1024 * 1024, .MaxEntries = 4096};

// The static is built on the first call, so the default reader is there whenever it is asked for.
// The reference lets SetResourceReader replace it in place; the swap takes no lock, so it belongs
// before other threads start reading.
TResourceReader& ResourceReader() {
  static TResourceReader Reader = &ReadProgramResource;
  return Reader;
}

// Rounds halves away from zero, in single precision as the sizes were computed.
int RoundAway(float aValue) { return static_cast<int>(std::lround(aValue)); }

QColor QtColorOf(TColor aColor) {
  // A COLORREF keeps red in its lowest byte: 0x000080FF gives red 255, green 128, blue 0.
  const gfx::COLORREF C = ColorToRGB(aColor);
  return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

// The first frame of the file as straight-alpha ARGB; null when it cannot be
// read as an image.
QImage DecodeIconFile(const QString& aFileName) {
  if (!QFileInfo(aFileName).isFile()) return QImage();
  QImageReader Reader(aFileName);
  QImage Image = Reader.read();
  if (Image.isNull() || Image.width() <= 0 || Image.height() <= 0) return QImage();
  // The helpers below read the scan lines as 32-bit pixels with straight alpha, whatever format
  // the file had.
  return Image.convertToFormat(QImage::Format_ARGB32);
}

// Draws in the painter's default mode, source over target, so the colour already in aTarget shows
// through the clear parts of the icon.
void StretchInto(QImage& aTarget, const QRect& aArea, const QImage& aSource) {
  QPainter Painter(&aTarget);
  Painter.setRenderHint(QPainter::SmoothPixmapTransform);
  Painter.drawImage(aArea, aSource);
}

// The source fitted, aspect kept and centred, into the bitmap's whole area or
// one of its halves, over aBkgColor; aBkgColor becomes the transparent colour.
void DrawImageFitted(const QImage& aSource, TBitmap& aDest, TColor aBkgColor, bool aRightHalf, bool aTwoHalves) {
  // A source of zero height would divide by zero in the ratio below.
  if (aSource.height() <= 0 || aDest.Empty()) return;
  QImage& Target = aDest.Handle()->Image();
  // An odd width loses a column in the halving, and the wider fill of the right half covers it: at
  // width 43, W is 21 and the right fill takes columns 21 to 42.
  const int W = aTwoHalves ? aDest.Width() / 2 : aDest.Width();
  const int X0 = aTwoHalves && aRightHalf ? W : 0;
  const int H = aDest.Height();
  {
    // This painter must end before StretchInto opens its own, as an image can have only one active
    // painter.
    QPainter Painter(&Target);
    // One column more than the area, as the fill's right edge is exclusive.
    Painter.fillRect(QRect(X0, 0, W + 1, H), QtColorOf(aBkgColor));
  }
  QRect Area(X0, 0, W, H);
  const float SourceRatio = static_cast<float>(aSource.width()) / static_cast<float>(aSource.height());
  const float AreaRatio = static_cast<float>(W) / static_cast<float>(H);
  // The wider shape takes the full width and the taller one the full height. A 64 by 32 source in
  // a 16 by 16 area has ratio 2 against 1, so its height becomes 16 / 2 = 8 and its top (16 - 8) /
  // 2 = 4.
  if (SourceRatio > AreaRatio) {
    const int Height = RoundAway(static_cast<float>(W) / SourceRatio);
    Area = QRect(X0, RoundAway(static_cast<float>(H - Height) / 2.0f), W, Height);
  } else if (SourceRatio < AreaRatio) {
    const int Width = RoundAway(static_cast<float>(H) * SourceRatio);
    Area = QRect(X0 + RoundAway(static_cast<float>(W - Width) / 2.0f), 0, Width, H);
  }
  StretchInto(Target, Area, aSource);
  aDest.SetTransparentColor(aBkgColor);
}

bool LoadIconFile(const QString& aFileName, TBitmap& aRsltBitmap, TColor aBkgColor, bool aAddGray, int aWidth,
                  int aHeight) {
  QImage Source = DecodeIconFile(aFileName);
  // Leaving before the bitmap is touched lets LoadImage try the default set's file with the same
  // bitmap.
  if (Source.isNull()) return false;
  aRsltBitmap.SetPixelFormat(pf32bit);
  // The doubled width is scaled as one number, not each half on its own; DrawImageFitted then
  // splits the result.
  aRsltBitmap.SetSize(ScaleToScreen(aAddGray ? aWidth * 2 : aWidth), ScaleToScreen(aHeight));
  DrawImageFitted(Source, aRsltBitmap, aBkgColor, false, aAddGray);
  if (aAddGray) {
    // The grey conversion overwrites Source, so the coloured half has to be drawn first. The order
    // also matters for the fill, since the left half's fill reaches one column into the right
    // half.
    ConvertToGrayscale(Source);
    DrawImageFitted(Source, aRsltBitmap, aBkgColor, true, true);
  }
  return true;
}

// Where a source of that size lands, aspect kept and centred, in a target of
// aWidth by aHeight.
QRect FittedArea(const QSize& aSource, int aWidth, int aHeight) {
  // The source's own shape picks the side that is filled. For a 48 by 24 source in a 32 by 32
  // target the ratio is 2, so the height is 16 and the top (32 - 16) / 2 = 8; a square source
  // takes the whole target.
  const float Ratio = static_cast<float>(aSource.width()) / static_cast<float>(aSource.height());
  if (Ratio > 1.0f) {
    const int H = RoundAway(static_cast<float>(aWidth) / Ratio);
    return QRect(0, (aHeight - H) / 2, aWidth, H);
  }
  if (Ratio < 1.0f) {
    const int W = RoundAway(static_cast<float>(aHeight) * Ratio);
    return QRect((aWidth - W) / 2, 0, W, aHeight);
  }
  return QRect(0, 0, aWidth, aHeight);
}

// Keeps the bitmap's size and pixel format, so the caller must have sized it. The icon lies over
// the bitmap's transparent colour, and a failed decode leaves the old picture in place.
bool LoadIconFileFitted(const QString& aFileName, TBitmap& aDest) {
  const QImage Source = DecodeIconFile(aFileName);
  if (Source.isNull() || aDest.Empty()) return false;
  const int Width = aDest.Width();
  const int Height = aDest.Height();
  QImage& Target = aDest.Handle()->Image();
  {
    QPainter Painter(&Target);
    Painter.fillRect(QRect(0, 0, Width, Height), QtColorOf(aDest.TransparentColor()));
  }
  StretchInto(Target, FittedArea(Source.size(), Width, Height), Source);
  return true;
}

// As LoadIconFileFitted, over nothing: a see-through image of aSize.
QImage LoadIconFileFittedClear(const QString& aFileName, const QSize& aSize) {
  const QImage Source = DecodeIconFile(aFileName);
  if (Source.isNull() || aSize.isEmpty()) return QImage();
  // Starting from fully clear pixels keeps alpha 0 wherever the fitted icon does not reach.
  QImage Target(aSize, QImage::Format_ARGB32_Premultiplied);
  Target.fill(Qt::transparent);
  StretchInto(Target, FittedArea(Source.size(), aSize.width(), aSize.height()), Source);
  return Target;
}

// Stretched over the whole bitmap with the source's straight alpha copied, not
// blended: the caller composes the result itself.
bool LoadIconFileStretched(const QString& aFileName, TBitmap& aDest) {
  const QImage Source = DecodeIconFile(aFileName);
  if (Source.isNull() || aDest.Empty()) return false;
  QImage Scaled(aDest.Width(), aDest.Height(), QImage::Format_ARGB32);
  Scaled.fill(Qt::transparent);
  {
    QPainter Painter(&Scaled);
    // Source mode writes the icon's alpha into the target; the default mode would blend the icon
    // with what is there.
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.drawImage(Scaled.rect(), Source);
  }
  // Copied row by row because the two images may pad their lines differently; both have the same
  // width, as Scaled was made from aDest's size.
  for (int Y = 0; Y < Scaled.height(); ++Y) {
    std::uint32_t* Row = aDest.ScanLine(Y);
    if (Row == nullptr) return false;
    const auto* From = reinterpret_cast<const std::uint32_t*>(Scaled.constScanLine(Y));
    std::copy(From, From + Scaled.width(), Row);
  }
  return true;
}

// The first frame of the resource as straight-alpha ARGB; null when the
// program has no such resource or it is no image.
QImage DecodeResource(const QString& aName) {
  if (aName.isEmpty()) return QImage();
  QByteArray Data = ResourceReader()(aName);
  if (Data.isEmpty()) return QImage();
  // The buffer reads from Data without copying it, so Data has to live as long as Reader.
  QBuffer Buffer(&Data);
  QImageReader Reader(&Buffer);
  QImage Image = Reader.read();
  if (Image.isNull() || Image.width() <= 0 || Image.height() <= 0) return QImage();
  return Image.convertToFormat(QImage::Format_ARGB32);
}

// A plain file name a set folder may hold: no path, no "." or "..".
bool IsPlainEntryName(const QString& aName) {
  // A name passes only if SanitizeFileName returns it unchanged; names that need repair are
  // refused.
  return !aName.isEmpty() && aName != QLatin1String(".") && aName != QLatin1String("..") &&
         SanitizeFileName(aName) == aName;
}

// A set name usable as one folder under "ImgResources"; empty when it is not.
QString SetFolderName(const QString& aSetName) {
  // A name that cleaning or trimming would alter is refused too: "Fugue " with a trailing blank
  // gives an empty result, and ImgResourcesPath then uses the default set's folder.
  const QString Clean = SanitizeFileName(aSetName).trimmed();
  if (Clean != aSetName || !IsPlainEntryName(Clean)) return QString();
  return Clean;
}

}  // namespace

QString ImgResourcesFolder() {
  const QString Data = GetAppDataFolder();
  // The name is appended directly, so this relies on the data folder ending in a separator.
  return Data.isEmpty() ? QString() : Data + QStringLiteral("ImgResources/");
}

void SetResourceReader(TResourceReader aReader) {
  ResourceReader() = aReader ? std::move(aReader) : TResourceReader(&ReadProgramResource);
}

QString IconFileBaseName(int aImageIdx) { return QStringLiteral("%1").arg(aImageIdx, 3, 10, QLatin1Char('0')); }

// Needs a 32-bit image with straight alpha, since each row is read as QRgb; alpha is kept. Pure
// red gives 0.299 * 255 = 76.2, so grey 76. Calling scanLine on the non-const image detaches it
// first, so other copies sharing its pixels stay coloured.
void ConvertToGrayscale(QImage& aImage) {
  for (int Y = 0; Y < aImage.height(); ++Y) {
    auto* Row = reinterpret_cast<QRgb*>(aImage.scanLine(Y));
    for (int X = 0; X < aImage.width(); ++X) {
      const QRgb P = Row[X];
      const float Luma = 0.299f * static_cast<float>(qRed(P)) + 0.587f * static_cast<float>(qGreen(P)) +
                         0.114f * static_cast<float>(qBlue(P));
      const int Grey = std::min(255, RoundAway(Luma));
      Row[X] = qRgba(Grey, Grey, Grey, qAlpha(P));
    }
  }
}

// Adding 127 before the division rounds to the nearest value: channel 200 at alpha 128 gives
// (25600 + 127) / 255 = 100. Alpha 255 leaves a channel unchanged and alpha 0 clears it. Run it
// once per picture, as a second pass would darken half-clear pixels again.
void PremultiplyAlpha(std::span<std::uint32_t> aPixels) {
  const auto Scale = [](std::uint32_t aChannel, std::uint32_t aAlpha) { return (aChannel * aAlpha + 127) / 255; };
  for (std::uint32_t& P : aPixels) {
    const std::uint32_t A = P >> 24;
    P = (A << 24) | (Scale((P >> 16) & 0xFF, A) << 16) | (Scale((P >> 8) & 0xFF, A) << 8) | Scale(P & 0xFF, A);
  }
}

int CountFiles(const QString& aFolder) {
  const QDir Dir(aFolder);
  if (!Dir.exists()) return 0;
  // Without the Hidden and System flags QDir would leave such files out of the count that
  // EnsureIconSet compares.
  return static_cast<int>(Dir.entryList(QDir::Files | QDir::Hidden | QDir::System).size());
}

bool ExtractZipStream(const QByteArray& aArchive, const QString& aFolder) {
  return SafeUnzip(aArchive, aFolder, kIconPackageLimits, TUnzipEntries::RootFilesOnly);
}

TImgLibrary::TImgLibrary() : FLibraryName(QString::fromLatin1(kDefaultSet)) {}

// Kept apart from the constructor, which touches no disk. Each number is the file count at which a
// folder passes as complete, so it must follow the package: a count above what the package holds
// would unpack the set at every start, and one too low would accept a folder with icons missing.
void TImgLibrary::AfterConstruction() {
  EnsureIconSet(QStringLiteral("Fugue"), 251);
  EnsureIconSet(QStringLiteral("FatCow"), 229);
}

// Tells the loaders that a second try is pointless. Case is ignored, so "fugue" counts as the
// default set. A name that cannot be a folder does not count, although ImgResourcesPath maps it to
// the default folder; the second try then just looks for the same file again.
bool TImgLibrary::DefaultLibrary() const {
  return FLibraryName.compare(QLatin1String(kDefaultSet), Qt::CaseInsensitive) == 0;
}

QString TImgLibrary::ImgResourcesPath() const {
  const QString Root = ImgResourcesFolder();
  if (Root.isEmpty()) return QString();
  const QString Folder = SetFolderName(FLibraryName);
  return Root + (Folder.isEmpty() ? QString::fromLatin1(kDefaultSet) : Folder) + QLatin1Char('/');
}

QString TImgLibrary::DefaultImgResourcesPath() {
  const QString Root = ImgResourcesFolder();
  return Root.isEmpty() ? QString() : Root + QString::fromLatin1(kDefaultSet) + QLatin1Char('/');
}

QString TImgLibrary::IconPath(int aImageIdx, bool aDefault, const char* aExtension) const {
  return (aDefault ? DefaultImgResourcesPath() : ImgResourcesPath()) + IconFileBaseName(aImageIdx) +
         QLatin1String(aExtension);
}

QString TImgLibrary::PNGImagePath(int aImageIdx, bool aDefault) const { return IconPath(aImageIdx, aDefault, ".png"); }
QString TImgLibrary::SVGImagePath(int aImageIdx, bool aDefault) const { return IconPath(aImageIdx, aDefault, ".svg"); }
QString TImgLibrary::ICOImagePath(int aImageIdx, bool aDefault) const { return IconPath(aImageIdx, aDefault, ".ico"); }

bool TImgLibrary::LoadImage(int aImageIdx, TBitmap* aRsltBitmap, TColor aBkgColor, bool aAddGray, int aWidth,
                            int aHeight) {
  if (aRsltBitmap == nullptr) return false;
  const bool Loaded =
      LoadIconFile(PNGImagePath(aImageIdx, false), *aRsltBitmap, aBkgColor, aAddGray, aWidth, aHeight);
  // With "FatCow" current, number 7 is looked for as FatCow/007.png and then as Fugue/007.png.
  if (Loaded || DefaultLibrary()) return Loaded;
  return LoadIconFile(PNGImagePath(aImageIdx, true), *aRsltBitmap, aBkgColor, aAddGray, aWidth, aHeight);
}

bool TImgLibrary::LoadImage(int aImageIdx, TBitmap* aRsltBitmap) {
  // The bitmap's present size is the size to stretch to, so an empty one is refused.
  if (aRsltBitmap == nullptr || aRsltBitmap->Empty()) return false;
  const bool Loaded = LoadIconFileStretched(PNGImagePath(aImageIdx, false), *aRsltBitmap);
  if (Loaded || DefaultLibrary()) return Loaded;
  return LoadIconFileStretched(PNGImagePath(aImageIdx, true), *aRsltBitmap);
}

int TImgLibrary::LoadImage(int aImageIdx, TImageList* aImageList, int aWidth, int aHeight) {
  if (aImageList == nullptr) return -1;
  TBitmap Bitmap;
  Bitmap.SetPixelFormat(pf32bit);
  Bitmap.SetSize(ScaleToScreen(aWidth), ScaleToScreen(aHeight));
  if (Bitmap.Empty() || !LoadImage(aImageIdx, &Bitmap)) return -1;
  // The list is resized only once the icon has loaded, so a failed load leaves its images alone.
  aImageList->SetSize(Bitmap.Width(), Bitmap.Height());
  // The pixels hold straight alpha; the list converts from that format.
  const QImage& Pixels = Bitmap.Handle()->Image();
  // The inner QImage only relabels the bitmap's bytes as straight alpha, without converting or
  // copying them. The copy gives the list pixels of its own, because Bitmap is freed on return.
  return aImageList->Add(QImage(Pixels.constBits(), Pixels.width(), Pixels.height(), Pixels.bytesPerLine(),
                                QImage::Format_ARGB32)
                             .copy());
}

bool TImgLibrary::LoadImage(int aImageIdx, TSpeedButton* aButton, TColor aBkgColor, bool aAddGray, int aWidth,
                            int aHeight) {
  if (aButton == nullptr) return false;
  TBitmap Glyph;
  if (!LoadImage(aImageIdx, &Glyph, aBkgColor, aAddGray, aWidth, aHeight)) return false;
  aButton->SetGlyph(Glyph);
  // Matches the bitmap just built: with aAddGray it is double width and holds two pictures side by
  // side.
  aButton->SetNumGlyphs(aAddGray ? 2 : 1);
  return true;
}

bool TImgLibrary::LoadImage(int aImageIdx, TImage* aImage, TColor aBkgColor, bool aAddGray, int aWidth,
                            int aHeight) {
  if (aImage == nullptr) return false;
  TBitmap Bitmap;
  if (!LoadImage(aImageIdx, &Bitmap, aBkgColor, aAddGray, aWidth, aHeight)) return false;
  aImage->SetPicture(Bitmap);
  return true;
}

bool TImgLibrary::LoadImageAndStretch(int aImageIdx, TImageList* aImageList) {
  if (aImageList == nullptr) return false;
  // A list with a zero width or height gives a null image here, so nothing is added.
  const QImage Image =
      LoadIconFileFittedClear(PNGImagePath(aImageIdx, false), QSize(aImageList->Width(), aImageList->Height()));
  return !Image.isNull() && aImageList->Add(Image) >= 0;
}

bool TImgLibrary::LoadImageAndStretch(int aImageIdx, TBitmap* aRsltBitmap) {
  if (aRsltBitmap == nullptr) return false;
  return LoadIconFileFitted(PNGImagePath(aImageIdx, false), *aRsltBitmap);
}

bool TImgLibrary::LoadResourceImage(const QString& aName, TBitmap* aRsltBitmap, TColor aBkgColor) {
  if (aRsltBitmap == nullptr || aName.isEmpty()) return false;
  const QImage Source = DecodeResource(aName);
  if (Source.isNull()) return false;
  aRsltBitmap->SetPixelFormat(pf32bit);
  // The target keeps the picture's own proportions, so fitting leaves no border beyond rounding.
  // At 150 percent scaling, 32 by 16 becomes 48 by 24.
  aRsltBitmap->SetSize(ScaleToScreen(Source.width()), ScaleToScreen(Source.height()));
  DrawImageFitted(Source, *aRsltBitmap, aBkgColor, false, false);
  return true;
}

bool TImgLibrary::LoadResourceImage(const QString& aName, TImage* aImage, TColor aBkgColor) {
  if (aImage == nullptr) return false;
  TBitmap Bitmap;
  if (!LoadResourceImage(aName, &Bitmap, aBkgColor)) return false;
  aImage->SetPicture(Bitmap);
  return true;
}

bool TImgLibrary::LoadResourceStream(const QString& aName, TBitmap* aRsltBitmap) {
  if (aRsltBitmap == nullptr || aRsltBitmap->PixelFormat() != pf32bit || aName.isEmpty()) return false;
  const QImage Source = DecodeResource(aName);
  if (Source.isNull()) return false;
  // Takes the decoded size as it is, without the screen scaling that LoadResourceImage applies.
  aRsltBitmap->SetSize(Source.width(), Source.height());
  // DecodeResource returns ARGB32, a format with an alpha channel, so this holds even for a
  // picture without clear parts; its pixels have alpha 255 and pass through unchanged.
  const bool Premultiply = Source.hasAlphaChannel();
  for (int Y = 0; Y < Source.height(); ++Y) {
    std::uint32_t* Row = aRsltBitmap->ScanLine(Y);
    if (Row == nullptr) return false;
    const auto* From = reinterpret_cast<const std::uint32_t*>(Source.constScanLine(Y));
    std::copy(From, From + Source.width(), Row);
    if (Premultiply) PremultiplyAlpha(std::span<std::uint32_t>(Row, static_cast<std::size_t>(Source.width())));
  }
  return !aRsltBitmap->Empty();
}

void TImgLibrary::EnsureIconSet(const QString& aSetName, int aExpectedFiles) {
  const QString Root = ImgResourcesFolder();
  const QString Name = SetFolderName(aSetName);
  if (Root.isEmpty() || Name.isEmpty()) return;
  const QString Folder = Root + Name + QLatin1Char('/');
  if (!QDir().mkpath(Folder)) return;
  // Only the number of files is compared, not their names or contents, so files added by hand
  // count too.
  if (CountFiles(Folder) >= aExpectedFiles) return;
  // The resource name is the set name in capitals plus a suffix: "Fugue" asks for "FUGUEICONS". A
  // missing resource gives empty data, which fails to unpack and ends in the warning below.
  const QByteArray Package = ResourceReader()(Name.toUpper() + QStringLiteral("ICONS"));
  // The set's icons then come from what is there, or from the fallback glyphs.
  if (!ExtractZipStream(Package, Folder))
    qCWarning(lcUi).noquote() << "the icon set" << aSetName << "could not be unpacked into" << Folder;
}

// A second call does nothing. The unique_ptr owns the library while the sets are unpacked, so an
// exception there frees it and leaves the global pointer null.
void CreateGlobalImgLibrary() {
  if (GlobalImgLibrary != nullptr) return;
  auto Library = std::make_unique<TImgLibrary>();
  Library->AfterConstruction();
  GlobalImgLibrary = Library.release();
  // Error pages carry their icon from the program's library.
  RegisterMessagePageIconSource(std::make_shared<TImgLibraryMessageIcons>(*GlobalImgLibrary));
}

// The icon source was built on the library, so it is unregistered before the library goes. The
// global pointer is cleared before Library deletes the object at the end of the scope; with no
// library this deletes nothing, and a new one can be created afterwards.
void DestroyGlobalImgLibrary() {
  RegisterMessagePageIconSource(nullptr);
  std::unique_ptr<TImgLibrary> Library(GlobalImgLibrary);
  GlobalImgLibrary = nullptr;
}

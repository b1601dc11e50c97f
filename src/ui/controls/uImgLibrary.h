#pragma once
// The icon library: icon sets kept on disk under the data folder's
// "ImgResources", one folder per set, icons asked for by number. The two
// built-in sets are unpacked from their packages when their folder is not
// complete; a load that finds no icon in the current set takes the same number
// from the default set.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/VclTypes.h"

class QImage;
class TImage;
class TImageList;
class TSpeedButton;

// The program's packaged data by resource name (the icon-set packages are ZIP
// archives named "FUGUEICONS" and "FATCOWICONS"); an empty answer means the
// program has no such resource.
using TResourceReader = std::function<QByteArray(const QString& aName)>;
// Installs the reader (main thread, before the first library is made); an
// empty one brings back the default, the program's own resources
// (ReadProgramResource), which hold both built-in packages.
void SetResourceReader(TResourceReader aReader);

class TImgLibrary : public TObject {
 public:
  static constexpr const char* kDefaultSet = "Fugue";

  TImgLibrary();
  // Unpacks the built-in sets where their folders are short of files.
  void AfterConstruction();

  const QString& LibraryName() const { return FLibraryName; }
  void SetLibraryName(const QString& aValue) { FLibraryName = aValue; }
  bool DefaultLibrary() const;
  // Folders end in "/". A set name that cannot be a plain folder name (a path,
  // "..", nothing left once cleaned) reads as the default set's folder, so no
  // setting can point the library outside "ImgResources".
  QString ImgResourcesPath() const;
  static QString DefaultImgResourcesPath();

  // The file need not exist.
  QString PNGImagePath(int aImageIdx, bool aDefault) const;
  QString SVGImagePath(int aImageIdx, bool aDefault) const;
  QString ICOImagePath(int aImageIdx, bool aDefault) const;

  // aRsltBitmap becomes aWidth (twice that with aAddGray) by aHeight, scaled
  // from 96 dots per inch to the screen's, filled with aBkgColor, with the icon
  // fitted and centred (its grey copy in the right half with aAddGray);
  // aBkgColor becomes its transparent colour.
  bool LoadImage(int aImageIdx, TBitmap* aRsltBitmap, TColor aBkgColor, bool aAddGray, int aWidth, int aHeight);
  // The icon stretched over the bitmap's present size, straight alpha kept.
  bool LoadImage(int aImageIdx, TBitmap* aRsltBitmap);
  // The icon stretched, straight alpha kept, into a bitmap of aWidth by
  // aHeight scaled to the screen, and added to the list, which takes that size
  // (a list of another size is emptied first). The new index, or -1.
  int LoadImage(int aImageIdx, TImageList* aImageList, int aWidth, int aHeight);
  // The first overload's bitmap becomes the image control's picture.
  bool LoadImage(int aImageIdx, TImage* aImage, TColor aBkgColor, bool aAddGray, int aWidth, int aHeight);
  // The first overload's bitmap becomes the speed button's glyph, with two
  // pictures (normal and grey) when aAddGray, else one.
  bool LoadImage(int aImageIdx, TSpeedButton* aButton, TColor aBkgColor, bool aAddGray, int aWidth, int aHeight);
  // The current set's icon fitted into the whole bitmap over its transparent
  // colour; no fall-back to the default set.
  bool LoadImageAndStretch(int aImageIdx, TBitmap* aRsltBitmap);
  // The current set's icon fitted into an image of the list's size and added;
  // the list keeps alpha, so what lies around the icon stays see-through.
  bool LoadImageAndStretch(int aImageIdx, TImageList* aImageList);

  // The image stored in the program under aName (see TResourceReader), its
  // size scaled to the screen, fitted over aBkgColor, which becomes the
  // transparent colour. False for an empty name or one the program lacks.
  bool LoadResourceImage(const QString& aName, TBitmap* aRsltBitmap, TColor aBkgColor);
  // The same, as the image control's picture.
  bool LoadResourceImage(const QString& aName, TImage* aImage, TColor aBkgColor);
  // The image under aName decoded at its own size into a 32-bit bitmap (any
  // other is refused before decoding), alpha premultiplied where the image has
  // alpha. Reads no state of a library, so worker threads may call it.
  static bool LoadResourceStream(const QString& aName, TBitmap* aRsltBitmap);

  // Unpacks set aSetName from its package when its folder holds fewer than
  // aExpectedFiles files. Errors leave the folder as it was.
  static void EnsureIconSet(const QString& aSetName, int aExpectedFiles);

 private:
  QString IconPath(int aImageIdx, bool aDefault, const char* aExtension) const;

  QString FLibraryName;
};

// The folder of the icon sets, "ImgResources" in the data folder, ending in
// "/"; empty without a data folder.
QString ImgResourcesFolder();
// "007" for 7, "240" for 240, "1000" for 1000.
QString IconFileBaseName(int aImageIdx);
// B, G and R of every pixel become the rounded luma (0.299 R + 0.587 G + 0.114 B).
void ConvertToGrayscale(QImage& aImage);
// B, G and R of every 32-bit pixel become (channel * A + 127) / 255.
void PremultiplyAlpha(std::span<std::uint32_t> aPixels);
// Files directly in the folder (not folders); 0 for a missing folder.
int CountFiles(const QString& aFolder);
// Writes every root-level entry of the ZIP archive into aFolder (replacing
// files of the same name); false for an empty or damaged archive. Entries with
// a path, or a name that is not a plain file name, are skipped.
[[nodiscard]] bool ExtractZipStream(const QByteArray& aArchive, const QString& aFolder);

// The program-wide library.
extern TImgLibrary* GlobalImgLibrary;
void CreateGlobalImgLibrary();
void DestroyGlobalImgLibrary();

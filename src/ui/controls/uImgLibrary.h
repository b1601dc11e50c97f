#pragma once
// The icon library: icon sets kept on disk under the data folder's
// "ImgResources", one folder per set, icons asked for by number. The two
// built-in sets are unpacked from their packages when their folder is not
// complete; a load that finds no icon in the current set takes the same number
// from the default set.
#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/VclTypes.h"

class QImage;

// The program's packaged data by resource name (the icon-set packages are ZIP
// archives named "FUGUEICONS" and "FATCOWICONS"); an empty answer means the
// program has no such resource.
using TResourceReader = std::function<QByteArray(const QString& aName)>;
// Installs the reader (main thread, before the first library is made). Without
// one the program counts as having no resources: sets are not unpacked.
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
  // The current set's icon fitted into the whole bitmap over its transparent
  // colour; no fall-back to the default set.
  bool LoadImageAndStretch(int aImageIdx, TBitmap* aRsltBitmap);

  // Unpacks set aSetName from its package when its folder holds fewer than
  // aExpectedFiles files. Errors leave the folder as it was.
  static void EnsureIconSet(const QString& aSetName, int aExpectedFiles);

 private:
  QString IconPath(int aImageIdx, bool aDefault, const char* aExtension) const;

  QString FLibraryName;
};

// "007" for 7, "240" for 240, "1000" for 1000.
QString IconFileBaseName(int aImageIdx);
// B, G and R of every pixel become the rounded luma (0.299 R + 0.587 G + 0.114 B).
void ConvertToGrayscale(QImage& aImage);
// Files directly in the folder (not folders); 0 for a missing folder.
int CountFiles(const QString& aFolder);
// Writes every root-level entry of the ZIP archive into aFolder (replacing
// files of the same name); false for an empty or damaged archive. Entries with
// a path, or a name that is not a plain file name, are skipped.
bool ExtractZipStream(const QByteArray& aArchive, const QString& aFolder);

// The program-wide library.
extern TImgLibrary* GlobalImgLibrary;
void CreateGlobalImgLibrary();
void DestroyGlobalImgLibrary();

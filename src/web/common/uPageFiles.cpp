/*
 * Builds the names of files saved from a page and settles with the user where such a file goes.
 * The extension helpers only append, so a name with another suffix keeps it in front of the new
 * one. The path question runs from the proposed name through the save dialog, a cleaning of the
 * name that came back and the replace question; the picture's variant is the same route with the
 * PNG filter fixed.
 */
#include "web/common/uPageFiles.h"

#include <QDir>
#include <QFileInfo>
#include <initializer_list>

#include "foundation/uFileNames.h"
#include "i18n/uTranslations.h"
#include "platform/win/DialogService.h"

namespace {
constexpr int kSlotDocument = 204;         // "Document"
constexpr int kSlotSavingImage = 398;      // "Saving image file"
constexpr int kSlotImageFileExists = 399;  // "There is a file with that name."
constexpr int kSlotReplaceQuestion = 400;  // "Are you sure you want to replace it?"
constexpr int kSlotPNGFiles = 696;         // "PNG files"
const QString kCRLF = QStringLiteral("\r\n");

// The extensions passed must be lower case and without a dot, as only the file's own suffix is
// lowered. The suffix is what follows the last dot: "a.b.HTML" gives "html".
bool HasExtension(const QString& aFileName, std::initializer_list<const char*> aExtensions) {
  const QString Suffix = QFileInfo(aFileName).suffix().toLower();
  for (const char* Extension : aExtensions)
    if (Suffix == QLatin1StringView(Extension)) return true;
  return false;
}
}  // namespace

QString WebPageFileName(const QString& aFileName) {
  return HasExtension(aFileName, {"htm", "html"}) ? aFileName : aFileName + QStringLiteral(".htm");
}

QString ShortcutFileName(const QString& aFileName) {
  return HasExtension(aFileName, {"url"}) ? aFileName : aFileName + QStringLiteral(".url");
}

QString WithFileExtension(const QString& aFileName, const QString& aExtension) {
  // With "pdf", "report.v2" becomes "report.v2.pdf" while "REPORT.PDF" stays as it is.
  return QFileInfo(aFileName).suffix().compare(aExtension, Qt::CaseInsensitive) == 0
             ? aFileName
             : aFileName + QLatin1Char('.') + aExtension;
}

QString PageFileName(const QString& aTitle, const QString& aExtension) {
  return SanitizeFileName((aTitle.isEmpty() ? Tr(kSlotDocument) : aTitle) + QLatin1Char('.') + aExtension);
}

QString PagePictureFileName(const QString& aTitle) { return PageFileName(aTitle, QStringLiteral("png")); }

bool MayReplaceFile(const QString& aPath, const TConfirmReplace& aConfirmReplace) {
  // An empty callback counts as a no, so an existing file is never given up without an answer.
  return !QFileInfo::exists(aPath) ||
         (aConfirmReplace &&
          aConfirmReplace(Tr(kSlotSavingImage), Tr(kSlotImageFileExists) + kCRLF + kCRLF + Tr(kSlotReplaceQuestion)));
}

bool ChoosePagePicturePath(win::HWND aOwner, const QString& aTitle, const QString& aInitialDir,
                           const TConfirmReplace& aConfirmReplace, QString& aPath) {
  return ChoosePageFilePath(aOwner, aTitle, Tr(kSlotPNGFiles), QStringLiteral("png"), aInitialDir, aConfirmReplace,
                            aPath);
}

bool ChoosePageFilePath(win::HWND aOwner, const QString& aTitle, const QString& aFilterCaption,
                        const QString& aExtension, const QString& aInitialDir, const TConfirmReplace& aConfirmReplace,
                        QString& aPath) {
  // Cleared first, so that each refusal below leaves the caller an empty path and not an earlier
  // one.
  aPath.clear();
  const std::shared_ptr<IDialogService> Screen = DialogService();
  if (!Screen) return false;
  TFileDialogOptions Options;
  Options.Filter = aFilterCaption + QStringLiteral("|*.") + aExtension;
  Options.DefaultExt = aExtension;
  Options.FileName = PageFileName(aTitle, aExtension);
  Options.InitialDir = aInitialDir;
  QString Chosen;
  if (!Screen->ExecuteFileDialog(aOwner, TFileDialogKind::Save, Options, Chosen) || Chosen.isEmpty()) return false;
  // The name the user typed keeps to the folder chosen, without characters no
  // file name may hold.
  const QFileInfo Info(Chosen);
  const QString Name = SanitizeFileName(Info.fileName());
  if (Name.isEmpty()) return false;
  const QString Path = QDir(Info.absolutePath()).filePath(Name);
  // Asked about the cleaned path, which can name another file than the one the dialog returned.
  if (!MayReplaceFile(Path, aConfirmReplace)) return false;
  aPath = Path;
  return true;
}

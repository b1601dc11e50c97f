/*
 * Turns a page's file request or a runtime download into a call on the program's dialog service
 * and hands back what was chosen. Both entry points fill a TFileDialogOptions, and the dialogs for
 * a single file go through ChooseOne. Without a service, or when the user cancels, the caller gets
 * false or an empty string and cannot tell the two apart. A download that need not ask never
 * touches the service.
 */
#include "web/chromium/uCEFFileChoosers.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/uFileNames.h"
#include "i18n/uTranslations.h"
#include "platform/win/DialogService.h"

namespace {

constexpr int kSlotReplaceTitle = 398;
constexpr int kSlotFileExists = 399;
constexpr int kSlotReplaceQuestion = 400;
constexpr int kSlotAllFiles = 580;
constexpr int kSlotFolderCaption = 1227;

// Adds to aPaths only when a dialog returned a path that is not empty. A caller that sees true may
// therefore read the first entry, and on false the list is unchanged.
bool ChooseOne(IDialogService& aService, win::HWND aOwner, TFileDialogKind aKind, const TFileDialogOptions& aOptions,
               QStringList& aPaths) {
  QString Chosen;
  if (!aService.ExecuteFileDialog(aOwner, aKind, aOptions, Chosen) || Chosen.isEmpty()) return false;
  aPaths << Chosen;
  return true;
}

}  // namespace

bool CEFShowFileChooser(win::HWND aOwner, TCEFDialogType aType, const QString& aTitle, const QString& aDefaultPath,
                        const QString& aFilter, QStringList& aPaths) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service) return false;
  TFileDialogOptions Options;
  Options.Title = aTitle;
  Options.Filter = aFilter;
  switch (aType) {
    case TCEFDialogType::dtOpen:
      Options.InitialDir = aDefaultPath;
      return ChooseOne(*Service, aOwner, TFileDialogKind::Open, Options, aPaths);
    case TCEFDialogType::dtOpenMultiple: {
      Options.InitialDir = aDefaultPath;
      QStringList Chosen;
      if (!Service->ExecuteOpenFilesDialog(aOwner, Options, Chosen) || Chosen.isEmpty()) return false;
      aPaths << Chosen;
      return true;
    }
    case TCEFDialogType::dtOpenFolder: {
      QString Folder;
      if (!Service->BrowseForFolder(aOwner, aTitle.isEmpty() ? Tr(kSlotFolderCaption) : aTitle, aDefaultPath,
                                    Folder) ||
          Folder.isEmpty())
        return false;
      // "C:/Pages" becomes "C:/Pages/", while "C:/" keeps its single slash.
      aPaths << (Folder.endsWith(u'/') ? Folder : Folder + u'/');
      return true;
    }
    case TCEFDialogType::dtSave: {
      // A bare name is proposed in the dialog's own current folder.
      const QFileInfo Default(aDefaultPath);
      Options.FileName = Default.fileName();
      // For "D:/out/a.txt" the folder is "D:/out" and the name "a.txt". For a bare "a.txt"
      // QFileInfo would report the folder ".", so InitialDir stays empty.
      if (aDefaultPath.contains(u'/')) Options.InitialDir = Default.path();
      return ChooseOne(*Service, aOwner, TFileDialogKind::Save, Options, aPaths);
    }
  }
  return false;
}

QString CEFRuntimeDownloadPath(win::HWND aOwner, bool aAsk, const QString& aFolder, const QString& aSuggestedName,
                               const std::function<bool(const QString&, const QString&)>& aAskReplace) {
  // The name is cleaned before it is joined, so the folder's own separators are not touched.
  if (!aAsk) return GetUniqueFileName(QDir(aFolder).filePath(SanitizeFileName(aSuggestedName)));
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service) return {};
  TFileDialogOptions Options;
  Options.Filter = Tr(kSlotAllFiles) + QStringLiteral("|*.*");
  Options.FileName = SanitizeFileName(aSuggestedName);
  Options.InitialDir = aFolder;
  QStringList Picked;
  if (!ChooseOne(*Service, aOwner, TFileDialogKind::Save, Options, Picked)) return {};
  // aAskReplace must be callable whenever aAsk is set, since an empty function would throw here. A
  // refusal ends like a cancel, with an empty path.
  if (QFileInfo::exists(Picked.first()) &&
      !aAskReplace(Tr(kSlotReplaceTitle), Tr(kSlotFileExists) + QStringLiteral("\r\n\r\n") + Tr(kSlotReplaceQuestion)))
    return {};
  return Picked.first();
}

#pragma once
// The objects a browser host takes from the program for the families built beside
// it: the file-dialog and PDF-print callbacks and the drag data. The host only
// hands them to the runtime (their Wrap); their operations come with their
// families.
#include <QString>
#include <QStringList>
#include <cstddef>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"

// Hears a browser's DevTools traffic; the browser component's observer gives it
// its operations.
class ICefDevToolsMessageObserver : public virtual ICefBaseRefCounted {
 protected:
  ~ICefDevToolsMessageObserver() = default;
};

// Told once which files the user chose in a dialog the runtime showed; an empty
// list when the dialog was cancelled.
class ICefRunFileDialogCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void OnFileDialogDismissed(const QStringList& aFilePaths) = 0;

 protected:
  ~ICefRunFileDialogCallback() = default;
};

// Told once that printing a page to a PDF file ended, and whether it worked.
class ICefPdfPrintCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void OnPdfPrintFinished(const QString& aPath, bool aOk) = 0;

 protected:
  ~ICefPdfPrintCallback() = default;
};

class ICefImage;
class ICefStreamWriter;

// What is dragged: a link, a text or HTML fragment, files, an image.
class ICefDragData : public virtual ICefBaseRefCounted {
 public:
  // A new copy that can be changed; null when the runtime makes none.
  [[nodiscard]] virtual TRefPtr<ICefDragData> Clone() = 0;
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  [[nodiscard]] virtual bool IsLink() = 0;
  [[nodiscard]] virtual bool IsFragment() = 0;
  [[nodiscard]] virtual bool IsFile() = 0;
  [[nodiscard]] virtual QString GetLinkUrl() = 0;
  [[nodiscard]] virtual QString GetLinkTitle() = 0;
  [[nodiscard]] virtual QString GetLinkMetadata() = 0;
  [[nodiscard]] virtual QString GetFragmentText() = 0;
  [[nodiscard]] virtual QString GetFragmentHtml() = 0;
  [[nodiscard]] virtual QString GetFragmentBaseUrl() = 0;
  [[nodiscard]] virtual QString GetFileName() = 0;
  // Writes the contents into aWriter and gives their size; a null writer asks
  // for the size only.
  virtual std::size_t GetFileContents(const TRefPtr<ICefStreamWriter>& aWriter) = 0;
  // Appends the file names to aNames (not cleared first) and gives how many
  // entries it then holds; 0, with nothing asked, without a list.
  [[nodiscard]] virtual int GetFileNames(QStringList* aNames) = 0;
  virtual void SetLinkUrl(const QString& aUrl) = 0;
  virtual void SetLinkTitle(const QString& aTitle) = 0;
  virtual void SetLinkMetadata(const QString& aData) = 0;
  virtual void SetFragmentText(const QString& aText) = 0;
  virtual void SetFragmentHtml(const QString& aHtml) = 0;
  virtual void SetFragmentBaseUrl(const QString& aBaseUrl) = 0;
  virtual void ResetFileContents() = 0;
  virtual void AddFile(const QString& aPath, const QString& aDisplayName) = 0;
  virtual void ClearFilenames() = 0;
  [[nodiscard]] virtual TRefPtr<ICefImage> GetImage() = 0;
  [[nodiscard]] virtual TCefPoint GetImageHotspot() = 0;
  [[nodiscard]] virtual bool HasImage() = 0;

 protected:
  ~ICefDragData() = default;
};

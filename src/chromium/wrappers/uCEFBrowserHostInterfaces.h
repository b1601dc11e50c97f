#pragma once
// The objects a browser host takes from the program for the families built beside
// it: the file-dialog and PDF-print callbacks and the drag data. The host only
// hands them to the runtime (their Wrap); their operations come with their
// families.
#include <QString>
#include <QStringList>

#include "chromium/wrappers/uCEFInterfaces.h"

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

class ICefDragData : public virtual ICefBaseRefCounted {
 protected:
  ~ICefDragData() = default;
};

#pragma once
// The objects a browser host takes from the program for the families built beside
// it: the file-dialog and PDF-print callbacks and the drag data. The host only
// hands them to the runtime (their Wrap); their operations come with their
// families.
#include "chromium/wrappers/uCEFInterfaces.h"

class ICefRunFileDialogCallback : public virtual ICefBaseRefCounted {
 protected:
  ~ICefRunFileDialogCallback() = default;
};

class ICefPdfPrintCallback : public virtual ICefBaseRefCounted {
 protected:
  ~ICefPdfPrintCallback() = default;
};

class ICefDragData : public virtual ICefBaseRefCounted {
 protected:
  ~ICefDragData() = default;
};

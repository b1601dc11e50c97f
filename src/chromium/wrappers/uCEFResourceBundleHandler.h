#pragma once
// The resource-bundle handler: localised strings and data resources that replace
// the runtime's own.

#include "chromium/wrappers/uCEFAppLink.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFProcessHandlers.h"

class TCefResourceBundleHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefResourceBundleHandler {
 public:
  TCefResourceBundleHandlerOwn();
};

class TCefCustomResourceBundleHandler : public TCefResourceBundleHandlerOwn {
 public:
  // aCefApp is not counted: it must outlive this handler until RemoveReferences.
  explicit TCefCustomResourceBundleHandler(TCefApplicationCore* aCefApp) : FCefApp(aCefApp) {}
  ~TCefCustomResourceBundleHandler() override { RemoveReferences(); }
  bool GetLocalizedString(int aStringId, QString& aStringVal) override;
  bool GetDataResource(int aResourceId, void*& aData, std::size_t& aDataSize) override;
  bool GetDataResourceForScale(int aResourceId, int aScaleFactor, void*& aData, std::size_t& aDataSize) override;
  void RemoveReferences() override { FCefApp.RemoveReferences(); }

 private:
  TCefAppLink FCefApp;
};

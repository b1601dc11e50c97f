#pragma once
// A browser extension the runtime loaded into a request context, with the pages
// and icons its manifest names.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_extension.h"

class ICefDictionaryValue;
class ICefExtensionHandler;
class ICefRequestContext;

class ICefExtension : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual QString GetIdentifier() = 0;
  [[nodiscard]] virtual QString GetPath() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDictionaryValue> GetManifest() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefExtension>& aThat) = 0;
  [[nodiscard]] virtual TRefPtr<ICefExtensionHandler> GetHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefRequestContext> GetLoaderContext() = 0;
  [[nodiscard]] virtual bool IsLoaded() = 0;
  virtual void Unload() = 0;
  // From the manifest; empty when it or the entry is missing or of another type.
  [[nodiscard]] virtual QString GetBrowserActionPopup() = 0;
  [[nodiscard]] virtual QString GetBrowserActionIcon() = 0;
  [[nodiscard]] virtual QString GetPageActionPopup() = 0;
  [[nodiscard]] virtual QString GetPageActionIcon() = 0;
  [[nodiscard]] virtual QString GetOptionsPage() = 0;
  [[nodiscard]] virtual QString GetOptionsUIPage() = 0;
  [[nodiscard]] virtual QString GetBackgroundPage() = 0;
  [[nodiscard]] virtual QString GetURL() = 0;

 protected:
  ~ICefExtension() = default;
};

class TCefExtensionRef : public TCefBaseRefCountedRef, public virtual ICefExtension {
 public:
  explicit TCefExtensionRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  QString GetIdentifier() override;
  QString GetPath() override;
  TRefPtr<ICefDictionaryValue> GetManifest() override;
  bool IsSame(const TRefPtr<ICefExtension>& aThat) override;
  TRefPtr<ICefExtensionHandler> GetHandler() override;
  TRefPtr<ICefRequestContext> GetLoaderContext() override;
  bool IsLoaded() override;
  void Unload() override;
  QString GetBrowserActionPopup() override;
  QString GetBrowserActionIcon() override;
  QString GetPageActionPopup() override;
  QString GetPageActionIcon() override;
  QString GetOptionsPage() override;
  QString GetOptionsUIPage() override;
  QString GetBackgroundPage() override;
  QString GetURL() override;

  [[nodiscard]] static TRefPtr<ICefExtension> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_extension_t* S() const { return Data<cef_extension_t>(); }
  // The string aKey of the manifest's dictionary aSection (the top level for none).
  [[nodiscard]] QString ManifestString(const QString& aSection, const QString& aKey);
  [[nodiscard]] QString ActionIcon(const QString& aSection);
};

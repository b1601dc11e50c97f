#include "chromium/wrappers/uCEFExtension.h"

#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFExtensionHandler.h"
#include "chromium/wrappers/uCEFJson.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "chromium/wrappers/uCEFStrings.h"

QString TCefExtensionRef::GetIdentifier() { return CefUserFreeStringToText(S()->get_identifier(S())); }
QString TCefExtensionRef::GetPath() { return CefUserFreeStringToText(S()->get_path(S())); }
TRefPtr<ICefDictionaryValue> TCefExtensionRef::GetManifest() {
  return TCefDictionaryValueRef::UnWrap(S()->get_manifest(S()));
}
bool TCefExtensionRef::IsSame(const TRefPtr<ICefExtension>& aThat) {
  return S()->is_same(S(), CefGetData<cef_extension_t>(aThat)) != 0;
}
TRefPtr<ICefExtensionHandler> TCefExtensionRef::GetHandler() {
  return TCefExtensionHandlerRef::UnWrap(S()->get_handler(S()));
}
TRefPtr<ICefRequestContext> TCefExtensionRef::GetLoaderContext() {
  return TCefRequestContextRef::UnWrap(S()->get_loader_context(S()));
}
bool TCefExtensionRef::IsLoaded() { return S()->is_loaded(S()) != 0; }
void TCefExtensionRef::Unload() { S()->unload(S()); }

QString TCefExtensionRef::ManifestString(const QString& aSection, const QString& aKey) {
  TRefPtr<ICefDictionaryValue> dictionary = GetManifest();
  if (!aSection.isEmpty() && !TCEFJson::ReadDictionary(TRefPtr<ICefDictionaryValue>(dictionary), aSection, dictionary))
    return {};
  QString text;
  (void)TCEFJson::ReadString(dictionary, aKey, text);
  return text;
}

QString TCefExtensionRef::ActionIcon(const QString& aSection) {
  TRefPtr<ICefDictionaryValue> action;
  if (!TCEFJson::ReadDictionary(GetManifest(), aSection, action)) return {};
  const QString key = QStringLiteral("default_icon");
  QString icon;
  if (TCEFJson::ReadString(action, key, icon)) return icon;
  TRefPtr<ICefDictionaryValue> sizes;
  if (!TCEFJson::ReadDictionary(action, key, sizes)) return {};
  // The sizes the manifest format names, largest first; no others are tried.
  for (const char* size : {"128", "48", "32", "16"})
    if (TCEFJson::ReadString(sizes, QLatin1String(size), icon)) return icon;
  return {};
}

QString TCefExtensionRef::GetBrowserActionPopup() {
  return ManifestString(QStringLiteral("browser_action"), QStringLiteral("default_popup"));
}
QString TCefExtensionRef::GetBrowserActionIcon() { return ActionIcon(QStringLiteral("browser_action")); }
QString TCefExtensionRef::GetPageActionPopup() {
  return ManifestString(QStringLiteral("page_action"), QStringLiteral("default_popup"));
}
QString TCefExtensionRef::GetPageActionIcon() { return ActionIcon(QStringLiteral("page_action")); }
QString TCefExtensionRef::GetOptionsPage() { return ManifestString(QString(), QStringLiteral("options_page")); }
QString TCefExtensionRef::GetOptionsUIPage() {
  return ManifestString(QStringLiteral("options_ui"), QStringLiteral("page"));
}
QString TCefExtensionRef::GetBackgroundPage() {
  return ManifestString(QStringLiteral("background"), QStringLiteral("page"));
}
QString TCefExtensionRef::GetURL() {
  return QStringLiteral("chrome-extension://") + GetIdentifier() + QLatin1Char('/');
}

TRefPtr<ICefExtension> TCefExtensionRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefExtensionRef, ICefExtension>(aData);
}

#include "platform/runtimes/webview2/WebView2TestObjects.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace webview2test {

HRESULT TTestEnvironmentOptions::get_Language(LPWSTR* aValue) {
  if (failLanguage) {
    ++gettersRead;
    *aValue = nullptr;
    return com::E_FAIL;
  }
  return GiveText(language, aValue);
}

HRESULT TTestEnvironmentOptions::put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL aAllow) {
  singleSignOn = aAllow != 0;
  return com::S_OK;
}

HRESULT TTestEnvironmentOptions::put_ExclusiveUserDataFolderAccess(BOOL aValue) {
  exclusive = aValue != 0;
  return com::S_OK;
}

HRESULT TTestEnvironmentOptions::GiveText(const QString& aText, LPWSTR* aValue) {
  ++gettersRead;
  *aValue = aText.isEmpty() ? nullptr : com::TaskMemText(aText);
  return com::S_OK;
}

HRESULT TTestEnvironmentOptions::TakeText(LPCWSTR aValue, QString& aText) {
  aText = aValue ? QString::fromUtf16(aValue) : QString();
  return com::S_OK;
}

HRESULT TTestEnvironmentOptions::GiveFlag(bool aFlag, BOOL* aValue) {
  ++gettersRead;
  *aValue = aFlag ? 1 : 0;
  return com::S_OK;
}

bool TRuntimeLibrary::Bound() const {
  return createWithOptions && create && availableVersion && compareVersions && setMessageLoops && offerVersions &&
         resetVersions && liveObjects && callLog && clearCallLog && servePages && followLink &&
         parentWidget && setWindowResolver;
}

QString LibraryPath() { return QString::fromUtf8(QUILL_WEBVIEW2_LIBRARY_SCRIPTED); }

QString RuntimeFolder() { return QFileInfo(LibraryPath()).absolutePath(); }

namespace {

template <typename T>
void Bind(void* aLibrary, const char* aName, T& aSlot, QString& aError) {
  aSlot = reinterpret_cast<T>(dlsym(aLibrary, aName));
  if (!aSlot) aError += QStringLiteral("missing %1; ").arg(QString::fromLatin1(aName));
}

TRuntimeLibrary Open() {
  TRuntimeLibrary library;
  // Kept open for the whole run: the runtime's state lives as long as the process.
  void* handle = dlopen(QUILL_WEBVIEW2_LIBRARY_SCRIPTED, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    library.error = QString::fromLocal8Bit(dlerror());
    return library;
  }
  Bind(handle, kCreateCoreWebView2EnvironmentWithOptionsName, library.createWithOptions, library.error);
  Bind(handle, kCreateCoreWebView2EnvironmentName, library.create, library.error);
  Bind(handle, kGetAvailableCoreWebView2BrowserVersionStringName, library.availableVersion, library.error);
  Bind(handle, kCompareBrowserVersionsName, library.compareVersions, library.error);
  Bind(handle, kQuillWebView2SetMessageLoopsName, library.setMessageLoops, library.error);
  Bind(handle, kQuillWebView2TestOfferVersionsName, library.offerVersions, library.error);
  Bind(handle, kQuillWebView2TestResetVersionsName, library.resetVersions, library.error);
  Bind(handle, kQuillWebView2TestLiveObjectsName, library.liveObjects, library.error);
  Bind(handle, kQuillWebView2TestCallLogName, library.callLog, library.error);
  Bind(handle, kQuillWebView2TestClearCallLogName, library.clearCallLog, library.error);
  Bind(handle, kQuillWebView2TestServePagesName, library.servePages, library.error);
  Bind(handle, kQuillWebView2TestFollowLinkName, library.followLink, library.error);
  Bind(handle, kQuillWebView2TestParentWidgetName, library.parentWidget, library.error);
  Bind(handle, kQuillWebView2SetWindowResolverName, library.setWindowResolver, library.error);
  return library;
}

}  // namespace

const TRuntimeLibrary& Runtime() {
  static const TRuntimeLibrary library = Open();
  return library;
}

}  // namespace webview2test

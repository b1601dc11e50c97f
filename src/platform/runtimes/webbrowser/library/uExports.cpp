// The library's exports with C linkage: the class factory, the URL layer and our own.
#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserExports.h"
#include "platform/runtimes/webbrowser/library/uClassFactory.h"
#include "platform/runtimes/webbrowser/library/uPageEngine.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"
#include "platform/runtimes/webbrowser/library/uUrlLayerState.h"

using namespace webbrowser;

// C linkage keeps each name unmangled, so that a host can look the function up by its plain name.
// Default visibility keeps it in the dynamic symbol table even in a build that hides symbols.
#define QUILL_WEBBROWSER_EXPORT extern "C" __attribute__((visibility("default")))

QUILL_WEBBROWSER_EXPORT HRESULT DllGetClassObject(const GUID* aClsid, const IID* aIid, void** aObject) {
  return runtime::Guarded("DllGetClassObject", [&] {
    // Both are dereferenced for the call below, so a null one has to be answered first. aObject is
    // handed on as it came.
    if (!aClsid || !aIid) return com::E_POINTER;
    return runtime::GetClassObject(*aClsid, *aIid, aObject);
  });
}

QUILL_WEBBROWSER_EXPORT HRESULT CoInternetIsFeatureEnabled(std::int32_t aFeature, std::uint32_t aFlags) {
  return runtime::Guarded("CoInternetIsFeatureEnabled",
                          [&] { return runtime::UrlLayer().IsFeatureEnabled(aFeature, aFlags); });
}

QUILL_WEBBROWSER_EXPORT HRESULT CoInternetSetFeatureEnabled(std::int32_t aFeature, std::uint32_t aFlags,
                                                            BOOL aEnable) {
  // A BOOL is an integer: each nonzero value turns the switch on, so 2 counts the same as 1.
  return runtime::Guarded("CoInternetSetFeatureEnabled",
                          [&] { return runtime::UrlLayer().SetFeatureEnabled(aFeature, aFlags, aEnable != 0); });
}

// The last parameter is taken for the signature's sake and ignored.
QUILL_WEBBROWSER_EXPORT HRESULT UrlMkSetSessionOption(std::uint32_t aOption, const void* aBuffer,
                                                      std::uint32_t aLength, std::uint32_t) {
  return runtime::Guarded("UrlMkSetSessionOption",
                          [&] { return runtime::UrlLayer().SetSessionOption(aOption, aBuffer, aLength); });
}

QUILL_WEBBROWSER_EXPORT HRESULT UrlMkGetSessionOption(std::uint32_t aOption, void* aBuffer,
                                                      std::uint32_t aBufferLength, std::uint32_t* aLength,
                                                      std::uint32_t) {
  return runtime::Guarded("UrlMkGetSessionOption", [&] {
    return runtime::UrlLayer().GetSessionOption(aOption, aBuffer, aBufferLength, aLength);
  });
}

// The unnamed first parameter is ignored, so it does not narrow the enumeration. The handle
// written to aEnumeration is the one FindNextUrlCacheEntry and FindCloseUrlCache take.
QUILL_WEBBROWSER_EXPORT HRESULT FindFirstUrlCacheEntry(LPCWSTR, INTERNET_CACHE_ENTRY_INFO* aEntry,
                                                       std::uint32_t* aSize, HANDLE* aEnumeration) {
  return runtime::Guarded("FindFirstUrlCacheEntry",
                          [&] { return runtime::UrlLayer().FindFirstCacheEntry(aEntry, aSize, aEnumeration); });
}

QUILL_WEBBROWSER_EXPORT HRESULT FindNextUrlCacheEntry(HANDLE aEnumeration, INTERNET_CACHE_ENTRY_INFO* aEntry,
                                                      std::uint32_t* aSize) {
  return runtime::Guarded("FindNextUrlCacheEntry",
                          [&] { return runtime::UrlLayer().FindNextCacheEntry(aEnumeration, aEntry, aSize); });
}

QUILL_WEBBROWSER_EXPORT HRESULT FindCloseUrlCache(HANDLE aEnumeration) {
  return runtime::Guarded("FindCloseUrlCache",
                          [&] { return runtime::UrlLayer().CloseCacheEnumeration(aEnumeration); });
}

QUILL_WEBBROWSER_EXPORT HRESULT DeleteUrlCacheEntry(LPCWSTR aUrl) {
  return runtime::Guarded("DeleteUrlCacheEntry", [&] {
    // Answered here, since fromUtf16 would turn null into an empty address and DeleteCacheEntry
    // could not tell the two apart.
    if (!aUrl) return com::E_POINTER;
    return runtime::UrlLayer().DeleteCacheEntry(QString::fromUtf16(aUrl));
  });
}

// Fetches nothing: the request is written to the call log and reported as taken.
QUILL_WEBBROWSER_EXPORT BOOL DoFileDownload(LPCWSTR aUrl) {
  const HRESULT taken = runtime::Guarded("DoFileDownload", [&] {
    // Null and empty become one case here: both leave url empty, get E_INVALIDARG and reach the
    // caller as kFalse.
    const QString url = aUrl ? QString::fromUtf16(aUrl) : QString();
    if (url.isEmpty()) return com::E_INVALIDARG;
    runtime::CallLog().Record(QStringLiteral("UrlLayer"), QStringLiteral("DoFileDownload"), {{QStringLiteral("url"), url}});
    return com::S_OK;
  });
  // The status cannot be returned as it is: S_OK is 0, which a BOOL's reader would take for
  // failure.
  return com::Succeeded(taken) ? com::kTrue : com::kFalse;
}

QUILL_WEBBROWSER_EXPORT void quill_webbrowser_set_message_loops(com::IMessageLoops* aLoops) {
  runtime::SetMessageLoops(aLoops);
}

QUILL_WEBBROWSER_EXPORT void quill_webbrowser_set_window_resolver(const quill_window_resolver_t* aResolver) {
  runtime::WindowResolver().Install(aResolver);
}

// A null folder is handed on as a null QString, for which isEmpty() holds as it does for an empty
// text.
QUILL_WEBBROWSER_EXPORT void quill_webbrowser_set_storage_folder(const char* aFolder) {
  runtime::SetStorageFolder(aFolder != nullptr ? QString::fromUtf8(aFolder) : QString());
}

QUILL_WEBBROWSER_EXPORT BOOL quill_webbrowser_pages_draw_scroll_bars() {
  return runtime::PagesDrawScrollBars() ? com::kTrue : com::kFalse;
}

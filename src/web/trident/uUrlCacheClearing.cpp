/*
 * Empties the control's URL cache and history through functions taken from the control's own
 * library at run time. The cache walk looks up its four functions first, then asks for each
 * entry's size, reads the entry into a buffer of that size and deletes it before moving on. The
 * history goes another way: a class factory makes the history object, and that object does the
 * clearing.
 */
#include "web/trident/uUrlCacheClearing.h"

#include <QByteArray>

#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserExports.h"
#include "web/trident/uWebBrowserRuntime.h"

using namespace webbrowser;

namespace trident {

namespace {

template <typename T>
T UrlLayerCall(const char* aName) {
  return reinterpret_cast<T>(WebBrowserExport(aName));
}

}  // namespace

TUrlCacheWalk DeleteUrlCacheEntries(const std::function<bool()>& aStop) {
  const auto findFirst = UrlLayerCall<TFindFirstUrlCacheEntry>(kFindFirstUrlCacheEntryName);
  const auto findNext = UrlLayerCall<TFindNextUrlCacheEntry>(kFindNextUrlCacheEntryName);
  const auto findClose = UrlLayerCall<TFindCloseUrlCache>(kFindCloseUrlCacheName);
  const auto deleteEntry = UrlLayerCall<TDeleteUrlCacheEntry>(kDeleteUrlCacheEntryName);
  if (!findFirst || !findNext || !findClose || !deleteEntry) return TUrlCacheWalk::Failed;
  // An entry's size first, then the entry into a buffer of that size.
  QByteArray buffer;
  // Asks the buffer for its address on each call, because a resize may move the data.
  const auto entry = [&buffer] { return reinterpret_cast<INTERNET_CACHE_ENTRY_INFO*>(buffer.data()); };
  std::uint32_t size = 0;
  HANDLE enumeration = 0;
  const HRESULT first = findFirst(nullptr, nullptr, &size, &enumeration);
  if (first == kNoMoreItems) return TUrlCacheWalk::Empty;
  if (first != kInsufficientBuffer) return TUrlCacheWalk::Failed;
  buffer.resize(size);
  if (com::Failed(findFirst(nullptr, entry(), &size, &enumeration)) || enumeration == 0) {
    if (enumeration != 0) (void)findClose(enumeration);
    return TUrlCacheWalk::Failed;
  }
  for (;;) {
    // A deletion that fails leaves the entry; the walk goes on.
    (void)deleteEntry(entry()->lpszSourceUrlName);
    // Asked after the deletion, so at least one entry has been tried; a stopped walk still closes
    // the handle and answers Cleared.
    if (aStop && aStop()) break;
    // Back to 0 so that the next call reports the size needed instead of using the last entry's.
    size = 0;
    if (findNext(enumeration, nullptr, &size) != kInsufficientBuffer) break;
    buffer.resize(size);
    if (com::Failed(findNext(enumeration, entry(), &size))) break;
  }
  (void)findClose(enumeration);
  return TUrlCacheWalk::Cleared;
}

bool ClearUrlHistory() {
  const TDllGetClassObject getClassObject = WebBrowserClassObjects();
  if (!getClassObject) return false;
  com::TComPtr<IClassFactory> factory;
  if (com::Failed(getClassObject(&kUrlHistoryClsid, &IClassFactory::kIid, reinterpret_cast<void**>(factory.Put()))) ||
      !factory)
    return false;
  com::TComPtr<IUrlHistoryStg2> history;
  if (com::Failed(factory->CreateInstance(nullptr, IUrlHistoryStg2::kIid, reinterpret_cast<void**>(history.Put()))) ||
      !history)
    return false;
  return com::Succeeded(history->ClearHistory());
}

}  // namespace trident

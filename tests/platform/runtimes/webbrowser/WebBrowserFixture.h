#pragma once
// A fixture that makes the control the way its host does: the library opened by
// absolute path, the host's loops and window resolver installed, the control made
// from its class id, sat in a host window with the host's site and an event sink.
#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "platform/runtimes/webbrowser/api/uWebBrowser.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserEvents.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserExports.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserHost.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserTest.h"
#include "platform/runtimes/com/uComObject.h"
#include "platform/win/Messages.h"
#include "support/comhost/ComTestLoops.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>

namespace webbrowsertest {

using namespace webbrowser;

// The library's exports, bound by name from its absolute path.
struct TLibrary {
  TDllGetClassObject getClassObject = nullptr;
  TQuillWebBrowserSetMessageLoops setMessageLoops = nullptr;
  TQuillWebBrowserSetWindowResolver setWindowResolver = nullptr;
  TCoInternetIsFeatureEnabled isFeatureEnabled = nullptr;
  TCoInternetSetFeatureEnabled setFeatureEnabled = nullptr;
  TUrlMkSetSessionOption setSessionOption = nullptr;
  TUrlMkGetSessionOption getSessionOption = nullptr;
  TFindFirstUrlCacheEntry findFirstCacheEntry = nullptr;
  TFindNextUrlCacheEntry findNextCacheEntry = nullptr;
  TFindCloseUrlCache findCloseCache = nullptr;
  TDeleteUrlCacheEntry deleteCacheEntry = nullptr;
  TDoFileDownload doFileDownload = nullptr;
  TQuillWebBrowserTestScript script = nullptr;
  TQuillWebBrowserTestCallLog callLog = nullptr;
  TQuillWebBrowserTestClearCallLog clearCallLog = nullptr;
  TQuillWebBrowserTestLiveObjects liveObjects = nullptr;
  TQuillWebBrowserTestResetUrlLayer resetUrlLayer = nullptr;
  TQuillWebBrowserTestPageAction pageAction = nullptr;
  TQuillWebBrowserPagesDrawScrollBars pagesDrawScrollBars = nullptr;
  TQuillWebBrowserTestSetPagesDrawScrollBars setPagesDrawScrollBars = nullptr;
  QString error;

  [[nodiscard]] bool Bound() const { return error.isEmpty(); }
};

[[nodiscard]] const TLibrary& Library();

// One event as a sink saw it: its name, and what its pDisp was ("top" for the
// control, "frame <url>" for a frame), its texts and integers in order.
struct TSeenEvent {
  DISPID DispId = 0;
  QString Name;
  QString Target;
  QStringList Texts;
  QList<std::int32_t> Numbers;
};

// Notes every event; a handler may answer a "var" parameter.
class TEventSink final : public com::TComObject<TEventSink, IDispatch> {
 public:
  using THandler = std::function<void(DISPID aDispId, TVariant* aArgs, std::int32_t aCount)>;
  explicit TEventSink(IDispatch* aControl) : fControl(aControl) {}

  HRESULT GetIDOfName(LPCWSTR, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant* aArgs, std::int32_t aCount, TVariant*) override;

  QList<TSeenEvent> seen;
  THandler handler;
  // Whether an event came while the test was inside a call into the control.
  bool insideCall = false;
  bool cameInsideCall = false;

 private:
  IDispatch* const fControl;  // not held: the control holds the sink
};

// The host's site: every host interface the control calls; notes each member asked.
class THostSite final
    : public com::TComObject<THostSite, IDocHostUIHandler, IDispatch, IDocHostShowUI, IOleCommandTarget,
                             IServiceProvider, IHTMLOMWindowServices, IDownloadManager> {
 public:
  HRESULT ShowContextMenu(std::uint32_t aId, const POINT*, IUnknown*, IDispatch*) override {
    menuKinds.append(aId);
    return Asked("ShowContextMenu", com::S_OK);
  }
  HRESULT GetHostInfo(DOCHOSTUIINFO* aInfo) override;
  HRESULT TranslateAccelerator(const TKeyMessage* aMessage, const GUID*, std::uint32_t) override {
    if (aMessage) {
      keyMessages.append(aMessage->Message);
      keys.append(static_cast<std::uint32_t>(aMessage->WParam));
      keyShifts.append(aMessage->ShiftState);
    }
    return Asked("TranslateAccelerator", com::S_FALSE);
  }
  HRESULT GetIDOfName(LPCWSTR, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant*, std::int32_t, TVariant* aResult) override;
  HRESULT ShowMessage(HWND, LPCWSTR aText, LPCWSTR, std::uint32_t aType, LPCWSTR, std::uint32_t,
                      std::int32_t* aResult) override;
  HRESULT ShowHelp(HWND, LPCWSTR, std::uint32_t, std::uint32_t, POINT, IDispatch*) override {
    return Asked("ShowHelp", com::S_FALSE);
  }
  HRESULT QueryStatus(const GUID*, ULONG aCount, OLECMD* aCommands, void*) override {
    if (aCount > 0 && aCommands) aCommands[0].cmdf = 2;
    return Asked("QueryStatus", com::S_OK);
  }
  HRESULT Exec(const GUID*, std::uint32_t, std::uint32_t, TVariant*, TVariant*) override {
    return Asked("Exec", com::S_OK);
  }
  HRESULT QueryService(const GUID& aService, REFIID aIid, void** aObject) override;
  HRESULT moveTo(std::int32_t, std::int32_t) override { return Asked("moveTo", com::S_OK); }
  HRESULT moveBy(std::int32_t, std::int32_t) override { return Asked("moveBy", com::S_OK); }
  HRESULT resizeTo(std::int32_t, std::int32_t) override { return Asked("resizeTo", com::S_OK); }
  HRESULT resizeBy(std::int32_t, std::int32_t) override { return Asked("resizeBy", com::S_OK); }
  HRESULT Download(LPCWSTR aUrl, std::uint32_t, std::uint32_t, LPCWSTR, HWND) override {
    downloads.append(aUrl ? QString::fromUtf16(aUrl) : QString());
    return Asked("Download", takeDownloads ? com::S_OK : com::E_NOTIMPL);
  }

  QString userAgent = QStringLiteral("Quillmere-Host/1.0");
  std::int32_t downloadControl = 0x10 | 0x20;
  QString styleSheet = QStringLiteral("body{margin:0}");
  // The answer a message box gets, and whether the host shows boxes at all.
  std::int32_t messageAnswer = 7;
  bool showsMessages = true;
  QStringList messages;
  bool takeDownloads = false;
  // The addresses handed to the download service and the kinds of context menu asked for.
  QStringList downloads;
  QList<std::uint32_t> menuKinds;
  // The key messages offered to TranslateAccelerator: down or up, the virtual key,
  // its Shift/Ctrl/Alt state.
  QList<std::uint32_t> keyMessages;
  QList<std::uint32_t> keys;
  QList<std::uint32_t> keyShifts;
  // Every member asked, in order.
  QStringList asked;

 private:
  HRESULT Asked(const char* aMember, HRESULT aAnswer) {
    asked.append(QLatin1String(aMember));
    return aAnswer;
  }
};

class WebBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Serves these pages ({"url", "title", "status", "redirect", "frames"}).
  void ServePages(const QJsonArray& aPages);
  // A control in the host window, its events going to fSink.
  void MakeControl();
  // Runs the loop until nothing more is queued.
  void Pump();
  [[nodiscard]] QJsonArray CallLog() const;
  // The calls of the log on this object and member.
  [[nodiscard]] QList<QJsonObject> Calls(const QString& aObject, const QString& aMember) const;
  [[nodiscard]] QString Property(DISPID aDispId);
  [[nodiscard]] QStringList EventNames() const;
  // The page does aAction ({"action": ...}); its effects come from the loop.
  void PageAction(const QJsonObject& aAction);
  // A control in the host window that takes no events of its own (a new window's).
  [[nodiscard]] com::TComPtr<IWebBrowser2> SecondControl();

  TComTestLoops fLoops;
  win::HWND fParent = 0;
  com::TComPtr<IWebBrowser2> fControl;
  com::TComPtr<TEventSink> fSink;
  com::TComPtr<THostSite> fSite;
  std::uint32_t fCookie = 0;
};

// Binds aLibrary's export aName to aSlot; the first export missing is noted in aError.
template <typename T>
void Bind(void* aLibrary, const char* aName, T& aSlot, QString& aError) {
  aSlot = reinterpret_cast<T>(dlsym(aLibrary, aName));
  if (!aSlot && aError.isEmpty()) aError = QStringLiteral("no export %1").arg(QLatin1String(aName));
}

// "Name" or "Name(target)" of every event the sink saw.
[[nodiscard]] QStringList EventNames(const TEventSink& aSink);
// The control's property as text.
[[nodiscard]] QString PropertyOf(IWebBrowser2& aControl, DISPID aDispId);

[[nodiscard]] inline const char16_t* Wide(const QString& aText) {
  return reinterpret_cast<const char16_t*>(aText.utf16());
}

}  // namespace webbrowsertest

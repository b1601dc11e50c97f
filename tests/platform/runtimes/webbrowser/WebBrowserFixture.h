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
  TQuillWebBrowserTestScript script = nullptr;
  TQuillWebBrowserTestCallLog callLog = nullptr;
  TQuillWebBrowserTestClearCallLog clearCallLog = nullptr;
  TQuillWebBrowserTestLiveObjects liveObjects = nullptr;
  TQuillWebBrowserTestResetUrlLayer resetUrlLayer = nullptr;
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

// The host's site: host information, ambient properties; notes what it was asked.
class THostSite final : public com::TComObject<THostSite, IDocHostUIHandler, IDispatch> {
 public:
  HRESULT ShowContextMenu(std::uint32_t, const POINT*, IUnknown*, IDispatch*) override { return com::S_FALSE; }
  HRESULT GetHostInfo(DOCHOSTUIINFO* aInfo) override;
  HRESULT TranslateAccelerator(const TKeyMessage*, const GUID*, std::uint32_t) override { return com::S_FALSE; }
  HRESULT GetIDOfName(LPCWSTR, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant*, std::int32_t, TVariant* aResult) override;

  QString userAgent = QStringLiteral("Quillmere-Host/1.0");
  std::int32_t downloadControl = 0x10 | 0x20;
  QString styleSheet = QStringLiteral("body{margin:0}");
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

  TComTestLoops fLoops;
  win::HWND fParent = 0;
  com::TComPtr<IWebBrowser2> fControl;
  com::TComPtr<TEventSink> fSink;
  com::TComPtr<THostSite> fSite;
  std::uint32_t fCookie = 0;
};

[[nodiscard]] inline const char16_t* Wide(const QString& aText) {
  return reinterpret_cast<const char16_t*>(aText.utf16());
}

}  // namespace webbrowsertest

/*
 * Opens the control's library and takes each test from a new control to a teardown that counts
 * what is left alive. The exports are bound once per process, so SetUp clears the call log and the
 * URL layer that an earlier test may have used. MakeControl joins control, site and sink; the last
 * two record what the control asks or reports, in lists that the tests read. Queued work runs in
 * Pump, so its effects are to be checked after that call.
 */
#include "platform/runtimes/webbrowser/WebBrowserFixture.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/win/RuntimeWindows.h"
#include "support/CallLogFilter.h"
#include "support/windows/TestWindowResolver.h"

#include <QJsonDocument>

namespace webbrowsertest {

namespace {

TLibrary Open() {
  TLibrary library;
  // Kept open to the end, as the library's state lives as long as the process.
  void* handle = dlopen(QUILL_WEBBROWSER_LIBRARY_SCRIPTED, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // dlerror describes the latest dl failure, so it is read before any other dl call can replace
    // it.
    library.error = QString::fromLocal8Bit(dlerror());
    return library;
  }
  // All binds share this one string, and Bound() only tests whether it is empty. A new export has
  // to be bound with it too, or a missing one would go unnoticed until it is called.
  QString& e = library.error;
  Bind(handle, kDllGetClassObjectName, library.getClassObject, e);
  Bind(handle, kQuillWebBrowserSetMessageLoopsName, library.setMessageLoops, e);
  Bind(handle, kQuillWebBrowserSetWindowResolverName, library.setWindowResolver, e);
  Bind(handle, kCoInternetIsFeatureEnabledName, library.isFeatureEnabled, e);
  Bind(handle, kCoInternetSetFeatureEnabledName, library.setFeatureEnabled, e);
  Bind(handle, kUrlMkSetSessionOptionName, library.setSessionOption, e);
  Bind(handle, kUrlMkGetSessionOptionName, library.getSessionOption, e);
  Bind(handle, kFindFirstUrlCacheEntryName, library.findFirstCacheEntry, e);
  Bind(handle, kFindNextUrlCacheEntryName, library.findNextCacheEntry, e);
  Bind(handle, kFindCloseUrlCacheName, library.findCloseCache, e);
  Bind(handle, kDeleteUrlCacheEntryName, library.deleteCacheEntry, e);
  Bind(handle, kDoFileDownloadName, library.doFileDownload, e);
  Bind(handle, kQuillWebBrowserTestScriptName, library.script, e);
  Bind(handle, kQuillWebBrowserTestCallLogName, library.callLog, e);
  Bind(handle, kQuillWebBrowserTestClearCallLogName, library.clearCallLog, e);
  Bind(handle, kQuillWebBrowserTestLiveObjectsName, library.liveObjects, e);
  Bind(handle, kQuillWebBrowserTestResetUrlLayerName, library.resetUrlLayer, e);
  Bind(handle, kQuillWebBrowserTestPageActionName, library.pageAction, e);
  Bind(handle, kQuillWebBrowserPagesDrawScrollBarsName, library.pagesDrawScrollBars, e);
  Bind(handle, kQuillWebBrowserTestSetPagesDrawScrollBarsName, library.setPagesDrawScrollBars, e);
  return library;
}

// The loop variable is a reference, so the returned pointer leads into the kEvents table itself;
// with a copy it would dangle.
const TEventEntry* EntryOf(DISPID aDispId) {
  for (const TEventEntry& entry : kEvents)
    if (entry.DispId == aDispId) return &entry;
  return nullptr;
}

}  // namespace

const TLibrary& Library() {
  // The first caller opens the library and later ones share the result. A failed open is kept as
  // well, so each later test reports the same error without another try.
  static const TLibrary library = Open();
  return library;
}

HRESULT TEventSink::Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant* aArgs, std::int32_t aCount, TVariant*) {
  EXPECT_EQ(aFlags, DISPATCH_METHOD);
  // A test sets insideCall around a call into the control. The second flag stays set once an event
  // has come in that time, even after the call is over.
  if (insideCall) cameInsideCall = true;
  const TEventEntry* entry = EntryOf(aDispId);
  EXPECT_NE(entry, nullptr) << "an event the table does not know: " << aDispId;
  // An unknown event fails the test and leaves before anything is recorded, so it never appears in
  // the seen list.
  if (!entry) return DISP_E_MEMBERNOTFOUND;
  // The table's parameter string has one character per argument, so its length is the expected
  // count: a string of three characters calls for three arguments.
  EXPECT_EQ(static_cast<std::size_t>(aCount), std::strlen(entry->Parameters)) << entry->Name;
  TSeenEvent event;
  event.DispId = aDispId;
  event.Name = QLatin1String(entry->Name);
  for (std::int32_t i = 0; i < aCount; ++i) {
    const TVariant& arg = aArgs[i];
    switch (arg.Type()) {
      case VT_DISPATCH:
        // The first dispatch argument that is not null names the target; later ones are passed
        // over.
        if (event.Target.isEmpty()) {
          // This compares raw pointers, so it relies on the control sending the same IDispatch
          // pointer that the sink was constructed with.
          if (arg.AsDispatch() == fControl) {
            event.Target = QStringLiteral("top");
          } else if (arg.AsDispatch()) {
            TVariant url;
            EXPECT_EQ(arg.AsDispatch()->Invoke(211, DISPATCH_PROPERTYGET, nullptr, 0, &url), com::S_OK);
            event.Target = QStringLiteral("frame ") + url.AsText();
          }
        }
        break;
      case VT_BSTR: event.Texts.append(arg.AsText()); break;
      case VT_I4: case VT_UI4: case VT_BOOL: event.Numbers.append(arg.AsInt()); break;
      default: break;
    }
  }
  // The event is stored before the handler runs, so the list keeps the values as they arrived even
  // if the handler changes an argument, and the handler can already find the event there.
  seen.append(event);
  if (handler) handler(aDispId, aArgs, aCount);
  return com::S_OK;
}

HRESULT THostSite::GetHostInfo(DOCHOSTUIINFO* aInfo) {
  asked.append(QStringLiteral("GetHostInfo"));
  if (!aInfo) return com::E_POINTER;
  aInfo->dwFlags = DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_THEME;
  // A new copy is allocated for each call; by COM's rule for out values, the caller frees it.
  aInfo->pchHostCss = com::TaskMemText(styleSheet);
  return com::S_OK;
}

HRESULT THostSite::Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant*, std::int32_t, TVariant* aResult) {
  if (aFlags != DISPATCH_PROPERTYGET || !aResult) return DISP_E_MEMBERNOTFOUND;
  // Noted before the answer is chosen, so the list also shows the ambient properties that this
  // site does not supply.
  asked.append(QStringLiteral("Ambient %1").arg(aDispId));
  if (aDispId == DISPID_AMBIENT_USERAGENT) {
    *aResult = TVariant::Text(userAgent);
  } else if (aDispId == DISPID_AMBIENT_DLCONTROL) {
    *aResult = TVariant::I4(downloadControl);
  } else {
    return DISP_E_MEMBERNOTFOUND;
  }
  return com::S_OK;
}

HRESULT THostSite::ShowMessage(HWND, LPCWSTR aText, LPCWSTR, std::uint32_t, LPCWSTR, std::uint32_t,
                               std::int32_t* aResult) {
  asked.append(QStringLiteral("ShowMessage"));
  // With boxes turned off the request still shows in the asked list, but its text is not added to
  // messages.
  if (!showsMessages) return com::E_NOTIMPL;
  messages.append(QString::fromUtf16(aText));
  *aResult = messageAnswer;
  return com::S_OK;
}

HRESULT THostSite::QueryService(const GUID& aService, REFIID aIid, void** aObject) {
  asked.append(QStringLiteral("QueryService"));
  if (!aObject) return com::E_POINTER;
  *aObject = nullptr;
  // The window services are given for any service id, as long as the interface id matches. The
  // download manager needs both ids to match. Anything else leaves the out pointer null.
  if (aIid == IHTMLOMWindowServices::kIid || (aService == IDownloadManager::kIid && aIid == IDownloadManager::kIid))
    return QueryInterface(aIid, aObject);
  return com::E_NOINTERFACE;
}

void WebBrowserTest::PageAction(const QJsonObject& aAction) {
  // Wide returns a pointer into the string's own buffer, so the text is kept in a named local for
  // as long as the call uses it.
  const QString json = QString::fromUtf8(QJsonDocument(aAction).toJson(QJsonDocument::Compact));
  // A failed ASSERT returns from this helper only: the Pump is skipped, but the calling test goes
  // on.
  ASSERT_EQ(Library().pageAction(fControl.Get(), Wide(json)), com::S_OK) << json.toStdString();
  Pump();
}

// The fixture keeps no reference to this control and does not close it, so the test has to let it
// go before TearDown counts the live objects. It gets neither a site nor a sink.
com::TComPtr<IWebBrowser2> WebBrowserTest::SecondControl() {
  com::TComPtr<IClassFactory> factory;
  com::TComPtr<IWebBrowser2> control;
  EXPECT_EQ(Library().getClassObject(&kWebBrowserClsid, &IClassFactory::kIid, reinterpret_cast<void**>(factory.Put())),
            com::S_OK);
  EXPECT_EQ(factory->CreateInstance(nullptr, IWebBrowser2::kIid, reinterpret_cast<void**>(control.Put())), com::S_OK);
  EXPECT_EQ(control.As<IWebBrowserEmbedding>()->InPlaceActivate(fParent), com::S_OK);
  return control;
}

void WebBrowserTest::SetUp() {
  // On a failure here gtest skips the test body but still runs TearDown, which is why TearDown
  // begins with the same check.
  ASSERT_TRUE(Library().Bound()) << Library().error.toStdString();
  Library().setWindowResolver(&TestWindowResolver());
  Library().setMessageLoops(&fLoops);
  Library().clearCallLog();
  Library().resetUrlLayer();
  fParent = win::RegisterRuntimeWindow(QStringLiteral("QuillTestHost"), QString(), 0);
  ASSERT_NE(fParent, 0u);
}

void WebBrowserTest::TearDown() {
  if (!Library().Bound()) return;
  // A test that never called MakeControl has no control to close.
  if (const auto embedding = fControl.As<IWebBrowserEmbedding>()) {
    EXPECT_EQ(embedding->Close(), com::S_OK);
  }
  fControl.Reset();
  fSink.Reset();
  fSite.Reset();
  // Work queued by the close and the releases has to run before the objects are counted, so the
  // loops stay installed until after this.
  Pump();
  // Every reference the control took is given back: nothing of the library lives on.
  EXPECT_EQ(Library().liveObjects(), 0);
  // The loops are a member of this test object and end with it, so the library must not keep a
  // pointer to them.
  Library().setMessageLoops(nullptr);
  Library().setWindowResolver(nullptr);
  ForgetRegisteredWindows();
  (void)win::DestroyWindow(fParent);
  (void)Library().script(nullptr);
}

void WebBrowserTest::ServePages(const QJsonArray& aPages) {
  const QString json =
      QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("pages"), aPages}}).toJson(QJsonDocument::Compact));
  ASSERT_EQ(Library().script(Wide(json)), com::S_OK);
}

void WebBrowserTest::MakeControl() {
  com::TComPtr<IClassFactory> factory;
  ASSERT_EQ(Library().getClassObject(&kWebBrowserClsid, &IClassFactory::kIid, reinterpret_cast<void**>(factory.Put())),
            com::S_OK);
  ASSERT_EQ(factory->CreateInstance(nullptr, IWebBrowser2::kIid, reinterpret_cast<void**>(fControl.Put())), com::S_OK);
  const auto embedding = fControl.As<IWebBrowserEmbedding>();
  ASSERT_TRUE(embedding);
  fSite = com::MakeComObject<THostSite>();
  // THostSite has several interface bases, so the cast states which base pointer is handed over.
  ASSERT_EQ(embedding->SetClientSite(static_cast<IDocHostUIHandler*>(fSite.Get())), com::S_OK);
  ASSERT_EQ(embedding->InPlaceActivate(fParent), com::S_OK);
  // The sink is connected after activation, so events fired while the control is being activated
  // are not in its list.
  fSink = com::MakeComObject<TEventSink>(static_cast<IDispatch*>(fControl.Get()));
  ASSERT_EQ(embedding->Advise(fSink.Get(), &fCookie), com::S_OK);
}

void WebBrowserTest::Pump() {
  // The condition is checked against the live queue, so work that queues more work is followed to
  // its end. A queue that does not empty within the limit fails the test instead of hanging it.
  EXPECT_TRUE(win::RunUntil([&] { return fLoops.Pending() == 0; }, 5000));
}

QJsonArray WebBrowserTest::CallLog() const {
  LPWSTR text = nullptr;
  EXPECT_EQ(Library().callLog(&text), com::S_OK);
  // Text that is not a JSON array comes out of Qt as an empty array, which reads as no calls at
  // all.
  return QJsonDocument::fromJson(com::TakeTaskMemText(text).toUtf8()).array();
}

QList<QJsonObject> WebBrowserTest::Calls(const QString& aObject, const QString& aMember) const {
  return CallArguments(CallLog(), aObject, aMember);
}

// Dereferences fControl, so MakeControl must have run first.
QString WebBrowserTest::Property(DISPID aDispId) { return PropertyOf(*fControl, aDispId); }

// The namespace is spelled out because the member of the same name hides the free function inside
// the class.
QStringList WebBrowserTest::EventNames() const { return webbrowsertest::EventNames(*fSink); }

QStringList EventNames(const TEventSink& aSink) {
  QStringList names;
  // Events keep their order of arrival. One with the target "top" gets "(top)" after its name; one
  // without a target keeps the bare name.
  for (const TSeenEvent& event : aSink.seen)
    names.append(event.Target.isEmpty() ? event.Name : event.Name + QLatin1Char('(') + event.Target + QLatin1Char(')'));
  return names;
}

QString PropertyOf(IWebBrowser2& aControl, DISPID aDispId) {
  TVariant value;
  EXPECT_EQ(aControl.Invoke(aDispId, DISPATCH_PROPERTYGET, nullptr, 0, &value), com::S_OK);
  return value.AsText();
}

}  // namespace webbrowsertest

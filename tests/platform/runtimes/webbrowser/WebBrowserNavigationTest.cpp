#include "platform/runtimes/webbrowser/WebBrowserFixture.h"

namespace webbrowsertest {
namespace {

QJsonArray PageWithFrame() {
  return QJsonArray{
      QJsonObject{{QStringLiteral("url"), QStringLiteral("https://top.test/")},
                  {QStringLiteral("title"), QStringLiteral("Top page")},
                  {QStringLiteral("frames"), QJsonArray{QStringLiteral("https://top.test/menu")}}},
      QJsonObject{{QStringLiteral("url"), QStringLiteral("https://top.test/menu")},
                  {QStringLiteral("title"), QStringLiteral("Menu")}},
      QJsonObject{{QStringLiteral("url"), QStringLiteral("http://gone.test/")}, {QStringLiteral("status"), 404}},
  };
}

TEST_F(WebBrowserTest, ANavigationRaisesItsEventsInOrderForThePageAndItsFrameAfterTheCall) {
  ServePages(PageWithFrame());
  MakeControl();
  fSink->insideCall = true;
  ASSERT_EQ(fControl->Navigate(Wide(QStringLiteral("https://top.test/")), nullptr, nullptr, nullptr, nullptr),
            com::S_OK);
  fSink->insideCall = false;
  EXPECT_TRUE(fSink->seen.isEmpty()) << "no event inside the call";
  Pump();
  EXPECT_FALSE(fSink->cameInsideCall);
  EXPECT_EQ(EventNames(), (QStringList{
                              "BeforeNavigate2(top)",
                              "DownloadBegin",
                              "NavigateComplete2(top)",
                              "BeforeNavigate2(frame https://top.test/menu)",
                              "NavigateComplete2(frame https://top.test/menu)",
                              "DocumentComplete(frame https://top.test/menu)",
                              "TitleChange",
                              "CommandStateChange",
                              "CommandStateChange",
                              "SetSecureLockIcon",
                              "ProgressChange",
                              "DownloadComplete",
                              "DocumentComplete(top)",
                              "StatusTextChange",
                          }));
  EXPECT_EQ(fSink->seen.first().Texts.first(), QStringLiteral("https://top.test/"));
  EXPECT_EQ(fSink->seen.at(6).Texts, QStringList{QStringLiteral("Top page")});
  EXPECT_EQ(fSink->seen.at(9).Numbers, QList<std::int32_t>{secureLockIconSecure128Bit});
  EXPECT_EQ(Property(DISPID_LOCATIONURL), QStringLiteral("https://top.test/"));
  EXPECT_EQ(Property(DISPID_LOCATIONNAME), QStringLiteral("Top page"));
  TVariant state;
  ASSERT_EQ(fControl->Invoke(DISPID_READYSTATE, DISPATCH_PROPERTYGET, nullptr, 0, &state), com::S_OK);
  EXPECT_EQ(state.AsInt(), READYSTATE_COMPLETE);

  // The host was asked what a host answers: its information once, its ambient
  // properties at the navigation.
  const auto hostInfo = Calls(QStringLiteral("Host"), QStringLiteral("GetHostInfo"));
  ASSERT_EQ(hostInfo.size(), 1);
  EXPECT_EQ(hostInfo.first().value(QLatin1String("flags")).toInteger(), 0x40004);
  EXPECT_EQ(hostInfo.first().value(QLatin1String("css")).toString(), QStringLiteral("body{margin:0}"));
  const auto ambient = Calls(QStringLiteral("Host"), QStringLiteral("AmbientProperty"));
  ASSERT_EQ(ambient.size(), 2);
  EXPECT_EQ(ambient.at(0).value(QLatin1String("value")).toInt(), 0x30);
  EXPECT_EQ(ambient.at(1).value(QLatin1String("value")).toString(), QStringLiteral("Quillmere-Host/1.0"));
}

// The switches the engine follows: with them on, an address with a login fails with
// the invalid-address status before any load (the page shown stays), and a malformed
// address is refused by the call; off, both go to the engine as they are.
TEST_F(WebBrowserTest, TheFollowedSwitchesRefuseLoginsInAddressesAndMalformedAddresses) {
  const QString login = QStringLiteral("http://anne:secret@top.test/");
  const QString malformed = QStringLiteral("http://to p.test/");
  ServePages(QJsonArray{QJsonObject{{QStringLiteral("url"), login}, {QStringLiteral("title"), QStringLiteral("In")}},
                        QJsonObject{{QStringLiteral("url"), QStringLiteral("https://top.test/")},
                                    {QStringLiteral("title"), QStringLiteral("Top page")}}});
  MakeControl();
  ASSERT_EQ(fControl->Navigate(Wide(QStringLiteral("https://top.test/")), nullptr, nullptr, nullptr, nullptr),
            com::S_OK);
  Pump();
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    ASSERT_EQ(Library().setFeatureEnabled(15, SET_FEATURE_ON_PROCESS, on ? 1 : 0), com::S_OK);
    ASSERT_EQ(Library().setFeatureEnabled(11, SET_FEATURE_ON_PROCESS, on ? 1 : 0), com::S_OK);
    fSink->seen.clear();
    EXPECT_EQ(fControl->Navigate(Wide(malformed), nullptr, nullptr, nullptr, nullptr),
              on ? com::E_INVALIDARG : com::S_OK);
    Pump();
    fSink->seen.clear();
    ASSERT_EQ(fControl->Navigate(Wide(login), nullptr, nullptr, nullptr, nullptr), com::S_OK);
    Pump();
    if (on) {
      EXPECT_EQ(EventNames(), (QStringList{"BeforeNavigate2(top)", "NavigateError(top)"}));
      EXPECT_EQ(fSink->seen.value(1).Numbers.value(0), static_cast<std::int32_t>(0x800C0002u));
      EXPECT_EQ(Property(DISPID_LOCATIONNAME), QStringLiteral("Top page"));
    } else {
      EXPECT_EQ(Property(DISPID_LOCATIONNAME), QStringLiteral("In"));
    }
  }
}

TEST_F(WebBrowserTest, ACancelInBeforeNavigateStopsTheNavigation) {
  ServePages(PageWithFrame());
  MakeControl();
  fSink->handler = [](DISPID aDispId, TVariant* aArgs, std::int32_t aCount) {
    if (aDispId != DISPID_BEFORENAVIGATE2) return;
    ASSERT_EQ(aCount, 7);
    ASSERT_EQ(aArgs[6].Type(), VT_BOOL | VT_BYREF);
    *aArgs[6].RefTarget<VARIANT_BOOL>() = kVariantTrue;
  };
  ASSERT_EQ(fControl->Navigate(Wide(QStringLiteral("https://top.test/")), nullptr, nullptr, nullptr, nullptr),
            com::S_OK);
  Pump();
  EXPECT_EQ(EventNames(), QStringList{"BeforeNavigate2(top)"});
  EXPECT_EQ(Property(DISPID_LOCATIONURL), QString());
  TVariant busy;
  ASSERT_EQ(fControl->Invoke(DISPID_BUSY, DISPATCH_PROPERTYGET, nullptr, 0, &busy), com::S_OK);
  EXPECT_FALSE(busy.AsBool());
}

TEST_F(WebBrowserTest, AFailedNavigationReportsItsStatusAndACancelKeepsTheErrorPageAway) {
  ServePages(PageWithFrame());
  MakeControl();
  struct TCase {
    QString url;
    std::int32_t status;
  };
  for (const TCase& c : {TCase{QStringLiteral("http://gone.test/"), 404},
                         TCase{QStringLiteral("http://nowhere.test/"), static_cast<std::int32_t>(0x800C0005u)}}) {
    fSink->seen.clear();
    fSink->handler = [](DISPID aDispId, TVariant* aArgs, std::int32_t aCount) {
      if (aDispId == DISPID_NAVIGATEERROR) *aArgs[aCount - 1].RefTarget<VARIANT_BOOL>() = kVariantTrue;
    };
    ASSERT_EQ(fControl->Navigate(Wide(c.url), nullptr, nullptr, nullptr, nullptr), com::S_OK);
    Pump();
    EXPECT_EQ(EventNames(), (QStringList{"BeforeNavigate2(top)", "DownloadBegin", "NavigateError(top)",
                                         "DownloadComplete"}))
        << c.url.toStdString();
    ASSERT_EQ(fSink->seen.size(), 4);
    EXPECT_EQ(fSink->seen.at(2).Numbers, QList<std::int32_t>{c.status});
    EXPECT_EQ(Property(DISPID_LOCATIONURL), QString());
  }
  // Not cancelled, the error page takes the address.
  fSink->seen.clear();
  fSink->handler = nullptr;
  ASSERT_EQ(fControl->Navigate(Wide(QStringLiteral("http://gone.test/")), nullptr, nullptr, nullptr, nullptr),
            com::S_OK);
  Pump();
  EXPECT_EQ(EventNames(), (QStringList{"BeforeNavigate2(top)", "DownloadBegin", "NavigateError(top)",
                                       "DownloadComplete", "NavigateComplete2(top)", "DocumentComplete(top)"}));
  EXPECT_EQ(Property(DISPID_LOCATIONURL), QStringLiteral("http://gone.test/"));
}

TEST_F(WebBrowserTest, BackForwardAndRefreshReloadShownPagesAndTheCommandStatesFollow) {
  ServePages(QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("http://one.test/")}},
                        QJsonObject{{QStringLiteral("url"), QStringLiteral("http://two.test/")}}});
  MakeControl();
  EXPECT_EQ(fControl->GoBack(), com::E_FAIL);
  for (const QString& url : {QStringLiteral("http://one.test/"), QStringLiteral("http://two.test/")}) {
    ASSERT_EQ(fControl->Navigate(Wide(url), nullptr, nullptr, nullptr, nullptr), com::S_OK);
    Pump();
  }
  // The back and forward states the last page load announced.
  const auto states = [&] {
    QList<std::int32_t> seen;
    for (const TSeenEvent& event : fSink->seen)
      if (event.DispId == DISPID_COMMANDSTATECHANGE) seen.append(event.Numbers);
    return seen.mid(seen.size() - 4);
  };
  EXPECT_EQ(states(), (QList<std::int32_t>{CSC_NAVIGATEBACK, kVariantTrue, CSC_NAVIGATEFORWARD, kVariantFalse}));
  ASSERT_EQ(fControl->GoBack(), com::S_OK);
  Pump();
  EXPECT_EQ(Property(DISPID_LOCATIONURL), QStringLiteral("http://one.test/"));
  EXPECT_EQ(states(), (QList<std::int32_t>{CSC_NAVIGATEBACK, kVariantFalse, CSC_NAVIGATEFORWARD, kVariantTrue}));
  ASSERT_EQ(fControl->GoForward(), com::S_OK);
  Pump();
  EXPECT_EQ(Property(DISPID_LOCATIONURL), QStringLiteral("http://two.test/"));
  // A refresh loads the page again without asking before-navigate.
  fSink->seen.clear();
  ASSERT_EQ(fControl->Refresh(), com::S_OK);
  Pump();
  EXPECT_FALSE(EventNames().contains(QStringLiteral("BeforeNavigate2(top)")));
  EXPECT_EQ(EventNames().mid(0, 2), (QStringList{"DownloadBegin", "NavigateComplete2(top)"}));
  EXPECT_TRUE(EventNames().contains(QStringLiteral("DocumentComplete(top)")));
}

TEST_F(WebBrowserTest, ACallBeforeTheControlSitsInAWindowFailsQuietly) {
  com::TComPtr<IClassFactory> factory;
  ASSERT_EQ(Library().getClassObject(&kWebBrowserClsid, &IClassFactory::kIid, reinterpret_cast<void**>(factory.Put())),
            com::S_OK);
  ASSERT_EQ(factory->CreateInstance(nullptr, IWebBrowser2::kIid, reinterpret_cast<void**>(fControl.Put())), com::S_OK);
  EXPECT_EQ(fControl->Navigate(Wide(QStringLiteral("https://top.test/")), nullptr, nullptr, nullptr, nullptr),
            com::E_FAIL);
  HWND window = 1;
  EXPECT_EQ(fControl->get_HWND(&window), com::E_FAIL);
  EXPECT_EQ(window, 0u);
  std::int32_t flags = -1;
  EXPECT_EQ(fControl->QueryStatusWB(OLECMDID_PRINT, &flags), com::S_OK);
  EXPECT_EQ(flags, OLECMDF_SUPPORTED);
  EXPECT_EQ(fControl->ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr), OLECMDERR_E_NOTSUPPORTED);
  // Another class id is not the library's.
  const GUID other{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  void* none = nullptr;
  EXPECT_EQ(Library().getClassObject(&other, &IClassFactory::kIid, &none), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace webbrowsertest

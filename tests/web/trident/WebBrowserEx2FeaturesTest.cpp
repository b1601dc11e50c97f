// The legacy browser wrapper's feature switches, download control, user agents,
// proxy, navigation, downloads, services, window moves, state and shutdown, over
// the scripted control and its process-wide URL layer.
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <dlfcn.h>
#include <functional>
#include <vector>

#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Screens.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadListCalls.h"
#include "web/trident/TridentFixture.h"
#include "web/trident/uWebBrowserEx2.h"

namespace tridenttest {

using namespace webbrowser;

namespace {

const QString kPage = QStringLiteral("http://features.test/");
const QString kFile = QStringLiteral("http://features.test/setup.exe");

// Inserting bodyText last replaces one the caller passed, so aDocument is for the other keys, such
// as "unload".
QJsonObject Page(const QString& aUrl, const QJsonObject& aDocument = {}) {
  QJsonObject document = aDocument;
  document.insert(QStringLiteral("bodyText"), QStringLiteral("t"));
  return QJsonObject{{QStringLiteral("url"), aUrl}, {QStringLiteral("title"), QStringLiteral("Page")},
                     {QStringLiteral("document"), document}};
}

// One of the scripted library's test exports beyond the fixture's.
template <typename Function>
Function TestExport(const char* aName) {
  // Opening a library that is already loaded only adds a reference, so the function found here
  // works on the same state as the fixture's exports. A missing library or name gives null, which
  // callers check before the call.
  void* library = dlopen(QUILL_WEBBROWSER_LIBRARY_SCRIPTED, RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  const auto function = reinterpret_cast<Function>(dlsym(library, aName));
  // The fixture keeps the library open.
  dlclose(library);
  return function;
}

// Puts the process-wide URL layer back to its start, since agents, proxy and feature switches set
// by one test would otherwise be seen by the next.
void ResetUrlLayer() {
  const auto reset = TestExport<TQuillWebBrowserTestResetUrlLayer>(kQuillWebBrowserTestResetUrlLayerName);
  ASSERT_NE(reset, nullptr);
  reset();
}

// The user downloads as the service object offers them, recording what reaches them.
class TRecordingDownloads final : public IDownloadListCalls {
 public:
  // One record for both AddPendingDownload overloads; the longer one's first string is dropped, so
  // a test can't tell which overload was called.
  struct TAdded {
    QString URI;
    bool AutoExecute;
    int Type;
  };
  void SendDownloadDlgDestroyed() override {}
  void DownloaderList_AddPendingDownload(const QString&, const QString& aURI, bool aAutoExecute,
                                         int aType) override {
    Added.push_back({aURI, aAutoExecute, aType});
  }
  void DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute, int aType) override {
    Added.push_back({aURI, aAutoExecute, aType});
  }
  void FileDownloader_PauseItem(int) override {}
  void FileDownloader_ResumeItem(int) override {}
  void FileDownloader_RemoveFinished() override {}
  void FileDownloader_RemoveSingleItem(int) override {}
  // The queries answer as an empty list would: no item, index -1, nothing active.
  bool FileDownloader_GetItem(int, TDownloaderThreadInfo&) override { return false; }
  int FileDownloader_SearchItem(const QString&) override { return -1; }
  int ActiveDownloads() override { return 0; }
  bool DownloadFormIsForeground() const override { return false; }
  void FlashDownloadForm() override {}
  std::vector<TAdded> Added;
};

// A popup's form that records the messages posted to it.
class TRecordingForm final : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
  std::vector<win::UINT> Messages;

 protected:
  // Recorded before the base class handles it, so a message counts whatever the base does with it.
  void WndProc(TMessage& aMessage) override {
    Messages.push_back(aMessage.Msg);
    TCustomForm::WndProc(aMessage);
  }
};

// Written as a number so that the test fails if the wrapper starts posting another message.
constexpr win::UINT kResizeControls = 33552;

}  // namespace

// Runs the fixture with a TWebBrowserEx2 in place of the plain browser. The tests call the
// wrapper, then read from the call log what reached the control or the URL layer; most clear the
// log first, so that only the step under test is counted.
class WebBrowserEx2FeaturesTest : public TridentTest {
 protected:
  void SetUp() override {
    TridentTest::SetUp();
    // Before the wrapper is made, because a new browser takes its user agent from the process's
    // URL layer.
    ResetUrlLayer();
    auto wrapper = std::make_unique<TWebBrowserEx2>(nullptr);
    fWrapper = wrapper.get();
    fWrapper->SetBounds(0, 0, 400, 300);
    // Destroys the plain browser the base SetUp made. From here the fixture owns the wrapper and
    // fWrapper only points at it.
    fBrowser = std::move(wrapper);
    // Drops what the reset and the construction may have logged, so a test starts from an empty
    // log.
    Exports().clearCallLog();
  }
  void TearDown() override {
    // First, so that the browser is destroyed while a popup's form it may sit in still exists.
    // fWrapper dangles after this call.
    TridentTest::TearDown();
    fForm.reset();
    SetMonitorsOverride(std::nullopt);
    ResetUrlLayer();
  }

  // The page shown in the browser, in the fixture's parent.
  void ShowPage(const QJsonObject& aDocument = {}) {
    ServePages(QJsonArray{Page(kPage, aDocument)});
    Show();
    NavigateTo(kPage);
  }
  // The dispatch ids of the property changes the control was told of, oldest first, so comparing
  // with a one-element list checks both which property and that it was told once.
  [[nodiscard]] QList<int> Notices() const {
    QList<int> notices;
    for (const QJsonObject& call : Calls(QStringLiteral("WebBrowser"), QStringLiteral("OnAmbientPropertyChange")))
      notices.push_back(call.value(QLatin1String("dispId")).toInt());
    return notices;
  }
  // What the control last read of the ambient property.
  [[nodiscard]] QJsonValue LastAmbient(int aDispId) const {
    // Each match overwrites the one before, which leaves the newest. A property the control never
    // read stays a null value, which reads as 0 or as an empty string.
    QJsonValue value;
    for (const QJsonObject& call : Calls(QStringLiteral("Host"), QStringLiteral("AmbientProperty")))
      if (call.value(QLatin1String("dispId")).toInt() == aDispId) value = call.value(QLatin1String("value"));
    return value;
  }
  [[nodiscard]] QString LogText() const {
    return QString::fromUtf8(QJsonDocument(CallLog()).toJson(QJsonDocument::Compact));
  }

  TWebBrowserEx2* fWrapper = nullptr;  // the fixture's browser
  std::unique_ptr<TRecordingForm> fForm;
};

// Each switch is moved away from its default alone, checked and moved back, so every row is
// measured against the same start value of 0x70.
TEST_F(WebBrowserEx2FeaturesTest, TheDownloadControlValueFollowsTheFlags) {
  ShowPage();
  EXPECT_EQ(LastAmbient(DISPID_AMBIENT_DLCONTROL).toInt(), 0x70);
  struct TRow {
    void (TWebBrowserEx2::*Set)(bool);
    bool Value;
    std::int32_t Expected;
  };
  // The first three rows take a bit out of 0x70: images 0x10, videos 0x20, sounds 0x40, so no
  // images gives 0x60. The others add bits and keep 0x70: no ActiveX download adds 0x400 and gives
  // 0x470, while no frames adds two bits, 0x80000 and 0x1000, and gives 0x81070.
  const TRow rows[] = {
      {&TWebBrowserEx2::SetDownloadImages, false, 0x60},      {&TWebBrowserEx2::SetDownloadVideos, false, 0x50},
      {&TWebBrowserEx2::SetDownloadBgSounds, false, 0x30},    {&TWebBrowserEx2::SetDownloadActiveX, false, 0x470},
      {&TWebBrowserEx2::SetExecuteActiveX, false, 0x270},     {&TWebBrowserEx2::SetExecuteScripts, false, 0xF0},
      {&TWebBrowserEx2::SetExecuteJava, false, 0x170},        {&TWebBrowserEx2::SetDownloadFrames, false, 0x81070},
      {&TWebBrowserEx2::SetDownloadOnly, true, 0x870},        {&TWebBrowserEx2::SetForceOffline, true, 0x10000070},
  };
  for (const TRow& row : rows) {
    Exports().clearCallLog();
    std::invoke(row.Set, fWrapper, row.Value);
    // Told once; the control reads the new value at once.
    EXPECT_EQ(Notices(), QList<int>{DISPID_AMBIENT_DLCONTROL}) << row.Expected;
    EXPECT_EQ(LastAmbient(DISPID_AMBIENT_DLCONTROL).toInt(), row.Expected);
    // Back to the default, or the next row's value would carry this row's bit as well. The notice
    // this causes is dropped by the clear at the top of the loop.
    std::invoke(row.Set, fWrapper, !row.Value);
  }
}

// Shutdown changes many switches but must tell the control once, with the final value, rather than
// once for each switch.
TEST_F(WebBrowserEx2FeaturesTest, ShutdownLeavesTheControlOfflineSilentAndWithoutDownloads) {
  ShowPage();
  EXPECT_TRUE(fWrapper->ShowDialogs());
  Exports().clearCallLog();
  fWrapper->BrowserShutdown();
  EXPECT_EQ(Notices(), QList<int>{DISPID_AMBIENT_DLCONTROL});
  // The sum of the single rows of the download control test: 0x10000000 offline, 0x81000 no
  // frames, 0x800 download only, 0x400 and 0x200 for ActiveX, 0x100 Java and 0x80 scripts. The
  // 0x70 for images, videos and sounds is gone.
  EXPECT_EQ(LastAmbient(DISPID_AMBIENT_DLCONTROL).toInt(), 0x10081F80);
  EXPECT_TRUE(fWrapper->Offline());
  EXPECT_TRUE(fWrapper->Silent());
  EXPECT_TRUE(fWrapper->ParentDestroying());
  EXPECT_FALSE(fWrapper->ShowDialogs());
}

// Setting an agent makes the control read it again, and the answer carries a CR LF that the caller
// did not pass. An empty agent sends no notice.
TEST_F(WebBrowserEx2FeaturesTest, TheUserAgentIsAnsweredWithALineEnd) {
  ShowPage();
  Exports().clearCallLog();
  fWrapper->SetUserAgent(QString());
  EXPECT_TRUE(Notices().isEmpty());
  fWrapper->SetUserAgent(QStringLiteral("Quill Agent"));
  EXPECT_EQ(Notices(), QList<int>{DISPID_AMBIENT_USERAGENT});
  EXPECT_EQ(LastAmbient(DISPID_AMBIENT_USERAGENT).toString(), QStringLiteral("Quill Agent\r\n"));
}

TEST_F(WebBrowserEx2FeaturesTest, AControlWithItsOwnAgentKeepsIt) {
  // Emptied before the control exists, so its first read already meets the empty agent. The answer
  // then has no line end either.
  fWrapper->SetUserAgent(QString());
  ShowPage();
  EXPECT_EQ(LastAmbient(DISPID_AMBIENT_USERAGENT).toString(), QString());
}

// Checks the order and values of the writes, then what reads back, which can differ: a switch
// reads as the engine behaves, not as it was last written.
TEST_F(WebBrowserEx2FeaturesTest, DefaultFeaturesAreWrittenInOrderAndReadBackWhatTheEngineDoes) {
  fWrapper->SetDefaultFeatures();
  const QList<QJsonObject> writes = Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetFeatureEnabled"));
  // Features 0 to 27 are 28 numbers, and 18 is never written, which leaves 27.
  ASSERT_EQ(writes.size(), 27);
  // Counts writes, not features: after the gap at 18 the two differ by one, so feature 19 is found
  // at index 18.
  int index = 0;
  for (int feature = 0; feature <= 27; ++feature) {
    if (feature == 18) continue;
    // These three are written as off, the other 24 as on.
    const bool expected = feature != 14 && feature != 23 && feature != 26;
    EXPECT_EQ(writes[index].value(QLatin1String("feature")).toInt(), feature);
    EXPECT_EQ(writes[index].value(QLatin1String("enabled")).toBool(), expected) << feature;
    ++index;
  }
  // What the engine does: the switches it follows as written, the others as it
  // always does them (the address bar it never hides stays forced, it has no feeds,
  // and no file-download restriction).
  EXPECT_TRUE(fWrapper->SF_Weboc_Popupmanagement());
  EXPECT_TRUE(fWrapper->SF_HTTP_Username_Password_Disable());
  EXPECT_TRUE(fWrapper->SF_Object_Caching());
  EXPECT_TRUE(fWrapper->SF_Block_Input_Prompts());
  EXPECT_TRUE(fWrapper->SF_Force_Addr_And_Status());
  EXPECT_FALSE(fWrapper->SF_Protocol_Lockdown());
  EXPECT_FALSE(fWrapper->SF_Feeds());
  EXPECT_FALSE(fWrapper->SF_Restrict_FileDownload());
  // One switch the engine follows and two it does not: popup management turns off, while feeds
  // stay off and MIME sniffing stays on whatever is written.
  fWrapper->SetSF_Weboc_Popupmanagement(false);
  fWrapper->SetSF_Feeds(true);
  fWrapper->SetSF_MIME_Sniffing(false);
  EXPECT_FALSE(fWrapper->SF_Weboc_Popupmanagement());
  EXPECT_FALSE(fWrapper->SF_Feeds()) << "refused: nothing reads back that the engine does not do";
  EXPECT_TRUE(fWrapper->SF_MIME_Sniffing());
  // A second browser of the process sees the same switches.
  const auto other = std::make_unique<TWebBrowserEx2>(nullptr);
  EXPECT_FALSE(other->SF_Weboc_Popupmanagement());
  EXPECT_TRUE(other->SF_HTTP_Username_Password_Disable());
}

TEST_F(WebBrowserEx2FeaturesTest, TheSessionUserAgentRoundTripsThroughCodePage1252) {
  ShowPage();
  Exports().clearCallLog();
  fWrapper->SetSessionUserAgent(QStringLiteral("Agent \u00E9t\u00E9"));
  EXPECT_EQ(fWrapper->UserAgent(), QStringLiteral("Agent \u00E9t\u00E9"));
  EXPECT_TRUE(Notices().isEmpty());
  const QList<QJsonObject> options = Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetSessionOption"));
  // The order matters here: the refresh goes out first, then the new agent.
  ASSERT_EQ(options.size(), 2);
  EXPECT_EQ(options[0].value(QLatin1String("option")).toInteger(), URLMON_OPTION_USERAGENT_REFRESH);
  EXPECT_EQ(options[1].value(QLatin1String("option")).toInteger(), URLMON_OPTION_USERAGENT);
  EXPECT_EQ(options[1].value(QLatin1String("userAgent")).toString(), QStringLiteral("Agent \u00E9t\u00E9"));
  EXPECT_EQ(fWrapper->SessionUserAgent(), QStringLiteral("Agent \u00E9t\u00E9"));
  // A new browser starts with the process's agent.
  const auto other = std::make_unique<TWebBrowserEx2>(nullptr);
  EXPECT_EQ(other->UserAgent(), QStringLiteral("Agent \u00E9t\u00E9"));

  // An empty one only refreshes.
  Exports().clearCallLog();
  // The browser's own agent is emptied too, though no empty agent is written to the URL layer.
  fWrapper->SetSessionUserAgent(QString());
  EXPECT_EQ(Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetSessionOption")).size(), 1);
  EXPECT_TRUE(fWrapper->UserAgent().isEmpty());
}

TEST_F(WebBrowserEx2FeaturesTest, ALayerWithoutAnAgentReadsEmpty) {
  const auto setDefault =
      TestExport<TQuillWebBrowserTestSetDefaultUserAgent>(kQuillWebBrowserTestSetDefaultUserAgentName);
  ASSERT_NE(setDefault, nullptr);
  // Changes the layer's default for the whole process; TearDown's reset takes it back.
  setDefault(u"");
  EXPECT_EQ(fWrapper->SessionUserAgent(), QString());
  const auto other = std::make_unique<TWebBrowserEx2>(nullptr);
  EXPECT_EQ(other->UserAgent(), QString());
  // Its own agent, trimmed.
  setDefault(u"  Plain Agent ");
  EXPECT_EQ(fWrapper->SessionUserAgent(), QStringLiteral("Plain Agent"));
}

// A refused proxy returns false and must leave the session options untouched, so the log is
// checked to be empty after both refusals.
TEST_F(WebBrowserEx2FeaturesTest, TheProxyIsSetOnlyWithAnAddressAndAPort) {
  EXPECT_FALSE(fWrapper->UseProxy(QString(), 8080, QString(), QString(), QString()));
  EXPECT_FALSE(fWrapper->UseProxy(QStringLiteral("proxy.test"), 0, QStringLiteral("u"), QStringLiteral("p"),
                                  QString()));
  EXPECT_TRUE(Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetSessionOption")).isEmpty());

  // Without a user only option 38 is written, with host and port joined as "proxy.test:3128" and
  // the bypass list passed on as given.
  EXPECT_TRUE(fWrapper->UseProxy(QStringLiteral("proxy.test"), 3128, QString(), QString(),
                                 QStringLiteral("<local>")));
  QList<QJsonObject> options = Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetSessionOption"));
  ASSERT_EQ(options.size(), 1);
  EXPECT_EQ(options[0].value(QLatin1String("option")).toInt(), 38);
  EXPECT_EQ(options[0].value(QLatin1String("accessType")).toInt(), 3);
  EXPECT_EQ(options[0].value(QLatin1String("proxy")).toString(), QStringLiteral("proxy.test:3128"));
  EXPECT_EQ(options[0].value(QLatin1String("bypass")).toString(), QStringLiteral("<local>"));

  Exports().clearCallLog();
  const QString password = QStringLiteral("s3cr\u00E9t-pass");
  // With a user and a password, options 43 and 44 go out before the proxy itself.
  EXPECT_TRUE(fWrapper->UseProxy(QStringLiteral("proxy.test"), 8080, QStringLiteral("walter"), password, QString()));
  options = Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetSessionOption"));
  ASSERT_EQ(options.size(), 3);
  EXPECT_EQ(options[0].value(QLatin1String("option")).toInt(), 43);
  EXPECT_EQ(options[1].value(QLatin1String("option")).toInt(), 44);
  EXPECT_EQ(options[2].value(QLatin1String("option")).toInt(), 38);
  EXPECT_EQ(options[2].value(QLatin1String("bypass")).toString(), QString());
  // The password must not show up in any entry of the log, whichever option carried it.
  EXPECT_FALSE(LogText().contains(password));

  Exports().clearCallLog();
  // A reset writes two options of its own, 39 and then 37, rather than option 38 with an empty
  // proxy.
  fWrapper->ResetProxySettings();
  options = Calls(QStringLiteral("UrlLayer"), QStringLiteral("SetSessionOption"));
  ASSERT_EQ(options.size(), 2);
  EXPECT_EQ(options[0].value(QLatin1String("option")).toInt(), 39);
  EXPECT_EQ(options[1].value(QLatin1String("option")).toInt(), 37);
}

TEST_F(WebBrowserEx2FeaturesTest, PrivateNavigationAndTheHomePage) {
  ServePages(QJsonArray{Page(kPage), Page(QStringLiteral("http://home.test/"))});
  Show();
  struct TRow {
    bool Allow;
    bool Private;
    bool Forced;
    QString Headers;
    int Flags;
  };
  // Flags are 14 when the call is forced, or when private mode is both allowed and on. Row two has
  // it on but not allowed and row four allowed but not on, and both give 0. The headers pass
  // through unchanged in each case.
  const TRow rows[] = {
      {false, false, true, QString(), 14},
      {false, true, false, QString(), 0},
      {true, true, false, QStringLiteral("X-A: 1\r\n"), 14},
      {true, false, false, QStringLiteral("X-A: 1\r\n"), 0},
  };
  for (const TRow& row : rows) {
    Exports().clearCallLog();
    fWrapper->SetAllowPrivateMode(row.Allow);
    fWrapper->SetPrivateMode(row.Private);
    EXPECT_TRUE(fWrapper->NavigateToURI(kPage, row.Headers, row.Forced));
    const QList<QJsonObject> sent = Calls(QStringLiteral("WebBrowser"), QStringLiteral("Navigate"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(QLatin1String("flags")).toInt(), row.Flags) << row.Allow << row.Private << row.Forced;
    EXPECT_EQ(sent[0].value(QLatin1String("headers")).toString(), row.Headers);
    // Lets this navigation finish before the next row, so its late calls do not land in the log
    // after the clear.
    Pump();
  }
  // Both off again, so that the blank page's flags further down can't come from private mode.
  fWrapper->SetAllowPrivateMode(false);
  fWrapper->SetPrivateMode(false);

  EXPECT_EQ(fWrapper->DoNotTrackHeader(), QStringLiteral("DNT: 1\r\n"));
  fWrapper->SetUseCustomizedHome(true);
  fWrapper->SetCustomizedHome(QStringLiteral("http://home.test/"));
  // With tracking refused the home page is asked for with the header. With it off no header is
  // sent at all, although DoNotTrackHeader() then gives "DNT: 0".
  for (const bool dnt : {true, false}) {
    Exports().clearCallLog();
    fWrapper->SetDoNotTrack(dnt);
    fWrapper->GoHome();
    const QList<QJsonObject> sent = Calls(QStringLiteral("WebBrowser"), QStringLiteral("Navigate"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(QLatin1String("url")).toString(), QStringLiteral("http://home.test/"));
    EXPECT_EQ(sent[0].value(QLatin1String("headers")).toString(), dnt ? QStringLiteral("DNT: 1\r\n") : QString());
    Pump();
  }
  EXPECT_EQ(fWrapper->DoNotTrackHeader(), QStringLiteral("DNT: 0\r\n"));

  Exports().clearCallLog();
  // Without a customized home the control's own GoHome is used, and no address is sent from here.
  fWrapper->SetUseCustomizedHome(false);
  fWrapper->GoHome();
  EXPECT_EQ(Calls(QStringLiteral("WebBrowser"), QStringLiteral("GoHome")).size(), 1);
  EXPECT_TRUE(Calls(QStringLiteral("WebBrowser"), QStringLiteral("Navigate")).isEmpty());
  Pump();

  Exports().clearCallLog();
  // Blank is sent with flags 14 although private mode is off, as a forced navigation is.
  EXPECT_TRUE(fWrapper->NavigateToBlank());
  const QList<QJsonObject> blank = Calls(QStringLiteral("WebBrowser"), QStringLiteral("Navigate"));
  ASSERT_EQ(blank.size(), 1);
  EXPECT_EQ(blank[0].value(QLatin1String("url")).toString(), QStringLiteral("about:blank"));
  EXPECT_EQ(blank[0].value(QLatin1String("flags")).toInt(), 14);
  Pump();
}

// Follows a download by three ways: started by the page, asked for by the program, and started by
// the page while downloads are not allowed.
TEST_F(WebBrowserEx2FeaturesTest, DownloadsGoToTheUserDownloadsOrNowhere) {
  TRecordingDownloads downloads;
  fWrapper->SetDownloadList(&downloads);
  ShowPage();
  PageAction({{QStringLiteral("action"), QStringLiteral("download")}, {QStringLiteral("url"), kFile}});
  QList<QJsonObject> seen = Calls(QStringLiteral("Page"), QStringLiteral("FileDownload"));
  ASSERT_EQ(seen.size(), 1);
  // The log holds the result as a signed 32-bit number, so the unsigned E_NOTIMPL, 0x80004001, has
  // to be cast to its negative value to match.
  EXPECT_EQ(seen[0].value(QLatin1String("host")).toInteger(), static_cast<std::int32_t>(com::E_NOTIMPL));
  ASSERT_EQ(downloads.Added.size(), 1u);
  EXPECT_EQ(downloads.Added[0].URI, kFile);
  EXPECT_FALSE(downloads.Added[0].AutoExecute);

  EXPECT_TRUE(fWrapper->DownloadAndSaveFile(kFile));
  ASSERT_EQ(downloads.Added.size(), 2u);
  EXPECT_FALSE(downloads.Added[1].AutoExecute);

  Exports().clearCallLog();
  // Now the host answers S_OK, which here means the matter is settled: the control does not
  // download by itself, the list stays at two entries and no message is shown.
  fWrapper->SetAllowDownloads(false);
  PageAction({{QStringLiteral("action"), QStringLiteral("download")}, {QStringLiteral("url"), kFile}});
  seen = Calls(QStringLiteral("Page"), QStringLiteral("FileDownload"));
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0].value(QLatin1String("host")).toInt(), com::S_OK);
  EXPECT_FALSE(seen[0].value(QLatin1String("own")).toBool());
  EXPECT_EQ(downloads.Added.size(), 2u);
  EXPECT_TRUE(fDialogs->Dialogs.empty());

  // Without the user downloads nothing is saved.
  fWrapper->SetDownloadList(nullptr);
  EXPECT_FALSE(fWrapper->DownloadAndSaveFile(kFile));
}

// Window services are given only to a popup's browser and the download manager also to a tab's;
// once the owner is being destroyed both are refused.
TEST_F(WebBrowserEx2FeaturesTest, ServicesAreAnsweredOnlyWhereTheyMayAct) {
  const auto ask = [this](const GUID& aService, const IID& aIid) {
    // Starts as a non-null value that is no object, so a refusal has to null the pointer itself. A
    // given object comes with a reference, which is released here or the live object count in
    // TearDown would fail. The result code and the pointer have to agree.
    void* object = reinterpret_cast<void*>(1);
    const HRESULT answer = fWrapper->QueryService(aService, aIid, &object);
    const bool given = object != nullptr;
    if (given) static_cast<IUnknown*>(object)->Release();
    EXPECT_EQ(com::Succeeded(answer), given);
    return given;
  };
  const GUID windows = IHTMLOMWindowServices::kIid;
  const GUID downloads = IDownloadManager::kIid;
  EXPECT_FALSE(ask(windows, windows));
  EXPECT_TRUE(ask(downloads, downloads));
  // The service and the interface have to fit: asking the window service for the download
  // manager's interface is refused, though the download service just gave it.
  EXPECT_FALSE(ask(windows, downloads));
  EXPECT_FALSE(ask(IServiceProvider::kIid, IServiceProvider::kIid));
  fWrapper->SetIsChildForm(true);
  EXPECT_TRUE(ask(windows, windows));
  // For a popup the window interface is given under the download service's id too.
  EXPECT_TRUE(ask(downloads, windows));
  fWrapper->SetParentDestroying(true);
  EXPECT_FALSE(ask(windows, windows));
  EXPECT_FALSE(ask(downloads, downloads));
}

// Sizes and positions are held to a made-up monitor, so the expected numbers do not depend on the
// machine. The steps build on each other: each starts from the bounds the one before it left.
TEST_F(WebBrowserEx2FeaturesTest, APopupsPageMovesAndResizesItsFormOnTheDesktop) {
  // The two rectangles differ in height, 800 and 760, so the bottom limit checked below shows that
  // the first one counts.
  SetMonitorsOverride(std::vector<TMonitorInfo>{{TRect{0, 0, 1000, 800}, TRect{0, 0, 1000, 760}, true}});
  fForm = std::make_unique<TRecordingForm>(nullptr);
  fForm->SetBounds(200, 100, 500, 400);
  fWrapper->SetIsChildForm(true);
  ServePages(QJsonArray{Page(kPage)});
  fBrowser->SetParent(fForm.get());
  NavigateTo(kPage);

  // Making the window and loading the page send messages of their own; only those from the resize
  // are to be counted.
  fForm->Messages.clear();
  PageAction({{QStringLiteral("action"), QStringLiteral("windowSet")}, {QStringLiteral("width"), 50},
              {QStringLiteral("height"), 50}});
  // The page asked for 50 by 50, and each side is raised to the smallest allowed, 100. The
  // position stays as it was.
  EXPECT_EQ(fForm->ClientWidth(), 100);
  EXPECT_EQ(fForm->ClientHeight(), 100);
  EXPECT_EQ(fForm->Left(), 200);
  const auto resized = [this] { return std::count(fForm->Messages.begin(), fForm->Messages.end(), kResizeControls); };
  // The message is posted, so it arrives only through the loop. Width and height changed together
  // and still give one message.
  EXPECT_TRUE(win::RunUntil([&] { return resized() > 0; }, 2000));
  EXPECT_EQ(resized(), 1);

  PageAction({{QStringLiteral("action"), QStringLiteral("windowSet")}, {QStringLiteral("left"), -20},
              {QStringLiteral("top"), 5000}});
  // Left -20 is raised to 0, and top 5000 is lowered until the form's bottom edge meets the
  // desktop's at 800.
  EXPECT_EQ(fForm->Left(), 0);
  EXPECT_EQ(fForm->Top(), 800 - fForm->Height());
  EXPECT_EQ(fForm->Width(), 100);

  // Relative to the clamped position: 0 + 30 gives left 30, and 800 - 10 gives 790 less the
  // height.
  fWrapper->MoveFormBy(30, -10);
  EXPECT_EQ(fForm->Left(), 30);
  EXPECT_EQ(fForm->Top(), 790 - fForm->Height());
  // By the browser's own size.
  fWrapper->ResizeFormBy(20, 40);
  EXPECT_EQ(fForm->Width(), 420);
  EXPECT_EQ(fForm->Height(), 340);
  EXPECT_EQ(fForm->Left(), 30);

  // The single sides: each keeps to the desktop and the smallest side.
  fWrapper->ResizeFormHeightTo(300);
  EXPECT_EQ(fForm->Height(), 300);
  // 20 is raised to the smallest side of 100, which the next step relies on: left 990 is then held
  // to 1000 - 100 = 900.
  fWrapper->ResizeFormWidthTo(20);
  EXPECT_EQ(fForm->Width(), 100);
  fWrapper->SetFormLeftTo(990);
  EXPECT_EQ(fForm->Left(), 900);
  fWrapper->SetFormTopTo(-5);
  EXPECT_EQ(fForm->Top(), 0);

  // While the owner goes, only the single sides still act.
  fWrapper->SetParentDestroying(true);
  // Neither call has an effect: left stays at 900 and height at 300 from the steps before.
  fWrapper->MoveFormTo(10, 10);
  fWrapper->ResizeFormTo(500, 500);
  EXPECT_EQ(fForm->Left(), 900);
  EXPECT_EQ(fForm->Height(), 300);
  fWrapper->SetFormTopTo(40);
  EXPECT_EQ(fForm->Top(), 40);
  fWrapper->SetParentDestroying(false);

  // In a tab nothing moves.
  fWrapper->SetIsChildForm(false);
  // Filled with left, top, width and height only to compare four numbers at once; it is not used
  // as a rectangle.
  const TRect before{fForm->Left(), fForm->Top(), fForm->Width(), fForm->Height()};
  // Tries both ways in, the page's request and direct calls to the wrapper, with values that would
  // all be allowed for a popup.
  PageAction({{QStringLiteral("action"), QStringLiteral("windowSet")}, {QStringLiteral("left"), 5},
              {QStringLiteral("top"), 5}, {QStringLiteral("width"), 600}, {QStringLiteral("height"), 600}});
  fWrapper->ResizeFormHeightTo(500);
  fWrapper->SetFormLeftTo(7);
  EXPECT_EQ((TRect{fForm->Left(), fForm->Top(), fForm->Width(), fForm->Height()}), before);
  // Takes the browser out of the form before TearDown destroys the two one after the other.
  fBrowser->SetParent(nullptr);
}

// Covers the wrapper before it has a control, during a load and after it, then a page that refuses
// to be left.
TEST_F(WebBrowserEx2FeaturesTest, OccupiedWhileLoadingAndTheUnloadAnswer) {
  // Nothing to ask yet.
  EXPECT_FALSE(fWrapper->Occupied());
  ServePages(QJsonArray{Page(kPage), Page(QStringLiteral("http://stay.test/"),
                                          QJsonObject{{QStringLiteral("unload"), false}})});
  Show();
  // Not NavigateTo, which pumps: the busy state can only be seen before the queue has run.
  fWrapper->Navigate(kPage);
  EXPECT_TRUE(fWrapper->Occupied());
  Pump();
  EXPECT_FALSE(fWrapper->Occupied());
  EXPECT_TRUE(fWrapper->CanUnload());
  NavigateTo(QStringLiteral("http://stay.test/"));
  // The page was scripted with "unload" set to false, and that answer comes back through
  // CanUnload.
  EXPECT_FALSE(fWrapper->CanUnload());
}

// Ten handlers are cleared and eight kept. All are set first, since a kept handler can be told
// from a cleared one only if it was there before the call.
TEST_F(WebBrowserEx2FeaturesTest, RemovingTheEventsKeepsTheScriptKeyAndSpeedDialOnes) {
  const auto note = [](TObject*) {};
  fWrapper->OnStatusTextChange = [](TObject*, const QString&) {};
  fWrapper->OnWebWorkerFinsihed = [](TObject*, std::uint32_t) {};
  fWrapper->OnBeforeNavigate2 = [](TObject*, IDispatch*, const TVariant&, const TVariant&, const TVariant&,
                                   const TVariant&, const TVariant&, bool&) {};
  fWrapper->OnShowContextMenu = [](TObject*, int, int) {};
  fWrapper->OnShowMessage = [](TObject*, win::HWND, const QString&, const QString&, const QString&, int, int,
                               int&) {};
  fWrapper->OnSaveImageMIClick = note;
  fWrapper->OnOpenLinkTabBkgMIClick = note;
  fWrapper->OnFocused = note;
  fWrapper->OnClick = note;
  fWrapper->OnEnter = note;
  fWrapper->OnShowScriptError = [](TObject*, const TVariant&, const TVariant&, const TVariant&, const TVariant&,
                                   const TVariant&, TVariant&, bool&) {};
  // Kept, although its counterpart for background tabs set above is cleared, so the two can't be
  // treated as one group.
  fWrapper->OnOpenLinkTabPrivMIClick = note;
  fWrapper->OnCloseCurrentTab = note;
  fWrapper->OnSwitchToFullScreen = note;
  fWrapper->OnRefresh = note;
  fWrapper->OnSpeedDialMIClick = [](TObject*, int) {};
  fWrapper->OnSpeedDialCount = [](TObject*, int&) {};
  fWrapper->OnPopupMenuShow = [](TObject*, bool&, bool&, bool&, bool&, bool&) {};

  fWrapper->RemoveBrowserEvents();
  // From here the ten cleared handlers, then from OnShowScriptError on the eight that stay. A
  // handler moved from one group to the other in RemoveBrowserEvents has to move here too.
  EXPECT_FALSE(fWrapper->OnStatusTextChange);
  EXPECT_FALSE(fWrapper->OnWebWorkerFinsihed);
  EXPECT_FALSE(fWrapper->OnBeforeNavigate2);
  EXPECT_FALSE(fWrapper->OnShowContextMenu);
  EXPECT_FALSE(fWrapper->OnShowMessage);
  EXPECT_FALSE(fWrapper->OnSaveImageMIClick);
  EXPECT_FALSE(fWrapper->OnOpenLinkTabBkgMIClick);
  EXPECT_FALSE(fWrapper->OnFocused);
  EXPECT_FALSE(fWrapper->OnClick);
  EXPECT_FALSE(fWrapper->OnEnter);
  EXPECT_TRUE(fWrapper->OnShowScriptError);
  EXPECT_TRUE(fWrapper->OnOpenLinkTabPrivMIClick);
  EXPECT_TRUE(fWrapper->OnCloseCurrentTab);
  EXPECT_TRUE(fWrapper->OnSwitchToFullScreen);
  EXPECT_TRUE(fWrapper->OnRefresh);
  EXPECT_TRUE(fWrapper->OnSpeedDialMIClick);
  EXPECT_TRUE(fWrapper->OnSpeedDialCount);
  EXPECT_TRUE(fWrapper->OnPopupMenuShow);
}

}  // namespace tridenttest

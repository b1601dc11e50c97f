// The main window's tab strip on a started main module: the first pages the
// command line asks for, the new-tab requests, the closed-tab list, dropped
// links, the layout arithmetic, and the popup search that a runtime thread
// starts while the main thread opens and closes tabs.
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <atomic>
#include <functional>
#include <thread>

#include "AppTestSupport.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabHeader.h"
#include "storage/settings/uSettingsOwner.h"
#include "support/manager/ManagerFixture.h"
#include "ui/pages/uBrowserTabPages.h"
#include "app/uCommandLinePageTypes.h"
#include "ui/pages/uNewTabPageLinks.h"
#include "app/uPopupFormLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uEmailConfig.h"
#include "platform/vcl/Desktop.h"
#include "i18n/uTranslations.h"
#include "service/manager/uAnnouncerItem.h"
#include "service/manager/uManagerSettings.h"
#include "storage/settings/uTabInfoList.h"
#include "ui/uDroppedLinks.h"

namespace {

// What the pages of the test body were made for and were handed.
struct TPageLog {
  // Written by TTestTabBody::AddPage in the order of the calls: an FTP page asked for with task 1
  // is logged as "16/1".
  QStringList Made;    // "type/task", " hidden" added for hidden pages
  QStringList Handed;  // "type what"
};

// A page that takes any address it is handed (or none, as a test says).
template <class TBase>
class TTakingPage final : public TBase {
 public:
  // Whether the page takes addresses is fixed here. Changing PagesTake in the body later affects
  // only pages made after that.
  TTakingPage(TComponent* AOwner, int aType, std::shared_ptr<TPageLog> aLog, bool aTakes)
      : TBase(AOwner, aType), FLog(std::move(aLog)), FTakes(aTakes) {}
  bool OpenURI(int, const QString& aURI, const QString&, bool, bool) override { return Take(aURI); }
  bool OpenURI(const QString& aURI) override { return Take(aURI); }
  // Holds the last address the page took. The closed-tab test expects to find this address in the
  // list once the page is gone.
  QString URI() override { return FURI; }

 private:
  // The address is logged before the answer is given, so a refused one shows up in Handed as well,
  // but only an accepted one becomes the page's URI.
  bool Take(const QString& aURI) {
    FLog->Handed << QStringLiteral("%1 %2").arg(this->PageType()).arg(aURI);
    if (FTakes) FURI = aURI;
    return FTakes;
  }
  std::shared_ptr<TPageLog> FLog;
  bool FTakes;
  QString FURI;
};

// The e-mail composer and the domain query pages, recording their calls.
class TComposerPage final : public TBrowserTabPage, public IEmailComposerPage {
 public:
  TComposerPage(TComponent* AOwner, std::shared_ptr<TPageLog> aLog, bool aCopies)
      : TBrowserTabPage(AOwner, kPageTypeEmailMsgEditor), FLog(std::move(aLog)), FCopies(aCopies) {}
  void SetMailToURI(const QString& aURI) override { Log(QStringLiteral("mailto ") + aURI); }
  void SetMessageConfig(int aConfigID) override { Log(QStringLiteral("account %1").arg(aConfigID)); }
  // The answer steers the caller: after false no text, reply or forward call follows, only the one
  // for the configuration, as the row with Copies false shows.
  bool CopyFromMessage(const TArticle*, int aMessageID, int aVCardID, int aAction, const QString& aAddress) override {
    Log(QStringLiteral("copy %1 %2 %3 %4").arg(aMessageID).arg(aVCardID).arg(aAction).arg(aAddress));
    return FCopies;
  }
  void SetTextFromArticleInfo(int aSignatureID) override { Log(QStringLiteral("text %1").arg(aSignatureID)); }
  void SetReplyText(const QStringList& aStrings, const QString& aAddress, int aSignatureID) override {
    Log(QStringLiteral("reply %1 %2 %3").arg(aStrings.join(QLatin1Char('|')), aAddress).arg(aSignatureID));
  }
  void SetForwardInfo(const QStringList& aStrings, const QString& aAddress, int aSignatureID) override {
    Log(QStringLiteral("forward %1 %2 %3").arg(aStrings.join(QLatin1Char('|')), aAddress).arg(aSignatureID));
  }
  void GetEmailConfig() override { Log(QStringLiteral("config")); }

 private:
  // The prefix is written out as the composer's page type, 10, so its entries have the same "type
  // what" form as those of the other pages.
  void Log(const QString& aCall) { FLog->Handed << QStringLiteral("10 ") + aCall; }
  std::shared_ptr<TPageLog> FLog;
  bool FCopies;
};

// The domain is only stored by SetDomain and logged by QueryDomain. An entry such as "5 query
// example.org" therefore proves that the caller set the domain before it started the query.
class TDomainPage final : public TBrowserTabPage, public IDomainQueryPage {
 public:
  TDomainPage(TComponent* AOwner, int aType, std::shared_ptr<TPageLog> aLog)
      : TBrowserTabPage(AOwner, aType), FLog(std::move(aLog)) {}
  void SetDomain(const QString& aDomain) override { FDomain = aDomain; }
  void QueryDomain() override { FLog->Handed << QStringLiteral("%1 query %2").arg(PageType()).arg(FDomain); }

 private:
  std::shared_ptr<TPageLog> FLog;
  QString FDomain;
};

// The main window's body with pages that record what they are handed; the
// hidden Chromium pages and the kinds no test hands anything stay the real
// page classes.
class TTestTabBody final : public TBrowserTabBody {
 public:
  using TBrowserTabBody::TBrowserTabBody;
  TTabPage* AddPage(int aType, bool aSwitchToNewPage, int aTask, bool aHidden) override {
    // Logged before the kind is examined, so pages that the base class makes are in the list too.
    // The entry shows the type asked for, for example "25/3 hidden".
    Log->Made << QStringLiteral("%1/%2%3").arg(aType).arg(aTask).arg(aHidden ? QStringLiteral(" hidden") : QString());
    TBrowserTabPage* Page = nullptr;
    // Hidden pages leave here and never become recording pages; the popup tests watch them through
    // their panels in HostPanels instead.
    if (aHidden) return TBrowserTabBody::AddPage(aType, aSwitchToNewPage, aTask, aHidden);
    if (IsWebPageType(aType)) {
      // A private type is one above its ordinary type, so 25 gives the family 24. SetPrivateMode
      // then turns the page into the private kind, and its log entries start with 25 again.
      const int Family = IsPrivateWebPageType(aType) ? aType - 1 : aType;
      auto* Web = TComponent::CreateOwned<TTakingPage<TWebTabPage>>(*this, Family, Log, PagesTake);
      Web->SetPrivateMode(IsPrivateWebPageType(aType));
      Page = Web;
    } else if (aType == kPageTypeNNTP || aType == kPageTypeTelnet || aType == kPageTypeChat ||
               aType == kPageTypeFTP || aType == kPageTypeMediaPlayer) {
      Page = TComponent::CreateOwned<TTakingPage<TBrowserTabPage>>(*this, aType, Log, PagesTake);
    } else if (aType == kPageTypeEmailMsgEditor) {
      Page = TComponent::CreateOwned<TComposerPage>(*this, Log, ComposerCopies);
    } else if (aType == kPageTypeWhois || aType == kPageTypeDNS) {
      Page = TComponent::CreateOwned<TDomainPage>(*this, aType, Log);
    } else {
      // Other kinds, such as the selector, come from the real body; they are in Made but record
      // nothing in Handed.
      return TBrowserTabBody::AddPage(aType, aSwitchToNewPage, aTask, aHidden);
    }
    // The base AddPage is not called for the recording pages, so the parent, name, body, download
    // manager and task that a page needs are set here.
    Page->SetParent(this);
    Page->SetName(QStringLiteral("TestPage%1").arg(GetPageIDGen()));
    Page->SetSwitchToThisPage(aSwitchToNewPage);
    Page->SetTabBody(this);
    Page->SetDownloadManager(DownloadManager());
    Page->SetDefaultTask(aTask);
    return Page;
  }
  // Shared with the pages made here, so the log stays valid whichever of them, the body or its
  // pages, is destroyed first.
  std::shared_ptr<TPageLog> Log = std::make_shared<TPageLog>();
  bool PagesTake = true;
  bool ComposerCopies = true;
};

// Pairs the real tab strip, which is what these tests examine, with the recording body.
class TTestTabFactory final : public IBrowserTabFactory {
 public:
  TTabHeader* CreateTabHeader(TCustomForm& aOwner) override {
    return TComponent::CreateOwned<TBrowserTabHeader>(aOwner);
  }
  TTabBody* CreateTabBody(TCustomForm& aOwner) override { return TComponent::CreateOwned<TTestTabBody>(aOwner); }
};

// The Chromium panel's side of a popup: it prepares the popup's browser, and
// says on which thread it was asked.
class TPopupHostPanel final : public TTabContentsPanel, public ICEFPopupHostPage {
 public:
  using TTabContentsPanel::TTabContentsPanel;
  bool ReadyForPopup() const override { return Ready; }
  bool CreateClientHandler(ICefWindowInfoLink&, std::shared_ptr<ICefClientLink>& aClient, int aWidth, int aHeight,
                           bool aPrivateMode) override {
    Asked << QStringLiteral("%1x%2 private %3").arg(aWidth).arg(aHeight).arg(aPrivateMode);
    // The flag is set and never cleared, so a single call on a wrong thread among many is enough
    // to fail the test that reads it at the end.
    if (!win::IsMainThread()) OffMainThread = true;
    // The client is handed out even when Creates is false, so a caller has to go by the returned
    // value and not by the pointer.
    aClient = std::make_shared<ICefClientLink>();
    return Creates;
  }
  // Ready and Creates stand for two different failures: a page that is not ready is passed over,
  // while one that fails to create its client ends the request with the id -1.
  bool Ready = true;
  bool Creates = true;
  QStringList Asked;
  // Atomic because a call on a runtime thread would write it while the main thread runs on.
  std::atomic<bool> OffMainThread{false};
};

// A panel that opens the kept parameters (its kind has its own panel).
class TParameterPanel final : public TTabContentsPanel {
 public:
  using TTabContentsPanel::TTabContentsPanel;
};

// Starts a main module with one tabbed window and keeps pointers to its strip and body. A test
// drives the strip and then compares what the body logged, which message boxes were shown and
// which tabs are visible.
class BrowserTabHeader : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    // The factory and the panel factories have to be in place before the module starts, because
    // opening the window already creates the strip, the body and the first pages.
    SetBrowserTabFactory(std::make_shared<TTestTabFactory>());
    for (const int Type : {kPageTypeChromiumWeb, kPageTypeChromiumWebPrivate})
      RegisterTabPanelFactory(Type, [this](TBrowserTabPage& aPage) -> TTabContentsPanel* {
        auto* Panel = TComponent::CreateOwned<TPopupHostPanel>(aPage);
        // Only the panels of hidden pages are kept, in the order they are made: index 0 belongs to
        // the ordinary Chromium page and index 1 to the private one. Replacements made later go to
        // the end.
        if (aPage.Hidden()) HostPanels.push_back(Panel);
        return Panel;
      });
    for (const int Type : {kPageTypeEmailMsgEditor, kPageTypeOwnEngineWeb})
      RegisterTabPanelFactory(Type, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
        return TComponent::CreateOwned<TParameterPanel>(aPage);
      });
    TMainModuleServices Services = TestServices();
    Engines = std::make_shared<TEnginesDouble>();
    Engines->Chromium = WithChromium;
    // Without Chromium pages the hidden browser's runtime still reports it.
    Engines->RaisesEvents = !WithChromium;
    Services.Engines = Engines;
    Module = &MakeModule(std::move(Services));
    if (WithChromium) {
      // The window opens once the hidden browser of the runtime was created.
      Module->AfterCreation();
      Module->CEFAfterCreated();
      // The window opens while messages are pumped, so the wait is needed before the list of
      // windows may be indexed below.
      ASSERT_TRUE(PumpUntil([&] { return Module->Forms().HasOpenTabbedForms(); }, 10000));
    } else {
      ASSERT_TRUE(StartModule(*Module));
    }
    Window = TabbedForms(*Module)[0];
    Strip = dynamic_cast<TBrowserTabHeader*>(Window->TabHeader());
    Body = dynamic_cast<TTestTabBody*>(Window->TabBody());
    ASSERT_NE(Strip, nullptr);
    ASSERT_NE(Body, nullptr);
    Manager = Module->DownloadManager();
    // This stays the Chromium type even when its runtime is not loaded; the change to another
    // engine happens only when a tab is opened.
    Web = Strip->DefaultWebBrowserPageType();
    PrivateWeb = Strip->DefaultWebBrowserPMPageType();
  }
  void TearDown() override {
    // The Chromium panel factories capture this fixture, so they must be gone before it is
    // destroyed. The loop clears types 0 to 27, not just the four registered in SetUp.
    for (int Type = 0; Type <= 27; ++Type) RegisterTabPanelFactory(Type, nullptr);
    TAppTest::TearDown();
  }
  // Forgets what the start of the window or an earlier table row left behind. Open tabs, the
  // PagesTake and ComposerCopies settings and the box answer stay as they are.
  void Reset() {
    Body->Log->Made.clear();
    Body->Log->Handed.clear();
    Screen->Boxes.clear();
  }
  // The page types of the visible tabs, in strip order.
  QList<int> VisibleTypes() {
    QList<int> Types;
    // MaxPageIndex is the last valid index and not a count, hence the "<=". A tab whose page
    // cannot be found is left out of the result.
    for (int Index = 0; Index <= Strip->MaxPageIndex(); ++Index) {
      int ListIndex = -1;
      if (TTabPage* Page = Body->SearchPageID(Strip->GetPageIndexPageID(Index), ListIndex)) Types << Page->PageType();
    }
    return Types;
  }
  int Announcements() {
    std::vector<std::unique_ptr<TAnnouncerItem>> Items;
    // A copy that fails counts as no announcements, so tests compare the number before and after
    // an action.
    return CopyAnnouncements(Manager, Items) ? static_cast<int>(Items.size()) : 0;
  }
  // The newest visible tab (a new tab is selected only once its page asks).
  int LastTab() { return Strip->GetPageIndexPageID(Strip->MaxPageIndex()); }
  // Gives null for an id that no page has. The list position that the search also returns is not
  // needed here.
  TTabPage* Page(int aPageID) {
    int ListIndex = -1;
    return Body->SearchPageID(aPageID, ListIndex);
  }

  // The Chromium runtime is loaded (an engines double says so).
  bool WithChromium = false;
  std::shared_ptr<TEnginesDouble> Engines;
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = nullptr;
  TBrowserTabHeader* Strip = nullptr;
  TTestTabBody* Body = nullptr;
  TDownloadManager* Manager = nullptr;
  // The panels are owned by their pages, so a pointer in here is good only as long as its page
  // exists.
  std::vector<TPopupHostPanel*> HostPanels;
  int Web = 0;
  int PrivateWeb = 0;
};

// The same window where the Chromium runtime is loaded.
class BrowserTabHeaderWithChromium : public BrowserTabHeader {
 protected:
  // Set in the constructor because SetUp, which runs after it, already chooses the engines and the
  // way of starting by this value.
  BrowserTabHeaderWithChromium() { WithChromium = true; }
};

// --- The first pages

TEST_F(BrowserTabHeader, ANewWindowKeepsTwoHiddenChromiumPagesAndOpensTheNewTabSelector) {
  // One hidden page for each of the two Chromium kinds, made even though the runtime is not loaded
  // here. The tests that index HostPanels with 0 and 1 depend on this.
  ASSERT_EQ(HostPanels.size(), 2u);
  EXPECT_EQ(VisibleTypes(), QList<int>{kPageTypeSelector});
  EXPECT_TRUE(Strip->DragDropInitialized());
}

TEST_F(BrowserTabHeader, CommandLinesOpenThePagesTheyAskForAndMarkWhatNoPageCanOpenAsUsed) {
  // Three startup pages, so that startup task 2 opens three web tabs; S3 below is the log of
  // exactly those three, "1/1,1/1,1/1".
  SettingsLists(Manager)->CopyStartupPagesFromList({QStringLiteral("https://one.example/"),
                                                    QStringLiteral("https://two.example/"),
                                                    QStringLiteral("https://three.example/")});
  // Without Chromium here its tabs open in the own engine.
  const QString W = QString::number(kPageTypeOwnEngineWeb);
  const QString S3 = W + QStringLiteral("/1,") + W + QStringLiteral("/1,") + W + QStringLiteral("/1");
  struct TRow {
    QStringList Line;
    // True stands for a command line passed to a window already in use, which goes through
    // AddParametersAndPage. The same stored message then opens page type 2 instead of 11.
    bool HandedOver;
    int StartupTask;
    QString Made;
    // False where the page's own panel is to open the parameters and mark them used. The panel
    // registered by this fixture does neither, so they are still waiting when the row is checked.
    bool UsedAfter;
  };
  const TRow Rows[] = {
      {{"/W"}, false, 0, W + "/0", true},
      {{"/x"}, false, 0, "17/0", true},
      {{"/ww"}, false, 0, "17/2", true},
      // The pages whose kind has its own panel (web, composer here) open the
      // parameters and mark them used themselves.
      // No engine here shows private tabs: the window gets the selector instead, and
      // no later window tries again.
      {{"-p", "https://private.example/"}, false, 0, "17/0", true},
      {{"-e", "mailto:someone@example.org"}, false, 0, "10/2", false},
      {{"-e", "/tmp/stored.eml"}, false, 0, "11/2", true},
      {{"-e", "/tmp/stored.eml"}, true, 0, "2/2", true},
      {{"\"/tmp/manual.pdf\""}, false, 0, W + "/2", false},
      {{"/tmp/data.unknownkind"}, false, 0, "17/2", true},
      {{"-m"}, false, 2, S3 + ",15/0", true},
      {{"-w"}, false, 2, S3, true},
  };
  for (const TRow& Row : Rows) {
    Reset();
    ManagerSettings(Manager)->SetBrowserStartupTask(Row.StartupTask);
    Module->CopyParameters(Row.Line);
    // Copying a new command line has to make it unused again; without that the check of UsedAfter
    // would prove nothing.
    ASSERT_FALSE(Module->UsedParameters());
    if (Row.HandedOver)
      Strip->AddParametersAndPage();
    else
      Strip->AddInitialPage();
    EXPECT_EQ(Body->Log->Made.join(QLatin1Char(',')), Row.Made) << Row.Line.join(' ').toStdString();
    EXPECT_EQ(Module->UsedParameters(), Row.UsedAfter) << Row.Line.join(' ').toStdString();
    // Some rows leave their parameters unused on purpose. Marking them used here keeps them from
    // being opened during the next row.
    Module->SetUsedParameters(true);
  }
}

TEST_F(BrowserTabHeader, APageOpenedForTheCommandLineWaitsDisabledUntilTheWindowIsActivated) {
  Reset();
  // Another window is the active one, as while the program starts.
  QWidget Other;
  Other.show();
  Other.activateWindow();
  // The window system activates a window some time after the request, so the test waits. Otherwise
  // the tabbed window might still be the active one and its page would be enabled at once.
  ASSERT_TRUE(PumpUntil([&] { return Other.isActiveWindow(); }));
  Module->CopyParameters({QStringLiteral("/tmp/data.unknownkind")});
  Strip->AddInitialPage();
  TTabPage* Opened = Page(Strip->SelectedPageID());
  ASSERT_NE(Opened, nullptr);
  EXPECT_FALSE(Opened->Enabled());
  Strip->SetFocusedComponent();  // what the window's activation runs
  EXPECT_TRUE(Opened->Enabled());
  // The page was selected while it was still disabled; activation has to show this same page in
  // the body and not some other one.
  EXPECT_EQ(Body->ShownPageID(), Strip->SelectedPageID());
}

// A hand-over to the window in use: no activation follows, and the page takes input at once.
TEST_F(BrowserTabHeader, APageOpenedIntoTheActiveWindowIsEnabledAtOnce) {
  Reset();
  Window->Widget()->show();
  Window->Widget()->activateWindow();
  // Here the tabbed window itself must be active before the parameters arrive, the opposite of the
  // test above. That alone decides whether the page starts enabled.
  ASSERT_TRUE(PumpUntil([&] { return Window->Widget()->isActiveWindow(); }));
  Module->CopyParameters({QStringLiteral("/tmp/data.unknownkind")});
  Strip->AddParametersAndPage();
  TTabPage* Opened = Page(Strip->SelectedPageID());
  ASSERT_NE(Opened, nullptr);
  EXPECT_TRUE(Opened->Enabled());
  EXPECT_EQ(Body->ShownPageID(), Strip->SelectedPageID());
}

TEST_F(BrowserTabHeader, ClassifiesSwitchesAddressesAndFiles) {
  // The types to use for ordinary and private web pages are passed in, so the functions can be
  // checked without a window and without any engine.
  const TWebPageTypes Types{24, 25};
  struct TRow {
    const char* Text;
    int Switch;
    int Address;
  };
  // 17 is the fallback passed in, so it is the answer for "-q", for "gopher:" and for a file
  // without a known extension. In "/tmp/dir.d/file" the dot belongs to the folder, so the file
  // counts as having no extension.
  const TRow Rows[] = {
      {"-c", 8, kNoPageType},  {"/D", 6, kNoPageType},        {"-q", 17, kNoPageType},
      {"--", 17, kNoPageType}, {"https://a.example/", kNoPageType, 24},
      {"about:blank", kNoPageType, 24}, {"chrome://version", kNoPageType, 24},
      {"dns://example.org", kNoPageType, 6}, {"ftp://files.example/", kNoPageType, 16},
      {"ircs://irc.example/", kNoPageType, 8}, {"mailto:a@example.org", kNoPageType, 10},
      {"nntp://news.example/", kNoPageType, 3}, {"pop://mail.example/", kNoPageType, 2},
      {"telnet://host.example/", kNoPageType, 7}, {"whois://example.org", kNoPageType, 5},
      {"gopher://old.example/", kNoPageType, 17}, {"file:///tmp/song.mp3", kNoPageType, 15},
      {"file:///tmp/page.html", kNoPageType, 24}, {"/tmp/picture.png", kNoPageType, 24},
      {"'/tmp/list.m3u'", kNoPageType, 15}, {"/tmp/noextension", kNoPageType, 17},
      {"/tmp/dir.d/file", kNoPageType, 17}, {"/tmp/data.unknownkind", kNoPageType, 17},
  };
  for (const TRow& Row : Rows) {
    const QString Text = QString::fromUtf8(Row.Text);
    EXPECT_EQ(GetSwitchPageType(Text, 17, Types), Row.Switch) << Row.Text;
    // Only a text that is no switch is examined as an address, so Address has no meaning in the
    // switch rows.
    if (Row.Switch == kNoPageType) {
      EXPECT_EQ(GetURIPageType(Text, 17, Types), Row.Address) << Row.Text;
    }
  }
  // Called with 99 instead of 17 to show that the answer for an empty extension is the caller's
  // own fallback and no fixed type.
  EXPECT_EQ(GetExtensionPageType(QString(), 99, Types), 99);
  // The quotes have to go before the extension is read; with the closing quote still on it, "pdf"
  // would not be recognised and the answer would be 99.
  EXPECT_EQ(GetFileNamePageType(QStringLiteral("\"a b.pdf\""), 99, Types), 24);
}

// --- New-tab requests

TEST_F(BrowserTabHeader, AddressesOpenTheTabOfTheirScheme) {
  struct TRow {
    const char* URL;
    bool Result;
    QString Made;
    QString Handed;
  };
  // Pages that take an address through OpenURI are made with task 1. The composer and the two
  // domain pages are made with task 0 and get their data through their own interfaces, so whois
  // receives "example.org" without the scheme. An unknown scheme makes no page at all.
  const TRow Rows[] = {
      {"gopher://old.example/", false, "", ""},
      {"data:text/plain,hi", true, "1/1", "1 data:text/plain,hi"},
      {"https://a.example/", true, "1/1", "1 https://a.example/"},
      {"ftp://files.example/pub", true, "16/1", "16 ftp://files.example/pub"},
      {"irc://irc.example/chan", true, "8/1", "8 irc://irc.example/chan"},
      {"nntp://news.example/group", true, "3/1", "3 nntp://news.example/group"},
      {"telnet://host.example/", true, "7/1", "7 telnet://host.example/"},
      {"mailto:a@example.org", true, "10/0", "10 mailto mailto:a@example.org,10 config"},
      {"whois://example.org", true, "5/0", "5 query example.org"},
      {"dns://example.net", true, "6/0", "6 query example.net"},
  };
  for (const TRow& Row : Rows) {
    Reset();
    EXPECT_EQ(Strip->RequestNewTab_URL(QString::fromUtf8(Row.URL)), Row.Result) << Row.URL;
    EXPECT_EQ(Body->Log->Made.join(QLatin1Char(',')), Row.Made) << Row.URL;
    EXPECT_EQ(Body->Log->Handed.join(QLatin1Char(',')), Row.Handed) << Row.URL;
  }
}

TEST_F(BrowserTabHeaderWithChromium, WebView2RequestsFallBackToChromiumWithAWarningAndStillOpenTheirAddress) {
  // The start of the module may have left announcements already, so the test counts from here and
  // expects exactly one more.
  const int Before = Announcements();
  Reset();
  // The private kind must stay private when the engine changes: WebView2 private becomes 25, and
  // the ordinary kind further down becomes 24. The last argument, -1, says that no prepared page
  // is to be used.
  EXPECT_TRUE(Strip->RequestNewTab_Web(kPageTypeWebView2WebPrivate, QStringLiteral("https://p.example/"), QString(),
                                       QString(), false, false, false, -1));
  EXPECT_EQ(Body->Log->Made, QStringList{QStringLiteral("25/1")});
  EXPECT_EQ(Body->Log->Handed, QStringList{QStringLiteral("25 https://p.example/")});
  EXPECT_EQ(Announcements(), Before + 1);
  Reset();
  EXPECT_TRUE(Strip->RequestNewTab_Web(kPageTypeWebView2Web, QStringLiteral("https://w.example/"), QString(), QString(),
                                       false, false, false, -1));
  EXPECT_EQ(Body->Log->Handed, QStringList{QStringLiteral("24 https://w.example/")});
}

TEST_F(BrowserTabHeader, RequestsThatMustNotOpenAnythingOpenNothing) {
  Reset();
  // An empty domain is refused before a page is made, so no empty query tab is left behind.
  EXPECT_FALSE(Strip->RequestNewTab_Whois(QString()));
  EXPECT_FALSE(Strip->RequestNewTab_DNS(QString()));
  EXPECT_TRUE(Body->Log->Made.isEmpty());

  // A link from a message asks first; No opens nothing.
  Screen->BoxAnswer = TMessageBoxResult::No;
  EXPECT_FALSE(Strip->RequestNewTab_Web(24, QStringLiteral("https://mail.example/"), QString(), QString(), false, true,
                                        false, -1));
  EXPECT_FALSE(Strip->RequestNewTab_EmailMessageEditor(QStringLiteral("mailto:x@example.org"), true));
  EXPECT_TRUE(Body->Log->Made.isEmpty());
  // One box for each of the two refused requests. The size is asserted because the checks below
  // read the first entry.
  ASSERT_EQ(Screen->Boxes.size(), 2u);
  EXPECT_EQ(Screen->Boxes[0].Icon, TMessageBoxIcon::Warning);
  EXPECT_EQ(Screen->Boxes[0].Buttons, TMessageBoxButtons::YesNo);
  EXPECT_EQ(Screen->Boxes[0].Text,
            GlobalTranslations().GetItem(8) + QStringLiteral("\r\n\r\n") + GlobalTranslations().GetItem(9));
  Screen->BoxAnswer = TMessageBoxResult::Yes;
  // The same request as the refused one, now answered with Yes, which shows that only the answer
  // held it back.
  EXPECT_TRUE(Strip->RequestNewTab_Web(24, QStringLiteral("https://mail.example/"), QString(), QString(), false, true,
                                       false, -1));
}

TEST_F(BrowserTabHeader, TheComposerIsSetUpByItsAction) {
  TEmailConfig Account;
  // The numbers all differ so that the log tells where each came from: account 7 with signature 3,
  // message 9, the signature 4 passed in and card 5.
  Account.ID = 7;
  Account.Address = QStringLiteral("me@example.org");
  Account.SignatureID = 3;
  const QStringList Quote{QStringLiteral("a"), QStringLiteral("b")};
  const QString Head = QStringLiteral("10 account 7,");
  struct TRow {
    int Action;
    bool Copies;
    QString Calls;
  };
  // Actions 1 and 4 pass -1 instead of message 9, and action 2 passes 0 instead of card 5. Action
  // 2 also uses the signature 4 from the call, where the others use the account's 3. Action 8
  // copies nothing and goes straight to the configuration.
  const TRow Rows[] = {
      {1, true, Head + "10 copy -1 5 1 me@example.org,10 text 3,10 config"},
      {2, true, Head + "10 copy 9 0 2 me@example.org,10 text 4,10 config"},
      {3, true, Head + "10 copy 9 5 3 me@example.org,10 reply a|b me@example.org 3,10 config"},
      {4, true, Head + "10 copy -1 5 4 me@example.org,10 forward a|b me@example.org 3,10 config"},
      {3, false, Head + "10 copy 9 5 3 me@example.org,10 config"},
      {8, true, Head + "10 config"},
  };
  for (const TRow& Row : Rows) {
    Reset();
    // Has to be set before the request, since the composer page takes the value over when it is
    // created.
    Body->ComposerCopies = Row.Copies;
    EXPECT_TRUE(Strip->RequestNewTab_EmailMessageEditor(&Account, nullptr, 9, 4, 5, Row.Action, Quote));
    EXPECT_EQ(Body->Log->Handed.join(QLatin1Char(',')), Row.Calls) << Row.Action;
  }
  Reset();
  // Without an account the composer opens empty.
  EXPECT_FALSE(Strip->RequestNewTab_EmailMessageEditor(nullptr, nullptr, 9, 4, 5, 1, Quote));
  // The composer page is made although the call answers false, and none of its set-up methods is
  // called.
  EXPECT_EQ(Body->Log->Made, QStringList{QStringLiteral("10/0")});
  EXPECT_TRUE(Body->Log->Handed.isEmpty());
}

TEST_F(BrowserTabHeader, APopupTakesAHiddenChromiumPageAtLeast100PixelsSquareAndAReplacementIsMade) {
  TCefPopupFeaturesLink Features;
  // Both sides are below the minimum of 100, so a popup of 40 x 40 is prepared as "100x100".
  Features.Width = 40;
  Features.Height = 40;
  ICefWindowInfoLink Info;
  std::shared_ptr<ICefClientLink> Client;
  // Neither a page id nor the failure answer -1, so the checks can tell whether the call wrote to
  // it.
  int PageID = -7;
  ASSERT_TRUE(Body->RequestCEFTabParams(Features, Info, Client, PageID, kPageTypeChromiumWebPrivate, true));
  ASSERT_GT(PageID, 0);
  // Preparing a page does not show it: it stays hidden until RequestNewTab_Web is called with its
  // id further down.
  EXPECT_TRUE(Page(PageID)->Hidden());
  EXPECT_EQ(HostPanels[1]->Asked, QStringList{QStringLiteral("100x100 private 1")});
  EXPECT_NE(Client, nullptr);

  // A failed preparation answers -1; no ready page leaves the id alone.
  HostPanels[0]->Creates = false;
  int Failed = 5;
  EXPECT_FALSE(Body->RequestCEFTabParams(Features, Info, Client, Failed, kPageTypeChromiumWeb, false));
  EXPECT_EQ(Failed, -1);
  HostPanels[0]->Ready = false;
  int None = 5;
  EXPECT_FALSE(Body->RequestCEFTabParams(Features, Info, Client, None, kPageTypeChromiumWeb, false));
  EXPECT_EQ(None, 5);

  // Shown as a tab: visible, and a new hidden page of its type stands ready.
  Reset();
  const int Tabs = Strip->VisibleTabCount();
  // With a prepared page and no address the call answers false although the tab appears. The
  // visible page and the tab count below show the success, not the returned value.
  EXPECT_FALSE(Strip->RequestNewTab_Web(kPageTypeChromiumWebPrivate, QString(), QString(), QString(), false, false,
                                        false, PageID));
  EXPECT_FALSE(Page(PageID)->Hidden());
  EXPECT_EQ(Strip->VisibleTabCount(), Tabs + 1);
  // The replacement is made when the prepared page is shown, not when it is requested, and it has
  // the same private type.
  EXPECT_EQ(Body->Log->Made, QStringList{QStringLiteral("25/3 hidden")});
}

// A Chromium popup window's page asks the main module, which asks the tabbed window
// in front; with the popup itself in front (the last active window), the tabbed
// window active before it, which then shows the prepared page as its new tab.
TEST_F(BrowserTabHeader, APopupWindowsNewTabTakesAHiddenPageOfTheTabbedWindowInFront) {
  TCefPopupFeaturesLink Features;
  Features.Width = 300;
  Features.Height = 200;
  ICefWindowInfoLink Info;
  std::shared_ptr<ICefClientLink> Client;
  int PageID = -7;
  // The module compares window handles to find the window in front; the override makes that the
  // tabbed window whatever the desktop reports.
  SetForegroundWindowOverride([this] { return Window->Handle(); });
  ASSERT_TRUE(Module->RequestCEFTabParams(Features, Info, Client, PageID, kPageTypeChromiumWeb, false));
  EXPECT_TRUE(Page(PageID)->Hidden());
  // Both sides are above the minimum of 100, so the size arrives unchanged.
  EXPECT_EQ(HostPanels[0]->Asked, QStringList{QStringLiteral("300x200 private 0")});
  EXPECT_NE(Client, nullptr);

  SetForegroundWindowOverride([] { return win::HWND{0}; });
  // A fresh form id belongs to no tabbed window, so the last active window cannot answer and the
  // module has to go back to the one active before it.
  Module->SetLastFormID(Module->NextFormID());  // a popup window activated
  int FromPopup = -7;
  ASSERT_TRUE(Module->RequestCEFTabParams(Features, Info, Client, FromPopup, kPageTypeChromiumWebPrivate, true));
  EXPECT_TRUE(Page(FromPopup)->Hidden());
  EXPECT_EQ(HostPanels[1]->Asked, QStringList{QStringLiteral("300x200 private 1")});
  const int Tabs = Strip->VisibleTabCount();
  (void)Module->RequestNewTab_Web(kPageTypeChromiumWebPrivate, QString(), QString(), QString(), false, false, false,
                                  FromPopup);
  EXPECT_FALSE(Page(FromPopup)->Hidden());
  EXPECT_EQ(Strip->VisibleTabCount(), Tabs + 1);
}

TEST_F(BrowserTabHeader, PopupSearchesFromARuntimeThreadRunOnTheMainThreadWhileItClosesTabs) {
  std::atomic<bool> Done{false};
  std::atomic<int> Found{0};
  // Plays the runtime's thread with 40 searches in a row, each with a client and an id of its own,
  // so no answer can be mistaken for an earlier one.
  std::thread Runtime([&] {
    TCefPopupFeaturesLink Features;
    ICefWindowInfoLink Info;
    for (int I = 0; I < 40; ++I) {
      std::shared_ptr<ICefClientLink> Client;
      int PageID = -1;
      if (Body->RequestCEFTabParams(Features, Info, Client, PageID, kPageTypeChromiumWeb, false)) ++Found;
    }
    Done = true;
  });
  int Opened = 0;
  // The searches are carried out on this thread, so it has to keep pumping until the other one has
  // finished. Joining first would leave both waiting for each other.
  while (!Done) {
    (void)Strip->RequestNewTab_Web(24, QStringLiteral("https://churn.example/"), QString(), QString(), false, false,
                                   false, -1);
    ++Opened;
    // The page just opened closes again, and with it what it held.
    Strip->ClosePageID(LastTab(), false, true);
    Pump(2);
  }
  Runtime.join();
  // All 40 searches must succeed while tabs come and go. The check on Opened makes sure that the
  // loop above really did open tabs meanwhile.
  EXPECT_EQ(Found, 40);
  EXPECT_GT(Opened, 0);
  for (const TPopupHostPanel* Panel : HostPanels) EXPECT_FALSE(Panel->OffMainThread);
}

// --- The closed-tab list

TEST_F(BrowserTabHeader, AClosedTabReopensWithItsTypeAddressAndColour) {
  Strip->ReopenClosedTab();  // nothing to reopen
  EXPECT_FALSE(Strip->CanReopenTabs());
  ASSERT_TRUE(Strip->RequestNewTab_FTP(QStringLiteral("ftp://files.example/pub")));
  const int FTP = LastTab();
  // A TColor keeps red in its lowest byte, so this value is red and not blue.
  const TColor Red = 0x0000FF;
  // The colour is set by position in the strip while closing goes by page id, hence the way
  // through PageIndex.
  Strip->SetTabColor(Page(FTP)->PageIndex(), Red);
  Strip->ClosePageID(FTP, true, false);
  // The page goes a moment later; it is recorded then, with what it had.
  ASSERT_TRUE(PumpUntil([&] { return Strip->CanReopenTabs(); }));
  // The wait above guarantees that there is an entry to read at index 0.
  const TTabInfoItem* Entry = (*Strip->ClosedPagesList())[0];
  EXPECT_EQ(Entry->PageType, kPageTypeFTP);
  EXPECT_EQ(Entry->URI, QStringLiteral("ftp://files.example/pub"));
  EXPECT_EQ(Entry->Color, static_cast<qint32>(Red));
  EXPECT_EQ(Entry->FormID, Window->FormID());

  // A failed reopen keeps the entry for the next try.
  Body->PagesTake = false;
  Reset();
  Strip->ReopenClosedTab();
  // The page is made and then refuses the address. The entry may therefore be removed only after
  // the address was taken, or the closed tab would be lost.
  EXPECT_EQ(Body->Log->Made, QStringList{QStringLiteral("16/1")});
  EXPECT_EQ(Strip->ClosedPagesList()->Count(), 1);
  // Must be switched back before the next try, because the page made by that try copies the value.
  Body->PagesTake = true;
  Reset();
  Strip->ReopenClosedTab();
  EXPECT_EQ(Body->Log->Handed, QStringList{QStringLiteral("16 ftp://files.example/pub")});
  EXPECT_FALSE(Strip->CanReopenTabs());
  const int Reopened = Strip->GetPageIndexPageID(Strip->MaxPageIndex());
  EXPECT_EQ(Page(Reopened)->PageType(), kPageTypeFTP);
  EXPECT_EQ(Strip->GetTabColor(Page(Reopened)->PageIndex()), Red);
}

TEST_F(BrowserTabHeaderWithChromium, AWebView2TabReopensAsChromiumWhereWebView2IsMissing) {
  // The entry is put in the list directly, since no WebView2 tab can be opened here and then
  // closed.
  Strip->AddClosedPage(kPageTypeWebView2WebPrivate, QStringLiteral("https://wv2.example/"), clNone, 0);
  Reset();
  Strip->ReopenClosedTab();
  EXPECT_EQ(Body->Log->Handed, QStringList{QStringLiteral("25 https://wv2.example/")});
  EXPECT_FALSE(Strip->CanReopenTabs());
}

TEST_F(BrowserTabHeader, ComposersAndTabsClosedTogetherAreNotRecorded) {
  // Each page goes at once when its tab closes.
  const auto CloseNewest = [this](bool aMustClose) {
    const int Newest = LastTab();
    // Without this the page is recorded only a moment after closing, and a list that is empty now
    // would not prove that nothing will be added.
    Page(Newest)->SetDelayedDestruction(false);
    Strip->ClosePageID(Newest, true, aMustClose);
  };
  ASSERT_GE(Strip->AddClick(kPageTypeEmailMsgEditor, 0), 0);
  CloseNewest(false);
  EXPECT_FALSE(Strip->CanReopenTabs());
  ASSERT_TRUE(Strip->RequestNewTab_Telnet(QStringLiteral("telnet://host.example/")));
  // Marks the tabs as being closed together. It has to be taken back before the last part, or the
  // news tab there would not be recorded either.
  Strip->SetClosingTabs(true);
  CloseNewest(true);
  Strip->SetClosingTabs(false);
  EXPECT_FALSE(Strip->CanReopenTabs());
  // A tab in the strip's own colours has none of its own.
  ASSERT_TRUE(Strip->RequestNewTab_NNTP(QStringLiteral("nntp://news.example/")));
  CloseNewest(false);
  ASSERT_TRUE(Strip->CanReopenTabs());
  // The entry holds the mark for "no colour" and not the strip's present colour, so a reopened tab
  // follows the strip's own colours again.
  EXPECT_EQ((*Strip->ClosedPagesList())[0]->Color, kTabColorNone);
}

TEST_F(BrowserTabHeader, TheStripsMessagesOpenAndCloseTabs) {
  const int Tabs = Strip->VisibleTabCount();
  // The request is only queued: true means that it was sent, and the tab appears once messages are
  // pumped. The same goes for the closing below.
  ASSERT_TRUE(Strip->SendOpenNewTab(kPageTypeFTP, false));
  ASSERT_TRUE(PumpUntil([&] { return Strip->VisibleTabCount() == Tabs + 1; }));
  ASSERT_TRUE(Strip->SendOpenNewTab(kPageTypeTelnet, true));  // the FTP tab goes
  ASSERT_TRUE(PumpUntil([&] { return VisibleTypes().endsWith(kPageTypeTelnet) && !VisibleTypes().contains(16); }));
  Strip->ClosedOtherTabs();
  // The selector from the start of the window has to go as well, so the whole list is compared and
  // not just the number of tabs.
  ASSERT_TRUE(PumpUntil([&] { return VisibleTypes() == QList<int>{kPageTypeTelnet}; }));
}

// --- Drops

TEST_F(BrowserTabHeader, ALinkDroppedOnTheStripOpensATabAndAFileListIsRefused) {
  QWidget* Target = Strip->Widget();
  // Files are the window's to take, not the strip's.
  QMimeData Files;
  // A file list is recognised by this format. Both the entering drag and the drop have to be
  // refused, so that the window can take the files.
  Files.setData(QStringLiteral("text/uri-list"), "file:///tmp/a.txt\r\n");
  EXPECT_FALSE(Strip->DragEnter(&Files, true));
  EXPECT_FALSE(Strip->Drop(&Files, true));

  const QString Text = QStringLiteral("https://dropped.example/\nDropped");
  QMimeData Link;
  // This format carries UTF-16 text, the address on the first line and the title on the second.
  // The length is given in bytes, two for each unit of the string.
  Link.setData(QString::fromLatin1(kMozURLFormatName),
               QByteArray(reinterpret_cast<const char*>(Text.utf16()), Text.size() * 2));
  QDragEnterEvent Enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &Link, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Target, &Enter);
  EXPECT_TRUE(Enter.isAccepted());
  // The source offers both copy and move; the strip has to settle on copy, so that the source does
  // not treat its link as moved away.
  EXPECT_EQ(Enter.dropAction(), Qt::CopyAction);
  Reset();
  QDropEvent Drop(QPointF(5, 5), Qt::CopyAction, &Link, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Target, &Drop);
  EXPECT_TRUE(Drop.isAccepted());
  // Only the first line is handed on; the title "Dropped" must not become part of the address.
  EXPECT_EQ(Body->Log->Handed, QStringList{QStringLiteral("1 https://dropped.example/")});
}

// --- Layout

TEST(BrowserTabLayout, TheSelectedTabIsScrolledIntoView) {
  struct TRow {
    int Area, Tab, Selected, Pos, Expected;
  };
  // For tab 10, B is 10 * 150 = 1500 and A is 600 - 150 = 450. At position 1200 the view reaches
  // 1800 and holds the tab, so nothing moves. At 500 it ends at 1100, so the tab is centred: 1500
  // - 450 / 2 = 1275. Tab 2 starts at 300, below A, and the strip goes back to 0.
  const TRow Rows[] = {
      {600, 150, 29, 0, 4125},      // B 4350, A 450, D 4350 - 225
      {600, 150, 2, 900, 0},        // B below A
      {600, 150, 10, 2000, 1275},   // B left of the view
      {600, 150, 10, 1200, 1200},   // in view
      {600, 150, 10, 500, 1275},    // right of the view
  };
  for (const TRow& Row : Rows)
    EXPECT_EQ(NewScrollPos(Row.Area, Row.Tab, Row.Selected, Row.Pos), Row.Expected) << Row.Selected << " " << Row.Pos;
}

TEST(BrowserTabLayout, StripSplitterAndBodyShareTheClientAreaForEachPosition) {
  struct TRow {
    int Position;
    // Given as left, top, right, bottom. The three touch without a gap: at position 2 the body
    // ends at 615, the splitter runs from there to 620 and the strip from 620 to 800.
    TRect Strip, Splitter, Body;
  };
  // An 800 x 600 client area, tabs 180 wide or 30 high, a 5-pixel splitter.
  const TRow Rows[] = {
      {0, {0, 0, 180, 600}, {180, 0, 185, 600}, {185, 0, 800, 600}},
      {1, {0, 0, 800, 30}, {0, 30, 800, 35}, {0, 35, 800, 600}},
      {2, {620, 0, 800, 600}, {615, 0, 620, 600}, {0, 0, 615, 600}},
      {3, {0, 570, 800, 600}, {0, 565, 800, 570}, {0, 0, 800, 565}},
  };
  for (const TRow& Row : Rows) {
    const TTabArrangement A = ArrangeTabBounds(Row.Position, 800, 600, 180, 30, 5);
    EXPECT_EQ(A.Strip, Row.Strip) << Row.Position;
    EXPECT_EQ(A.Splitter, Row.Splitter) << Row.Position;
    EXPECT_EQ(A.Body, Row.Body) << Row.Position;
  }
}

TEST_F(BrowserTabHeader, TheStripPlacesItselfSplitterAndBodyForEachPosition) {
  ManagerSettings(Manager)->SetTabWidth(180);
  ManagerSettings(Manager)->SetTabHeight(30);
  TWinControl* Client = Strip->Parent();
  for (const int Position : {0, 1, 2, 3}) {
    Strip->UpdateTabPosition(Position);
    // Scales the 5 pixels from 96 per inch and rounds to the nearest: 96 gives 528 / 96 = 5, and
    // 144 gives 768 / 96 = 8.
    const int Splitter = (5 * GetScreenPixelsPerInch() + 48) / 96;
    const TTabArrangement A =
        ArrangeTabBounds(Position, Client->ClientWidth(), Client->ClientHeight(), 180, 30, Splitter);
    EXPECT_EQ(Strip->BoundsRect(), A.Strip) << Position;
    EXPECT_EQ(Body->BoundsRect(), A.Body) << Position;
  }
  Strip->UpdateTabPosition(7);  // ignored
  // The loop ended with position 3, so the bottom position must still be in force after the
  // unknown value 7.
  EXPECT_EQ(Strip->TabPosition(), tpBottom);
}

// --- Web tabs whose engine is not here

TEST_F(BrowserTabHeader, WebTabsWithoutTheirEngineOpenInTheOwnEngine) {
  // The default web type is still Chromium, so the rows below really ask for an engine that is not
  // loaded instead of naming the own engine themselves.
  ASSERT_EQ(Web, kPageTypeChromiumWeb);
  const QString Address = QStringLiteral("https://mapped.example/");
  struct TRow {
    const char* Request;
    // Starts one way of opening a web tab and returns true when that way behaved as expected. For
    // the command-line address this means that the parameters are still unused.
    std::function<bool()> Open;
    QString Made;
    QString Handed;
  };
  const TRow Rows[] = {
      {"the selector's web button",
       [&] {
         Strip->SendOpenNewTab(Web, false);
         // The strip only queues this request, so the row waits until the page was made before the
         // log is compared.
         return PumpUntil([&] { return !Body->Log->Made.isEmpty(); });
       },
       "1/0", ""},
      {"-w",
       [&] {
         Module->CopyParameters({QStringLiteral("-w")});
         Strip->AddInitialPage();
         return Module->UsedParameters();
       },
       "1/0", ""},
      {"a command-line address",
       [&] {
         Module->CopyParameters({Address});
         Strip->AddInitialPage();
         // The own engine's panel opens the kept address itself.
         return !Module->UsedParameters();
       },
       "1/2", ""},
      {"a bookmark in a new tab",
       [&] { return Strip->RequestNewTab_Web(Web, Address, QString(), QString(), true, false, false, -1); }, "1/1",
       "1 " + Address},
      {"the speed dial's open in new tab",
       [&] { return Strip->RequestNewTab_Web(Web, Address, QString(), QString(), false, false, false, -1); }, "1/1",
       "1 " + Address},
      {"a WebView2 tab",
       [&] {
         return Strip->RequestNewTab_Web(kPageTypeWebView2Web, Address, QString(), QString(), false, false, false,
                                         -1);
       },
       "1/1", "1 " + Address},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Request);
    Reset();
    // The row with the command-line address leaves its parameters unused; without this the rows
    // after it would start with an address still waiting.
    Module->SetUsedParameters(true);
    EXPECT_TRUE(Row.Open());
    EXPECT_EQ(Body->Log->Made.join(QLatin1Char(',')), Row.Made);
    EXPECT_EQ(Body->Log->Handed.join(QLatin1Char(',')), Row.Handed);
    EXPECT_EQ(Page(Strip->GetPageIndexPageID(Strip->MaxPageIndex()))->PageType(), kPageTypeOwnEngineWeb);
  }
  // The mapped tab is an own-engine tab in the closed-tab list too.
  const int Mapped = LastTab();
  // The last row asked for a WebView2 tab, so this closes a tab whose requested type and actual
  // type differ. The list has to keep the actual one, which can be opened again here.
  Strip->ClosePageID(Mapped, true, false);
  ASSERT_TRUE(PumpUntil([&] { return Strip->CanReopenTabs(); }));
  EXPECT_EQ((*Strip->ClosedPagesList())[0]->PageType, kPageTypeOwnEngineWeb);
  Reset();
  Strip->ReopenClosedTab();
  EXPECT_EQ(Body->Log->Made, QStringList{QStringLiteral("1/1")});
  EXPECT_EQ(Body->Log->Handed, QStringList{"1 " + Address});
}

TEST_F(BrowserTabHeader, PrivateTabsWithoutTheirEngineOpenNothingAndSaySoEachTime) {
  Reset();
  Module->CopyParameters({QStringLiteral("-p"), QStringLiteral("https://private.example/")});
  Strip->AddInitialPage();
  EXPECT_TRUE(Module->UsedParameters()) << "no later window opens them again";
  // The speed dial's private tab asks for the private kind.
  EXPECT_FALSE(Strip->RequestNewTab_Web(PrivateWeb, QStringLiteral("https://dial.example/"), QString(), QString(),
                                        false, false, false, -1));
  // Other pages may be made, such as the selector that keeps the window from being empty, so only
  // the type in front of the slash is compared with the private kind.
  for (const QString& Made : Body->Log->Made) EXPECT_NE(Made.section(QLatin1Char('/'), 0, 0).toInt(), PrivateWeb);
  EXPECT_TRUE(Body->Log->Handed.isEmpty());
  // One message for the command line and one for the speed dial's request: the second refusal must
  // not be silent because the first was already shown.
  ASSERT_EQ(Screen->Boxes.size(), 2u);
  for (const auto& Box : Screen->Boxes) {
    EXPECT_EQ(Box.Text, QStringLiteral("Private tabs are not available yet."));
    EXPECT_EQ(Box.Icon, TMessageBoxIcon::Information);
  }
}

TEST_F(BrowserTabHeaderWithChromium, AChromiumTabStaysChromiumWhileItsRuntimeIsLoaded) {
  Reset();
  EXPECT_TRUE(Strip->RequestNewTab_Web(Web, QStringLiteral("https://c.example/"), QString(), QString(), false, false,
                                       false, -1));
  EXPECT_EQ(Body->Log->Made, QStringList{QStringLiteral("24/1")});
  EXPECT_EQ(Body->Log->Handed, QStringList{QStringLiteral("24 https://c.example/")});
  // With the runtime loaded the type stays 24, and no message may tell the user about a missing
  // engine.
  EXPECT_TRUE(Screen->Boxes.empty());
}

}  // namespace

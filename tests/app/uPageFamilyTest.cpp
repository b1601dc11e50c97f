// What the concrete pages add to the standard page: the web engines' private
// mode and closing, the own engine's several tabs, the composers' address and
// question, the viewers' set-up and the chat sub-pages' ends, each against a
// recording panel double.
#include <QWidget>

#include "AppTestSupport.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabHeader.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uSelectorPanel.h"
#include "ui/pages/uTabContentsPanel.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/StdCtrls.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerSettings.h"
#include "storage/settings/uTabInfoList.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

// Every kind of panel at once: it logs each command and answers as set.
class TPagePanelDouble final : public TTabContentsPanel,
                               public IAddressPanel,
                               public IWebPagePanel,
                               public IMultiPageWebPanel,
                               public IMessageClientPanel,
                               public IComposerPanel,
                               public IMessageViewerPanel,
                               public IImageViewerPanel,
                               public IMediaPlayerPanel,
                               public IDomainQueryPanel,
                               public IChatPanel,
                               public IChatChannelPanel {
 public:
  using TTabContentsPanel::TTabContentsPanel;
  // IAddressPanel, IWebPagePanel
  QString URI() override { return Address; }
  // URI, CurrentURI and FileName all answer from Address, so a test sets one field whichever of
  // them the page asks for.
  QString CurrentURI() override { return Address; }
  QString TextString() override { return {}; }
  // QString::arg writes a bool as 1 or 0, so true is logged as "buttons 1". The tests compare
  // these texts literally, so a changed wording here has to be changed there too.
  void SetVisibleButtons(bool aValue) override { Log << QStringLiteral("buttons %1").arg(aValue); }
  void SetPrivateMode(bool aValue) override { Log << QStringLiteral("private %1").arg(aValue); }
  void HideAllPanels() override {}
  void BookmarksExplorerRefresh() override {}
  void RefreshSpeedDial() override { Log << QStringLiteral("refresh speed dial"); }
  void UpdateButtonBar() override { Log << QStringLiteral("update bar"); }
  void BrowserRefresh(bool aIgnoreCache) override { Log << QStringLiteral("refresh %1").arg(aIgnoreCache); }
  void ShowExternalIPInfo(const QString&) override {}
  bool ShowPageID(int) override { return true; }
  void OpenDelayedURI() override { Log << QStringLiteral("open delayed"); }
  using TTabContentsPanel::OpenURI;
  // Logs the address and the delayed flag and leaves the other arguments out. It reports success
  // without loading anything.
  bool OpenURI(int, const QString& aURI, const QString&, bool, bool aDelayed) override {
    Log << QStringLiteral("open %1 delayed %2").arg(aURI).arg(aDelayed);
    return true;
  }
  // Answers true once no tab is left, or straight away when TakesOverEnd is set. With tabs 11, 12
  // and 13, removing 12 leaves two and gives false. A panel that was given no tabs has an empty
  // list and gives true.
  bool RemovePageID(int aPageID) override {
    PageIDs.removeAll(aPageID);
    return TakesOverEnd || PageIDs.isEmpty();
  }
  // Unloads is the answer to CanUnload, CloseQuery and CanClose alike. CanClose also logs "asked",
  // so the composer tests can tell whether the question was put at all.
  bool CanUnload() override { return Unloads; }
  bool ShowingSpeedDial() override { return SpeedDial; }
  bool InitializedBrowser() override { return BrowserMade; }
  bool InitializedClient() override { return true; }
  // Agrees and leaves the context as it is, so a false result seen by a test was decided by the
  // page and not by its panel.
  bool SharePrivateContext(std::shared_ptr<ICefRequestContextLink>&,
                           const std::shared_ptr<ICefRequestContextHandlerLink>&) override {
    return true;
  }
  bool CloseQuery(bool) override { return Unloads; }
  // IMultiPageWebPanel
  bool SearchPageID(int aPageID) override { return PageIDs.contains(aPageID); }
  bool AddPageID(int aPageID, int) override {
    PageIDs << aPageID;
    return true;
  }
  QString PageURI(int aPageID) override { return QStringLiteral("https://tab%1.test/").arg(aPageID); }
  // IMessageClientPanel, IChatPanel
  void SetClosingTab() override { Log << QStringLiteral("closing"); }
  void UpdateMessage(int aMessageID) override { Log << QStringLiteral("update %1").arg(aMessageID); }
  // IComposerPanel
  void SetURI(const QString& aURI) override { Address = aURI; }
  bool CanClose() override {
    Log << QStringLiteral("asked");
    return Unloads;
  }
  void UpdateLanguagesSubMenu() override { Log << QStringLiteral("languages"); }
  // IMessageViewerPanel
  void SetNewsgroupsVisible(bool aValue) override { Log << QStringLiteral("newsgroups %1").arg(aValue); }
  void SetToVisible(bool aValue) override { Log << QStringLiteral("to %1").arg(aValue); }
  void SetReplyVisible(bool aValue) override { Log << QStringLiteral("reply %1").arg(aValue); }
  void SetForwardVisible(bool aValue) override { Log << QStringLiteral("forward %1").arg(aValue); }
  void SetDeleteVisible(bool aValue) override { Log << QStringLiteral("delete %1").arg(aValue); }
  void SetComposeVisible(bool aValue) override { Log << QStringLiteral("compose %1").arg(aValue); }
  // IImageViewerPanel, IMediaPlayerPanel
  void SetFileName(const QString& aFileName) override { Log << QStringLiteral("file ") + aFileName; }
  void Stop() override { Log << QStringLiteral("stop"); }
  QString FileName() override { return Address; }
  QString ContentType() override { return {}; }
  void SetContentType(const QString& aContentType) override { Log << QStringLiteral("type ") + aContentType; }
  bool OpenAnyFile(const QString& aFileName) override {
    Log << QStringLiteral("open file ") + aFileName;
    return true;
  }
  void MPBookmarksExplorerRefresh() override { Log << QStringLiteral("media bookmarks"); }
  bool LoadFromPlaylist(const QString& aPlaylist, bool aRemoteSource) override {
    Log << QStringLiteral("playlist %1 remote %2").arg(aPlaylist).arg(aRemoteSource);
    return true;
  }
  // IDomainQueryPanel
  QString Domain() override { return DomainText; }
  void SetDomain(const QString& aDomain) override { DomainText = aDomain; }
  void QueryDomain() override { Log << QStringLiteral("query ") + DomainText; }
  // IChatChannelPanel
  QString Channel() override { return ChannelName; }
  void SetChannel(const QString& aChannel) override { ChannelName = aChannel; }

  // One list for all the interfaces, in the order of the calls, so the tests can check the
  // sequence as well as the commands.
  QStringList Log;
  QString Address;
  QString ChannelName;
  QString DomainText;
  QList<int> PageIDs;
  // The answers below are set by a test after the page has been made. The defaults describe a
  // panel whose browser exists, which shows a document and agrees to close.
  bool TakesOverEnd = false;
  bool BrowserMade = true;
  bool Unloads = true;
  bool SpeedDial = false;
};

// The newsgroup reader's panel, as an ancestor of a message viewer.
class TNewsReaderDouble final : public TTabContentsPanel, public INewsReaderPanel {
 public:
  using TTabContentsPanel::TTabContentsPanel;
  // The bodies can stay empty, because what counts in the test is that an object with
  // INewsReaderPanel is among the viewer's parents.
  void UpdateLocalFolders(bool) override {}
  void UpdateSignatures() override {}
};

// The chat tab's inner body: it logs what its sub-pages ask of it.
class TChatBodyDouble final : public TWinControl, public IChatTabBody {
 public:
  // The log belongs to the test and is held by reference, so it has to exist for as long as
  // sub-pages can still call this body.
  TChatBodyDouble(TComponent* AOwner, QStringList& aLog) : TWinControl(AOwner), FLog(aLog) {}
  void DisconnectIRC(bool aSendQuit) override { FLog << QStringLiteral("disconnect %1").arg(aSendQuit); }
  void SendCloseAllTabs() override { FLog << QStringLiteral("close all"); }
  void PartChannel(const QString& aChannel) override { FLog << QStringLiteral("part ") + aChannel; }

 private:
  QStringList& FLog;
};

// Builds a form with a linked tab header and tab body, and makes new pages get a TPagePanelDouble
// in place of their real panel. Pages come either from Add, through the header like a tab the user
// opens, or from MakeUnder, directly below a chosen parent.
class PageFamily : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(40, 40, 640, 300);
    // Header and Body are owned by the form. The raw pointers are valid until TearDown resets
    // Form.
    Header = TComponent::CreateOwned<TGenericTabHeader>(*Form);
    Body = TComponent::CreateOwned<TBrowserTabBody>(*Form);
    Header->SetParent(Form.get());
    Header->SetHeight(28);
    Body->SetParent(Form.get());
    Body->SetAlign(alClient);
    // Header and body are linked in both directions before either AfterCreation runs, so each
    // already knows the other when it finishes its set-up.
    Header->SetTabBody(Body);
    Body->SetTabHeader(Header);
    Header->AfterCreation();
    Body->AfterCreation();
    // The factories come after both AfterCreation calls, so pages made up to that point get no
    // double. LastPanel is overwritten with each new panel: a test that needs an earlier one has
    // to save it before it adds the next page.
    for (int Type = 1; Type <= 27; ++Type)
      RegisterTabPanelFactory(Type, [this](TBrowserTabPage& aPage) -> TTabContentsPanel* {
        if (NoPanel) return nullptr;
        LastPanel = TComponent::CreateOwned<TPagePanelDouble>(aPage);
        return LastPanel;
      });
  }
  void TearDown() override {
    // The registry lives outside the fixture and its lambdas hold this. Emptying it keeps a later
    // test from calling into a fixture that is gone.
    for (int Type = 0; Type <= 27; ++Type) RegisterTabPanelFactory(Type, nullptr);
    Form.reset();
    TAppTest::TearDown();
  }
  // Adds a page through the header, which hands back its ID, and then looks that ID up in the
  // body. The result is null when the header refuses the type and also when the page is not a
  // TPage, so callers check it before use.
  template <typename TPage = TBrowserTabPage>
  TPage* Add(int aType) {
    int PageID = -1;
    int PageIndex = -1;
    if (!Header->AddPageType(aType, false, PageID, PageIndex, QString(), 0, false)) return nullptr;
    int ListIndex = -1;
    return dynamic_cast<TPage*>(Body->SearchPageID(PageID, ListIndex));
  }
  // A page made and set up under aParent, outside the main window's body.
  template <typename TPage>
  TPage* MakeUnder(TWinControl& aParent) {
    auto* Page = TComponent::CreateOwned<TPage>(aParent);
    // The parent is set before AfterCreation because the set-up can depend on it: a message viewer
    // looks for the news reader among its parents while it makes its panel.
    Page->SetParent(&aParent);
    Page->AfterCreation();
    return Page;
  }

  std::unique_ptr<TCustomForm> Form;
  TGenericTabHeader* Header = nullptr;
  TBrowserTabBody* Body = nullptr;
  TPagePanelDouble* LastPanel = nullptr;
  bool NoPanel = false;
};

}  // namespace

// --- Web pages

TEST_F(PageFamily, PrivateModeReachesOnlyTheEnginesThatHaveIt) {
  auto* Chromium = Add<THTTPCEFTabPage>(kPageTypeChromiumWebPrivate);
  ASSERT_NE(Chromium, nullptr);
  // Saved here because the pages added further down replace LastPanel.
  TPagePanelDouble* ChromiumPanel = LastPanel;
  EXPECT_TRUE(ChromiumPanel->Log.contains(QStringLiteral("private 1"))) << "told while the panel is made";
  EXPECT_EQ(Chromium->PageType(), kPageTypeChromiumWebPrivate);
  // Leaving private mode changes both sides: the page's type goes back to the plain variant, and
  // the panel is told.
  Chromium->SetPrivateMode(false);
  EXPECT_EQ(Chromium->PageType(), kPageTypeChromiumWeb);
  EXPECT_EQ(ChromiumPanel->Log.last(), QStringLiteral("private 0"));

  // The own engine has no private variant and its panel never hears of it;
  // Internet Explorer's panel hears of it only while it is made.
  for (const int Type : {kPageTypeOwnEngineWeb, kPageTypeIEWeb}) {
    auto* Page = Add<TWebTabPage>(Type);
    ASSERT_NE(Page, nullptr);
    // A copy of the log as it stands after creation. If it is still equal after SetPrivateMode,
    // the panel was not told.
    const QStringList Before = LastPanel->Log;
    Page->SetPrivateMode(true);
    EXPECT_EQ(LastPanel->Log, Before) << Type;
    // Internet Explorer's page switches its type although its panel hears nothing, while the own
    // engine's page keeps its type.
    EXPECT_EQ(Page->PageType(), Type == kPageTypeIEWeb ? kPageTypeIEWebPrivate : kPageTypeOwnEngineWeb);
    EXPECT_EQ(Before.filter(QStringLiteral("private")).size(), Type == kPageTypeIEWeb ? 1 : 0) << Type;
  }
}

TEST_F(PageFamily, OnlyAPrivateChromiumPageThatStaysSharesItsContext) {
  // Stays null throughout, since the double does not fill it; the test is about the answers alone.
  std::shared_ptr<ICefRequestContextLink> Context;
  auto* Plain = Add<THTTPCEFTabPage>(kPageTypeChromiumWeb);
  ASSERT_NE(Plain, nullptr);
  EXPECT_FALSE(Plain->SharePrivateContext(Context, nullptr));
  auto* Private = Add<THTTPCEFTabPage>(kPageTypeChromiumWebPrivate);
  ASSERT_NE(Private, nullptr);
  EXPECT_TRUE(Private->SharePrivateContext(Context, nullptr));
  // Closing hands the end to the panel; the page then only waits.
  LastPanel->TakesOverEnd = true;
  // The page is not gone yet, so its pointer can still be used. What has changed is that it waits
  // for its end, and from then on it refuses to share the context.
  EXPECT_FALSE(Private->RemovePageID(Private->PageID()));
  EXPECT_TRUE(Private->WaitingDestruction());
  EXPECT_FALSE(Private->SharePrivateContext(Context, nullptr));
}

TEST_F(PageFamily, MayAWebPageClose) {
  // Page type, with a panel, forced, the document agrees, speed dial shown.
  const struct {
    int Type;
    bool Panel;
    bool Forced;
    bool Agrees;
    bool SpeedDial;
    bool Closes;
  } Rows[] = {
      {kPageTypeChromiumWeb, false, true, false, false, true},  // nothing left to ask
      {kPageTypeChromiumWeb, false, false, false, false, true},
      {kPageTypeChromiumWeb, true, false, false, false, false},
      {kPageTypeChromiumWeb, true, true, false, false, false},  // forced: the panel closes its browser first
      {kPageTypeChromiumWeb, true, true, true, false, true},
      {kPageTypeChromiumWeb, true, false, true, false, true},
      {kPageTypeWebView2Web, false, true, false, false, true},
      {kPageTypeWebView2Web, true, false, false, false, false},
      {kPageTypeIEWeb, true, true, false, false, true},
      {kPageTypeIEWeb, true, false, false, false, false},
      {kPageTypeIEWeb, true, false, false, true, true},  // no document to ask
      {kPageTypeIEWeb, false, false, true, false, false},
  };
  // The rows fix where the engines differ. A forced close still depends on the panel's answer for
  // Chromium, but not for Internet Explorer. Without a panel and without force the Chromium page
  // closes, while the Explorer page stays.
  for (const auto& Row : Rows) {
    SCOPED_TRACE(testing::Message() << Row.Type << " panel " << Row.Panel << " forced " << Row.Forced);
    // Has to be set before Add, because the factory that reads it runs while the page is being
    // made.
    NoPanel = !Row.Panel;
    auto* Page = Add<TWebTabPage>(Row.Type);
    ASSERT_NE(Page, nullptr);
    ASSERT_EQ(Page->Panel() != nullptr, Row.Panel);
    // Without a new panel LastPanel still points to an earlier row's panel, so it must not be
    // touched then.
    if (Row.Panel) {
      LastPanel->Unloads = Row.Agrees;
      LastPanel->SpeedDial = Row.SpeedDial;
      LastPanel->Address = QStringLiteral("https://kept.test/");
    }
    EXPECT_EQ(Page->CanClosePageID(Page->PageID(), Row.Forced), Row.Closes);
    // Holds whether or not the page may close: the address comes from the panel, and without a
    // panel it is empty.
    EXPECT_EQ(Page->LastKnownURI(), Row.Panel ? QStringLiteral("https://kept.test/") : QString());
  }
}

TEST_F(PageFamily, TheOwnEngineKeepsItsPageUntilItsLastTabCloses) {
  // A strip that keeps the closed tabs, without the hidden pages of its start.
  auto* Strip = TComponent::CreateOwned<TBrowserTabHeader>(*Form);
  Strip->SetParent(Form.get());
  Strip->SetTabBody(Body);
  Body->SetTabHeader(Strip);
  // The body has one header: the fixture's lets go of it, or it would reach for the
  // body after the form freed it.
  Header->SetTabBody(nullptr);
  Strip->AfterCreation();
  auto* Page = TComponent::CreateOwned<THTTPTabPage>(*Body);
  Page->SetParent(Body);
  // Tells the page before its set-up that it will hold several tabs, as the own engine's page
  // does.
  Page->SetHasMultiplePageIDs(true);
  Page->AfterCreation();
  ASSERT_NE(LastPanel, nullptr);
  // The position follows from the ID: 11 goes to 0, 12 to 1 and 13 to 2.
  for (const int PageID : {11, 12, 13}) EXPECT_TRUE(Page->AddPageID(PageID, PageID - 11));
  EXPECT_TRUE(Page->SearchPageID(12));
  EXPECT_FALSE(Page->SearchPageID(14));

  EXPECT_FALSE(Page->RemovePageID(12)) << "two tabs are left";
  // A closed tab is remembered even though its page lives on. The entry has the address of tab 12,
  // not that of the page as a whole.
  ASSERT_EQ(Strip->ClosedPagesList()->Count(), 1);
  EXPECT_EQ((*Strip->ClosedPagesList())[0]->URI, QStringLiteral("https://tab12.test/"));
  EXPECT_EQ((*Strip->ClosedPagesList())[0]->PageType, kPageTypeOwnEngineWeb);
  EXPECT_FALSE(Page->SearchPageID(12));
  EXPECT_TRUE(Page->SearchPageID(11));
  EXPECT_FALSE(Page->RemovePageID(11));
  EXPECT_TRUE(Page->RemovePageID(13)) << "the last tab frees the page at once";
  // All three closed tabs are on the list, the last one included, whose closing also ended the
  // page.
  EXPECT_EQ(Strip->ClosedPagesList()->Count(), 3);
}

TEST_F(PageFamily, AChromiumPageStaysAsItIsUntilItsBrowserExists) {
  for (const int Type : {kPageTypeChromiumWeb, kPageTypeWebView2Web}) {
    auto* Page = Add(Type);
    ASSERT_NE(Page, nullptr);
    // Both are set explicitly, so that the checks after UnFocus start from a known state.
    Page->SetVisible(true);
    Page->SetEnabled(true);
    // As long as the panel reports no browser, losing the focus must neither hide nor disable the
    // page.
    LastPanel->BrowserMade = false;
    Page->UnFocus();
    EXPECT_TRUE(Page->Visible()) << Type;
    EXPECT_TRUE(Page->Enabled()) << Type;
    LastPanel->BrowserMade = true;
    // The same call on the same page now hides it; the panel's answer is the one thing that
    // changed.
    Page->UnFocus();
    EXPECT_FALSE(Page->Visible()) << Type;
  }
}

TEST_F(PageFamily, SpeedDialBarAndBrowserRefreshesReachEveryWebTab) {
  auto* First = Add<THTTPCEFTabPage>(kPageTypeChromiumWeb);
  ASSERT_NE(First, nullptr);
  TPagePanelDouble* FirstPanel = LastPanel;
  ASSERT_NE(Add<THTTPIETabPage>(kPageTypeIEWeb), nullptr);
  TPagePanelDouble* SecondPanel = LastPanel;
  // Drops what was logged while the pages were made, so that the whole log can be compared below.
  FirstPanel->Log.clear();
  SecondPanel->Log.clear();
  Body->RequestSpeedDialRefresh();
  // Asked for by one page, yet it has to reach the panels of both, just like the two requests made
  // through the body.
  First->RequestUpdateButtonBar();
  Body->RefreshAllBrowsers();
  for (TPagePanelDouble* Panel : {FirstPanel, SecondPanel})
    EXPECT_EQ(Panel->Log, (QStringList{"refresh speed dial", "update bar", "refresh 1"}));
}

TEST_F(PageFamily, SeveralAddressesAtOnce) {
  // Without a strip that opens tabs nothing opens, but Internet Explorer still
  // has every delayed address loaded afterwards.
  auto* Explorer = Add<THTTPIETabPage>(kPageTypeIEWeb);
  ASSERT_NE(Explorer, nullptr);
  TPagePanelDouble* ExplorerPanel = LastPanel;
  auto* Chromium = Add<THTTPCEFTabPage>(kPageTypeChromiumWeb);
  ASSERT_NE(Chromium, nullptr);
  Chromium->RequestNewTabs_Web(kPageTypeChromiumWeb, {});
  EXPECT_FALSE(ExplorerPanel->Log.contains(QStringLiteral("open delayed")));
  // The list is as empty as in the Chromium page's call above, so the delayed load follows from
  // the request coming from an Explorer page and not from any address.
  Explorer->RequestNewTabs_Web(kPageTypeIEWeb, {});
  EXPECT_EQ(ExplorerPanel->Log.count(QStringLiteral("open delayed")), 1);
}

TEST_F(PageFamily, AnExplorerPageOpensSeveralAddressesDelayedThenAllAtOnce) {
  auto* Strip = TComponent::CreateOwned<TBrowserTabHeader>(*Form);
  Strip->SetParent(Form.get());
  Strip->SetTabBody(Body);
  Body->SetTabHeader(Strip);
  // Lets the fixture's header go, so that the body is left with the new strip alone. From here on
  // Add is of no use, because it works through the old header.
  Header->SetTabBody(nullptr);
  Strip->AfterCreation();
  int PageID = -1;
  int PageIndex = -1;
  // This first page has no address of its own. It is the one that asks for the others.
  ASSERT_TRUE(Strip->AddPageType(kPageTypeIEWeb, true, PageID, PageIndex, QString(), 0, false));
  int ListIndex = -1;
  auto* Explorer = dynamic_cast<THTTPIETabPage*>(Body->SearchPageID(PageID, ListIndex));
  ASSERT_NE(Explorer, nullptr);
  Explorer->RequestNewTabs_Web(kPageTypeIEWeb, {QStringLiteral("https://a.test/"), QStringLiteral("https://b.test/")});
  // Lets posted work run before the pages are inspected.
  Pump();
  QStringList Opened;
  int Refreshed = 0;
  for (int I = 0; I < Body->PageListCount(); ++I) {
    auto* Page = dynamic_cast<THTTPIETabPage*>(Body->Pages(I));
    auto* Panel = Page != nullptr ? dynamic_cast<TPagePanelDouble*>(Page->Panel()) : nullptr;
    // Skips pages of other kinds and pages without a recording panel.
    if (Panel == nullptr) continue;
    // Picks the openings that carry an address. The first page adds nothing here, so exactly the
    // two requested addresses remain, in the order they were given.
    Opened << Panel->Log.filter(QStringLiteral("https://"));
    // Every web page loads its kept address once all are open.
    EXPECT_EQ(Panel->Log.count(QStringLiteral("open delayed")), 1) << I;
    // Counts the pages whose last command was the delayed load. The load has to come after the
    // openings, so nothing may follow it in the log.
    if (!Panel->Log.isEmpty() && Panel->Log.last() == QStringLiteral("open delayed")) ++Refreshed;
  }
  EXPECT_EQ(Opened, (QStringList{QStringLiteral("open https://a.test/ delayed 1"),
                                 QStringLiteral("open https://b.test/ delayed 1")}));
  // The page that asked and the two that it opened.
  EXPECT_EQ(Refreshed, 3);
}

// --- Mail, news and composers

TEST_F(PageFamily, AComposersAddressExistsFromItsObjectsOn) {
  for (const int Type : {kPageTypeEmailMsgEditor, kPageTypeNNTPMsgEditor}) {
    SCOPED_TRACE(Type);
    // Both branches of the conditional need a common type. The cast makes the first a pointer to
    // the base class, and the second then converts to it.
    TComposerTabPage* Page = Type == kPageTypeEmailMsgEditor
                                 ? static_cast<TComposerTabPage*>(TComponent::CreateOwned<TEmailMsgEditorTabPage>(*Body))
                                 : TComponent::CreateOwned<TNNTPMsgEditorTabPage>(*Body);
    Page->SetParent(Body);
    // There is no panel before AfterCreation, so the address has nowhere to go. It is dropped, not
    // kept for later.
    Page->SetURI(QStringLiteral("news:early"));
    EXPECT_TRUE(Page->URI().isEmpty());
    Page->AfterCreation();
    // Shows that LastPanel is this page's own panel, on which the address is checked below.
    ASSERT_EQ(Page->Panel(), LastPanel);
    EXPECT_TRUE(Page->URI().isEmpty()) << "the early address was dropped";
    Page->SetURI(QStringLiteral("news:comp.lang"));
    EXPECT_EQ(Page->URI(), QStringLiteral("news:comp.lang"));
    EXPECT_EQ(LastPanel->Address, QStringLiteral("news:comp.lang"));
  }
}

TEST_F(PageFamily, AComposerAsksBeforeAChangedMessageGoes) {
  // Forced, the composer's answer, closes, asked.
  const struct {
    bool Forced;
    bool Agrees;
    bool Closes;
    bool Asked;
  } Rows[] = {{true, false, true, false}, {false, false, false, true}, {false, true, true, true}};
  for (const auto& Row : Rows) {
    auto* Page = Add<TEmailMsgEditorTabPage>(kPageTypeEmailMsgEditor);
    ASSERT_NE(Page, nullptr);
    LastPanel->Unloads = Row.Agrees;
    // A forced close goes through even if the composer would refuse. Without force the composer's
    // answer decides.
    EXPECT_EQ(Page->CanClosePageID(Page->PageID(), Row.Forced), Row.Closes) << Row.Forced << Row.Agrees;
    // The page added for each row has a new panel with an empty log, so an "asked" found here
    // belongs to this row.
    EXPECT_EQ(LastPanel->Log.contains(QStringLiteral("asked")), Row.Asked) << Row.Forced << Row.Agrees;
  }
}

TEST_F(PageFamily, ComposersUpdateTheClientTabsForStoredMessagesOnly) {
  auto* Mail = Add(kPageTypeEmail);
  ASSERT_NE(Mail, nullptr);
  TPagePanelDouble* MailPanel = LastPanel;
  auto* News = Add(kPageTypeNNTP);
  ASSERT_NE(News, nullptr);
  TPagePanelDouble* NewsPanel = LastPanel;
  auto* MailComposer = Add<TEmailMsgEditorTabPage>(kPageTypeEmailMsgEditor);
  auto* NewsComposer = Add<TNNTPMsgEditorTabPage>(kPageTypeNNTPMsgEditor);
  ASSERT_NE(MailComposer, nullptr);
  ASSERT_NE(NewsComposer, nullptr);
  // Neither 0 nor a negative number is the ID of a stored message, so no client tab may be told to
  // update.
  for (const int ID : {0, -3}) {
    MailComposer->UpdateMessageTabs(ID);
    NewsComposer->UpdateArticleTabs(ID);
  }
  EXPECT_TRUE(MailPanel->Log.filter(QStringLiteral("update")).isEmpty());
  EXPECT_TRUE(NewsPanel->Log.filter(QStringLiteral("update")).isEmpty());
  MailComposer->UpdateMessageTabs(7);
  NewsComposer->UpdateArticleTabs(9);
  // The exact one-entry lists also show that the kinds stay apart: the mail tab hears of 7 but not
  // of 9, and the news tab the other way round.
  EXPECT_EQ(MailPanel->Log.filter(QStringLiteral("update")), QStringList{QStringLiteral("update 7")});
  EXPECT_EQ(NewsPanel->Log.filter(QStringLiteral("update")), QStringList{QStringLiteral("update 9")});
}

TEST_F(PageFamily, ReloadedDictionariesRebuildTheComposersLanguagesMenus) {
  auto* Mail = Add(kPageTypeEmail);
  ASSERT_NE(Mail, nullptr);
  TPagePanelDouble* MailPanel = LastPanel;
  ASSERT_NE(Add<TEmailMsgEditorTabPage>(kPageTypeEmailMsgEditor), nullptr);
  TPagePanelDouble* MailComposer = LastPanel;
  ASSERT_NE(Add<TNNTPMsgEditorTabPage>(kPageTypeNNTPMsgEditor), nullptr);
  TPagePanelDouble* NewsComposer = LastPanel;
  // The spell checker tells the tab where the dictionary was added.
  (void)MailPanel->Perform(SPELLCHECK_RELOADED_MSG, 0, 0);
  // The message was given to the mail tab's panel alone, yet both composers, which are pages of
  // their own, have to get it, and just once.
  EXPECT_EQ(MailComposer->Log.filter(QStringLiteral("languages")).size(), 1);
  EXPECT_EQ(NewsComposer->Log.filter(QStringLiteral("languages")).size(), 1);
  // The double would log the call here as well, so an empty result means that the client's tab was
  // left out of the round.
  EXPECT_TRUE(MailPanel->Log.filter(QStringLiteral("languages")).isEmpty());
}

TEST_F(PageFamily, ClosingAClientTellsItsViewerFirst) {
  for (const int Type : {kPageTypeEmail, kPageTypeNNTP, kPageTypeChat}) {
    auto* Page = Add(Type);
    ASSERT_NE(Page, nullptr);
    EXPECT_FALSE(Page->RemovePageID(Page->PageID())) << "the page itself goes after its delay";
    // Already in the log when RemovePageID returns, while the page itself still exists and waits
    // for its end.
    EXPECT_EQ(LastPanel->Log.last(), QStringLiteral("closing")) << Type;
    EXPECT_TRUE(Page->WaitingDestruction());
  }
}

// --- Viewers and tools

TEST_F(PageFamily, AMessageViewerShowsNewsgroupsOnlyInsideTheNewsReader) {
  auto* Reader = TComponent::CreateOwned<TNewsReaderDouble>(*Form);
  Reader->SetParent(Form.get());
  // A plain control in between, so that looking at the direct parent alone would not find the
  // reader.
  auto* Inner = TComponent::CreateOwned<TWinControl>(*Reader);
  Inner->SetParent(Reader);
  // The same four buttons are hidden in both places, and they come last in the log.
  const QStringList Hidden{QStringLiteral("reply 0"), QStringLiteral("forward 0"), QStringLiteral("delete 0"),
                           QStringLiteral("compose 0")};
  (void)MakeUnder<TMessageViewerTabPage>(*Inner);
  EXPECT_EQ(LastPanel->Log, QStringList({QStringLiteral("newsgroups 1"), QStringLiteral("to 0")}) + Hidden);
  (void)MakeUnder<TMessageViewerTabPage>(*Body);
  // Outside the reader the two fields swap: newsgroups are hidden and the recipient is shown.
  EXPECT_EQ(LastPanel->Log, QStringList({QStringLiteral("newsgroups 0"), QStringLiteral("to 1")}) + Hidden);
}

TEST_F(PageFamily, ViewerAndToolPagesPassTheirValuesOn) {
  // The image viewer's caption is its panel's file name.
  auto* Image = MakeUnder<TImageViewerTabPage>(*Body);
  // The caption goes to the panel as a file name and also becomes the tab's caption.
  Image->SetCustomCaption(QStringLiteral("photo.png"));
  EXPECT_EQ(LastPanel->Log.last(), QStringLiteral("file photo.png"));
  EXPECT_EQ(Image->GetTabCaption(Image->PageID()), QStringLiteral("photo.png"));

  // The text page appends to what it shows.
  auto* Text = Add<TTextTabPage>(kPageTypeText);
  ASSERT_NE(Text, nullptr);
  ASSERT_NE(Text->Memo(), nullptr);
  EXPECT_EQ(Text->Panel(), nullptr) << "a memo, no contents panel";
  EXPECT_TRUE(Text->LoadFromStrings({QStringLiteral("one")}));
  // The second call must keep the line of the first one, as the check of all three lines shows.
  EXPECT_TRUE(Text->LoadFromStrings({QStringLiteral("two"), QStringLiteral("three")}));
  EXPECT_EQ(Text->Memo()->Lines(), (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));

  // A playing media page is silent at once, long before the page goes.
  auto* Media = Add(kPageTypeMediaPlayer);
  ASSERT_NE(Media, nullptr);
  LastPanel->Address = QStringLiteral("https://radio.test/stream");
  EXPECT_EQ(Media->URI(), QStringLiteral("https://radio.test/stream"));
  // The page is not freed yet, but the panel has already been told to stop.
  EXPECT_FALSE(Media->RemovePageID(Media->PageID()));
  EXPECT_EQ(LastPanel->Log.last(), QStringLiteral("stop"));
  // The tab strip's calls of a new media page reach its panel.
  auto* Player = Add<TMediaPlayerTabPage>(kPageTypeMediaPlayer);
  ASSERT_NE(Player, nullptr);
  Player->SetContentType(QStringLiteral("audio/x-scpls"));
  EXPECT_TRUE(Player->LoadFromPlaylist(QStringLiteral("[playlist]")));
  EXPECT_TRUE(Player->OpenAnyFile(QStringLiteral("/music/a.ogg")));
  Player->MPBookmarksExplorerRefresh();
  // Takes the last four entries, because making the page may have logged others before them. The
  // playlist call was made without naming its source, and it arrives as remote.
  EXPECT_EQ(LastPanel->Log.mid(LastPanel->Log.size() - 4),
            (QStringList{QStringLiteral("type audio/x-scpls"), QStringLiteral("playlist [playlist] remote 1"),
                         QStringLiteral("open file /music/a.ogg"), QStringLiteral("media bookmarks")}));

  // The Whois and DNS pages hand the domain and the query to their panels.
  for (const int Type : {kPageTypeWhois, kPageTypeDNS}) {
    // Both tools use the same page class. The query takes no argument, so the domain has to be set
    // before it.
    auto* Tool = Add<TDomainQueryTabPage>(Type);
    ASSERT_NE(Tool, nullptr);
    Tool->SetDomain(QStringLiteral("example.test"));
    Tool->QueryDomain();
    EXPECT_EQ(Tool->Domain(), QStringLiteral("example.test"));
    EXPECT_EQ(LastPanel->Log.last(), QStringLiteral("query example.test"));
  }
}

// --- Chat

TEST_F(PageFamily, TheChatSubPagesEnds) {
  // Declared before the chat body, which keeps a reference to it. The sub-pages under that body
  // are freed within the test, while the list still exists.
  QStringList Log;
  auto* Chat = TComponent::CreateOwned<TChatBodyDouble>(*Form, Log);
  Chat->SetParent(Form.get());

  auto* Channel = MakeUnder<TChatChannelTabPage>(*Chat);
  Channel->SetCustomCaption(QStringLiteral("#quill"));
  EXPECT_EQ(LastPanel->ChannelName, QStringLiteral("#quill")) << "renaming the page renames the channel";
  EXPECT_EQ(Channel->Channel(), QStringLiteral("#quill"));
  // Freeing the page is what makes it leave the channel; no separate command is given.
  ASSERT_TRUE(Chat->FreeComponent(Channel));
  EXPECT_EQ(Log, QStringList{QStringLiteral("part #quill")});

  Log.clear();
  auto* Server = MakeUnder<TChatServerTabPage>(*Chat);
  ASSERT_TRUE(Chat->FreeComponent(Server));
  // The server page's end concerns the whole connection: it disconnects with the quit message
  // first and then has all tabs closed.
  EXPECT_EQ(Log, (QStringList{QStringLiteral("disconnect 1"), QStringLiteral("close all")}));

  // Outside a chat body the sub-pages end quietly.
  auto* Elsewhere = MakeUnder<TChatServerTabPage>(*Body);
  Log.clear();
  // This page's parents include no chat body, so its end has nobody to tell, and the log of the
  // other body stays empty.
  ASSERT_TRUE(Body->FreeComponent(Elsewhere));
  EXPECT_TRUE(Log.isEmpty());
}

// --- New-tab selector

namespace {
// The main window's strip, keeping the new-tab requests it is posted.
class TRecordingStrip final : public TBrowserTabHeader {
 public:
  using TBrowserTabHeader::TBrowserTabHeader;
  // Holds one text per request, with the page type taken from LParam and the close flag from
  // WParam.
  QStringList Requests;

 protected:
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg == TAB_OPEN_NEW_TAB) {
      Requests << QStringLiteral("type %1 close %2").arg(aMessage.LParam).arg(aMessage.WParam);
      // Returns without the base class, so the request is recorded but no tab is opened.
      return;
    }
    TBrowserTabHeader::WndProc(aMessage);
  }
};
}  // namespace

TEST_F(PageFamily, TheSelectorOffersTenKindsOfTab) {
  // Takes the double away for this type, so that the page builds its real selector panel. It has
  // to happen before the page is made.
  RegisterTabPanelFactory(kPageTypeSelector, nullptr);
  auto* Page = Add(kPageTypeSelector);
  ASSERT_NE(Page, nullptr);
  auto* Selector = dynamic_cast<TSelectorPanel*>(Page->Panel());
  ASSERT_NE(Selector, nullptr);
  // Without a service object the default engine is Chromium.
  const int Types[] = {kPageTypeChromiumWeb, 2, 3, 4, 7, 15, 8, 16, 5, 6};
  // Runs parallel to Types: button 1 opens page type 2 and is labelled with translation item 76.
  const int Slots[] = {72, 76, 75, 77, 81, 78, 80, 79, 73, 74};
  for (int I = 0; I < TSelectorPanel::kButtonCount; ++I) {
    EXPECT_EQ(Selector->Button(I)->Tag(), Types[I]) << I;
    EXPECT_EQ(Selector->Button(I)->Caption(), GlobalTranslations().GetItem(Slots[I])) << I;
  }
  // Two columns of five, 6 pixels apart, in a block 678 wide.
  EXPECT_EQ(Selector->Button(1)->Top(), Selector->Button(0)->Top() + Selector->Button(0)->Height() + 6);
  // The buttons run down the left column first. Buttons 0 to 4 fill it, button 5 heads the right
  // column, and button 6 stands beside button 1.
  EXPECT_EQ(Selector->Button(5)->Left(), Selector->Button(0)->Left() + Selector->Button(0)->Width() + 6);
  EXPECT_EQ(Selector->Button(6)->Top(), Selector->Button(1)->Top());
  EXPECT_EQ(Selector->ButtonPanel()->Width(), 678);
  // Button 4 is the lowest of the left column, so the block's height is its bottom edge plus a
  // margin of 6.
  EXPECT_EQ(Selector->ButtonPanel()->Height(), Selector->Button(4)->Top() + Selector->Button(4)->Height() + 6);
  EXPECT_EQ(Page->GetTabCaption(Page->PageID()), GlobalTranslations().GetItem(68));

  // Captions follow a language change.
  const QString Before = GlobalTranslations().GetItem(74);
  GlobalTranslations().SetItem(74, QStringLiteral("Ouvrir un onglet DNS"));
  Page->UpdateTranslation();
  // Button 9 has translation item 74, the one replaced above.
  EXPECT_EQ(Selector->Button(9)->Caption(), QStringLiteral("Ouvrir un onglet DNS"));
  // The translation table is global, so the old text is put back for whatever runs next.
  GlobalTranslations().SetItem(74, Before);

  // A window narrower than the block keeps it centred, clipped on both sides.
  Selector->SetAlign(alNone);
  Selector->SetBounds(0, 0, 400, 300);
  Selector->CenterButtons();
  const TWinControl* White = Selector->ButtonPanel()->Parent();
  ASSERT_EQ(White->Width(), 400);
  // This is -139: the block starts 139 pixels left of the area and ends at 539, which is 139
  // pixels beyond its right edge.
  EXPECT_EQ(Selector->ButtonPanel()->Left(), (400 - 678) / 2);
  EXPECT_EQ(Selector->ButtonPanel()->Top(), (White->Height() - Selector->ButtonPanel()->Height()) / 2);
}

TEST_F(PageFamily, ALeftClickOnASelectorButtonAsksForItsTab) {
  auto* Strip = TComponent::CreateOwned<TRecordingStrip>(*Form);
  Strip->SetParent(Form.get());
  Strip->SetTabBody(Body);
  Body->SetTabHeader(Strip);
  Header->SetTabBody(nullptr);
  Strip->AfterCreation();
  (void)Strip->Handle();
  // Without the factory the page builds the real selector panel, whose buttons are needed here.
  RegisterTabPanelFactory(kPageTypeSelector, nullptr);
  // Made directly under the body, because Add works through the fixture's header, which has just
  // been detached.
  auto* Page = MakeUnder<TSelectorTabPage>(*Body);
  auto* Selector = dynamic_cast<TSelectorPanel*>(Page->Panel());
  ASSERT_NE(Selector, nullptr);
  TSpeedButton* Mail = Selector->Button(1);
  Mail->OnMouseUp(Mail, mbRight, {}, 2, 2);
  Mail->OnMouseUp(Mail, mbMiddle, {}, 2, 2);
  // Gives a request wrongly posted by the right or the middle button the time to arrive before the
  // list is checked.
  Pump();
  EXPECT_TRUE(Strip->Requests.isEmpty());
  Mail->OnMouseUp(Mail, mbLeft, {}, 2, 2);
  // The request is posted, not sent, so it shows up only once the messages have been pumped.
  ASSERT_TRUE(PumpUntil([&] { return !Strip->Requests.isEmpty(); }));
  // LParam carries the button's Tag, which is 2 for button 1, and WParam carries 1.
  EXPECT_EQ(Strip->Requests, QStringList{QStringLiteral("type 2 close 1")});
}

TEST_F(PageFamily, TheSelectorsWebButtonKeepsTheEngineItWasBuiltWith) {
  RegisterTabPanelFactory(kPageTypeSelector, nullptr);
  TMainModuleDouble Owner;
  TManagerFixture Manager(&Owner);
  StoreSetting(QStringLiteral("DefaultWebBrowserEngine"), 4);  // WebView2
  // Reads the stored value into the settings object. The assertion after it makes sure that the
  // value arrived, or the test would prove nothing.
  ManagerSettings(Manager.Get())->LoadRegistryConfiguration();
  ASSERT_EQ(ManagerSettings(Manager.Get())->DefaultWebBrowserPageType(), kPageTypeWebView2Web);
  auto* Page = TComponent::CreateOwned<TSelectorTabPage>(*Body);
  Page->SetParent(Body);
  // The service object has to be known before AfterCreation, where the panel is built and takes
  // its engine. That is why MakeUnder, which sets none, is not used here.
  Page->SetDownloadManager(Manager.Get());
  Page->AfterCreation();
  auto* Selector = dynamic_cast<TSelectorPanel*>(Page->Panel());
  ASSERT_NE(Selector, nullptr);
  EXPECT_EQ(Selector->Button(0)->Tag(), kPageTypeWebView2Web);
  StoreSetting(QStringLiteral("DefaultWebBrowserEngine"), 2);
  ManagerSettings(Manager.Get())->LoadRegistryConfiguration();
  ASSERT_EQ(ManagerSettings(Manager.Get())->DefaultWebBrowserPageType(), kPageTypeChromiumWeb);
  Page->UpdateTranslation();
  // UpdateTranslation refreshes the captions, but the button's page type stays WebView2 although
  // the setting now says Chromium.
  EXPECT_EQ(Selector->Button(0)->Tag(), kPageTypeWebView2Web);
  // The manager is local to the test and would be destroyed before TearDown frees the form, so the
  // page that points to it has to go first.
  ASSERT_TRUE(Body->FreeComponent(Page)) << "before the service object goes";
}

TEST_F(PageFamily, PictureOfTheSelectorForTheDocumentation) {
  RegisterTabPanelFactory(kPageTypeSelector, nullptr);
  // Fixes the captions, so that the picture does not depend on texts left by another test.
  GlobalTranslations().DefaultEnglishValues();
  // The images have to exist before the panel is built. They are destroyed again once the picture
  // has been taken.
  CreateGlobalImgLibrary();
  Form->SetBounds(0, 0, 760, 300);
  auto* Page = MakeUnder<TSelectorTabPage>(*Body);
  Page->SetAlign(alClient);
  auto* Selector = dynamic_cast<TSelectorPanel*>(Page->Panel());
  ASSERT_NE(Selector, nullptr);
  Form->Show();
  // Gives the shown form time to lay itself out before its size is checked and it is drawn.
  Pump(50);
  // A different width would change the layout, so the test stops here with a clear reason and not
  // with a picture that does not match.
  ASSERT_EQ(Selector->Width(), 760);
  ExpectLikePicture(Selector->Widget()->grab().toImage(), "new-tab-selector.png");
  DestroyGlobalImgLibrary();
}

// The page family, its tab body and the contents panel base: what each page
// type makes, how pages caption, close and describe themselves, and what a
// panel reads from and asks of the page around it.
#include <QWidget>

#include "AppTestSupport.h"
#include "app/uBrowserTabBody.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uTabContentsPanel.h"
#include "app/uWindowPlacement.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Screens.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/settings/uTabInfoList.h"
#include "ui/controls/uTabContentsCursor.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

// A panel whose answers a test sets, recording what it is asked.
class TPanelDouble final : public TTabContentsPanel {
 public:
  using TTabContentsPanel::TTabContentsPanel;
  QString GetTabCaption(int) override { return Caption; }
  bool CloseQuery(bool) override {
    ++CloseQueries;
    return AgreesToClose;
  }
  QString GetErrorText(int) override { return ErrorText; }
  QString GetErrorTitle(int) override { return QStringLiteral("Failed"); }
  // Logs the frame number it is handed and claims to have drawn, so a test can pass a null device
  // context and still tell whether the panel was asked.
  bool DrawStatusIcon(gfx::HDC, const TRect&, const TRect&, int aWaitStatus) override {
    Drawn << QStringLiteral("wait %1").arg(aWaitStatus);
    return true;
  }
  bool OpenURI(const QString& aURI, bool) override {
    Opened << aURI;
    return true;
  }
  QString Caption;
  bool AgreesToClose = true;
  int CloseQueries = 0;
  QString ErrorText;
  QStringList Drawn;
  QStringList Opened;
};

// A window with the main window's body under a generic strip.
class BrowserTabs : public TAppTest {
 protected:
  // Strip and body are owned by the form and given each other before either AfterCreation runs, so
  // both finish their creation already linked and parented.
  void SetUp() override {
    TAppTest::SetUp();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(40, 40, 640, 300);
    Header = TComponent::CreateOwned<TGenericTabHeader>(*Form);
    Body = TComponent::CreateOwned<TBrowserTabBody>(*Form);
    Header->SetParent(Form.get());
    Header->SetHeight(28);
    Body->SetParent(Form.get());
    Body->SetAlign(alClient);
    Header->SetTabBody(Body);
    Body->SetTabHeader(Header);
    Header->AfterCreation();
    Body->AfterCreation();
  }
  void TearDown() override {
    // Factories are registered outside the fixture and hold lambdas that capture it or a test's
    // locals. Replacing them for types 0 to 27, which covers the types used here, keeps a later
    // test from calling into an object that is gone.
    for (int Type = 0; Type <= 27; ++Type) RegisterTabPanelFactory(Type, nullptr);
    // Destroys the strip, the body and their pages along with the form, before the base class
    // takes its own set-up down. Header, Body and LastPanel dangle from here on.
    Form.reset();
    TAppTest::TearDown();
  }
  // Adds a page through the strip, as a real tab is added, then looks up in the body the page that
  // the returned ID belongs to. Gives null when the strip refuses the type. A factory for the type
  // has to be registered before this call, because the page's panel is made during it.
  TTabPage* Add(int aType) {
    int PageID = -1;
    int PageIndex = -1;
    if (!Header->AddPageType(aType, false, PageID, PageIndex, QString(), 0, false)) return nullptr;
    int ListIndex = -1;
    return Body->SearchPageID(PageID, ListIndex);
  }
  // Pages of aType get a recording panel; the last one made is kept here.
  void UsePanelDouble(int aType) {
    // The page owns the panel, so LastPanel is a borrowed pointer that is good while that page
    // lives. Each further page of a type with this factory overwrites it; a test that needs an
    // earlier panel must copy the pointer first.
    RegisterTabPanelFactory(aType, [this](TBrowserTabPage& aPage) {
      LastPanel = TComponent::CreateOwned<TPanelDouble>(aPage);
      return LastPanel;
    });
  }

  std::unique_ptr<TCustomForm> Form;
  TGenericTabHeader* Header = nullptr;
  TBrowserTabBody* Body = nullptr;
  TPanelDouble* LastPanel = nullptr;
};

// Expected captions are read from the translation table rather than spelled out, so they hold for
// whichever texts are loaded.
QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

// Holds the expected row for each page type, then makes a page of those types the main window
// hosts and checks that the page and its panel follow the row. Types 23 and 25 are left out of the
// rows; 25 is compared with 24 at the end.
TEST_F(BrowserTabs, TheFamilyTable) {
  const struct {
    int Type;
    int CaptionSlot;
    char Rule;
    int Icon;
    bool Stop;
    bool Delayed;
    bool FocusNext;
  } Rows[] = {
      {1, 51, 'A', 121, true, false, false},   {2, 57, 'B', 75, false, true, true},
      {3, 55, 'D', 149, false, true, true},    {4, 64, 'C', 83, false, true, true},
      {5, 52, 'B', 27, false, true, true},     {6, 54, 'B', 51, false, true, true},
      {7, 66, 'B', 119, false, true, false},   {8, 67, 'C', 35, false, true, false},
      {9, 56, 'E', 20, false, true, false},    {10, 58, 'E', 76, false, true, false},
      {11, 59, 'D', 75, false, true, false},   {12, 60, 'D', 127, false, true, false},
      {13, 61, 'D', 46, false, true, false},   {14, 62, 'D', 116, false, true, false},
      {15, 63, 'C', 147, false, true, false},  {16, 65, 'C', 113, false, true, false},
      {17, 68, 'E', 196, false, false, false}, {18, 69, 'D', 199, false, false, false},
      {19, 70, 'D', 35, false, false, false},  {20, 71, 'D', 171, false, false, false},
      {21, 62, 'D', 116, true, true, false},   {22, 51, 'A', 121, true, true, false},
      {24, 51, 'A', 121, true, true, false},   {26, 51, 'A', 121, true, false, false},
  };
  // Changing the table means changing this count too, so a row dropped by accident is noticed.
  ASSERT_EQ(std::size(Rows), 24u);
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Type);
    const TPageFamilyRow* Family = PageFamilyRow(Row.Type);
    ASSERT_NE(Family, nullptr);
    EXPECT_EQ(Family->CaptionSlot, Row.CaptionSlot);
    // The rule is written as a letter counted from the enumeration's first value: 0 is 'A', 3 is
    // 'D'. Reordering the enumeration therefore breaks these rows.
    EXPECT_EQ(static_cast<char>('A' + static_cast<int>(Family->Rule)), Row.Rule);
    EXPECT_EQ(Family->Icon, Row.Icon);
    EXPECT_EQ(Family->TabStop, Row.Stop);
    EXPECT_EQ(Family->DelayedDestruction, Row.Delayed);
    EXPECT_EQ(Family->FocusNext, Row.FocusNext);
    // Types hosted elsewhere have just their table row checked, since adding one here would not
    // give a TBrowserTabPage.
    if (!IsMainHostPageType(Row.Type)) continue;
    UsePanelDouble(Row.Type);
    auto* Page = dynamic_cast<TBrowserTabPage*>(Add(Row.Type));
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->PageType(), Row.Type);
    EXPECT_EQ(Page->DelayedDestruction(), Row.Delayed);
    // Neither a custom caption nor a panel caption has been set yet, so under each of the five
    // rules the caption falls back to the slot text.
    EXPECT_EQ(Page->GetTabCaption(Page->PageID()), Slot(Row.CaptionSlot));
    if (Row.Type == kPageTypeText) {
      // The text page shows a read-only memo instead of a contents panel.
      auto* Text = dynamic_cast<TTextTabPage*>(Page);
      ASSERT_NE(Text, nullptr);
      EXPECT_EQ(Page->Panel(), nullptr);
      ASSERT_NE(Text->Memo(), nullptr);
      EXPECT_EQ(Text->Memo()->TabStop(), Row.Stop);
      // Leaves before the panel checks: this page has no panel, and LastPanel may still point to
      // the one an earlier row made.
      continue;
    }
    // Comparing pointers shows that this very page called the factory. Had it not, LastPanel would
    // still be another page's panel and the two would differ.
    ASSERT_EQ(Page->Panel(), LastPanel);
    EXPECT_EQ(LastPanel->TabStop(), Row.Stop);
    EXPECT_EQ(LastPanel->Parent(), Page);
  }
  // A type with no row gives null, so a caller has to test the result before reading it.
  EXPECT_EQ(PageFamilyRow(0), nullptr);
  EXPECT_EQ(PageFamilyRow(25), PageFamilyRow(24)) << "a private web type shares its pair's row";
}

// One type stands for each rule letter of the family table. Type 24 (A) takes the custom caption,
// then the panel's, then the slot text; 2 (B) the panel's, then the slot; 4 (C) the panel's, then
// the custom one, then the slot; 3 (D) the custom one, then the slot; 10 (E) goes straight to the
// slot text. An empty caption counts as not set.
TEST_F(BrowserTabs, CaptionRules) {
  // Type, custom caption, panel caption, expected ("slot" for the slot text).
  const struct {
    int Type;
    const char* Custom;
    const char* Panel;
    const char* Expected;
  } Rows[] = {
      {24, "custom", "panel", "custom"}, {24, "", "panel", "panel"},   {24, "", "", "slot"},
      {2, "custom", "panel", "panel"},   {2, "custom", "", "slot"},    {4, "custom", "panel", "panel"},
      {4, "custom", "", "custom"},       {4, "", "", "slot"},          {3, "custom", "panel", "custom"},
      {3, "", "panel", "slot"},          {10, "custom", "panel", "slot"},
  };
  for (const auto& Row : Rows) {
    UsePanelDouble(Row.Type);
    auto* Page = dynamic_cast<TBrowserTabPage*>(Add(Row.Type));
    ASSERT_NE(Page, nullptr);
    Page->SetCustomCaption(QString::fromLatin1(Row.Custom));
    // Set after the page was added, so the caption has to be worked out when it is asked for, not
    // stored when the page is made.
    LastPanel->Caption = QString::fromLatin1(Row.Panel);
    const QString Expected = QLatin1String(Row.Expected) == QLatin1String("slot")
                                 ? Slot(PageFamilyRow(Row.Type)->CaptionSlot)
                                 : QString::fromLatin1(Row.Expected);
    EXPECT_EQ(Page->GetTabCaption(Page->PageID()), Expected) << Row.Type << " " << Row.Custom << " " << Row.Panel;
  }
}

TEST_F(BrowserTabs, KindsOfOtherHostsGetAPlainPageAndNamesCarryTheGenerator) {
  for (const int Type : {12, 13, 18, 19, 20}) {
    TTabPage* Page = Add(Type);
    ASSERT_NE(Page, nullptr) << Type;
    EXPECT_EQ(dynamic_cast<TBrowserTabPage*>(Page), nullptr) << Type;
    EXPECT_TRUE(Page->Name().startsWith(Slot(633))) << qPrintable(Page->Name());
  }
  // Read before the page is added, because the name carries the value the generator has at that
  // moment. With the generator at 6 the new page is called Page6.
  const int Generator = Body->GetPageIDGen();
  TTabPage* Page = Add(kPageTypeEmail);
  ASSERT_NE(Page, nullptr);
  EXPECT_EQ(Page->Name(), Slot(638) + QString::number(Generator));
  // Pins the actual word, since the name check above would also pass if the slot's text were wrong
  // on both sides.
  EXPECT_EQ(Slot(638), QStringLiteral("Page"));
  // The private web types are their pair's class in private mode.
  auto* Private = dynamic_cast<THTTPCEFTabPage*>(Add(kPageTypeChromiumWebPrivate));
  ASSERT_NE(Private, nullptr);
  EXPECT_TRUE(Private->PrivateMode());
  EXPECT_EQ(Private->PageType(), kPageTypeChromiumWebPrivate);
  EXPECT_NE(dynamic_cast<THTTPWV2TabPage*>(Add(kPageTypeWebView2Web)), nullptr);
  EXPECT_NE(dynamic_cast<TSelectorTabPage*>(Add(kPageTypeSelector)), nullptr);
}

TEST_F(BrowserTabs, APageWithoutItsPanelsSubsystemShowsAnEmptyPanel) {
  // This test registers no factory for the type. The page must still end up with a real panel as
  // its child, so code that uses Panel() on such a page needs no null check.
  auto* Page = dynamic_cast<TBrowserTabPage*>(Add(kPageTypeFTP));
  ASSERT_NE(Page, nullptr);
  ASSERT_NE(Page->Panel(), nullptr);
  EXPECT_EQ(Page->Panel()->Parent(), Page);
  EXPECT_EQ(Page->GetTabCaption(Page->PageID()), Slot(65));
  EXPECT_TRUE(Page->CloseQuery(false));
}

TEST_F(BrowserTabs, AColourOfTheStripIsSavedAsNoColour) {
  auto* Page = dynamic_cast<TBrowserTabPage*>(Add(kPageTypeEmail));
  ASSERT_NE(Page, nullptr);
  // The first three rows take whatever colours the strip has now and expect the same marker value
  // for them. The last is a colour of the user's own and has to come back unchanged.
  const struct {
    TColor Color;
    qint32 Saved;
  } Rows[] = {{Header->SelectedBkg(), 0x1FFFFFFF},
              {Header->HoverBkg(), 0x1FFFFFFF},
              {Header->NormalBkg(), 0x1FFFFFFF},
              {static_cast<TColor>(0x00123456), 0x00123456}};
  for (const auto& Row : Rows) {
    Header->SetTabColor(Page->PageIndex(), Row.Color);
    // A fresh list for each row, as reading the tab info appends an entry; with a shared list,
    // entry 0 would stay that of the first colour.
    TTabInfoList List;
    Page->ReadOpenTabInfo(List);
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List[0]->Color, Row.Saved);
    EXPECT_EQ(List[0]->PageType, kPageTypeEmail);
  }
}

TEST_F(BrowserTabs, TheCloseQueryStopsAtTheFirstRefusal) {
  UsePanelDouble(kPageTypeTelnet);
  auto* Page = dynamic_cast<TBrowserTabPage*>(Add(kPageTypeTelnet));
  ASSERT_NE(Page, nullptr);
  TPanelDouble* First = LastPanel;
  // Made directly instead of through the factory, so LastPanel is untouched. Parenting it to the
  // page is what brings it into the close query, after the page's own panel.
  auto* Second = TComponent::CreateOwned<TPanelDouble>(*Page);
  Second->SetParent(Page);
  First->AgreesToClose = false;
  EXPECT_FALSE(Page->CloseQuery(false));
  EXPECT_EQ(First->CloseQueries, 1);
  EXPECT_EQ(Second->CloseQueries, 0);
  First->AgreesToClose = true;
  // Once the first panel agrees, the query goes on to the second, whose count rises from 0 to 1.
  EXPECT_TRUE(Page->CloseQuery(true));
  EXPECT_EQ(Second->CloseQueries, 1);
}

namespace {
// A page that knows its address and refuses to close.
class TRefusingPage final : public TBrowserTabPage {
 public:
  explicit TRefusingPage(TComponent* AOwner) : TBrowserTabPage(AOwner, kPageTypeFeed) {}
  QString URI() override { return QStringLiteral("https://feeds.example.test/"); }
  // The base class is called for its side effect, storing the address, and its answer is thrown
  // away. Without that call LastKnownURI would stay empty.
  bool CanClosePageID(int aPageID, bool aMustClose) override {
    (void)TBrowserTabPage::CanClosePageID(aPageID, aMustClose);
    return false;
  }
};
}  // namespace

TEST_F(BrowserTabs, TheLastKnownAddressIsKeptEvenWhenThePageRefusesToClose) {
  // Created directly in the body, because no page type of the strip produces this class.
  auto* Page = TComponent::CreateOwned<TRefusingPage>(*Body);
  EXPECT_TRUE(Page->LastKnownURI().isEmpty());
  EXPECT_FALSE(Page->CanClosePageID(Page->PageID(), false));
  EXPECT_EQ(Page->LastKnownURI(), QStringLiteral("https://feeds.example.test/"));
}

TEST_F(BrowserTabs, PagesOfOtherBodiesAreNotInsideABrowserTab) {
  // The chat tab's and the message viewer's inner bodies are plain tab bodies.
  auto Inner = TComponent::Create<TGenericTabBody>();
  for (const int Type : {kPageTypeChatChannel, kPageTypeOwnEngineWeb}) {
    UsePanelDouble(Type);
    // Both arms of the conditional need a common pointer type, so one is cast to the base page and
    // the other converts to it.
    TBrowserTabPage* Page = Type == kPageTypeChatChannel
                                ? static_cast<TBrowserTabPage*>(TComponent::CreateOwned<TChatChannelTabPage>(*Inner))
                                : TComponent::CreateOwned<THTTPTabPage>(*Inner);
    // No strip adds pages to this body, so the test takes over the steps itself: parent first,
    // then AfterCreation, so that the page can find the body it sits in.
    Page->SetParent(Inner.get());
    Page->AfterCreation();
    ASSERT_NE(LastPanel, nullptr);
    EXPECT_FALSE(Page->InsideBrowserTab());
    EXPECT_FALSE(LastPanel->InsideBrowserTab());
    // Outside a browser tab there is no strip to open a tab in, so panel and page both answer
    // false instead of failing.
    EXPECT_FALSE(LastPanel->RequestNewTab_Web(24, QStringLiteral("https://a.test/"), {}, {}, false, false, false, -1));
    EXPECT_FALSE(Page->RequestNewTab_Web(24, QStringLiteral("https://a.test/"), {}, {}, false, false, false));
    EXPECT_EQ(Page->FormID(), 0);
  }
  // In the main window's body the web page's panel is.
  UsePanelDouble(kPageTypeOwnEngineWeb);
  auto* Page = dynamic_cast<TBrowserTabPage*>(Add(kPageTypeOwnEngineWeb));
  ASSERT_NE(Page, nullptr);
  EXPECT_TRUE(Page->InsideBrowserTab());
  EXPECT_TRUE(LastPanel->InsideBrowserTab());
}

TEST_F(BrowserTabs, WindowPlacementPullsAnOffScreenRectangleBack) {
  SetMonitorsOverride(std::vector<TMonitorInfo>{{TRect{0, 0, 1280, 800}, TRect{0, 0, 1280, 760}, true}});
  const TRect Placed = PlaceWindowRect(TRect{3000, 2000, 3099, 2099}, Monitors());
  // The window's 99 by 99 pixels grow to 250 by 250, and its corner is pulled in until 100 pixels
  // remain visible: left is 1280 - 100 = 1180 and top is 760 - 100 = 660. The 760 comes from the
  // work area, not from the monitor's full height of 800.
  EXPECT_EQ(Placed, (TRect{1180, 660, 1430, 910}));
}

namespace {
// A mail, news or feed panel: records the new items it is told of.
class TNewItemsPanelDouble final : public TTabContentsPanel, public INewItemsPanel {
 public:
  // The log is held by reference so that several panels write to one list, which also shows the
  // order they were told in. The list has to be alive whenever a message can arrive.
  TNewItemsPanelDouble(TComponent* AOwner, QStringList& aLog, QString aKind)
      : TTabContentsPanel(AOwner), FLog(aLog), FKind(std::move(aKind)) {}
  void UpdateNewItems(int aJobID, int aCount) override { FLog << QStringLiteral("%1 %2 %3").arg(FKind).arg(aJobID).arg(aCount); }

 private:
  QStringList& FLog;
  QString FKind;
};
}  // namespace

TEST_F(BrowserTabs, NewItemsReachThePagesOfTheirKindOnly) {
  QStringList Log;
  for (const auto& [Type, Kind] : {std::pair{kPageTypeNNTP, "news"}, std::pair{kPageTypeEmail, "mail"},
                                   std::pair{kPageTypeFeed, "feeds"}}) {
    const QString Name = QString::fromLatin1(Kind);
    // The name is copied into the factory because it ends with this pass of the loop, while the
    // log is shared by reference.
    RegisterTabPanelFactory(Type, [&Log, Name](TBrowserTabPage& aPage) {
      return TComponent::CreateOwned<TNewItemsPanelDouble>(aPage, Log, Name);
    });
    ASSERT_NE(Add(Type), nullptr);
  }
  // Packs the message as the body expects it: the kind in the top four bits of the first
  // parameter, the count in the 28 bits below, and the job in the second parameter. Kind 8 with
  // count 3 becomes 0x80000003.
  const auto Send = [&](win::WPARAM aKind, win::WPARAM aCount, win::LPARAM aJob) {
    (void)Body->Perform(TAB_NEW_ITEMS_MSG, (aKind << 28) | aCount, aJob);
  };
  // The three pages exist by now, so an empty log means that the kind was rejected and not that
  // nobody was there to hear it.
  Send(9, 5, 7);
  Send(0, 5, 7);
  EXPECT_TRUE(Log.isEmpty()) << "kinds other than 8, 10 and 12 change nothing";
  Send(8, 3, 41);
  // The largest count that fits in 28 bits, 268435455. It must arrive whole and without disturbing
  // the kind above it.
  Send(10, 0x0FFFFFFF, 42);
  Send(12, 1, 43);
  EXPECT_EQ(Log, (QStringList{QStringLiteral("news 41 3"), QStringLiteral("mail 42 268435455"),
                              QStringLiteral("feeds 43 1")}));
}

// --- The contents panel base

TEST_F(BrowserTabs, ProgressPercentages) {
  auto Panel = TComponent::Create<TPanelDouble>();
  // Values are first clamped to 0 to 100. The rows fit steps eleven percent wide whose upper edge
  // still belongs to the lower step: 11 gives 0 and 12 gives 1, 88 gives 7 and 89 gives 8. The
  // last step also takes in 100, so the result stays within 0 to 8.
  const struct {
    int Pct;
    int Stored;
    int Step;
  } Rows[] = {{150, 100, 8}, {-5, 0, 0}, {50, 50, 4}, {11, 11, 0}, {12, 12, 1}, {89, 89, 8}, {88, 88, 7}};
  for (const auto& Row : Rows) {
    Panel->SetProgressPct(Row.Pct);
    EXPECT_EQ(Panel->ProgressStatusPct(), Row.Stored) << Row.Pct;
    EXPECT_EQ(Panel->ProgressStatus(), Row.Step) << Row.Pct;
  }
}

TEST_F(BrowserTabs, ATaskErrorShowsTheResponseOnce) {
  UsePanelDouble(kPageTypeWhois);
  ASSERT_NE(Add(kPageTypeWhois), nullptr);
  TPanelDouble& Panel = *LastPanel;
  const struct {
    const char* ErrorText;
    const char* Response;
    const char* Shown;
  } Rows[] = {{"", "550 No such domain", "550 No such domain"},
              {"The look-up failed.", "550 No such domain", "The look-up failed.\r\n\r\n550 No such domain"},
              {"The look-up failed.", "", "The look-up failed."}};
  for (const auto& Row : Rows) {
    // Emptied for each row, so the single box counted below is the one this row raised.
    Screen->Boxes.clear();
    Panel.ErrorText = QString::fromLatin1(Row.ErrorText);
    Panel.SetResponseText(QString::fromLatin1(Row.Response));
    Panel.ShowTaskError(4);
    ASSERT_EQ(Screen->Boxes.size(), 1u);
    EXPECT_EQ(Screen->Boxes[0].Text, QString::fromLatin1(Row.Shown));
    EXPECT_EQ(Screen->Boxes[0].Title, QStringLiteral("Failed"));
    EXPECT_EQ(Screen->Boxes[0].Icon, TMessageBoxIcon::Error);
  }
  // Read once: the second box has no response left to show.
  Panel.ErrorText = QStringLiteral("Again.");
  Panel.SetResponseText(QStringLiteral("421 Busy"));
  Panel.ShowTaskError(1);
  Panel.ShowTaskError(1);
  // One box is left over from the last row of the loop and two were added, so index 2 is the
  // second "Again." box.
  ASSERT_EQ(Screen->Boxes.size(), 3u);
  EXPECT_EQ(Screen->Boxes[2].Text, QStringLiteral("Again."));
  Screen->Boxes.clear();
  // The error text is still set, so it is the negative number alone that suppresses the box.
  Panel.ShowTaskError(-1);
  EXPECT_TRUE(Screen->Boxes.empty());
}

TEST_F(BrowserTabs, SearchAddressesOfTheNineEngines) {
  const struct {
    int Engine;
    const char* Address;
  } Rows[] = {{0, "https://search.quillmere.example/search?q=caf%C3%A9%20au%20lait"},
              {1, "https://www.google.com/search?q=caf%C3%A9%20au%20lait"},
              {2, "https://www.bing.com/search?q=caf%C3%A9%20au%20lait"},
              {3, "https://yandex.com/search?text=caf%C3%A9%20au%20lait"},
              {4, "https://www.baidu.com/s?ie=utf-8&wd=caf%C3%A9%20au%20lait"},
              {5, "https://search.yahoo.com/search?p=caf%C3%A9%20au%20lait"},
              {6, "https://duckduckgo.com/?q=caf%C3%A9%20au%20lait"},
              {7, "https://www.startpage.com/do/search?query=caf%C3%A9%20au%20lait"},
              {8, "https://www.qwant.com/?q=caf%C3%A9%20au%20lait"},
              {9, ""},
              {-1, ""}};
  for (const auto& Row : Rows) {
    // The blanks and the tab at the ends are trimmed before encoding. Inside the text a space
    // becomes %20, not a plus sign, and the accented letter becomes its two UTF-8 bytes, C3 and
    // A9. Engine numbers outside 0 to 8 give an empty address.
    const QString Address = SearchEngineQueryURL(Row.Engine, QStringLiteral("  caf\u00E9 au lait \t"));
    EXPECT_EQ(Address.toStdString(), std::string(Row.Address))
        << Row.Engine;
  }
  // A search in the same tab goes to the panel's own OpenURI.
  auto Panel = TComponent::Create<TPanelDouble>();
  // No engine has been chosen, so number 0 is used, and the query is trimmed on this path too.
  Panel->SearchQuery(QStringLiteral(" news "), true);
  EXPECT_EQ(Panel->Opened, QStringList{SearchEngineQueryURL(0, QStringLiteral("news"))});
}

TEST_F(BrowserTabs, APanelWithoutAPageAnswersMinusOne) {
  auto Panel = TComponent::Create<TPanelDouble>();
  // ID and index use -1 for "no page" because 0 could be a real index, while the type uses 0,
  // which has no row in the family table.
  EXPECT_EQ(Panel->PageID(), -1);
  EXPECT_EQ(Panel->PageIndex(), -1);
  EXPECT_EQ(Panel->ParentPageType(), 0);
  EXPECT_FALSE(Panel->InsideBrowserTab());
  EXPECT_FALSE(Panel->RequestNewTab_URL(QStringLiteral("https://a.test/")));
  EXPECT_EQ(Panel->Status(), 0) << "no lock before AfterCreation";
  // Status stays 0 until this call puts the panel into its idle state, so code that compares
  // against the idle value has to run after it.
  Panel->AfterCreation();
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
}

TEST_F(BrowserTabs, AListInsideAPanelHasTheCursorFollowThePanelsStatus) {
  auto Panel = TComponent::Create<TPanelDouble>();
  Panel->AfterCreation();
  // The extra control puts the list two levels below the panel, so the panel must be found by
  // climbing the parents and not by looking at the direct one.
  auto* Inner = TComponent::CreateOwned<TWinControl>(*Panel);
  Inner->SetParent(Panel.get());
  auto* List = TComponent::CreateOwned<TWinControl>(*Panel);
  List->SetParent(Inner);
  // The busy cursor of a finished task goes once the mouse moves over a list.
  SetScreenCursor(crAppStart);
  SetTabContentsScreenCursor(List);
  EXPECT_EQ(ScreenCursor(), crDefault);
  Panel->SetStatus(kPanelStatusBusy);
  // Put back to the default first, so the busy cursor seen next can come from nothing but the call
  // under test.
  SetScreenCursor(crDefault);
  SetTabContentsScreenCursor(List);
  EXPECT_EQ(ScreenCursor(), crAppStart);
  Panel->SetStatus(kPanelStatusIdle);
  // The screen cursor is shared by the whole program, so it is handed back as the default for
  // later tests.
  SetScreenCursor(crDefault);
}

TEST_F(BrowserTabs, ABusyPanelDrawsItsWaitFrame) {
  UsePanelDouble(kPageTypeDNS);
  auto* Page = dynamic_cast<TBrowserTabPage*>(Add(kPageTypeDNS));
  ASSERT_NE(Page, nullptr);
  TPanelDouble& Panel = *LastPanel;
  const TRect Tab{0, 0, 150, 28};
  Panel.SetStatus(kPanelStatusBusy);
  // Moves the wait frame from 0 to 1, the number the panel is then asked to draw.
  EXPECT_TRUE(Page->IncWaitStatus());
  EXPECT_TRUE(Page->DrawIcon(nullptr, Page->PageID(), Tab, Tab));
  EXPECT_EQ(Panel.Drawn, QStringList{QStringLiteral("wait 1")});
  Panel.ResetStatus();
  Panel.Drawn.clear();
  (void)Page->DrawIcon(nullptr, Page->PageID(), Tab, Tab);
  EXPECT_TRUE(Panel.Drawn.isEmpty()) << "idle, the tab's own icon is drawn";
  // Eight wait frames and nineteen playing frames go round.
  for (int I = 0; I < 7; ++I) (void)Panel.IncWaitStatus();
  // One step was taken while busy and seven more here, eight in all, so the wait frame is back at
  // 0. ResetStatus therefore left the counter alone. The playing frame advances with the same
  // calls but has nineteen positions, so it stands at 8.
  EXPECT_EQ(Panel.WaitStatus(), 0);
  EXPECT_EQ(Panel.PlayingStatus(), 8);
}

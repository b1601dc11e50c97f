// The chat tab's inner strip in its tab: the four sides with the splitter and
// the body laid out around it (pictures under docs/controls when
// QUILL_WRITE_PICTURES is set), the splitter's scroll bar once the sub-tabs
// overflow, the close icon, and the band of a tab's own colour under a style.
#include <gtest/gtest.h>

#include <QImage>
#include <array>

#include "ChatServiceObject.h"
#include "DialogTestSupport.h"
#include "foundation/uGlobalVarInitialization.h"
#include "irc/ui/uChatPanel.h"
#include "irc/ui/uChatTabBody.h"
#include "irc/ui/uChatTabHeader.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/tabs/uTabSplitter.h"
#include "service/manager/uManagerSettings.h"

namespace {

constexpr int kPatienceMs = 20000;

// Left, top, width, height.
using TBounds = std::array<int, 4>;

TBounds BoundsOf(const TWinControl& aControl) {
  return {aControl.Left(), aControl.Top(), aControl.Width(), aControl.Height()};
}

class ChatTabStrip : public testing::Test {
 protected:
  void SetUp() override {
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    ASSERT_TRUE(SystemFolders.IsValid());
    // The icon library, for the close icon the strip loads at its creation.
    SetResourceReader(&BuiltInIconPackage);
    CreateGlobalImgLibrary();
    ASSERT_TRUE(Service.Start(*Main.Form, false));
    Panel = TComponent::CreateOwned<TChatPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 900, 600);
    Panel->SetDownloadManager(Service.Get());
    Panel->AfterCreation();
    Main.Form->SetBounds(0, 0, 900, 600);
    Main.Form->Show();
    ASSERT_TRUE(RunQtUntil([&] { return !Panel->Initializing(); }, kPatienceMs));
  }
  void TearDown() override {
    Main.Form->FreeComponent(Panel);
    DestroyGlobalImgLibrary();
    SetResourceReader(nullptr);
  }
  // A server and a channel sub-tab, the channel one selected.
  void AddTwoTabs() {
    ASSERT_TRUE(Panel->TabHeader()->AddServerTab(QStringLiteral("irc.example.org")));
    int PageID = -1;
    ASSERT_TRUE(Panel->TabHeader()->AddChannelTab(QStringLiteral("#quill"), PageID));
  }
  QImage TabPicture(int aPageIndex) {
    TChatTabHeader& Header = *Panel->TabHeader();
    Header.RefreshTabs(true);
    TRect R;
    Header.GetTabRect(aPageIndex, R);
    return Header.BkgBitmap()->Image().copy(R.Left, R.Top, R.Right - R.Left + 1, R.Bottom - R.Top + 1);
  }

  TTempSystemFolders SystemFolders;
  TMainFormScope Main;
  TInstalledDialogService Dialogs;
  TChatServiceObject Service;
  TChatPanel* Panel = nullptr;
};

TEST_F(ChatTabStrip, EachSideLaysOutTheStripTheSplitterAndTheBody) {
  AddTwoTabs();
  TChatTabHeader& Header = *Panel->TabHeader();
  const int W = Panel->ClientWidth();
  const int H = Panel->ClientHeight();
  // Below the tool bar; the strip as wide or as high as the settings' tab size.
  const int Bar = 28;
  const int Across = ManagerSettings(Service.Get())->TabWidth();
  const int Along = ManagerSettings(Service.Get())->TabHeight();
  const int G = 5;
  struct TRow {
    TTabPosition Side;
    const char* Name;
    TBounds Strip, Splitter, Body;
  };
  const TRow Rows[] = {
      {tpLeft, "left", {0, Bar, Across, H - Bar}, {Across, Bar, G, H - Bar}, {Across + G, Bar, W - Across - G, H - Bar}},
      {tpTop, "top", {0, Bar, W, Along}, {0, Bar + Along, W, G}, {0, Bar + Along + G, W, H - Bar - Along - G}},
      {tpRight, "right", {W - Across, Bar, Across, H - Bar}, {W - Across - G, Bar, G, H - Bar}, {0, Bar, W - Across - G, H - Bar}},
      {tpBottom, "bottom", {0, H - Along, W, Along}, {0, H - Along - G, W, G}, {0, Bar, W, H - Bar - Along - G}},
  };
  for (const TRow& Row : Rows) {
    Header.SetTabPosition(Row.Side);
    Pump(20);
    EXPECT_EQ(BoundsOf(Header), Row.Strip) << Row.Name;
    EXPECT_EQ(BoundsOf(*Panel->TabSplitter()), Row.Splitter) << Row.Name;
    EXPECT_EQ(BoundsOf(*Panel->TabBody()), Row.Body) << Row.Name;
    EXPECT_EQ(Panel->TabSplitter()->TabPosition(), Row.Side) << Row.Name;
    if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      Header.RefreshTabs(true);
      Pump(50);
      EXPECT_TRUE(Panel->Widget()->grab().toImage().save(
          QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/chat-strip-%1.png").arg(QLatin1String(Row.Name))));
    }
  }
}

TEST_F(ChatTabStrip, SubTabsBeyondTheStripShowTheScrollBarThatMovesIt) {
  TChatTabHeader& Header = *Panel->TabHeader();
  TTabSplitter& Splitter = *Panel->TabSplitter();
  AddTwoTabs();
  EXPECT_FALSE(Splitter.ShowScrollBar());
  int PageID = -1;
  for (int I = 0; I < 40; ++I) ASSERT_TRUE(Header.AddPrivChannelTab(QStringLiteral("user%1").arg(I), PageID));
  ASSERT_TRUE(Header.CanScroll());
  EXPECT_TRUE(Splitter.ShowScrollBar());
  EXPECT_EQ(Splitter.TotalTabSize(), Header.TotalVisibleTabSize());
  EXPECT_EQ(Splitter.AvlblTabSize(), Header.ClipRectHeight());
  // The newest sub-tab is selected and scrolled to: the bar stands at the end.
  EXPECT_EQ(Splitter.ScrollPosPct(), 100);
  EXPECT_GT(Header.ScrollPos(), 0);
  // The user drags the bar back to the start, and the strip follows.
  Splitter.SetScrollPosPct(0);
  EXPECT_EQ(Header.ScrollPos(), 0);
  Splitter.SetScrollPosPct(50);
  EXPECT_EQ(Header.ScrollPosPct(), 50);
  // Closing every sub-tab takes the bar away.
  EXPECT_TRUE(Header.CloseAllTabs());
  Pump(50);
  EXPECT_EQ(Header.TabCount(), 0);
  EXPECT_FALSE(Splitter.ShowScrollBar());
}

TEST_F(ChatTabStrip, SubTabsHaveTheCloseIconAndAStyleBandsOnlyAColourOfTheirOwn) {
  TChatTabHeader& Header = *Panel->TabHeader();
  EXPECT_EQ(Header.TabCloseIconWidth(), 12) << "the close icon was loaded";
  AddTwoTabs();
  const QImage WithIcon = TabPicture(0);
  Header.SetAllowTabClose(false);
  EXPECT_NE(TabPicture(0), WithIcon);
  Header.SetAllowTabClose(true);

  // Under a style the server sub-tab, not selected, gets a band only for a colour
  // of its own, not for the colour of its state.
  Header.SetCanUseThemes(true);
  const QImage Themed = TabPicture(0);
  Header.SetTabColor(0, Header.NormalBkg());
  EXPECT_EQ(TabPicture(0), Themed);
  Header.SetTabColor(0, gfx::RGB(230, 120, 60));
  const QImage Banded = TabPicture(0);
  int Rows = 0;
  for (int Y = 0; Y < Banded.height(); ++Y)
    for (int X = 0; X < Banded.width(); ++X)
      if (Banded.pixel(X, Y) != Themed.pixel(X, Y)) {
        ++Rows;
        break;
      }
  EXPECT_GE(Rows, 1);
  EXPECT_LE(Rows, 2) << "a band two pixels high";
}

}  // namespace

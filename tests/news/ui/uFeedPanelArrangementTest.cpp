// The feed tab's two arrangements at 96 and 144 dots per inch: the start sizes
// without stored settings, the splitters, switching back and forth, which resizes
// are stored, and when the sizes reach the settings. Pictures of both
// arrangements go to docs/ when QUILL_WRITE_PICTURES is set.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <functional>

#include "FeedPanelTestSupport.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uFeedSelectorTree.h"
#include "platform/vcl/Buttons.h"
#include "service/manager/uManagerSettings.h"
#include "support/IconPackages.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uPanelEx.h"

namespace {

// The parameter is the screen density; each expected size is written for 96 dots per inch and
// converted by Scaled.
class FeedPanelArrangement : public FeedPanelTest, public testing::WithParamInterface<int> {
 protected:
  // Belongs in the constructor, which runs before SetUp; by then the density must be known.
  FeedPanelArrangement() { FDpi = GetParam(); }
  // Adding 48, half of 96, rounds to the nearest pixel with halves going up: at 144 a width of 75
  // is 112.5 and becomes 113, and 5 becomes 8. At 96 a value stays as it is.
  int Scaled(int aValue) const { return (aValue * FDpi + 48) / 96; }
  void Picture(int aArrangement) {
    if (!qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) return;
    Pump(50);
    const QString Name = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/feed-tab-arrangement%1-%2dpi.png")
                             .arg(aArrangement)
                             .arg(FDpi);
    ASSERT_TRUE(Panel->Widget()->grab().toImage().save(Name));
  }
};

TEST_P(FeedPanelArrangement, StartSizesSplittersAndSwitchingBack) {
  // The real icon sets, as the program carries them.
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();
  // The destructor also runs when an ASSERT leaves the test early. It undoes the set-up backwards:
  // the panel goes while the image library still exists, then the library, then the reader.
  struct TLibraryScope {
    std::function<void()> FreePanel;
    ~TLibraryScope() {
      FreePanel();
      DestroyGlobalImgLibrary();
      SetResourceReader(nullptr);
    }
  } Library{[this] {
    // The panel is still null when the test ends before MakePanel.
    if (Panel != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Panel));
    }
    Panel = nullptr;
  }};
  const int ID = Subscribe(QStringLiteral("rss2-basic.xml"), -1, QStringLiteral("Loopback News"));
  ASSERT_EQ(RunFeed(ID, QStringLiteral("rss2-basic.xml")), 2);
  Panel = MakePanel(Scaled(900), Scaled(560));
  // Building the tab stored nothing.
  EXPECT_FALSE(Panel->ConfigChanged());
  EXPECT_EQ(Panel->SelectorPanel()->Width(), Scaled(300));
  EXPECT_EQ(Panel->EnumeratorPanel()->Width(), Scaled(300));
  EXPECT_EQ(Panel->ItemList()->DateWidth(), Scaled(75));
  EXPECT_EQ(Panel->Splitter1()->Width(), Scaled(5));
  EXPECT_EQ(Panel->Splitter2()->Width(), 5) << "the inner splitter is 5 pixels at any density";
  EXPECT_TRUE(Panel->LayoutLeftBtn()->Down());
  TTreeNode* Feed = FindNode(Panel, QStringLiteral("Loopback News"));
  ASSERT_NE(Feed, nullptr) << Cli(QStringLiteral("SELECT * FROM subscriptions;")).toStdString();
  Panel->SelectorTree()->SetSelected(Feed);
  Panel->SelectorTVClick();
  ASSERT_TRUE(Idle(Panel));
  Picture(0);

  Panel->LayoutBtnClick(Panel->LayoutTopBtn());
  EXPECT_EQ(Panel->PanelArrangement(), 1);
  EXPECT_TRUE(Panel->LayoutTopBtn()->Down());
  EXPECT_FALSE(Panel->LayoutLeftBtn()->Down());
  EXPECT_EQ(Panel->EnumeratorPanel()->Height(), Scaled(200));
  EXPECT_EQ(Panel->Splitter2()->Height(), 5);
  // EnumeratorWidth is the remembered width, not the panel's present one. Were the width from the
  // new layout remembered, switching back below could not restore the 300.
  EXPECT_EQ(Panel->EnumeratorWidth(), Scaled(300)) << "re-arranging stores no transient width";
  EXPECT_EQ(ManagerSettings(FManager)->FeedPanelArrangement(), 1) << "a layout button writes the layout at once";
  Picture(1);
  Panel->LayoutBtnClick(Panel->LayoutLeftBtn());
  EXPECT_EQ(Panel->EnumeratorPanel()->Width(), Scaled(300));
  // The height is remembered as well while the left arrangement is active, ready for the next
  // switch.
  EXPECT_EQ(Panel->EnumeratorHeight(), Scaled(200));
}

// Sizes pass through two stages: a resize is remembered by the tab at once, and the settings
// receive it when the arrangement really changes or the tab is freed.
TEST_P(FeedPanelArrangement, DraggedSizesReachTheSettingsOnlyOnALayoutChangeOrClose) {
  Panel = MakePanel(Scaled(900), Scaled(560));
  // What a splitter drag does: the panel gets another size.
  Panel->EnumeratorPanel()->SetWidth(Scaled(250));
  Panel->SelectorPanel()->SetWidth(Scaled(280));
  EXPECT_EQ(Panel->EnumeratorWidth(), Scaled(250));
  EXPECT_EQ(Panel->FeedSelectorWidth(), Scaled(280));
  EXPECT_TRUE(Panel->ConfigChanged());
  EXPECT_EQ(ManagerSettings(FManager)->FeedEnumeratorWidth(), Scaled(300)) << "not before a layout change or the close";
  EXPECT_EQ(ManagerSettings(FManager)->FeedSelectorWidth(), Scaled(300));
  // Choosing the arrangement already active writes nothing either.
  Panel->LayoutBtnClick(Panel->LayoutLeftBtn());
  EXPECT_EQ(ManagerSettings(FManager)->FeedSelectorWidth(), Scaled(300));
  // This is a real change, so the sizes dragged before it are written along with the new
  // arrangement.
  Panel->LayoutBtnClick(Panel->LayoutTopBtn());
  EXPECT_EQ(ManagerSettings(FManager)->FeedEnumeratorWidth(), Scaled(250));
  EXPECT_EQ(ManagerSettings(FManager)->FeedSelectorWidth(), Scaled(280));
  EXPECT_EQ(ManagerSettings(FManager)->FeedPanelArrangement(), 1);
  // In the top arrangement the panel's height is the size that counts, and the width remembered
  // from the left one must survive.
  Panel->EnumeratorPanel()->SetHeight(Scaled(180));
  EXPECT_EQ(Panel->EnumeratorHeight(), Scaled(180));
  EXPECT_EQ(Panel->EnumeratorWidth(), Scaled(250)) << "the height is stored apart";
  // Freeing the tab stands for closing it; the settings belong to the manager and can still be
  // read afterwards.
  ASSERT_TRUE(Main.Form->FreeComponent(Panel));
  Panel = nullptr;
  EXPECT_EQ(ManagerSettings(FManager)->FeedEnumeratorHeight(), Scaled(180)) << "the close writes the rest";
}

// Runs each test at both densities; the suffixes Dpi96 and Dpi144 must differ, because GoogleTest
// requires unique parameter names.
INSTANTIATE_TEST_SUITE_P(Densities, FeedPanelArrangement, testing::Values(96, 144),
                         [](const testing::TestParamInfo<int>& aInfo) { return "Dpi" + std::to_string(aInfo.param); });

}  // namespace

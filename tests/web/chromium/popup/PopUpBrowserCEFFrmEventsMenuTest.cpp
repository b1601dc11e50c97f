// The Chromium popup window's context menu over the runtime's own model: the
// tab's items without the speed-dial submenu, and commands whose ids from 26600
// on stay the runtime's.
#include "chromium/component/ui/uCEFChromium.h"
#include "web/chromium/panel/HTTPCEFPanelEventsSupport.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"
#include "web/chromium/uHTTPCEFPanelContextMenu.h"

namespace {

using namespace Qt::StringLiterals;

class PopUpBrowserCEFFrmEventsMenu : public PopUpBrowserCEFFrmFixture {};

}  // namespace

TEST_F(PopUpBrowserCEFFrmEventsMenu, TheMenuHasThePagesItemsButNoSpeedDial) {
  TTestCEFPopup& Popup = MakePopup();
  const auto Params = MakeCounted<TFakeMenuParams>();
  Params->Flags = CEF_CM_TYPEFLAG_LINK;
  Params->Link = u"https://example.org/next"_s;
  const TRefPtr<ICefMenuModel> Model = TCefMenuModelRef::New(nullptr);
  ASSERT_TRUE(Model);
  Popup.WebBrowserBeforeContextMenu(Params, Model);
  // The entries come as text, ids in decimal and a separator as "-". Only the first eight, the
  // link's group up to its separator, are compared in order; the later items need only be present.
  const QStringList Ids = MenuEntries(*Model);
  EXPECT_EQ(Ids.mid(0, 8), QStringList({u"26501"_s, u"26502"_s, u"26503"_s, u"26531"_s, u"26532"_s, u"26504"_s,
                                        u"26505"_s, u"-"_s}));
  for (const int Item : {CM_ZOOM_MENU, CM_FULL_SCREEN, CM_FIND_IN_PAGE, CM_MUTE_AUDIO, CM_INSPECT_ELEMENT})
    EXPECT_GE(Model->GetIndexOf(Item), 0) << Item;
  EXPECT_EQ(Model->GetIndexOf(CM_SPEED_DIAL_MENU), -1);
  // The cells are looked up as well as the submenu, since one placed straight in the menu would
  // escape the check above.
  for (int Cell = CM_SPEED_DIAL_FIRST; Cell < CM_SPEED_DIAL_FIRST + 4; ++Cell) EXPECT_EQ(Model->GetIndexOf(Cell), -1);
}

TEST_F(PopUpBrowserCEFFrmEventsMenu, CommandsRaiseThePopupsTasksAndSpeedDialIdsAreNotHandled) {
  struct TRow {
    int Command;
    bool Handled;
    quint32 Bit;  // the pending task it raises; 0 none
  };
  TTestCEFPopup& Popup = MakePopup();
  const auto Params = MakeCounted<TFakeMenuParams>();
  Params->Link = u"https://example.org/next"_s;
  Params->Selection = u"popup words"_s;
  for (const TRow& Row : {TRow{CM_OPEN_LINK_NEW_TAB, true, PT_OPEN_URI}, TRow{CM_SEARCH_SELECTION, true, PT_OPEN_URI},
                          TRow{CM_ZOOM_IN, true, PT_INC_ZOOM}, TRow{CM_FULL_SCREEN, true, PT_FULL_SCREEN},
                          TRow{CM_SAVE_AS_IMAGE, true, PT_SAVE_AS_IMAGE}, TRow{CM_SPEED_DIAL_FIRST, false, 0},
                          TRow{CM_SPEED_DIAL_FIRST + 3, false, 0}, TRow{CM_SPEED_DIAL_LAST + 1, false, 0}}) {
    SCOPED_TRACE(Row.Command);
    // Runs what the previous row raised, so each command starts with no pending task and its bit
    // can only be its own.
    Pump();
    ASSERT_EQ(Popup.PendingTask(), 0u);
    // Starts as the opposite of what is expected, so a handler that leaves the flag alone fails
    // the row.
    bool Handled = !Row.Handled;
    Popup.WebBrowserContextMenuCommand(Params, Row.Command, Handled);
    EXPECT_EQ(Handled, Row.Handled);
    EXPECT_EQ(Popup.PendingTask() & Row.Bit, Row.Bit);
    // With a Bit of 0 the masked comparison above holds for any value, so this is the check that
    // nothing was raised.
    if (Row.Bit == 0) EXPECT_EQ(Popup.PendingTask(), 0u);
  }
}

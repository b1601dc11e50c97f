// The Chromium tab's items in the page's context menu, built into the runtime's
// own menu model: what a selection offers, the link part of a private tab, the
// speed-dial submenu, the inspect item, and a copy command that reaches the
// clipboard on the main thread.
#include <gtest/gtest.h>

#include <QStringList>
#include <mutex>
#include <thread>

#include "HTTPCEFPanelEventsSupport.h"
#include "HTTPCEFPanelTasksFixture.h"
#include "chromium/wrappers/uCEFContextMenuParams.h"
#include "chromium/wrappers/uCEFMenuModel.h"
#include "i18n/uTranslations.h"
#include "platform/win/ClipboardService.h"
#include "web/chromium/uHTTPCEFPanelContextMenu.h"

namespace {

using namespace Qt::StringLiterals;

// A clipboard that notes the thread of every write.
class TThreadNotingClipboard final : public IClipboardService {
 public:
  // Text and thread are noted under one lock, so a reader cannot see one half written. The thread
  // is that of the latest write, while the texts of earlier writes are kept.
  bool SetText(const QString& aText) override {
    const std::lock_guard Lock(FLock);
    FTexts << aText;
    FThread = std::this_thread::get_id();
    return true;
  }
  // Returns a copy made under the lock, so the caller can use it while another thread writes.
  QStringList Texts() const {
    const std::lock_guard Lock(FLock);
    return FTexts;
  }
  std::thread::id Thread() const {
    const std::lock_guard Lock(FLock);
    return FThread;
  }

 private:
  mutable std::mutex FLock;  // guards FTexts and FThread
  QStringList FTexts;
  std::thread::id FThread;
};

// Adds a way to build the tab's menu without a page: a test fills in the parameters and reads the
// items back from the model. The menu is built by a direct call to the tab's event.
class HTTPCEFPanelContextMenu : public HTTPCEFPanelTasksFixture {
 protected:
  // The tab's menu over an empty runtime model.
  TRefPtr<ICefMenuModel> MenuFor(TTaskPanel& aTab, const TRefPtr<TFakeMenuParams>& aParams) {
    // If no model can be made the event is not called and null is returned, so the tests assert
    // the result before using it.
    const TRefPtr<ICefMenuModel> Model = TCefMenuModelRef::New(nullptr);
    if (Model) aTab.WebBrowserBeforeContextMenu(aParams, Model);
    return Model;
  }
};

TEST(HTTPCEFPanelMenuChoice, ASelectionOffersMailAnAddressOrASearch) {
  struct TCase {
    const char* Selection;
    int Command;
  };
  const TCase cases[] = {
      {"ada@example.org", CM_SEND_EMAIL},     {"mailto:ada@example.org", CM_SEND_EMAIL},
      {"example.org", CM_GO_TO_SELECTION},    {"https://example.org/a b", CM_SEARCH_SELECTION},
      {"www.example.org/page", CM_GO_TO_SELECTION}, {".profile", CM_SEARCH_SELECTION},
      {"end.", CM_SEARCH_SELECTION},          {"two words", CM_SEARCH_SELECTION},
      {"ada@localhost", CM_SEARCH_SELECTION}, {"", 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(SelectionMenuCommand(QString::fromUtf8(c.Selection)), c.Command) << c.Selection;
  // The label counts from one, so cell 2 reads "#3". It shows the title, or the address if there
  // is no title, or three dashes if both are empty. With the flag false the dashes come even
  // though a title and an address are given.
  EXPECT_EQ(SpeedDialMenuLabel(2, true, u"https://a.test/"_s, u"A"_s), u"#3 A"_s);
  EXPECT_EQ(SpeedDialMenuLabel(0, true, u"https://a.test/"_s, {}), u"#1 https://a.test/"_s);
  EXPECT_EQ(SpeedDialMenuLabel(4, true, {}, {}), u"#5 ---"_s);
  EXPECT_EQ(SpeedDialMenuLabel(4, false, u"https://a.test/"_s, u"A"_s), u"#5 ---"_s);
}

TEST_F(HTTPCEFPanelContextMenu, ASelectedAddressOffersMailWithItsLabel) {
  TTaskPanel& Tab = MakeTaskPanel();
  const auto Params = MakeCounted<TFakeMenuParams>();
  Params->Flags = CEF_CM_TYPEFLAG_SELECTION;
  // The spaces around the address test that the selection is trimmed first; a space left in it
  // would turn it into a search.
  Params->Selection = u"  ada@example.org "_s;
  const TRefPtr<ICefMenuModel> Model = MenuFor(Tab, Params);
  ASSERT_TRUE(Model);
  const QStringList Ids = MenuEntries(*Model);
  ASSERT_GE(Ids.size(), 2);
  // MenuEntries writes a separator as a dash and an item as its command number, so the selection's
  // part opens with a separator and then the mail item.
  EXPECT_EQ(Ids.mid(0, 2), QStringList({u"-"_s, u"26513"_s}));
  EXPECT_EQ(Model->GetLabel(CM_SEND_EMAIL), Tr(1472));
  EXPECT_EQ(Model->GetIndexOf(CM_GO_TO_SELECTION), -1);
  EXPECT_EQ(Model->GetIndexOf(CM_SEARCH_SELECTION), -1);
}

// Both kinds of tab get the same link, so the difference in their menus comes from the private
// flag alone: an ordinary tab has seven link items, and a private one lacks 26503 and 26532.
TEST_F(HTTPCEFPanelContextMenu, APrivateTabsLinkPartHasFiveItemsAndNoPrivateEntries) {
  for (const bool Private : {true, false}) {
    TTaskPanel& Tab = MakeTaskPanel(Private);
    const auto Params = MakeCounted<TFakeMenuParams>();
    Params->Flags = CEF_CM_TYPEFLAG_LINK;
    Params->Link = u"https://example.org/next"_s;
    const TRefPtr<ICefMenuModel> Model = MenuFor(Tab, Params);
    ASSERT_TRUE(Model);
    const QStringList Ids = MenuEntries(*Model);
    const QStringList Expected =
        Private ? QStringList{u"26501"_s, u"26502"_s, u"26531"_s, u"26504"_s, u"26505"_s, u"-"_s}
                : QStringList{u"26501"_s, u"26502"_s, u"26503"_s, u"26531"_s, u"26532"_s, u"26504"_s, u"26505"_s, u"-"_s};
    // Just the start of the menu is compared, because the general items follow the link part.
    EXPECT_EQ(Ids.mid(0, Expected.size()), Expected) << Private;
    // Searches the whole menu, since the comparison above would not notice the item further down.
    EXPECT_EQ(Ids.contains(u"26503"_s), !Private);
    EXPECT_EQ(Ids.contains(u"26532"_s), !Private);
  }
}

// The submenu has one cell for each place in the speed dial, 3 times 4 here. Both settings are
// made before the tab is built.
TEST_F(HTTPCEFPanelContextMenu, AThreeByFourSpeedDialGivesTwelveCellsAndInspectGoesWithTheTools) {
  Settings().SetSpeedDialRows(3);
  Settings().SetSpeedDialCols(4);
  TTaskPanel& Tab = MakeTaskPanel();
  const auto Params = MakeCounted<TFakeMenuParams>();
  const TRefPtr<ICefMenuModel> Model = MenuFor(Tab, Params);
  ASSERT_TRUE(Model);
  const TRefPtr<ICefMenuModel> Cells = Model->GetSubMenu(CM_SPEED_DIAL_MENU);
  ASSERT_TRUE(Cells);
  ASSERT_EQ(Cells->GetCount(), 12u);
  for (int n = 0; n < 12; ++n) {
    // A cell's command is the first command plus its index, which is how a chosen command leads
    // back to its cell. The label counts from one, so index 11 reads "#12 ---".
    EXPECT_EQ(Cells->GetCommandIdAt(static_cast<std::size_t>(n)), CM_SPEED_DIAL_FIRST + n);
    EXPECT_EQ(Cells->GetLabelAt(static_cast<std::size_t>(n)), QStringLiteral("#%1 ---").arg(n + 1))
        << "an empty profile's cells are empty";
  }
  const TRefPtr<ICefMenuModel> Zoom = Model->GetSubMenu(CM_ZOOM_MENU);
  ASSERT_TRUE(Zoom);
  EXPECT_EQ(MenuEntries(*Zoom), QStringList({u"26519"_s, u"26520"_s, u"26521"_s}));
  EXPECT_EQ(MenuEntries(*Model).constLast(), u"26506"_s) << "the tools are hidden: inspect comes last";
  // Whether inspect is offered is decided while a menu is being built, so a second menu is made
  // after the tools are shown.
  Tab.SetDevToolsLayout(2);
  const TRefPtr<ICefMenuModel> WithTools = MenuFor(Tab, Params);
  ASSERT_TRUE(WithTools);
  EXPECT_EQ(WithTools->GetIndexOf(CM_INSPECT_ELEMENT), -1) << "the tools show: no inspect";
}

// The runtime reports a chosen command on its own thread, but the clipboard must be written on the
// main one. The tab therefore claims the command at once and leaves the copy for the main thread's
// messages.
TEST_F(HTTPCEFPanelContextMenu, ACopyFiredOnTheRuntimeThreadReachesTheClipboardOnTheMainThread) {
  // The test keeps its own reference, to read the notes after handing the clipboard over.
  const auto Clipboard = std::make_shared<TThreadNotingClipboard>();
  SetClipboardService(Clipboard);
  TTaskPanel& Tab = MakeTaskPanel();
  const auto Params = MakeCounted<TFakeMenuParams>();
  Params->Flags = CEF_CM_TYPEFLAG_LINK;
  Params->Link = u"https://example.org/copied"_s;
  bool Handled = false;
  ASSERT_TRUE(RunOnRuntimeThread([&] { Tab.WebBrowserContextMenuCommand(Params, CM_COPY_LINK, Handled); }));
  EXPECT_TRUE(Handled);
  EXPECT_TRUE(Clipboard->Texts().isEmpty()) << "nothing is written from the runtime's thread";
  EXPECT_TRUE(PumpUntil([&] { return !Clipboard->Texts().isEmpty(); }));
  EXPECT_EQ(Clipboard->Texts(), QStringList({u"https://example.org/copied"_s}));
  // The test runs on the main thread, so its own id is the one the write must carry.
  EXPECT_EQ(Clipboard->Thread(), std::this_thread::get_id());
  // Starts as true so that the false checked below must have been written by the handler.
  bool Other = true;
  Tab.WebBrowserContextMenuCommand(Params, 26599, Other);
  EXPECT_FALSE(Other) << "an id of the runtime's stays the runtime's";
  // Takes the test's clipboard out again, so that later tests do not write to it.
  SetClipboardService(nullptr);
}

TEST_F(HTTPCEFPanelContextMenu, TheSpellingLanguagesItemAsksTheMainModuleForItsDictionarySelector) {
  TTaskPanel& Tab = MakeTaskPanel();
  const auto Params = MakeCounted<TFakeMenuParams>();
  Params->Flags = CEF_CM_TYPEFLAG_EDITABLE;
  bool Handled = false;
  Tab.WebBrowserContextMenuCommand(Params, CM_SPELL_LANGUAGES, Handled);
  EXPECT_TRUE(Handled);
  // Comparing the whole list also shows that the message was posted once and nothing else with it.
  EXPECT_EQ(Module->Posted, std::vector<win::UINT>{33689}) << "MDM_SHOW_DICT_SELECTOR";
}

}  // namespace

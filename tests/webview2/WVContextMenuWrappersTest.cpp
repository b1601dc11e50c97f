// The context-menu wrappers over the scripted runtime's menus: the menu the runtime is
// about to show (Back 1, Forward 2, Reload 3, a separator, Save as 4), entries the
// environment makes, and the collection's call log as the witness. An owner's entry
// picked by the user is the browser component's (WVBrowserEventsTest).
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2ContextMenuItem.h"
#include "webview2/uWVCoreWebView2ContextMenuItemCollection.h"
#include "webview2/uWVCoreWebView2ContextMenuTarget.h"

#include "platform/runtimes/webview2/WebView2EventArgs.h"
#include "webview2/WVWrapperBrowsers.h"

#include <QJsonArray>

namespace {

using webview2test::As;
using webview2test::Runtime;
using namespace webview2;

// Names an interface, not one object, so a count taken from the log with it cannot tell the top
// menu's calls from those on a submenu's children.
constexpr QLatin1StringView kCollection("ICoreWebView2ContextMenuItemCollection");

class WVContextMenuWrappers : public webview2test::WVWrapperBrowsers {
 protected:
  void SetUp() override {
    WVWrapperBrowsers::SetUp();
    fArgs = webview2test::MakeEventArgs<ICoreWebView2ContextMenuRequestedEventArgs>(
        webview2test::TEventArgsKind::ContextMenuRequested, QStringLiteral("https://example.test/"));
    ASSERT_TRUE(fArgs);
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests use fItems without a
    // null check of their own. TearDown still runs.
    ASSERT_EQ(fArgs->get_MenuItems(fItems.Put()), com::S_OK);
  }
  // Every runtime object the wrappers took a reference to is gone with the fixture's own.
  void TearDown() override {
    // Members outlive TearDown, so both references have to be dropped by hand before the live
    // object count below. Wrappers declared in a test body are already destroyed by then.
    fItems.Reset();
    fArgs.Reset();
    WVWrapperBrowsers::TearDown();
    EXPECT_EQ(Runtime().liveObjects(), 0);
  }
  // Makes an entry through the environment, without an icon. A failure is recorded but does not
  // stop the test, since ASSERT cannot be used in a function that returns a value; the caller then
  // gets an empty pointer.
  com::TComPtr<ICoreWebView2ContextMenuItem> Make(const QString& aLabel, COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND aKind) {
    com::TComPtr<ICoreWebView2ContextMenuItem> item;
    const auto environment9 = As<ICoreWebView2Environment9>(Environment());
    EXPECT_TRUE(environment9);
    // EXPECT_TRUE goes on after a failure, so the pointer needs this check before it is used.
    if (environment9) {
      EXPECT_EQ(environment9->CreateContextMenuItem(webview2test::Wide(aLabel), nullptr, aKind, item.Put()),
                com::S_OK);
    }
    return item;
  }
  // The labels of the menu's entries in their order.
  static QStringList Labels(const TCoreWebView2ContextMenuItemCollection& aMenu) {
    // One wrapper is pointed at each entry in turn by SetBaseIntf. A separator adds an empty
    // string, which keeps positions in the list equal to menu indexes.
    TCoreWebView2ContextMenuItem item(nullptr);
    QStringList labels;
    for (std::uint32_t index = 0; index < aMenu.Count(); ++index) {
      item.SetBaseIntf(aMenu.GetValueAtIndex(index).Get());
      labels << item.Label_();
    }
    return labels;
  }
  // The log is not cleared within these tests, so the count runs from the start of the test and
  // each expectation includes the removals before it.
  [[nodiscard]] qsizetype Removals() const { return Calls(kCollection).count(QStringLiteral("RemoveValueAtIndex")); }
  // Gives -1 when the call is not in the log or has no index, so a missing call cannot pass for
  // one at index 0.
  [[nodiscard]] qint64 LastIndex(const char* aMember) const {
    return LastArguments(kCollection, QLatin1String(aMember)).value(u"index").toInteger(-1);
  }

  com::TComPtr<ICoreWebView2ContextMenuRequestedEventArgs> fArgs;
  com::TComPtr<ICoreWebView2ContextMenuItemCollection> fItems;
};

TEST_F(WVContextMenuWrappers, AppendInsertsAtTheEndAndNothingOverNil) {
  TCoreWebView2ContextMenuItemCollection menu(fItems.Get());
  ASSERT_EQ(menu.Count(), 5u);
  const auto item = Make(QStringLiteral("Look up"), COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND);
  ASSERT_TRUE(menu.AppendValue(item.Get()));
  // Five entries hold indexes 0 to 4, so appending means inserting at the count, 5.
  EXPECT_EQ(LastIndex("InsertValueAtIndex"), 5);
  EXPECT_EQ(menu.GetValueAtIndex(5).Get(), item.Get());
  EXPECT_FALSE(menu.GetValueAtIndex(6)) << "past the end";
  // With six entries the end is index 6; 8 would leave a gap and is refused.
  EXPECT_FALSE(menu.InsertValueAtIndex(8, item.Get()));

  TCoreWebView2ContextMenuItemCollection none(nullptr);
  EXPECT_FALSE(none.Initialized());
  EXPECT_FALSE(none.AppendValue(item.Get()));
  EXPECT_EQ(none.Count(), 0u);
  EXPECT_FALSE(none.GetValueAtIndex(0));
  none.RemoveAllMenuItems();
  none.RemoveMenuItem(1);
  // The one logged insert is the append to the real menu. Neither the refused insert at 8 nor the
  // append over nil left a trace.
  EXPECT_EQ(Calls(kCollection).count(QStringLiteral("InsertValueAtIndex")), 1);

  menu.RemoveAllMenuItems();
  EXPECT_EQ(menu.Count(), 0u);
  // Six entries, six calls, so the two removals asked of the nil wrapper added none. Going down
  // from 5 to 0 means a removal never shifts an entry still waiting for its turn.
  EXPECT_EQ(Removals(), 6);
  EXPECT_EQ(LastIndex("RemoveValueAtIndex"), 0) << "from the last entry down";
}

TEST_F(WVContextMenuWrappers, ACommandIdRemovesTheEntryNearestTheEndOnly) {
  TCoreWebView2ContextMenuItemCollection menu(fItems.Get());
  // One entry at indexes 1 and 4: two command entries with the same id.
  const auto twice = Make(QStringLiteral("Twice"), COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND);
  ASSERT_TRUE(menu.InsertValueAtIndex(1, twice.Get()));
  // The first insert has already moved the rest along: Back, Twice, Forward, Reload, then the new
  // Twice at 4, the separator and Save as.
  ASSERT_TRUE(menu.InsertValueAtIndex(4, twice.Get()));
  const std::int32_t id = TCoreWebView2ContextMenuItem(twice.Get()).CommandId();
  // An unavailable id reads as -1, so this makes sure the removal below searches for a real one.
  ASSERT_GE(id, 0);
  menu.RemoveMenuItem(id);
  EXPECT_EQ(Removals(), 1);
  // Both indexes 1 and 4 match; the search meets 4 first and stops there.
  EXPECT_EQ(LastIndex("RemoveValueAtIndex"), 4);
  EXPECT_EQ(Labels(menu), (QStringList{"Back", "Twice", "Forward", "Reload", "", "Save as"}));

  // The separator has no command to match; a runtime entry's own id does.
  menu.RemoveMenuItem(3);
  EXPECT_EQ(Labels(menu), (QStringList{"Back", "Twice", "Forward", "", "Save as"}));
  menu.RemoveMenuItem(999);
  // An id that matches nothing makes no call, so the count stays at the two removals that found an
  // entry.
  EXPECT_EQ(Removals(), 2);
}

TEST_F(WVContextMenuWrappers, ALabelRemovesOnlyACommandEntrySpelledTheSame) {
  TCoreWebView2ContextMenuItemCollection menu(fItems.Get());
  const auto command = Make(QStringLiteral("Mark"), COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND);
  const auto checkBox = Make(QStringLiteral("Mark"), COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_CHECK_BOX);
  // The command lands at index 5 and the check box at 6, so a search from the end passes the check
  // box first and has to reject it by its kind.
  ASSERT_TRUE(menu.AppendValue(command.Get()));
  ASSERT_TRUE(menu.AppendValue(checkBox.Get()));
  menu.RemoveMenuItem(QStringLiteral("mark"));
  menu.RemoveMenuItem(QStringLiteral("MARK"));
  EXPECT_EQ(Removals(), 0) << "letter case counts";
  menu.RemoveMenuItem(QStringLiteral("Mark"));
  EXPECT_EQ(Removals(), 1);
  EXPECT_EQ(LastIndex("RemoveValueAtIndex"), 5) << "the check box nearer the end stays";
  EXPECT_EQ(menu.GetValueAtIndex(5).Get(), checkBox.Get());
  // Now the check box is the one entry left with this label, and its kind still keeps it in the
  // menu.
  menu.RemoveMenuItem(QStringLiteral("Mark"));
  EXPECT_EQ(Removals(), 1);
}

TEST_F(WVContextMenuWrappers, AnEntryInsideASubmenuIsNeverRemovedFromTheTop) {
  TCoreWebView2ContextMenuItemCollection menu(fItems.Get());
  const auto more = Make(QStringLiteral("More"), COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SUBMENU);
  const auto deep = Make(QStringLiteral("Deep"), COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND);
  const TCoreWebView2ContextMenuItem submenu(more.Get());
  EXPECT_EQ(submenu.Kind(), COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SUBMENU);
  TCoreWebView2ContextMenuItemCollection children(submenu.Children().Get());
  ASSERT_TRUE(children.Initialized());
  // Deep goes into the submenu's own collection and is reachable from the top menu through More
  // alone.
  ASSERT_TRUE(children.AppendValue(deep.Get()));
  ASSERT_TRUE(menu.AppendValue(more.Get()));
  EXPECT_FALSE(TCoreWebView2ContextMenuItem(deep.Get()).Children()) << "a command has no submenu";

  menu.RemoveMenuItem(QStringLiteral("Deep"));
  menu.RemoveMenuItem(TCoreWebView2ContextMenuItem(deep.Get()).CommandId());
  // More does stand at the top level, but it is a submenu and not a command, so its label does not
  // remove it either.
  menu.RemoveMenuItem(QStringLiteral("More"));
  EXPECT_EQ(Removals(), 0);
  EXPECT_EQ(children.Count(), 1u);
  EXPECT_EQ(menu.Count(), 6u);
}

TEST_F(WVContextMenuWrappers, AnEntryReadsAndWritesItsStateAndReadsUnavailableOverNil) {
  TCoreWebView2ContextMenuItem none(nullptr);
  EXPECT_FALSE(none.Initialized());
  EXPECT_EQ(none.CommandId(), -1);
  EXPECT_EQ(none.Name(), QString());
  EXPECT_EQ(none.Label_(), QString());
  EXPECT_FALSE(none.IsEnabled());
  EXPECT_FALSE(none.Icon());
  EXPECT_FALSE(none.Children());
  // The setter returns nothing; over nil it simply has to come back without touching an entry.
  none.SetIsChecked(true);
  TWVBrowser browser;
  EXPECT_FALSE(none.AddCustomItemSelectedEvent(browser));

  const TCoreWebView2ContextMenuItemCollection menu(fItems.Get());
  TCoreWebView2ContextMenuItem item(nullptr);
  // Index 2 is the third entry, whose command id is 3: positions count from 0 and the runtime
  // menu's ids from 1.
  item.SetBaseIntf(menu.GetValueAtIndex(2).Get());
  ASSERT_TRUE(item.Initialized());
  EXPECT_EQ(item.Label_(), QStringLiteral("Reload"));
  EXPECT_EQ(item.CommandId(), 3);
  EXPECT_EQ(item.Kind(), COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND);
  EXPECT_TRUE(item.IsEnabled());

  const auto checkBox = Make(QStringLiteral("Wrap"), COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_CHECK_BOX);
  // The same wrapper moves on to another entry, and the reads below must come from the check box
  // and no longer from Reload.
  item.SetBaseIntf(checkBox.Get());
  EXPECT_EQ(item.Name(), QStringLiteral("custom"));
  EXPECT_FALSE(item.IsChecked());
  item.SetIsChecked(true);
  EXPECT_TRUE(item.IsChecked());
  item.SetIsEnabled(false);
  EXPECT_FALSE(item.IsEnabled());
  EXPECT_EQ(LastArguments(QStringLiteral("ICoreWebView2ContextMenuItem"), QStringLiteral("put_IsChecked")),
            (QJsonObject{{"value", true}}));
}

TEST_F(WVContextMenuWrappers, TheTargetReadsWhatWasClicked) {
  com::TComPtr<ICoreWebView2ContextMenuTarget> raw;
  ASSERT_EQ(fArgs->get_ContextMenuTarget(raw.Put()), com::S_OK);
  const TCoreWebView2ContextMenuTarget target(raw.Get());
  ASSERT_TRUE(target.Initialized());
  EXPECT_EQ(target.Kind(), COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_PAGE);
  EXPECT_TRUE(target.IsRequestedForMainFrame());
  EXPECT_FALSE(target.IsEditable());
  // The address SetUp gave to the event arguments comes back as the page clicked on.
  EXPECT_EQ(target.PageUri(), QStringLiteral("https://example.test/"));
  EXPECT_FALSE(target.HasLinkUri());
  EXPECT_EQ(target.LinkUri(), QString());
  EXPECT_FALSE(target.HasSelection());

  const TCoreWebView2ContextMenuTarget none(nullptr);
  EXPECT_FALSE(none.Initialized());
  // Over nil the kind reads as a page, just as for the real target above, so Kind cannot show that
  // a target is unavailable; Initialized can.
  EXPECT_EQ(none.Kind(), COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_PAGE);
  EXPECT_EQ(none.PageUri(), QString());
  EXPECT_FALSE(none.IsRequestedForMainFrame());
}

}  // namespace

// The page's context menu: the place right-clicked as the runtime's parameters, the
// model the owner changed shown as our own menu (never the engine's), the entry chosen
// reaching the command handler and the menu's end reported after it.
#include <QApplication>
#include <QJsonArray>
#include <QMenu>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uQueuedCalls.h"
#include "platform/runtimes/qtwebengine/uQtContextMenu.h"
#include "support/ShownTopLevel.h"

namespace {

// Drives the page's context menu end to end, from a right click on a link to the report that the
// menu has ended. The fixture serves a page that is one large link and has the owner's before-menu
// handler append an entry. The tests then trigger an entry, close the menu, or let the owner
// answer run_context_menu itself. Each test waits on a recorded call or page load, then compares
// what the runtime was told with what the menu showed. Call order matters, so three of the tests
// compare the whole sequence of context_menu members.
constexpr int CLinkFlag = 1 << 2;
// Must differ from the ids already in the runtime's model, because EntryOf returns the first
// action whose id matches.
constexpr int COpenInNewTab = 26501;
constexpr int CReload = 102;

class QtContextMenuTest : public QtBackendTest {
 protected:
  // Hides the base's static function of the same name, so the base has to be called here
  // explicitly, and first: WritePage needs the shared server's document root.
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    // With no body margin, the 400 by 200 link starts at the corner and covers (50, 50), where
    // ClickPageUntil clicks.
    WritePage("/link.html",
              "<!DOCTYPE html><title>link</title><body style=margin:0><a href=/two.html "
              "style='position:absolute;left:0;top:0;width:400px;height:200px;display:block'>two</a></body>");
  }

  // The handler is registered before a test creates its browser, so the first menu question
  // already passes through it.
  void SetUp() override {
    QtBackendTest::SetUp();
    // The owner adds an entry of its own to the runtime's model, as the program does.
    FRuntime->OnDeliver("context_menu.on_before_context_menu",
                        [](const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
                          QJsonArray items = aStep.Arguments.value("model").toObject().value("items").toArray();
                          items.append(QJsonObject{{"command_id", COpenInNewTab}, {"label", "Open in a new tab"}});
                          // The array taken from the arguments is a copy, so the longer list takes
                          // effect only by being put into the record's output.
                          aRecord.Out.insert("model", QJsonObject{{"items", items}});
                        });
  }

  // Our menu while it shows, else null.
  [[nodiscard]] static QMenu* ShownMenu() { return ShownTopLevel<QMenu>(qtengine::CContextMenuName); }

  // Loads the link page and right-clicks the link until our menu shows.
  [[nodiscard]] QMenu* OpenMenu() {
    const int id = FBackend->CreateBrowserIn(Url("/link.html"), 0);
    FBackend->BrowserStarted(id);
    // The click waits for the load, and clicking stops as soon as a menu shows. A failed load or
    // 20 fruitless clicks give null, which callers must check.
    if (!AwaitLoads(1) || !ClickPageUntil([] { return ShownMenu() != nullptr; }, Qt::RightButton)) return nullptr;
    return ShownMenu();
  }

  // Entries are found by the command id in the action's data, not by label. Separators are skipped
  // because an action without data reads as id 0.
  [[nodiscard]] static QAction* EntryOf(QMenu& aMenu, int aCommand) {
    for (QAction* action : aMenu.actions())
      if (!action->isSeparator() && action->data().toInt() == aCommand) return action;
    return nullptr;
  }

  // The prefix "context_menu." is 13 characters long, so "context_menu.run_context_menu" becomes
  // "run_context_menu". Calls of other families are left out, and the order of arrival is kept.
  [[nodiscard]] QStringList MenuCalls() const {
    QStringList members;
    for (const TDeliveredCall& call : FRuntime->Calls())
      if (call.Member.startsWith(QLatin1String("context_menu."))) members.append(call.Member.mid(13));
    return members;
  }
};

TEST_F(QtContextMenuTest, ALinksParametersCarryItsAddressAndTheEntryChosenReachesTheCommandHandler) {
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  const QList<TDeliveredCall> asked = FRuntime->CallsOf("context_menu.on_before_context_menu");
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked.first().OnUiThread);
  const QJsonObject params = asked.first().Arguments.value("params").toObject();
  EXPECT_EQ(params.value("link_url").toString(), Url("/two.html"));
  EXPECT_EQ(params.value("page_url").toString(), Url("/link.html"));
  // Tests one bit, of value 4, so other flags set for the same place do not matter.
  EXPECT_TRUE(params.value("type_flags").toInt() & CLinkFlag);
  EXPECT_EQ(params.value("xcoord").toInt(), 50);
  EXPECT_EQ(params.value("ycoord").toInt(), 50);
  EXPECT_EQ(params.value("is_editable").toInt(), 0);
  // Our menu is the model as the owner left it: the runtime's entries, then the owner's.
  QStringList labels;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) labels.append(action->text());
  EXPECT_EQ(labels, QStringList({"Back", "Forward", "Reload", "View source", "Open in a new tab"}));
  EXPECT_FALSE(EntryOf(*menu, 100)->isEnabled()) << "nothing to go back to";

  QAction* entry = EntryOf(*menu, COpenInNewTab);
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  // The dismissal is the last call expected, so once it is recorded the full sequence can be
  // compared.
  ASSERT_TRUE(ServeUntil([&] { return !FRuntime->CallsOf("context_menu.on_context_menu_dismissed").isEmpty(); }));
  EXPECT_EQ(MenuCalls(), QStringList({"on_before_context_menu", "run_context_menu", "on_context_menu_command",
                                      "on_context_menu_dismissed"}));
  const TDeliveredCall command = FRuntime->CallsOf("context_menu.on_context_menu_command").first();
  EXPECT_TRUE(command.OnUiThread);
  EXPECT_EQ(command.Arguments.value("command_id").toInt(), COpenInNewTab);
  EXPECT_EQ(command.Arguments.value("params").toObject().value("link_url").toString(), Url("/two.html"));
  EXPECT_EQ(ShownMenu(), nullptr);
}

TEST_F(QtContextMenuTest, AMenuClosedWithoutAChoiceIsOnlyDismissed) {
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  // Closing without triggering an action must leave on_context_menu_command out of the sequence
  // below.
  menu->close();
  ASSERT_TRUE(ServeUntil([&] { return !FRuntime->CallsOf("context_menu.on_context_menu_dismissed").isEmpty(); }));
  EXPECT_EQ(MenuCalls(), QStringList({"on_before_context_menu", "run_context_menu", "on_context_menu_dismissed"}));
}

TEST_F(QtContextMenuTest, ABuiltInCommandTheOwnerLeavesAloneIsCarriedOutOnThePage) {
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  QAction* reload = EntryOf(*menu, CReload);
  ASSERT_NE(reload, nullptr);
  // Loads are counted over the whole test: OpenMenu's was the first, so the wait below for two is
  // satisfied only by a further load.
  reload->trigger();
  // The owner's handler answers 0: the page reloads.
  EXPECT_TRUE(AwaitLoads(2));
  EXPECT_EQ(FRuntime->CallsOf("context_menu.on_context_menu_command").size(), 1);
}

TEST_F(QtContextMenuTest, AnOwnerThatShowsTheMenuItselfAnswersThroughItsCallback) {
  // The owner takes the menu over and chooses, later, from the main thread.
  FRuntime->HoldQuestions({"context_menu.run_context_menu"}, [this](const TDeliveredCall& aCall) {
    // The held question arrives on the UI thread, so the answer is queued to the main thread. The
    // call is captured by value because the task runs later, and its Index ties the answer to the
    // right step.
    engine::QueueCall(*qApp, [this, aCall] {
      FBackend->NoteLaterCall(aCall.Index,
                              {{"callback", "callback"}, {"call", "cont"}, {"command_id", COpenInNewTab},
                               {"event_flags", 0}});
    });
  });
  const int id = FBackend->CreateBrowserIn(Url("/link.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  // Clicks until the question is recorded, not until ShownMenu finds something, since no menu of
  // ours appears when the owner takes over.
  ASSERT_TRUE(ClickPageUntil([&] { return !FRuntime->CallsOf("context_menu.run_context_menu").isEmpty(); },
                             Qt::RightButton));
  ASSERT_TRUE(ServeUntil([&] { return !FRuntime->CallsOf("context_menu.on_context_menu_dismissed").isEmpty(); }));
  const TDeliveredCall run = FRuntime->CallsOf("context_menu.run_context_menu").first();
  const QJsonArray items = run.Arguments.value("model").toObject().value("items").toArray();
  ASSERT_FALSE(items.isEmpty());
  EXPECT_EQ(items.last().toObject().value("command_id").toInt(), COpenInNewTab) << "the model the owner changed";
  EXPECT_EQ(MenuCalls(), QStringList({"on_before_context_menu", "run_context_menu", "on_context_menu_command",
                                      "on_context_menu_dismissed"}));
  // The id passed to the callback, 26501, has to come back in the command call, just as if the
  // entry had been chosen in our own menu.
  EXPECT_EQ(FRuntime->CallsOf("context_menu.on_context_menu_command").first().Arguments.value("command_id").toInt(),
            COpenInNewTab);
  EXPECT_EQ(ShownMenu(), nullptr) << "ours never showed";
}

}  // namespace

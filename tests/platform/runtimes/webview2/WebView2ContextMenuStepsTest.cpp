// Context menus a scenario step asks for: the runtime's own entries, the owner's
// appended ones, and the entry chosen (by the user in the runtime's menu, or by the
// owner's own menu later through a deferral); an owner's entry that is chosen hears of
// it on the handler registered on that entry.
#include "platform/runtimes/webview2/WebView2Scenarios.h"

#include "platform/win/Messages.h"

#include <QJsonArray>

namespace webview2test {
namespace {

using TMenuHandler =
    TViewEventHandler<ICoreWebView2ContextMenuRequestedEventHandler, ICoreWebView2ContextMenuRequestedEventArgs>;
using TItemHandler = TTestHandler<ICoreWebView2CustomItemSelectedEventHandler, ICoreWebView2ContextMenuItem*, IUnknown*>;

// Adds nothing to WebView2Scenarios; it only gives these tests a suite name of their own.
class WebView2ContextMenuSteps : public WebView2Scenarios {};

// Plays three menu requests in order: the step picks "Look up", then the step picks "Reload", then
// the owner answers later. Index n of lookUp and translate belongs to request n + 1, which is how
// the checks tell the same label apart between menus.
TEST_F(WebView2ContextMenuSteps, AChosenCustomItemReachesItsOwnHandler) {
  // The wait is inserted into the finished step object, since it is not one of the arguments given
  // to Step.
  QJsonObject ownMenu = Step("context_menu", "requested", {{"x", 30}, {"y", 40}});
  ownMenu.insert(QStringLiteral("wait"), 5000);
  UseScenario({Step("context_menu", "requested",
                    {{"x", 5}, {"y", 6}, {"target", QJsonObject{{"link_uri", "https://example.test/l"}}},
                     {"select", "Look up"}}),
               Step("context_menu", "requested", {{"select", "Reload"}}), ownMenu});
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  auto environment9 = As<ICoreWebView2Environment9>(Environment());
  ASSERT_TRUE(environment9);
  auto view11 = As<ICoreWebView2_11>(browser.webView);
  ASSERT_TRUE(view11);

  // Each request gets two entries of the owner's appended: "Look up" and "Translate".
  std::vector<com::TComPtr<TItemHandler>> lookUp;
  std::vector<com::TComPtr<TItemHandler>> translate;
  // Overwritten by each request, so after the third it holds the id of that menu's "Translate",
  // the one chosen below.
  std::int32_t translateId = -1;
  int requests = 0;
  com::TComPtr<ICoreWebView2ContextMenuRequestedEventArgs> held;
  com::TComPtr<ICoreWebView2Deferral> deferral;
  auto handler = com::MakeComObject<TMenuHandler>(
      [&](ICoreWebView2*, ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
        ++requests;
        com::TComPtr<ICoreWebView2ContextMenuItemCollection> items;
        EXPECT_EQ(aArgs->get_MenuItems(items.Put()), com::S_OK);
        std::uint32_t count = 0;
        EXPECT_EQ(items->get_Count(&count), com::S_OK);
        // These are Back, Forward, Reload, a separator with an empty label, and Save as, in the
        // order the first record lists them.
        EXPECT_EQ(count, 5u) << "the runtime's own entries";
        for (const char* label : {"Look up", "Translate"}) {
          com::TComPtr<ICoreWebView2ContextMenuItem> item;
          EXPECT_EQ(environment9->CreateContextMenuItem(Wide(QLatin1String(label)), nullptr,
                                                        COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, item.Put()),
                    com::S_OK);
          // The entry holds its handler: the handler must not hold the entry.
          ICoreWebView2ContextMenuItem* const entry = item.Get();
          auto selected = com::MakeComObject<TItemHandler>([entry](ICoreWebView2ContextMenuItem* aSender, IUnknown*) {
            EXPECT_EQ(aSender, entry) << "raised on the entry itself";
            return com::S_OK;
          });
          EventRegistrationToken token;
          EXPECT_EQ(item->add_CustomItemSelected(selected.Get(), &token), com::S_OK);
          // Inserting at the current count appends: "Look up" goes to index 5 and "Translate" to
          // index 6.
          EXPECT_EQ(items->InsertValueAtIndex(count++, item.Get()), com::S_OK);
          if (QLatin1String(label) == QLatin1String("Translate")) {
            EXPECT_EQ(item->get_CommandId(&translateId), com::S_OK);
            translate.push_back(selected);
          } else {
            lookUp.push_back(selected);
          }
        }
        // Only the first step names a link; 5 and 6 are the x and y it was given.
        if (requests == 1) {
          com::TComPtr<ICoreWebView2ContextMenuTarget> target;
          EXPECT_EQ(aArgs->get_ContextMenuTarget(target.Put()), com::S_OK);
          EXPECT_EQ(Text([&](LPWSTR* aOut) { return target->get_LinkUri(aOut); }), QStringLiteral("https://example.test/l"));
          POINT location{};
          EXPECT_EQ(aArgs->get_Location(&location), com::S_OK);
          EXPECT_EQ(location.x, 5);
          EXPECT_EQ(location.y, 6);
        }
        if (requests == 3) {
          // The owner shows a menu of its own and answers once the user chose.
          EXPECT_EQ(aArgs->put_Handled(1), com::S_OK);
          // The deferral keeps the request open after this handler returns. The arguments are lent
          // for the call only, so they are retained as well for the choice made later.
          EXPECT_EQ(aArgs->GetDeferral(deferral.Put()), com::S_OK);
          held = com::TComPtr<ICoreWebView2ContextMenuRequestedEventArgs>::Retain(aArgs);
        }
        return com::S_OK;
      });
  EventRegistrationToken token;
  ASSERT_EQ(view11->add_ContextMenuRequested(handler.Get(), &token), com::S_OK);
  Play(browser.webView);
  // The deferral is taken in the third request alone, so once it is set all three requests have
  // reached the handler.
  ASSERT_TRUE(win::RunUntil([&] { return static_cast<bool>(deferral); }, kPumpMs));
  (void)WaitForRecords(3);
  ASSERT_EQ(lookUp.size(), 3u);
  EXPECT_EQ(lookUp[0]->Calls(), 1) << "the user picked it in the runtime's menu";
  EXPECT_EQ(translate[0]->Calls(), 0);
  EXPECT_EQ(lookUp[1]->Calls(), 0) << "Reload is the runtime's own entry";
  EXPECT_EQ(translate[1]->Calls(), 0);

  // The choice has to be stored before Complete, which ends the request and lets the runtime act
  // on the arguments as they stand.
  ASSERT_EQ(held->put_SelectedCommandId(translateId), com::S_OK);
  ASSERT_EQ(deferral->Complete(), com::S_OK);
  // The handler must not run inside Complete; it is called once the loop is pumped below.
  EXPECT_EQ(translate[2]->Calls(), 0) << "raised inside Complete";
  const QJsonArray records = WaitForRecords(3, true);
  EXPECT_TRUE(win::RunUntil([&] { return translate[2]->Calls() == 1; }, kPumpMs));
  EXPECT_EQ(lookUp[2]->Calls(), 0);

  // Takes the first "later" entry of a step's record. Qt returns an empty object for a missing
  // index or key, so an absent answer shows up as a failed comparison.
  const auto answer = [&](int aIndex) {
    return records.at(aIndex).toObject().value("later").toArray().at(0).toObject();
  };
  EXPECT_EQ(answer(0).value("selected_label").toString(), QStringLiteral("Look up"));
  EXPECT_EQ(answer(0).value("menu").toArray(),
            (QJsonArray{"Back", "Forward", "Reload", "", "Save as", "Look up", "Translate"}));
  EXPECT_EQ(answer(1).value("selected_command_id").toInt(), 3);
  EXPECT_TRUE(answer(2).value("handled").toBool());
  EXPECT_EQ(answer(2).value("selected_command_id").toInt(), translateId);
  // The one call is the owner's in the third request; the choices in the first two came from their
  // steps.
  EXPECT_EQ(CallsTo(QStringLiteral("put_SelectedCommandId")).size(), 1);
  // The arguments and the deferral are released before the browser they came from is closed.
  held.Reset();
  deferral.Reset();
  (void)browser.controller->Close();
}

}  // namespace
}  // namespace webview2test

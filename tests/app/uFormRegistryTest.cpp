// The main module's registry of windows: ids, the lookups of the window in
// front and the commands that reach it.
#include <functional>
#include <vector>

#include "AppTestSupport.h"
#include "platform/vcl/Desktop.h"

namespace {

// Sends the registry's commands to a chosen front window and compares two things: the bool the
// registry returns and what the receiving window recorded. SetUp leaves one module with one tabbed
// window whose tab body writes to Log; popups write to their own Calls. A refused command must
// therefore return false and leave both records untouched.
class FormRegistry : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    // The factory has to be in place before CreateTabbedForm, because the window's tab body is
    // later cast to TRoutingTabBody. With another kind of body the cast would give null and
    // reading Log would crash.
    SetBrowserTabFactory(std::make_shared<TRoutingTabFactory>());
    Module = &MakeModule(TestServices());
    ASSERT_TRUE(Module->CreateTabbedForm(22));  // a web page of another engine
    Window = TabbedForms(*Module)[0];
    Log = dynamic_cast<TRoutingTabBody*>(Window->TabBody())->Log;
  }
  template <class TPopup>
  TPopup* AddPopup() {
    auto* Popup = TComponent::CreateOwned<TPopup>(*MainForm);
    // The ID goes into the tag before the popup enters the list, so the registry does not get a
    // form without its number. MainForm owns the popup, so tests do not delete it.
    Popup->SetTag(Module->NextFormID());
    Popup->Handle();
    EXPECT_TRUE(Module->AddToFormList(Popup));
    return Popup;
  }
  // Makes a form count as the foreground window, or no window at all for nullptr, which becomes
  // handle 0. The lambda keeps the handle and not the form, so the form is not touched when the
  // override is called later.
  void InFront(const TCustomForm* aForm) {
    const win::HWND Handle = aForm != nullptr ? aForm->Handle() : 0;
    SetForegroundWindowOverride([Handle] { return Handle; });
  }

  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = nullptr;
  std::shared_ptr<TRouteLog> Log;
};

// One registry command with fixed arguments and the single entry it should leave in a popup's
// Calls. Posted commands read "post", message number, parameter: SendBrowserRefresh(true) gives
// "post 33677 1", while commands without an argument end in 0.
struct TForwarder {
  const char* Name;
  std::function<bool(const TFormRegistry&)> Call;
  // What a plain popup in front records, or nullptr when popups are not asked.
  const char* ToPopup;
  // Chromium popups only.
  bool CEFOnly;
};

// The nullptr rows deal with tabs, the address and search bars and the history, which both kinds
// of popup refuse. SendIncZoomStep and IncZoomStep are separate routes: the first posts a message,
// the second is recorded as a direct "zoom in".
const TForwarder kForwarders[] = {
    {"SendCloseCurrentTab", [](const TFormRegistry& R) { return R.SendCloseCurrentTab(); }, "post 16 0", false},
    {"SendAddressBarFocused", [](const TFormRegistry& R) { return R.SendAddressBarFocused(); }, nullptr, false},
    {"SendSearchBarFocused", [](const TFormRegistry& R) { return R.SendSearchBarFocused(); }, nullptr, false},
    {"SendBrowserHome", [](const TFormRegistry& R) { return R.SendBrowserHome(); }, "home", false},
    {"SendFullScreen", [](const TFormRegistry& R) { return R.SendFullScreen(); }, "full screen 0", false},
    {"SendSelectNextTab", [](const TFormRegistry& R) { return R.SendSelectNextTab(); }, nullptr, false},
    {"SendSelectPrevTab", [](const TFormRegistry& R) { return R.SendSelectPrevTab(); }, nullptr, false},
    {"SendSelectTabIdx", [](const TFormRegistry& R) { return R.SendSelectTabIdx(0); }, nullptr, false},
    {"SendSelectLastTab", [](const TFormRegistry& R) { return R.SendSelectLastTab(); }, nullptr, false},
    {"SendAddBookMark", [](const TFormRegistry& R) { return R.SendAddBookMark(); }, "bookmark", false},
    {"SendBrowserRefresh", [](const TFormRegistry& R) { return R.SendBrowserRefresh(true); }, "post 33677 1", false},
    {"SendBrowserPrint", [](const TFormRegistry& R) { return R.SendBrowserPrint(); }, "post 33672 0", false},
    {"SendBrowserBack", [](const TFormRegistry& R) { return R.SendBrowserBack(); }, "post 33679 0", false},
    {"SendBrowserFavorites", [](const TFormRegistry& R) { return R.SendBrowserFavorites(); }, "post 33678 0", false},
    {"SendBrowserForward", [](const TFormRegistry& R) { return R.SendBrowserForward(); }, "post 33680 0", false},
    {"SendBrowserStop", [](const TFormRegistry& R) { return R.SendBrowserStop(); }, "post 33681 0", false},
    {"SendBrowserSearch", [](const TFormRegistry& R) { return R.SendBrowserSearch(true); }, "post 33673 1", false},
    {"SendBrowserShowDownloads", [](const TFormRegistry& R) { return R.SendBrowserShowDownloads(); }, "post 33682 0", true},
    {"SendBrowserShowHistory", [](const TFormRegistry& R) { return R.SendBrowserShowHistory(); }, nullptr, false},
    {"SendBrowserSwitchDevTools", [](const TFormRegistry& R) { return R.SendBrowserSwitchDevTools(); }, "post 33844 0", true},
    {"SendIncZoomStep", [](const TFormRegistry& R) { return R.SendIncZoomStep(); }, "post 33674 0", false},
    {"SendDecZoomStep", [](const TFormRegistry& R) { return R.SendDecZoomStep(); }, "post 33675 0", false},
    {"SendResetZoomStep", [](const TFormRegistry& R) { return R.SendResetZoomStep(); }, "post 33676 0", false},
    {"IncZoomStep", [](const TFormRegistry& R) { return R.IncZoomStep(); }, "zoom in", false},
    {"SendBrowserNotifyKeyUp", [](const TFormRegistry& R) { return R.SendBrowserNotifyKeyUp(65, true); }, "key up 65", true},
    {"SendBrowserNotifyKeyDown", [](const TFormRegistry& R) { return R.SendBrowserNotifyKeyDown(65, true); }, "key down 65", true},
};

TEST(FormRegistryIDs, IdsRunToTheirLastValueAndStartAgainAtZero) {
  EXPECT_EQ(TFormRegistry::IDSuccessor(1), 2);
  EXPECT_EQ(TFormRegistry::IDSuccessor(2147483645), 2147483646);
  // 2147483646 is the last ID before the restart. 2147483647, the largest signed 32-bit value,
  // also leads to 0 instead of overflowing.
  EXPECT_EQ(TFormRegistry::IDSuccessor(2147483646), 0);
  EXPECT_EQ(TFormRegistry::IDSuccessor(2147483647), 0);
  TFormRegistry Registry;
  EXPECT_EQ(Registry.NextFormID(), 1);
  EXPECT_EQ(Registry.NextFormID(), 2);
  // LastPageID reads the page counter without moving it: it starts at 1, NextPageID makes it 2 and
  // IncPageIDGen 3. LastFormID is no such counter; it stays at -1 although two form IDs were
  // handed out, since no form was set as the last one.
  EXPECT_EQ(Registry.LastPageID(), 1);
  EXPECT_EQ(Registry.NextPageID(), 2);
  Registry.IncPageIDGen();
  EXPECT_EQ(Registry.LastPageID(), 3);
  EXPECT_EQ(Registry.LastFormID(), -1);
}

TEST_F(FormRegistry, WithNoWindowOfTheProgramInFrontEveryCommandIsRefused) {
  InFront(nullptr);
  EXPECT_EQ(Module->ActiveForm(), nullptr);
  EXPECT_EQ(Module->ActiveFormHandle(), 0u);
  // The tabbed window exists all the time, so a refusal here shows that the registry does not fall
  // back to a window that is merely open.
  for (const TForwarder& Row : kForwarders) EXPECT_FALSE(Row.Call(Module->Forms())) << Row.Name;
  EXPECT_TRUE(Log->Calls.isEmpty()) << Log->Calls.join(QLatin1Char('|')).toStdString();
}

TEST_F(FormRegistry, TheTabbedWindowInFrontTakesTheCommands) {
  InFront(Window);
  EXPECT_EQ(Module->ActiveForm(), Window);
  EXPECT_EQ(Module->ActiveFormHandle(), Window->Handle());
  EXPECT_TRUE(Module->Forms().SendBrowserBack());
  EXPECT_TRUE(Module->Forms().SendBrowserHome());
  // The web page of another engine has no downloads, developer tools or keys.
  EXPECT_FALSE(Module->Forms().SendBrowserShowDownloads());
  EXPECT_FALSE(Module->Forms().SendBrowserSwitchDevTools());
  EXPECT_FALSE(Module->Forms().SendBrowserNotifyKeyUp(65, true));
  // The whole list is compared, so the three refused commands must leave no entry, and the two
  // accepted ones must appear in the order they were sent.
  EXPECT_EQ(Log->Calls, (QStringList{QStringLiteral("web post 33679 0"), QStringLiteral("web home")}));
}

TEST_F(FormRegistry, APopupInFrontTakesTheCommandsItHasAndRefusesTheRest) {
  auto* Popup = AddPopup<TPlainPopupFormDouble>();
  InFront(Popup);
  EXPECT_EQ(Module->ActiveForm(), Popup);
  for (const TForwarder& Row : kForwarders) {
    Popup->Calls.clear();
    const bool Taken = Row.Call(Module->Forms());
    // A plain popup takes a row only if it has a text and is not CEFOnly. SendBrowserHome is taken
    // and records "home"; SendBrowserShowDownloads has a text but is CEFOnly, so it must return
    // false and leave Calls empty.
    const bool Expected = Row.ToPopup != nullptr && !Row.CEFOnly;
    EXPECT_EQ(Taken, Expected) << Row.Name;
    EXPECT_EQ(Popup->Calls, Expected ? QStringList{QString::fromLatin1(Row.ToPopup)} : QStringList{}) << Row.Name;
  }
  // The tabbed window behind the popup is not in front.
  EXPECT_TRUE(Log->Calls.isEmpty());
}

TEST_F(FormRegistry, TheChromiumPopupAlsoTakesItsOwnCommands) {
  auto* Popup = AddPopup<TCEFPopupFormDouble>();
  InFront(Popup);
  for (const TForwarder& Row : kForwarders) {
    Popup->Calls.clear();
    // CEFOnly is left out of the condition on purpose of the double's kind: any row with a text
    // must be taken.
    EXPECT_EQ(Row.Call(Module->Forms()), Row.ToPopup != nullptr) << Row.Name;
    if (Row.ToPopup != nullptr) {
      EXPECT_EQ(Popup->Calls, QStringList{QString::fromLatin1(Row.ToPopup)}) << Row.Name;
    }
  }
  // Keys for the gestures pass only while gestures are on.
  Popup->Calls.clear();
  EXPECT_FALSE(Module->Forms().SendBrowserNotifyKeyUp(65, false));
  EXPECT_TRUE(Popup->Calls.isEmpty());
}

TEST_F(FormRegistry, TheLastFormFollowsTheActivatedWindow) {
  auto* Popup = AddPopup<TCEFPopupFormDouble>();
  // These lookups go by the stored form ID, not by the foreground window, which this test does not
  // set.
  Module->SetLastFormID(FormIDOf(*Popup));
  EXPECT_EQ(Module->Forms().LastForm(), Popup);
  EXPECT_TRUE(Module->Forms().LastFormIsPopup());
  EXPECT_TRUE(Module->Forms().LastFormIsCEFPopup());
  EXPECT_FALSE(Module->Forms().LastFormIsTabbed());
  TTabbedForm* Last = nullptr;
  EXPECT_FALSE(Module->Forms().GetLastTabbedForm(Last));
  Module->SetLastFormID(Window->FormID());
  EXPECT_TRUE(Module->Forms().LastFormIsTabbed());
  EXPECT_TRUE(Module->Forms().GetLastTabbedForm(Last));
  EXPECT_EQ(Last, Window);
}

// A popup activated after a tabbed window is the last active window itself; its
// new tabs open in the tabbed window that was active before it, else, once that
// one has gone, in the first visible one.
TEST_F(FormRegistry, APopupsNewTabOpensInTheTabbedWindowActiveBeforeIt) {
  ASSERT_TRUE(Module->CreateTabbedForm(22));
  TTabbedForm* Second = TabbedForms(*Module)[1];
  auto* Popup = AddPopup<TCEFPopupFormDouble>();
  struct TRow {
    const char* Name;
    std::vector<const TCustomForm*> Activated;
    const TTabbedForm* Wanted;
  };
  // The rows share one module without a reset, so each starts by activating a tabbed window that
  // differs from the previous answer or replaces it. In the last row the popup is set twice, and
  // the second time must not wipe out the remembered Second.
  const TRow Rows[] = {
      {"a tabbed window", {Second, Window}, Window},
      {"the popup after the second window", {Window, Second, Popup}, Second},
      {"the popup after the first window", {Second, Window, Popup}, Window},
      {"the popup activated again", {Second, Popup, Popup}, Second},
  };
  TTabbedForm* Found = nullptr;
  for (const TRow& Row : Rows) {
    for (const TCustomForm* Form : Row.Activated) Module->SetLastFormID(FormIDOf(*Form));
    EXPECT_TRUE(Module->Forms().GetTabbedFormForPopupTab(Found)) << Row.Name;
    EXPECT_EQ(Found, Row.Wanted) << Row.Name;
  }
  // What the last active window means stays: the popup, no tabbed window.
  EXPECT_FALSE(Module->Forms().GetLastTabbedForm(Found));

  // The last row left Second as the remembered window. Destroying it forces the fallback to the
  // first visible tabbed window, and hiding that one too leaves no candidate, so the lookup
  // returns false.
  ASSERT_TRUE(Module->Forms().DestroyFormByID(FormIDOf(*Second)));
  EXPECT_TRUE(Module->Forms().GetTabbedFormForPopupTab(Found));
  EXPECT_EQ(Found, Window);
  Window->Hide();
  EXPECT_FALSE(Module->Forms().GetTabbedFormForPopupTab(Found)) << "no tabbed window shown";
}

TEST_F(FormRegistry, BroadcastsReachEveryWindow) {
  auto* Popup = AddPopup<TPlainPopupFormDouble>();
  Module->UpdateAllCfg();
  EXPECT_EQ(Popup->Calls, QStringList{QStringLiteral("config")});
  Popup->Calls.clear();
  Module->RefreshAllBrowsers();
  EXPECT_EQ(Popup->Calls, QStringList{QStringLiteral("refresh 1")});
  EXPECT_EQ(Module->Forms().GetActivePopupCount(), 0);  // not showing
  Popup->Show();
  // Being in the list is enough to receive a broadcast, but the popup count takes in only popups
  // that are showing, so it goes from 0 to 1 with Show.
  EXPECT_EQ(Module->Forms().GetActivePopupCount(), 1);
  EXPECT_EQ(Module->Forms().GetVisibleTabCount(), 1);
  EXPECT_TRUE(Module->Forms().HasOpenTabbedForms());
}

TEST_F(FormRegistry, AWindowFreedWithItsOwnerLeavesTheList) {
  // The window is freed through its owner and not through DestroyFormByID, so the list has to drop
  // the entry by itself or it would keep a dangling pointer.
  MainForm->FreeComponent(Window);
  EXPECT_FALSE(Module->Forms().HasOpenTabbedForms());
}

}  // namespace

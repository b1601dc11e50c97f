// The main module's Chromium popup windows on the program's copy of the runtime:
// the spare it keeps is the program's Chromium popup window, hidden; the About
// box's runtime version page opens in a popup of its own that creates its
// browser itself and goes once closed; the spare holds up nothing of the
// module's close, and once it goes with the application's windows no form is
// left on the module's list.
#include "AppChromiumFixture.h"
#include "app/uMainDataModule.h"
#include "platform/vcl/Forms.h"
#include "web/common/uPopupFormLinks.h"

namespace {

class AppChromiumPopup : public TAppChromiumTest {};

// The About box's choice of the runtime's version page.
constexpr int kChromiumVersionPage = 206;

std::vector<ICEFPopupBrowserForm*> Popups(TMainDataModule& aModule) {
  std::vector<ICEFPopupBrowserForm*> Found;
  (void)aModule.Forms().FirstAnswering([&](TCustomForm& aForm) {
    if (auto* Popup = dynamic_cast<ICEFPopupBrowserForm*>(&aForm)) Found.push_back(Popup);
    return false;
  });
  return Found;
}

// Counts the entries without touching them: a freed window left listed is
// exactly what is looked for.
int ListedForms(const TMainDataModule& aModule) {
  int Count = 0;
  (void)aModule.Forms().FirstAnswering([&](TCustomForm&) { return ++Count, false; });
  return Count;
}

TEST_F(AppChromiumPopup, TheVersionPageOpensInAPopupThatGoesWhenClosed) {
  TMainDataModule& Module = ChromiumModule();
  // The popups reach the module through the main form, as in the program.
  MainForm->Module = &Module;
  ASSERT_TRUE(StartAndLoad(Module));
  TCustomForm* SpareForm = Module.CEFPopUpForm();
  auto* Spare = dynamic_cast<ICEFPopupBrowserForm*>(SpareForm);
  ASSERT_NE(Spare, nullptr) << "the spare is the program's Chromium popup window";
  EXPECT_FALSE(SpareForm->Visible());
  EXPECT_FALSE(Spare->HasClientHandler());

  ASSERT_TRUE(Module.ShowAboutPage(kChromiumVersionPage));
  const std::vector<ICEFPopupBrowserForm*> Listed = Popups(Module);
  ASSERT_EQ(Listed.size(), 2u);
  ICEFPopupBrowserForm* Version = Listed[0] == Spare ? Listed[1] : Listed[0];
  auto* VersionForm = dynamic_cast<TCustomForm*>(Version);
  ASSERT_NE(VersionForm, nullptr);
  EXPECT_TRUE(VersionForm->Visible()) << "shown at once";
  // Its browser comes from its own first showing, never from a page's request.
  ASSERT_TRUE(PumpUntil([&] { return Version->HasClientHandler(); }, 20000));
  EXPECT_TRUE(Version->InitializedPopup()) << "its browser is closed through the runtime";
  Pump(500);

  VersionForm->Close();
  ASSERT_TRUE(PumpUntil([&] { return Popups(Module).size() == 1; }, 20000)) << "the closed popup is freed";
  EXPECT_EQ(Module.CEFPopUpForm(), SpareForm);
  // Only the unshown spare is left, and it holds up nothing of the module's close.
  EXPECT_FALSE(Module.CloseQuery(false));
  EXPECT_TRUE(PumpUntil([&] { return MainForm->Closes() == 1; }, kWatchdogMs + 4000));

  // The application then frees its windows, the spare among them, before the module.
  ASSERT_TRUE(MainForm->FreeComponent(SpareForm));
  for (TTabbedForm* Tabbed : TabbedForms(Module)) ASSERT_TRUE(MainForm->FreeComponent(Tabbed));
  Pump(100);
  EXPECT_EQ(ListedForms(Module), 0) << "no form is left once all popups have gone";
  EXPECT_EQ(Module.CEFPopUpForm(), nullptr);
}

}  // namespace

// The Chromium popup window's own buttons carry their pictures as the tab's do:
// the find bar's five and the developer-tools row's layouts and close with their
// grey twin, the row's four tools without.
#include <gtest/gtest.h>

#include "platform/vcl/Buttons.h"
#include "support/IconPackages.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uPanelEx.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"

namespace {

class PopUpBrowserCEFFrmGlyphs : public PopUpBrowserCEFFrmFixture {
 protected:
  void SetUp() override {
    PopUpBrowserCEFFrmFixture::SetUp();
    SetResourceReader(&BuiltInIconPackage);
    CreateGlobalImgLibrary();
  }
  void TearDown() override {
    PopUpBrowserCEFFrmFixture::TearDown();
    DestroyGlobalImgLibrary();
    SetResourceReader(nullptr);
  }
};

TEST_F(PopUpBrowserCEFFrmGlyphs, TheFindBarAndTheToolsRowCarryTheirPictures) {
  TTestCEFPopup& Popup = MakePopup();
  int Tools = 0, Twins = 0;
  for (int I = 0; I < Popup.ComponentCount(); ++I) {
    auto* Button = dynamic_cast<TSpeedButton*>(Popup.Components(I));
    if (Button == nullptr) continue;
    SCOPED_TRACE(Button->Tag());
    EXPECT_FALSE(Button->Glyph().Empty());
    const bool Tool = Button->Tag() >= 3 && Button->Tag() <= 6 && Button->Parent() != nullptr &&
                      Button->Parent()->Parent() == static_cast<TWinControl*>(Popup.DevPanel());
    EXPECT_EQ(Button->NumGlyphs(), Tool ? 1 : 2);
    ++(Tool ? Tools : Twins);
  }
  EXPECT_EQ(Tools, 4);
  EXPECT_EQ(Twins, 5 + 3 + 1) << "the find bar's, the layouts and the row's close";
}

}  // namespace

// The viewer's inner strip and body on a form of their own, with a recording
// body page.
#include "mail/ui/uViewerTabs.h"

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "MailUiFixture.h"
#include "RecordingBodyPanel.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "i18n/uTranslations.h"
#include "support/manager/ManagerFixture.h"

namespace {

// Holds a tab header and a body on one form, not yet connected, so that a test can look at the
// header before it has a body; Attach() joins them.
class ViewerTabs : public MailUiFixture {
 protected:
  void SetUp() override {
    MailUiFixture::SetUp();
    // Registered before the body exists, so the page that Attach() creates gets a recording panel
    // in place of the real one. The registration outlives the fixture, hence the nullptr in
    // TearDown.
    RegisterTabPanelFactory(kPageTypeOwnEngineWeb, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
      return TComponent::CreateOwned<TRecordingBodyPanel>(aPage);
    });
    Form->SetBounds(0, 0, 600, 400);
    Header = TComponent::CreateOwned<TViewerTabHeader>(*Form);
    Header->SetParent(Form.get());
    Header->SetAlign(alTop);
    Header->SetHeight(22);
    Header->SetDownloadManager(FManager->Get());
    Body = TComponent::CreateOwned<TViewerTabBody>(*Form);
    Body->SetParent(Form.get());
    Body->SetAlign(alClient);
    Body->SetTabHeader(Header);
    Body->SetDownloadManager(FManager->Get());
    Body->AfterCreation();
    Form->Show();
  }
  // The form goes first, taking the header and body it owns with it, while the manager they were
  // given still exists. The translations are global, so a test that switched to Spanish must not
  // leave that to the next one.
  void TearDown() override {
    Form.reset();
    RegisterTabPanelFactory(kPageTypeOwnEngineWeb, nullptr);
    GlobalTranslations().DefaultEnglishValues();
    MailUiFixture::TearDown();
  }
  // The body has to be set before the initial page is added, because a header without one refuses
  // pages with -1.
  void Attach() {
    Header->SetTabBody(Body);
    Header->AfterCreation();
    Header->AddInitialPage();
  }
  TRecordingBodyPanel* Recorder() const { return dynamic_cast<TRecordingBodyPanel*>(Body->BodyPanel()); }
  QString CaptionOf(int aPageID) const {
    int Index = -1;
    TTabPage* Page = Body->SearchPageID(aPageID, Index);
    return Page != nullptr ? Page->CustomCaption() : QStringLiteral("<none>");
  }

  // Member initialisers run before SetUp, so the comma operator makes sure the application exists
  // before the form is created.
  std::unique_ptr<TCustomForm> Form = (EnsureApplication(), std::unique_ptr<TCustomForm>(TComponent::Create<TCustomForm>()));
  TViewerTabHeader* Header = nullptr;
  TViewerTabBody* Body = nullptr;
};

TEST_F(ViewerTabs, PagesComeOnlyWithABodyAndTheBodyPageStaysThroughClosing) {
  EXPECT_EQ(Header->AddPageBkg(kPageTypeTextAtt), -1);
  EXPECT_EQ(Header->TabInfoCount(), 0);
  Attach();
  ASSERT_EQ(Header->TabInfoCount(), 1);
  EXPECT_EQ(Header->MainPageIndex(), 0);
  ASSERT_NE(Recorder(), nullptr);

  // With only the body page open there is nothing to close, and the count stays at 1.
  Header->CloseAttachmentTabs();
  EXPECT_EQ(Header->TabInfoCount(), 1);
  EXPECT_FALSE(Header->AllowTabClosing());

  const int Text = Header->AddPageBkg(kPageTypeTextAtt);
  const int Image = Header->AddPageBkg(kPageTypeImageViewer);
  ASSERT_GE(Text, 0);
  ASSERT_GE(Image, 0);
  EXPECT_EQ(Header->SelectedPageID(), Header->MainPageID()) << "added in the background";
  EXPECT_EQ(Header->TabInfoCount(), 3);
  Body->ClearTabs();
  EXPECT_EQ(Header->TabInfoCount(), 1);
  EXPECT_EQ(Header->TabInfo(0)->PageID(), Header->MainPageID());
  EXPECT_FALSE(Header->AllowTabClosing());
  EXPECT_EQ(Recorder()->Calls.back().Kind, QStringLiteral("clear"));
}

TEST_F(ViewerTabs, AnEmptyPlainTextLeavesTheBodyPageAnEmptyHTMLTextDoesNot) {
  Attach();
  Body->LoadFromMessage(QStringLiteral("first"), nullptr);
  Body->LoadFromMessage(QString(), nullptr);
  // Still one call after two loads: the empty plain text never reached the panel.
  ASSERT_EQ(Recorder()->Calls.size(), 1u);
  Body->LoadFromHTMLMessage(QString(), nullptr);
  ASSERT_EQ(Recorder()->Calls.size(), 2u);
  EXPECT_EQ(Recorder()->Calls.back().Kind, QStringLiteral("html"));
}

TEST_F(ViewerTabs, ALanguageChangeRecaptionsAllButTextPages) {
  Attach();
  const int Message = Header->AddPageBkg(kPageTypeMessageViewer);
  const int Image = Header->AddPageBkg(kPageTypeImageViewer);
  const int Text = Header->AddPageBkg(kPageTypeTextAtt);
  int Index = -1;
  Body->SearchPageID(Image, Index)->SetCustomCaption(QStringLiteral("photo.jpg"));
  Body->SearchPageID(Text, Index)->SetCustomCaption(QStringLiteral("notes.txt"));
  EXPECT_EQ(CaptionOf(Header->MainPageID()), QStringLiteral("Message body"));

  GlobalTranslations().DefaultSpanishValues();
  Body->UpdateTranslation();
  // Read after the switch, so these are the Spanish texts. The check that the first differs from
  // the English caption keeps the comparisons below from passing on captions that never changed.
  const QString Spanish[] = {GlobalTranslations().GetItem(336), GlobalTranslations().GetItem(337),
                             GlobalTranslations().GetItem(338)};
  EXPECT_NE(Spanish[0], QStringLiteral("Message body"));
  EXPECT_EQ(CaptionOf(Header->MainPageID()), Spanish[0]);
  EXPECT_EQ(CaptionOf(Message), Spanish[1]);
  EXPECT_EQ(CaptionOf(Image), Spanish[2]);
  EXPECT_EQ(CaptionOf(Text), QStringLiteral("notes.txt"));
}

}  // namespace

namespace {

// The band is inset by a quarter of the tab's width on both sides, and edges are inclusive: for 0
// to 179 that is 45 and 179 - 45 = 134. Its height is Unit rows, so 19 to 20 for 2 and 33 to 36
// for 4. The last tab starts at 100, 10 to show that the offset is carried into the result.
TEST(ViewerTabBand, TheBandSitsUnderTheCaptionInTheMiddleHalf) {
  const struct {
    TRect Tab;
    int TextHeight, Unit;
    TRect Band;
  } Cases[] = {
      // 180 x 22: the caption line ends at 18; (22 - 18 - 2 - 1) / 2 rounds up to 1.
      {TRect{0, 0, 179, 21}, 14, 2, TRect{45, 19, 134, 20}},
      // Without metrics the caption line ends 3 units above the bottom.
      {TRect{0, 0, 179, 21}, 0, 2, TRect{45, 17, 134, 18}},
      {TRect{100, 10, 299, 37}, 16, 4, TRect{150, 33, 249, 36}},
  };
  for (const auto& Case : Cases) EXPECT_EQ(ViewerTabColourBand(Case.Tab, Case.TextHeight, Case.Unit), Case.Band);
}

}  // namespace

// The card viewer and the contact editor on a form: the default picture and
// empty labels, a missing card, Copy, the buttons; the editor's blank rows,
// Add and Remove against the held card, a second card after a first, a
// language change, and an edit collected into a 4.0 card once.
#include "contacts/ui/uVCardEditor.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>

#include "ContactsUiTestSupport.h"
#include "VCardEditorHarness.h"
#include "contacts/uVCard.h"
#include "contacts/uVCardProperty.h"
#include "contacts/ui/uVCardPanelManager.h"
#include "contacts/ui/uVCardViewer.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uAttachmentPageLinks.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/StdCtrls.h"
#include "support/IconPackages.h"
#include "ui/controls/uImgLibrary.h"

namespace {

// Wraps the given lines as card text and parses them at once, so a typing error in a test's card
// fails here and not later in a row or label check. The result belongs to the caller.
std::unique_ptr<TVCard> Card(std::initializer_list<const char*> aLines) {
  auto Result = std::make_unique<TVCard>();
  EXPECT_TRUE(Result->LoadFromString(CardText(aLines)));
  return Result;
}

// Both panels are created with the form as their owner, so the raw pointers stay valid as long as
// Owner does. gtest builds a new fixture for each test, so Modifications starts at 0 every time.
class CardPanels : public testing::Test {
 protected:
  void SetUp() override {
    SetResourceReader(&BuiltInIconPackage);
    // The library is made before the panels and taken down in TearDown, which gtest runs while the
    // form and its panels still exist.
    CreateGlobalImgLibrary();
    Viewer = TComponent::CreateOwned<TVCardViewer>(*Owner.Form);
    Viewer->SetParent(Owner.Form.get());
    Viewer->SetBounds(0, 0, 600, 300);
    Viewer->AfterCreation();
    Editor = TComponent::CreateOwned<TVCardEditor>(*Owner.Form);
    Editor->SetParent(Owner.Form.get());
    Editor->SetBounds(0, 300, 640, 600);
    // The handler is set before AfterCreation, so an event raised during set-up would be counted
    // too. The tests expect exact totals, so a stray event shows up as a count that is one too
    // high.
    Editor->OnModified = [this](TObject*) { ++Modifications; };
    Editor->AfterCreation();
  }
  void TearDown() override { DestroyGlobalImgLibrary(); }

  // The rows of a kind's group on an editor page.
  int RowCount(int aPage, qint32 aCode) {
    TVCardPanelManager* Group = nullptr;
    // -1 means the page has no group for this kind, which a failing check can tell from a group
    // that has 0 rows.
    return Editor->Page(aPage)->SearchPageManager(aCode, Group) ? Group->ChildPanelCount() : -1;
  }
  // Gives null when the group is missing or when the panel at aIndex is of another class. Tests
  // use the result directly, so they first make sure that the row exists.
  TEditVCardChildPanel* Row(int aPage, qint32 aCode, int aIndex = 0) {
    TVCardPanelManager* Group = nullptr;
    if (!Editor->Page(aPage)->SearchPageManager(aCode, Group)) return nullptr;
    return dynamic_cast<TEditVCardChildPanel*>(Group->GetChildPanel(aIndex));
  }
  // Reads the editor's state into a new card on each call. The tests read IsModified from this
  // copy, so the modified mark has to travel with SaveToVcard and not only the properties.
  std::unique_ptr<TVCard> Held() {
    auto Copy = std::make_unique<TVCard>();
    EXPECT_TRUE(Editor->SaveToVcard(Copy.get()));
    return Copy;
  }
  // The order is reset, load, show. The card passed in is destroyed when this returns, so later
  // checks through Held see only what the editor keeps itself. A failed ASSERT leaves this helper
  // but not the calling test.
  void Show(std::unique_ptr<TVCard> aCard) {
    Editor->ResetInfo();
    Editor->LoadFromVcard(aCard.get());
    ASSERT_TRUE(Editor->ShowInfo());
  }

  TTestForm Owner;
  TVCardViewer* Viewer = nullptr;
  TVCardEditor* Editor = nullptr;
  int Modifications = 0;
};

// Page positions in the editor's tab order. They have to follow if tabs are added or moved; the
// language test also checks that tab 3 is captioned "Telephone".
constexpr int kTelephonePage = 3;
constexpr int kEmailPage = 2;

TEST_F(CardPanels, ACardWithoutPhotoShowsTheDefaultPictureAndEmptyLabels) {
  const auto Ann = Card({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann Example", "END:VCARD"});
  ASSERT_TRUE(Viewer->LoadFromVCard(Ann.get()));
  EXPECT_EQ(Viewer->UserFullName(), QStringLiteral("Ann Example"));
  EXPECT_EQ(Viewer->UserEmail(), QString());
  EXPECT_EQ(Viewer->UserTelephone(), QString());
  // The 96 x 96 default picture, fitted into the 100-pixel picture.
  TBitmap& Picture = Viewer->Picture()->Picture();
  ASSERT_EQ(Picture.Width(), 100);
  ASSERT_EQ(Picture.Height(), 100);
  int Drawn = 0;
  // Counts pixels whose colour is not white. The mask drops the top byte, so a difference in alpha
  // alone does not count as drawing.
  for (int Y = 0; Y < 100; ++Y)
    for (int X = 0; X < 100; ++X) Drawn += (Picture.ScanLine(Y)[X] & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(Drawn, 0);
}

TEST_F(CardPanels, APlainPhotoFillsThePicture) {
  // A 4 x 4 picture of one colour, as a BMP the contacts database keeps.
  gfx::TImageData Plain;
  ASSERT_TRUE(Plain.Resize(4, 4, 0xFFE08C14u));
  // The card names its photo by a link, but the bitmap is handed over from the stream below, so
  // the test does not depend on a download.
  auto Ann = Card({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "PHOTO:https://example.org/ann.png", "END:VCARD"});
  QByteArray Bytes = gfx::EncodeBMP32(Plain);
  QBuffer Stream(&Bytes);
  ASSERT_TRUE(Stream.open(QIODevice::ReadOnly));
  Ann->LoadPreferredPhotoBitmapFromStream(&Stream);
  ASSERT_TRUE(Ann->HasPreferredPhotoBitmap());
  ASSERT_TRUE(Viewer->LoadFromVCard(Ann.get()));
  // The middle pixel is compared, which a 4 x 4 picture reaches only if it is enlarged, here 25
  // times. With a single colour, any way of interpolating gives the same value. The mask turns
  // 0xFFE08C14 into 0xE08C14.
  EXPECT_EQ(Viewer->Picture()->Picture().ScanLine(50)[50] & 0xFFFFFF, 0xE08C14u);
}

TEST_F(CardPanels, ThePictureIsNeverTallerThanOneHundredPixels) {
  Viewer->SetBounds(0, 0, 600, 900);
  EXPECT_EQ(Viewer->Picture()->Height(), 100);
  EXPECT_EQ(Viewer->Picture()->Width(), 100);
  // Below the limit the picture follows the panel: 60 high leaves 50 for it. The same 10 pixels of
  // difference let a panel of 110, the height of the editor's header, show the full 100.
  Viewer->SetBounds(0, 0, 600, 60);
  EXPECT_EQ(Viewer->Picture()->Height(), 50);
}

TEST_F(CardPanels, NoCardEmptiesTheViewAndCopyWithoutACardLeavesTheClipboard) {
  const auto Ann = Card({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "EMAIL:ann@example.org", "END:VCARD"});
  ASSERT_TRUE(Viewer->LoadFromVCard(Ann.get()));
  // A null card is reported as a failure, yet it must still clear the labels, or Ann's name would
  // stay on screen for a card that is not there.
  EXPECT_FALSE(Viewer->LoadFromVCard(nullptr));
  EXPECT_EQ(Viewer->UserFullName(), QString());
  // A known text goes in first, because an empty clipboard could not show the difference between
  // Copy doing nothing and Copy writing an empty text.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  Viewer->CopyBtnClick();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

  ASSERT_TRUE(Viewer->LoadFromStream(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "END:VCARD"}).toUtf8()));
  Viewer->CopyBtnClick();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\nEND:VCARD\r\n"));
}

TEST_F(CardPanels, ButtonsShowOnTheAttachmentPageButNotInTheEditorsHeader) {
  EXPECT_FALSE(Viewer->VisibleButtons());
  Viewer->SetVisibleButtons(true);
  EXPECT_TRUE(Viewer->VisibleButtons());
  EXPECT_TRUE(Viewer->CopyButton()->Visible());
  EXPECT_FALSE(Editor->Viewer()->VisibleButtons());
  EXPECT_EQ(Editor->Viewer()->Height(), 110);
}

TEST_F(CardPanels, TheAttachmentPageShowsItsButtonsAndReadsTheFileThroughTheViewersInterface) {
  auto* Page = TComponent::CreateOwned<TVCardViewerPage<IContactAttachmentPanel>>(*Owner.Form);
  Page->SetParent(Owner.Form.get());
  Page->SetBounds(0, 0, 600, 200);
  Page->AfterCreation();
  EXPECT_TRUE(Page->VisibleButtons());
  // The calls below go through the interface pointer, the way a host that knows only
  // IContactAttachmentPanel reaches the page.
  IContactAttachmentPanel* Panel = Page;
  EXPECT_TRUE(Panel->LoadFromStream(
      CardText({"BEGIN:VCARD", "VERSION:3.0", "FN:Ann", "TEL;TYPE=work:+1 555 0100", "END:VCARD"}).toUtf8()));
  EXPECT_EQ(Page->UserFullName(), QStringLiteral("Ann"));
  EXPECT_EQ(Page->UserTelephone(), QStringLiteral("+1 555 0100"));
  // Bytes without a card return false and also remove the name left by the card read just before.
  EXPECT_FALSE(Panel->LoadFromStream(QByteArray("no card here")));
  EXPECT_EQ(Page->UserFullName(), QString());
}

TEST_F(CardPanels, ACardWithoutTelephoneGetsAnEmptyRowThatTypingFills) {
  Show(Card({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "END:VCARD"}));
  // With no TEL in the card the group still holds one row, not none, so there is something to type
  // into.
  ASSERT_EQ(RowCount(kTelephonePage, VCARD_PROP_TEL), 1);
  Row(kTelephonePage, VCARD_PROP_TEL)->TextEdit()->SetText(QStringLiteral("+1 555 0100"));
  EXPECT_EQ(Modifications, 1);
  const auto Edited = Held();
  EXPECT_TRUE(Edited->IsModified());
  EXPECT_EQ(Edited->CountProperties(VCARD_PROP_TEL), 1);
  EXPECT_EQ(Edited->PreferredTelephone(), QStringLiteral("+1 555 0100"));
  // Repaired into a 4.0 card.
  EXPECT_TRUE(Edited->AsString().contains(QStringLiteral("VERSION:4.0")));
}

TEST_F(CardPanels, AddGivesTheNewRowANewPropertyAndRemoveMarksTheCard) {
  Show(Card({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "EMAIL:a@example.org", "EMAIL:b@example.org", "END:VCARD"}));
  TVCardPanelManager* Group = nullptr;
  ASSERT_TRUE(Editor->Page(kEmailPage)->SearchPageManager(VCARD_PROP_EMAIL, Group));
  ASSERT_EQ(Group->ChildPanelCount(), 2);
  ASSERT_TRUE(Group->AddChildPanel());
  EXPECT_EQ(Group->ChildPanelCount(), 3);
  // A blank row alone is no edit: neither the event nor the card's modified mark may come from
  // Add.
  EXPECT_EQ(Modifications, 0);
  EXPECT_FALSE(Held()->IsModified());
  // The new row edits a property of its own.
  Row(kEmailPage, VCARD_PROP_EMAIL, 2)->TextEdit()->SetText(QStringLiteral("c@example.org"));
  EXPECT_EQ(Modifications, 1);
  // Three means a, b and the typed c. If the new row shared a property with another row, typing
  // would overwrite that address and the count would stay at 2.
  EXPECT_EQ(Held()->EmailCount(), 3);

  Group->GetChildPanel(0)->RemoveBtnClick();
  // Messages are pumped before the checks, so that any work the click leaves to the message queue
  // has been done. The total of 2 is one event for typing and one for the removal.
  PumpMessages();
  EXPECT_EQ(Modifications, 2);
  EXPECT_TRUE(Held()->IsModified());
  EXPECT_FALSE(Held()->AsString().contains(QStringLiteral("a@example.org")));
}

TEST_F(CardPanels, ASecondCardGetsExactlyTheRowsItNeeds) {
  Show(Card({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "EMAIL:a@example.org", "EMAIL:b@example.org",
             "EMAIL:c@example.org", "END:VCARD"}));
  EXPECT_EQ(RowCount(kEmailPage, VCARD_PROP_EMAIL), 3);
  // The same editor now goes from three rows to one, so rows left over from Ann's card would show
  // in the count.
  Show(Card({"BEGIN:VCARD", "VERSION:4.0", "FN:Bo", "EMAIL:bo@example.org", "END:VCARD"}));
  EXPECT_EQ(RowCount(kEmailPage, VCARD_PROP_EMAIL), 1);
  EXPECT_EQ(Row(kEmailPage, VCARD_PROP_EMAIL)->Text(), QStringLiteral("bo@example.org"));
  EXPECT_EQ(Editor->Viewer()->UserFullName(), QStringLiteral("Bo"));
}

TEST_F(CardPanels, TabCaptionsAndGroupTitlesFollowALanguageChange) {
  Show(Card({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "END:VCARD"}));
  EXPECT_EQ(Editor->Tab(kTelephonePage)->Caption(), QStringLiteral("Telephone"));
  // The table is global to the process, so the old texts are kept and put back at the end for the
  // tests that run after this one.
  const QString OldTab = GlobalTranslations().GetItem(390);
  const QString OldTitle = GlobalTranslations().GetItem(572);
  GlobalTranslations().SetItem(390, QStringLiteral("Telefon"));
  GlobalTranslations().SetItem(572, QStringLiteral("Telefonnummer"));
  Editor->UpdateTranslation();
  EXPECT_EQ(Editor->Tab(kTelephonePage)->Caption(), QStringLiteral("Telefon"));
  TVCardPanelManager* Group = nullptr;
  ASSERT_TRUE(Editor->Page(kTelephonePage)->SearchPageManager(VCARD_PROP_TEL, Group));
  EXPECT_EQ(Group->Title(), QStringLiteral("Telefonnummer"));
  GlobalTranslations().SetItem(390, OldTab);
  GlobalTranslations().SetItem(572, OldTitle);
}

TEST_F(CardPanels, AnEditedOlderCardBecomesVersionFourWithOneModifiedEvent) {
  Show(Card({"BEGIN:VCARD", "VERSION:3.0", "FN:Ann", "TITLE:Editor", "END:VCARD"}));
  Row(4, VCARD_PROP_TITLE)->TextEdit()->SetText(QStringLiteral("Chief"));
  EXPECT_EQ(Modifications, 1);
  const QString Text = Held()->AsString();
  EXPECT_TRUE(Text.contains(QStringLiteral("VERSION:4.0"))) << Text.toStdString();
  // The second form allows for parameters between the name and the value, as in
  // TITLE;VALUE=text:Chief.
  EXPECT_TRUE(Text.contains(QStringLiteral("TITLE:Chief")) || Text.contains(QStringLiteral(":Chief")));
}

}  // namespace

// The feed editor and the feed options, run by script against feeds.db of the
// service object: the interval's bounds, the announcer controls, the swallowed
// keys, saving (insert and update) with the close refused meanwhile, the label
// rules and the integrity check.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <functional>

#include "ControlsInsideTheirPage.h"
#include "FeedPanelTestSupport.h"
#include "news/ui/uFeedConfigDlg.h"
#include "news/ui/uFeedEditorFrm.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

// The documentation's picture of a dialog, when QUILL_WRITE_PICTURES is set.
void Picture(TCustomForm& aForm, const char* aName) {
  if (!qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) return;
  Pump(50);
  // A failed ASSERT leaves only this helper, so the calling script goes on and still ends its
  // dialog.
  ASSERT_TRUE(aForm.Widget()->grab().toImage().save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/") +
                                                    QString::fromLatin1(aName)));
}

// Each test hands Edit a script, which acts on the editor while Execute runs it. The script has to
// end the dialog itself, by cancelling or by saving and then waiting in Closed, because Execute
// only answers once the dialog is done.
class FeedDialogs : public FeedPanelTest {
 protected:
  bool Edit(const TFeedSubscription& aRecord, const std::function<void(TFeedEditorFrm&)>& aPlay) {
    // The runner has to be in place before Execute, which opens the form that the script receives.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Editor = dynamic_cast<TFeedEditorFrm*>(&aForm);
      // This leaves the lambda only, not the test; it keeps the lines below from using a null
      // editor.
      ASSERT_NE(Editor, nullptr);
      EXPECT_EQ(ControlsPastTheirPage(*Editor), "");
      aPlay(*Editor);
    });
    TFeedEditorViewer Viewer;
    return Viewer.Execute(Main.Form.get(), FManager, aRecord);
  }
  // Only puts the question and closes nothing. The handler refuses by setting the flag to false,
  // so a form without a handler counts as free to close.
  static bool CanClose(TCustomForm& aForm) {
    bool Result = true;
    if (aForm.OnCloseQuery) aForm.OnCloseQuery(&aForm, Result);
    return Result;
  }
  // OkBtnClick returns before the database has answered, so the modal result appears later, while
  // events are being run. False after ten seconds without one.
  static bool Closed(TCustomForm& aForm) {
    return RunQtUntil([&] { return aForm.ModalResult() != mrNone; }, 10000);
  }
};

TEST_F(FeedDialogs, ANewFeedStartsAtThirtyMinutesWithinFiveToNinetyNine) {
  TFeedSubscription Record;
  InitFeedSubscription(Record);
  const bool Saved = Edit(Record, [](TFeedEditorFrm& aForm) {
    EXPECT_EQ(aForm.UpdateEdt->Value(), 30);
    // Values out of range are moved to the nearest bound and not refused: 3 becomes 5 and 150
    // becomes 99. Two characters are therefore enough for the edit.
    aForm.UpdateEdt->SetValue(3);
    EXPECT_EQ(aForm.UpdateEdt->Value(), 5);
    aForm.UpdateEdt->SetValue(150);
    EXPECT_EQ(aForm.UpdateEdt->Value(), 99);
    EXPECT_EQ(aForm.UpdateEdt->MaxLength(), 2);
    // Announcer type 1 (a notification) has no colour.
    EXPECT_EQ(aForm.AnnouncerTypeCb->ItemIndex(), 1);
    EXPECT_FALSE(aForm.AnnouncerCbx->Enabled());
    aForm.AnnouncerTypeCb->SetItemIndex(0);
    // Calls the handler directly, as a user's choice would, so the check does not depend on
    // whether setting the index raises the event.
    if (aForm.AnnouncerTypeCb->OnChange) aForm.AnnouncerTypeCb->OnChange(aForm.AnnouncerTypeCb);
    EXPECT_TRUE(aForm.AnnouncerCbx->Enabled());
    // Enter and Escape in the two edits are swallowed.
    for (TEdit* Edit : {aForm.NameEdt, aForm.URIEdt}) {
      for (const QChar Key : {QChar(13), QChar(27)}) {
        QChar Typed = Key;
        // The handler gets the key by reference and swallows it by turning it into the null
        // character.
        Edit->OnKeyPress(Edit, Typed);
        EXPECT_TRUE(Typed.isNull());
      }
    }
    aForm.CancelBtnClick(nullptr);
  });
  EXPECT_FALSE(Saved);
}

// Runs the editor twice over one record: with the initial id it must insert, with the stored id it
// must change that same row.
TEST_F(FeedDialogs, SavingInsertsANewRowUpdatesAStoredOneAndClosesAfterTheAnswer) {
  TFeedSubscription Record;
  InitFeedSubscription(Record);
  Record.FolderID = RootID();
  const bool Inserted = Edit(Record, [&](TFeedEditorFrm& aForm) {
    aForm.NameEdt->SetText(QStringLiteral("Loopback"));
    aForm.URIEdt->SetText(Address(QStringLiteral("rss2-basic.xml")));
    aForm.UpdateEdt->SetValue(45);
    Picture(aForm, "feed-editor.png");
    aForm.OkBtnClick(nullptr);
    // No events have run since the click, so the answer cannot have been handled yet and the
    // saving state can still be seen here.
    EXPECT_TRUE(aForm.Saving());
    EXPECT_FALSE(CanClose(aForm)) << "the title-bar close waits for the database";
    EXPECT_TRUE(Closed(aForm));
  });
  EXPECT_TRUE(Inserted);
  // The sqlite3 tool puts a bar between columns, so the name Loopback and the interval 45 read as
  // Loopback|45.
  EXPECT_EQ(Cli(QStringLiteral("SELECT fsub_name, fsub_update FROM subscriptions;")), QStringLiteral("Loopback|45"));
  // An empty answer converts to 0, which the next check catches before the id is used.
  const int ID = Cli(QStringLiteral("SELECT id FROM subscriptions;")).toInt();
  ASSERT_GT(ID, 0);

  // Edit takes the record as const, so the first run left it as it was; the new id and the saved
  // texts have to be filled in here for the second run.
  Record.id = ID;
  Record.name = QStringLiteral("Loopback");
  Record.Link = Address(QStringLiteral("rss2-basic.xml"));
  const bool Updated = Edit(Record, [&](TFeedEditorFrm& aForm) {
    EXPECT_EQ(aForm.NameEdt->Text(), QStringLiteral("Loopback"));
    aForm.NameEdt->SetText(QStringLiteral("Renamed"));
    aForm.OkBtnClick(nullptr);
    EXPECT_TRUE(Closed(aForm));
  });
  EXPECT_TRUE(Updated);
  // The count tells an update from a second insert: had the editor added a row, the answer would
  // begin with 2.
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*), fsub_name FROM subscriptions;")), QStringLiteral("1|Renamed"));
}

// The viewer carries the values both ways: config, rules and arrangement go in before Execute and
// the edited ones are read from it afterwards.
TEST_F(FeedDialogs, TheOptionsEditLabelRulesAndAnswerTheIntegrityCheck) {
  TFeedConfigDlgViewer Viewer;
  TFeedConfig Config;
  InitFeedConfig(Config);
  Config.AutoDelete = 4;
  Viewer.SetConfig(Config);
  TArticlesFlagsCfgArray Rules;
  ClearArticlesFlagsCfgArray(Rules);
  Rules[2] = {1, 3, QStringLiteral("news"), QStringLiteral("News")};
  Rules[3] = {2, 4, QStringLiteral("sport"), QStringLiteral("Sport")};
  Viewer.CopyFromArticlesFlagsCfgArray(Rules);
  // Starts from 0 so that the 1 chosen in the script shows up as a change, in the viewer and in
  // the stored settings.
  Viewer.SetPanelArrangement(0);
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TFeedConfigDlg*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    EXPECT_EQ(Dialog->ClientWidth(), 611);
    EXPECT_EQ(Dialog->ClientHeight(), 448);
    EXPECT_EQ(ControlsPastTheirPage(*Dialog), "");
    EXPECT_EQ(Dialog->AutoDeleteCb->ItemIndex(), 4);
    EXPECT_EQ(Dialog->AutoDeleteCb->Items().size(), 12);
    // Rules sit one row below their index, so rule 3 is in row 4 and the unset rule 0 in row 1.
    // Field 1 reads Title, field 2 Description and an unset field None.
    EXPECT_EQ(Dialog->FlagsGrd->Cells(0, 3), QStringLiteral("Title"));
    EXPECT_EQ(Dialog->FlagsGrd->Cells(1, 3), QStringLiteral("news"));
    EXPECT_EQ(Dialog->FlagsGrd->Cells(0, 4), QStringLiteral("Description"));
    EXPECT_EQ(Dialog->FlagsGrd->Cells(0, 1), QStringLiteral("None"));
    Dialog->GenericTabHeader1->ShowPageID(Dialog->LabelsTp->PageID());
    EXPECT_EQ(Dialog->GenericTabHeader1->SelectedPageID(), Dialog->LabelsTp->PageID());
    Picture(*Dialog, "feed-options-labels.png");
    // Grid row 3 is rule 2.
    Dialog->FlagsGrd->SetCurrent(0, 3);
    // Run by hand after the row is set, since the delete button is expected to be enabled for the
    // chosen rule.
    Dialog->FlagsGrdClick();
    EXPECT_TRUE(Dialog->DeleteFlagBtn->Enabled());
    Dialog->DeleteFlagBtnClick();
    EXPECT_EQ(Dialog->FlagsGrd->Cells(1, 3), QString());
    Dialog->CheckBtnClick();
    EXPECT_TRUE(Dialog->Checking());
    EXPECT_FALSE(CanClose(*Dialog));
    ASSERT_TRUE(RunQtUntil([&] { return !Dialog->Checking(); }, 10000));
    // The service records message boxes. The count has to be asserted before the first one is
    // read, and it also shows that the check reported just once.
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("The database integrity check was successful."));
    Dialog->AutoDeleteCb->SetItemIndex(7);
    Dialog->LayoutRg->SetItemIndex(1);
    // The controls' values are taken over before the modal result ends the dialog; the checks
    // after Execute rely on this order.
    Dialog->SaveConfig();
    Dialog->SetModalResult(mrOk);
  });
  ASSERT_TRUE(Viewer.Execute(Main.Form.get(), FManager));
  EXPECT_EQ(Viewer.Config().AutoDelete, 7);
  EXPECT_EQ(Viewer.PanelArrangement(), 1);
  EXPECT_EQ(ManagerSettings(FManager)->FeedPanelArrangement(), 1) << "the arrangement is stored at once";
  const TArticlesFlagsCfg& Cleared = Viewer.ArtFlags()[2];
  EXPECT_EQ(Cleared.Field, 0);
  EXPECT_EQ(Cleared.ImageIdx, -1);
  EXPECT_TRUE(Cleared.SearchStr.isEmpty());
  EXPECT_TRUE(Cleared.Description.isEmpty());
  // Deleting a rule empties its slot and does not move the later ones up, so rule 3 is still found
  // at index 3.
  EXPECT_EQ(Viewer.ArtFlags()[3].SearchStr, QStringLiteral("sport"));
}

}  // namespace

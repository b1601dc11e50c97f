// The news tab's dialogs, run by script over the service object with
// newsgroups.db and signatures.db and the tab's real news thread: the options
// (what Cancel and OK store, signatures, fonts, labels, the database actions,
// read-only portable mode), the newsgroup editor and the server editor.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "ControlsInsideTheirPage.h"
#include "DialogTestSupport.h"
#include "editors/composers/uMsgEditorHTMLLoader.h"
#include "NewsPeerTest.h"
#include "NewsSubscriptionSupport.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uSignatureEditor.h"
#include "news/uNNTPMessages.h"
#include "news/ui/uFeedConfigDlg.h"
#include "news/ui/uNNTPConfigDlg.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "news/ui/uNewsgroupEditorFrm.h"
#include "news/ui/uServerEditorFrm.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// Fixture for the options, newsgroup and server dialogs. A test installs a runner that plays each
// modal form, then opens the dialog either through its viewer class alone or through a real news
// tab. MakePanel is called just by the tests that need the tab, so Panel stays null in the others.
class NNTPPanelDialogs : public NewsPeerTest {
 protected:
  // The English defaults must be loaded first because the tests compare captions and message texts
  // literally. The two font faces fix the font list: index 0 is DejaVu Sans and index 1 is DejaVu
  // Serif, which the font tests rely on.
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    InstallMsgEditorHTMLLoader();
    StartManager(true);
    Main.Form->Manager = FManager;
    (*Service).FontFaces = QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
  }
  // The panel is freed before the base class tears down, while the manager it was given is still
  // in place. The null check covers tests that never made a panel.
  void TearDown() override {
    if (Panel != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Panel));
    }
    Panel = nullptr;
    NewsPeerTest::TearDown();
  }
  // The parent and the manager are set before AfterCreation. Waiting for Idle at the end lets a
  // test read the tree or count tasks without the tab's own start-up work getting in between.
  void MakePanel() {
    Panel = TComponent::CreateOwned<TNNTPPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 900, 600);
    Panel->SetDownloadManager(FManager);
    Panel->AfterCreation();
    ASSERT_TRUE(Idle());
  }
  // Both conditions are needed: a task count of zero could also hold before the news thread has
  // initialised. The result is false when 20 seconds pass, so callers assert it.
  bool Idle() {
    return RunQtUntil([&] { return Panel->ThreadInitialized() && Panel->Model().Tasks() == 0; }, 20000);
  }
  // The subscribed test.alpha of the news server; its newsgroup and server IDs.
  TNNTPSubscriptionInfo SubscribeAlpha() {
    // Subscribes straight through the database and reads the rows back, since the IDs are given by
    // the store. The checks are EXPECT and ADD_FAILURE because a gtest ASSERT cannot be used in a
    // function that returns a value. If no row matches, the caller gets a default row and the test
    // is already marked as failed.
    EXPECT_TRUE(SubscribeGroup(*FManager, Address(), QStringLiteral("test.alpha"), kAlphaArticles));
    TNNTPSubscriptionInfoArray Rows;
    EXPECT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetNewsgroupSubscription(Rows));
    for (const TNNTPSubscriptionInfo& Row : Rows)
      if (Row.newsgroup == QLatin1String("test.alpha")) return Row;
    ADD_FAILURE() << "test.alpha is not subscribed";
    return {};
  }
  // For editors that close on the store's answer rather than on the click: it keeps the message
  // loop turning inside the script until the form has a modal result or is hidden.
  static bool Closed(TCustomForm& aForm) {
    return RunQtUntil([&] { return aForm.ModalResult() != mrNone || !aForm.Visible(); }, 20000);
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  // Owned by Main.Form, not by the fixture, so it is released through FreeComponent and never
  // deleted here.
  TNNTPPanel* Panel = nullptr;
};

// Plays the options dialog and, when it opens them, the signature editor.
struct TOptionsScript {
  // Called for every options dialog that opens while the runner lives. It has to end by closing
  // the dialog, or the modal call would not return.
  std::function<void(TNNTPConfigDlg&)> Dialog;
  // Empty by default, so a script that never opens the signature editor can give the dialog part
  // alone.
  std::function<void(TSignatureEditor&)> Signature = {};
};

// The script is captured by value because callers pass a temporary that is gone once this returns.
// The caller must keep the returned scope in a named variable for as long as dialogs may open, and
// whatever the script captured by reference must live that long too. One runner serves both forms,
// telling them apart by dynamic_cast.
TRunnerScope RunOptions(const TOptionsScript& aScript) {
  return TRunnerScope([aScript](TCustomForm& aForm) {
    if (auto* Dialog = dynamic_cast<TNNTPConfigDlg*>(&aForm)) {
      aScript.Dialog(*Dialog);
    } else if (auto* Editor = dynamic_cast<TSignatureEditor*>(&aForm)) {
      // Calling an empty std::function would throw, so an editor nobody scripted is reported as a
      // test failure instead.
      ASSERT_TRUE(aScript.Signature);
      aScript.Signature(*Editor);
    } else {
      ADD_FAILURE() << "an unexpected dialog opened";
    }
  });
}

// Gives the settings known values that differ from what the scripts later pick, so a written or an
// unwritten setting shows. The config pair is DelOldArticles 5 and DelUnsubsArts true.
void SetShared(TDownloadManager& aManager) {
  ManagerSettings(&aManager)->SetNNTPPanelArrangement(0);
  ManagerSettings(&aManager)->SetNNTPReplyOptions(0);
  ManagerSettings(&aManager)->SetDefaultViewerFont(QStringLiteral("DejaVu Sans"));
  ManagerSettings(&aManager)->SetAskOpenLink(true);
  ManagerSettings(&aManager)->SetLoadExternalLinks(false);
  ManagerSettings(&aManager)->SetHQImageViewer(true);
  ManagerSettings(&aManager)->SetKeepTrayBarIconRunning(false);
  ManagerSettings(&aManager)->SetNNTPConfig(TNNTPConfig{5, true});
}

TEST_F(NNTPPanelDialogs, CancelEscapeAndTheCloseBoxChangeNothing) {
  MakePanel();
  SetShared(*FManager);
  // Each way out is a function applied after the same edits, so both are held to the same
  // expectations below.
  const std::function<void(TNNTPConfigDlg&)> Ways[] = {
      [](TNNTPConfigDlg& aDialog) {
        // Escape presses the Cancel button.
        EXPECT_TRUE(aDialog.CancelBtn->Cancel());
        aDialog.CancelBtn->OnClick(aDialog.CancelBtn);
      },
      [](TNNTPConfigDlg& aDialog) { aDialog.Close(); },
  };
  for (const auto& Way : Ways) {
    // This runner stays alive for two dialogs in each round: the one from the viewer alone and the
    // one the tab opens. The edits are therefore made twice for each way of closing.
    const auto Runner = RunOptions({[&](TNNTPConfigDlg& aDialog) {
      aDialog.AskOpenLinkChk->SetChecked(false);
      aDialog.LayoutRg->SetItemIndex(1);
      aDialog.DeleteOldArticlesCb->SetItemIndex(2);
      // The handler is called by hand to play the user's pick in full; setting the index is only
      // half of it. The check avoids calling an unassigned handler.
      if (aDialog.DeleteOldArticlesCb->OnChange) aDialog.DeleteOldArticlesCb->OnChange(aDialog.DeleteOldArticlesCb);
      aDialog.DeleteArtChk->SetChecked(false);
      aDialog.RemoveSignatureBtnClick(nullptr);
      Way(aDialog);
    }});
    TNNTPConfigDlgViewer Viewer;
    EXPECT_FALSE(Viewer.Execute(Main.Form.get()));
    EXPECT_FALSE(Viewer.ResultOk());
    Panel->ShowConfigDialog();
    // After a cancelled dialog the tab must not have queued any store task either, which the
    // settings checks below would not reveal.
    EXPECT_EQ(Panel->Model().Tasks(), 0u);
  }
  EXPECT_TRUE(ManagerSettings(FManager)->AskOpenLink());
  EXPECT_EQ(ManagerSettings(FManager)->NNTPPanelArrangement(), 0);
  EXPECT_EQ(ManagerSettings(FManager)->NNTPConfig().DelOldArticles, 5);
  EXPECT_TRUE(ManagerSettings(FManager)->NNTPConfig().DelUnsubsArts);
  EXPECT_EQ(Main.Form->UpdateAllCfgCalls, 0);
}

TEST_F(NNTPPanelDialogs, OkWritesTheSevenSettingsAndTheTabStoresTheRestEvenUnchanged) {
  MakePanel();
  SetShared(*FManager);
  // Neither set is stored yet; an untouched OK stores both.
  TSignatureInfo Signature;
  Signature.id = kNewSignatureInfoID;
  Signature.name = QStringLiteral("Short");
  Signature.contents = QStringLiteral("-- \nA. Reader");
  ASSERT_TRUE(Panel->CopyFromSignatureInfoArray({Signature}));
  TArticlesFlagsCfgArray Rules{};
  ClearArticlesFlagsCfgArray(Rules);
  // Rule index and grid row differ by one because row 0 of the grid is the header. Rules[2] thus
  // appears in row 3, where field 3 reads Subject in column 0 and the name Urgent stands in column
  // 2.
  Rules[2] = TArticlesFlagsCfg{3, 4, QStringLiteral("urgent"), QStringLiteral("Urgent")};
  ASSERT_TRUE(Panel->CopyFromArticlesFlagsCfgArray(Rules));
  {
    const auto Runner = RunOptions({[](TNNTPConfigDlg& aDialog) {
      EXPECT_EQ(aDialog.ClientWidth(), 611);
      EXPECT_EQ(aDialog.ClientHeight(), 447);
      EXPECT_EQ(ControlsPastTheirPage(aDialog), "");
      EXPECT_FALSE(aDialog.DefaultProgramsBtn->Visible());
      EXPECT_EQ(aDialog.DeleteOldArticlesCb->ItemIndex(), 5);
      EXPECT_EQ(aDialog.DeleteOldArticlesCb->ItemCount(), 10);
      EXPECT_EQ(aDialog.SignaturesLb->Count(), 1);
      EXPECT_EQ(aDialog.FlagsGrd->Cells(0, 3), QStringLiteral("Subject"));
      EXPECT_EQ(aDialog.FlagsGrd->Cells(2, 3), QStringLiteral("Urgent"));
      aDialog.OKBtnClick(nullptr);
    }});
    Panel->ShowConfigDialog();
  }
  // The tab stores labels and signatures through its tasks, so the database may be read only once
  // these are done.
  ASSERT_TRUE(Idle());
  TArticlesFlagsCfgArray Stored{};
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetArtFlags(Stored));
  EXPECT_EQ(Stored[2].SearchStr, QStringLiteral("urgent"));
  EXPECT_EQ(Stored[2].Field, 3);
  // The store gave the signature its row: reading it back brings a real id.
  Panel->ClearSignatures();
  // The list was emptied just before, so whatever comes back was read from the database and is not
  // the copy the test put in.
  Panel->LoadSignatures();
  ASSERT_TRUE(Idle());
  TSignatureInfoArray Back;
  ASSERT_TRUE(Panel->CopyToSignatureInfoArray(Back));
  ASSERT_EQ(Back.size(), 1);
  EXPECT_EQ(Back[0].name, QStringLiteral("Short"));
  EXPECT_GT(Back[0].id, 0);
  EXPECT_EQ(Main.Form->UpdateAllCfgCalls, 1);

  // Every control changed: the dialog writes its seven, the tab the clean-up.
  {
    const auto Runner = RunOptions({[](TNNTPConfigDlg& aDialog) {
      // Starting from SetShared, this turns true, false, true into false, true, false. Each box is
      // flipped rather than set, so a setting that was not written would keep its old value and
      // fail below.
      for (TCheckBox* Box : {aDialog.AskOpenLinkChk, aDialog.LoadExternalLinksChk, aDialog.HQImageViewerChk}) {
        Box->SetChecked(!Box->Checked());
        if (Box->OnClick) Box->OnClick(Box);
      }
      aDialog.DeleteArtChk->SetChecked(false);
      aDialog.KeepTrayBarIconRunningChk->SetChecked(true);
      aDialog.DeleteOldArticlesCb->SetItemIndex(3);
      aDialog.DeleteOldArticlesCb->OnChange(aDialog.DeleteOldArticlesCb);
      aDialog.ReplyGr->SetItemIndex(2);
      aDialog.LayoutRg->SetItemIndex(1);
      aDialog.DefaultFontCmb->SetItemIndex(1);
      aDialog.DefaultFontCmb->OnExit(aDialog.DefaultFontCmb);
      aDialog.OKBtnClick(nullptr);
    }});
    Panel->ShowConfigDialog();
  }
  EXPECT_FALSE(ManagerSettings(FManager)->AskOpenLink());
  EXPECT_TRUE(ManagerSettings(FManager)->LoadExternalLinks());
  EXPECT_FALSE(ManagerSettings(FManager)->HQImageViewer());
  EXPECT_TRUE(ManagerSettings(FManager)->KeepTrayBarIconRunning());
  EXPECT_EQ(ManagerSettings(FManager)->NNTPReplyOptions(), 2);
  EXPECT_EQ(ManagerSettings(FManager)->NNTPPanelArrangement(), 1);
  EXPECT_EQ(ManagerSettings(FManager)->DefaultViewerFont(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(ManagerSettings(FManager)->NNTPConfig().DelOldArticles, 3);
  EXPECT_FALSE(ManagerSettings(FManager)->NNTPConfig().DelUnsubsArts);
  // The layout is checked on the tab as well as in the settings: OK has to rearrange the open tab,
  // not just store the choice.
  EXPECT_EQ(Panel->PanelArrangement(), 1);
  EXPECT_EQ(Main.Form->UpdateAllCfgCalls, 2);
  // Lets the store tasks of the second OK finish before TearDown frees the panel.
  ASSERT_TRUE(Idle());
}

TEST_F(NNTPPanelDialogs, SignaturesComeBackMarkedDeletedModifiedOrNew) {
  TSignatureInfoArray Signatures(2);
  Signatures[0].id = 5;
  Signatures[0].name = QStringLiteral("First");
  Signatures[1].id = 7;
  Signatures[1].name = QStringLiteral("Second");
  TNNTPConfigDlgViewer Viewer;
  ASSERT_TRUE(Viewer.CopyFromSignatureInfoArray(Signatures));
  const auto Runner = RunOptions(
      {[](TNNTPConfigDlg& aDialog) {
         EXPECT_FALSE(aDialog.RemoveSignatureBtn->Enabled());
         aDialog.SignaturesLb->SetItemIndex(0);
         aDialog.SignaturesLb->OnClick(aDialog.SignaturesLb);
         EXPECT_TRUE(aDialog.RemoveSignatureBtn->Enabled());
         // Removal only marks the entry: the array keeps both signatures while the list drops one
         // row. Row 0 then maps to array index 1, and row 1 maps to -1 because no such row is
         // left.
         aDialog.RemoveSignatureBtnClick(nullptr);
         // The list shows what is not deleted: row 0 is now the second one.
         EXPECT_EQ(aDialog.SignaturesLb->Count(), 1);
         EXPECT_EQ(aDialog.SignatureIndexOfRow(0), 1);
         EXPECT_EQ(aDialog.SignatureIndexOfRow(1), -1);
         aDialog.SignaturesLb->SetItemIndex(0);
         aDialog.EditSignatureBtnClick(nullptr);
         aDialog.AddSignatureBtnClick(nullptr);
         EXPECT_EQ(aDialog.SignaturesLb->Count(), 2);
         aDialog.OKBtnClick(nullptr);
       },
       [](TSignatureEditor& aEditor) {
         // The same script plays both the edit and the add. An empty name means a new signature,
         // which becomes Third; otherwise it is the existing one being edited.
         aEditor.NameEdt()->SetText(aEditor.NameEdt()->Text().isEmpty() ? QStringLiteral("Third") : QStringLiteral("Second, edited"));
         aEditor.SetSigContents(QStringLiteral("<p>text</p>"));
         aEditor.OkBtnClick(aEditor.OkBtn());
       }});
  ASSERT_TRUE(Viewer.Execute(Main.Form.get()));
  const TSignatureInfoArray& Back = Viewer.SignatureInfoArray();
  // Three entries come back: the deleted one, still there with its id 5 so that its row can be
  // found, the modified one, and the new one.
  ASSERT_EQ(Back.size(), 3);
  EXPECT_TRUE(Back[0].deleted);
  EXPECT_EQ(Back[0].id, 5);
  EXPECT_TRUE(Back[1].modified);
  EXPECT_EQ(Back[1].name, QStringLiteral("Second, edited"));
  EXPECT_EQ(Back[2].id, INT_MIN);
  EXPECT_EQ(Back[2].name, QStringLiteral("Third"));
  // A new signature is recognised by its id INT_MIN alone. Although it was filled in through the
  // editor, it does not count as modified.
  EXPECT_FALSE(Back[2].deleted || Back[2].modified);
}

TEST_F(NNTPPanelDialogs, AFontTheScreenLacksShowsTheFirstAndIsKeptUnlessPicked) {
  struct TCase {
    QString Stored;
    int Shown;
    QString Kept;
  };
  // The first font is not in the list, so index 0 is shown while the stored name survives OK. The
  // second matches DejaVu Serif without regard to case, and its stored spelling is kept as well.
  const TCase Cases[] = {{QStringLiteral("No Such Font"), 0, QStringLiteral("No Such Font")},
                         {QStringLiteral("dejavu serif"), 1, QStringLiteral("dejavu serif")}};
  for (const TCase& Case : Cases) {
    TNNTPConfigDlgViewer Viewer;
    Viewer.SetDefaultFont(Case.Stored);
    const auto Runner = RunOptions({[&](TNNTPConfigDlg& aDialog) {
      EXPECT_EQ(aDialog.DefaultFontCmb->ItemIndex(), Case.Shown) << Case.Stored.toStdString();
      aDialog.OKBtnClick(nullptr);
    }});
    ASSERT_TRUE(Viewer.Execute(nullptr));
    EXPECT_EQ(Viewer.DefaultFont(), Case.Kept);
  }
}

TEST_F(NNTPPanelDialogs, DeletingALabelClearsItsRowAtOnceAndTheHeaderRowStays) {
  TArticlesFlagsCfgArray Rules{};
  ClearArticlesFlagsCfgArray(Rules);
  // Rules[1] is shown in grid row 2, below the header row, which is why the cells and the
  // selection below use row 2 while the results are read from index 1.
  Rules[1] = TArticlesFlagsCfg{1, 2, QStringLiteral("alice"), QStringLiteral("From Alice")};
  TNNTPConfigDlgViewer Viewer;
  Viewer.CopyFromArticlesFlagsCfgArray(Rules);
  const auto Runner = RunOptions({[](TNNTPConfigDlg& aDialog) {
    EXPECT_EQ(aDialog.FlagsGrd->Cells(0, 2), QStringLiteral("From"));
    EXPECT_EQ(aDialog.FlagsGrd->Cells(0, 0), QStringLiteral("Field"));
    aDialog.FlagsGrd->SetCurrent(0, 2);
    aDialog.FlagsGrdClick(nullptr);
    EXPECT_TRUE(aDialog.DeleteFlagBtn->Enabled());
    aDialog.DeleteFlagBtnClick(nullptr);
    EXPECT_EQ(aDialog.FlagsGrd->Cells(1, 2), QString());
    EXPECT_EQ(aDialog.FlagsGrd->Cells(0, 2), QStringLiteral("None"));
    // The header row is fixed: the grid never makes it current, and the two
    // buttons never act on it.
    aDialog.FlagsGrd->SetCurrent(0, 0);
    EXPECT_GE(aDialog.FlagsGrd->Row(), 1);
    aDialog.OKBtnClick(nullptr);
  }});
  ASSERT_TRUE(Viewer.Execute(nullptr));
  EXPECT_EQ(Viewer.ArtFlags()[1].Field, 0);
  // A cleared label has picture -1, not 0, because 0 is itself a valid picture index.
  EXPECT_EQ(Viewer.ArtFlags()[1].ImageIdx, -1);
  EXPECT_TRUE(Viewer.ArtFlags()[1].SearchStr.isEmpty());
}

TEST_F(NNTPPanelDialogs, TheDatabaseActionsAnswerThroughTheirReplies) {
  const auto Runner = RunOptions({[&](TNNTPConfigDlg& aDialog) {
    aDialog.CheckBtnClick(nullptr);
    EXPECT_TRUE(aDialog.Waiting());
    EXPECT_FALSE(aDialog.ButtonPnl->Enabled());
    // The reply arrives through the message loop, so the script has to keep it running inside the
    // dialog. The second action starts only after the first reply has ended the wait, which also
    // fixes the order of the two boxes checked below.
    ASSERT_TRUE(RunQtUntil([&] { return !aDialog.Waiting(); }, 20000));
    EXPECT_TRUE(aDialog.ButtonPnl->Enabled());
    aDialog.DeleteArticlesBtnClick(nullptr);
    ASSERT_TRUE(RunQtUntil([&] { return !aDialog.Waiting(); }, 20000));
    aDialog.CancelBtn->OnClick(aDialog.CancelBtn);
  }});
  TNNTPConfigDlgViewer Viewer;
  // The database actions take effect on their own buttons. Leaving with Cancel still gives false
  // here, although both have been carried out.
  EXPECT_FALSE(Viewer.Execute(nullptr));
  ASSERT_EQ((*Service).Boxes.size(), 2u);
  EXPECT_EQ((*Service).Boxes[0].Text, QStringLiteral("The database integrity check was successful."));
  EXPECT_EQ((*Service).Boxes[1].Text, QStringLiteral("Articles deleted successfully."));
}

TEST_F(NNTPPanelDialogs, InReadOnlyPortableModeTheButtonOpensTheOptionsAndNoLanguageIsAdded) {
  MakePanel();
  struct TFlags {
    ~TFlags() { SetStartUpFlags(false, true); }
  } Restore;
  // The flags outlast the test, so Restore is declared before they are changed: its destructor
  // puts them back even when an assertion leaves the test early.
  SetStartUpFlags(true, false);
  int Opened = 0;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    ++Opened;
    EXPECT_NE(dynamic_cast<TNNTPConfigDlg*>(&aForm), nullptr);
    aForm.Close();
  });
  Panel->ConfigBtnClick();
  EXPECT_EQ(Opened, 1);
  Panel->AddSpellChkLangMIClick();
  // The count is still 1, so the language command opened no dialog in this mode.
  EXPECT_EQ(Opened, 1);
}

// --- The newsgroup editor

TEST_F(NNTPPanelDialogs, TheSettingsWordKeepsIntervalColourAndType) {
  struct TCase {
    quint32 Color;
    int Interval;
    int Type;
  };
  // The last case sets all 24 colour bits, the six bits of 63 and the type at once, 31 bits in one
  // 32-bit word. Fields that overlapped would spoil each other's value when read back.
  for (const TCase Case : {TCase{0x0000FF, 0, 1}, TCase{0x123456, 15, 0}, TCase{0xFFFFFF, 63, 1}}) {
    const quint32 Word = NewsgroupSettingsWord(Case.Color, Case.Interval, Case.Type);
    EXPECT_EQ(NewsgroupSettingsColor(Word), Case.Color);
    EXPECT_EQ(NewsgroupSettingsInterval(Word), Case.Interval);
    EXPECT_EQ(NewsgroupSettingsAnnType(Word), Case.Type);
  }
}

TEST_F(NNTPPanelDialogs, TheNewsgroupEditorStoresWhatItShowsAndDisablesTheColourForNotifications) {
  const int GroupID = SubscribeAlpha().NewsgroupID;
  ASSERT_GT(GroupID, 0);
  // Each call opens a fresh viewer, so the values seen in one run were read back from the store
  // after the run before. The play starts only at Status 0, when the settings have arrived. The
  // result is true after a stored OK and false after Cancel.
  const auto Edit = [&](const std::function<void(TNewsgroupEditorFrm&)>& aPlay) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Editor = dynamic_cast<TNewsgroupEditorFrm*>(&aForm);
      ASSERT_NE(Editor, nullptr);
      ASSERT_TRUE(RunQtUntil([&] { return Editor->Status() == 0; }, 20000));
      aPlay(*Editor);
    });
    TNewsgroupEditorViewer Viewer;
    return Viewer.Execute(Main.Form.get(), GroupID);
  };
  // Never set: unchecked at 30, and an untouched OK stores 0.
  EXPECT_TRUE(Edit([&](TNewsgroupEditorFrm& aEditor) {
    EXPECT_TRUE(aEditor.OkBtn->Enabled());
    EXPECT_FALSE(aEditor.CheckNewArticlesChk->Checked());
    EXPECT_EQ(aEditor.UpdateEdt->Value(), 30);
    EXPECT_FALSE(aEditor.UpdateEdt->Enabled());
    aEditor.OkBtnClick(nullptr);
    // Only the store's answer closes it now.
    bool CanClose = true;
    aEditor.OnCloseQuery(&aEditor, CanClose);
    EXPECT_FALSE(CanClose);
    ASSERT_TRUE(Closed(aEditor));
  }));
  EXPECT_TRUE(Edit([&](TNewsgroupEditorFrm& aEditor) {
    // The untouched OK of the first run stored 0, and 0 reads back as checking switched off, not
    // as an interval.
    EXPECT_FALSE(aEditor.CheckNewArticlesChk->Checked());
    aEditor.CheckNewArticlesChk->SetChecked(true);
    aEditor.CheckNewArticlesChkExit(nullptr);
    aEditor.UpdateEdt->SetValue(99);
    // Values beyond the range are clamped by the edit itself: 99 becomes 60. The 15 set next lies
    // inside the range and is the one that gets stored.
    EXPECT_EQ(aEditor.UpdateEdt->Value(), 60);
    aEditor.UpdateEdt->SetValue(15);
    aEditor.UpdateEdtExit(nullptr);
    aEditor.AnnouncerTypeCb->SetItemIndex(0);
    aEditor.AnnouncerTypeCbChange(nullptr);
    EXPECT_TRUE(aEditor.AnnouncerCbx->Enabled());
    aEditor.AnnouncerCbx->SetSelected(clRed);
    aEditor.AnnouncerCbxExit(nullptr);
    aEditor.AnnouncerTypeCb->SetItemIndex(1);
    aEditor.AnnouncerTypeCbChange(nullptr);
    aEditor.AnnouncerTypeCbExit(nullptr);
    EXPECT_FALSE(aEditor.AnnouncerCbx->Enabled());
    EXPECT_EQ(aEditor.Update(), 15);
    aEditor.OkBtnClick(nullptr);
    ASSERT_TRUE(Closed(aEditor));
  }));
  EXPECT_FALSE(Edit([&](TNewsgroupEditorFrm& aEditor) {
    EXPECT_TRUE(aEditor.CheckNewArticlesChk->Checked());
    EXPECT_EQ(aEditor.Update(), 15);
    EXPECT_EQ(aEditor.UpdateEdt->Value(), 15);
    EXPECT_EQ(aEditor.AnnouncerTypeCb->ItemIndex(), 1);
    // The colour chosen before the notification was picked is still stored.
    EXPECT_EQ(aEditor.Color() & 0xFFFFFF, static_cast<TColor>(clRed) & 0xFFFFFF);
    aEditor.CancelBtnClick(nullptr);
  }));
}

TEST_F(NNTPPanelDialogs, AnAnswerAfterCancelClosedTheEditorIsDropped) {
  const int GroupID = SubscribeAlpha().NewsgroupID;
  const TRunnerScope Runner([](TCustomForm& aForm) {
    // At once: the settings are still on their way.
    dynamic_cast<TNewsgroupEditorFrm&>(aForm).CancelBtnClick(nullptr);
  });
  TNewsgroupEditorViewer Viewer;
  EXPECT_FALSE(Viewer.Execute(Main.Form.get(), GroupID));
  // Gives the late answer time to arrive after the editor has closed. It must neither reach the
  // closed form nor bring up a message box.
  Pump(300);
  EXPECT_TRUE((*Service).Boxes.empty());
}

// --- The server editor

TEST_F(NNTPPanelDialogs, TheServerEditorKeepsTheHostShows119ForNoPortAndStores119ForAnEmptyOne) {
  // Subscribed before the tab is made, so the server is already in the tree after the tab's first
  // load. The row also keeps the IDs and the host for comparing after the edit.
  const TNNTPSubscriptionInfo Alpha = SubscribeAlpha();
  MakePanel();
  {
    TServerEditorViewer Viewer(Panel);
    Viewer.SetHost(QStringLiteral("news.example"));
    Viewer.SetPort(0);
    const TRunnerScope Runner([](TCustomForm& aForm) {
      auto& Editor = dynamic_cast<TServerEditorFrm&>(aForm);
      EXPECT_EQ(Editor.PortEdt->Text(), QStringLiteral("119"));
      EXPECT_TRUE(Editor.HostEdt->ReadOnly());
      EXPECT_FALSE(Editor.HostEdt->Enabled());
      EXPECT_TRUE(Editor.OkBtn->Enabled());
      EXPECT_EQ(Editor.PasswordEdt->PasswordChar(), QChar(u'*'));
      for (TEdit* Edit : {Editor.HostEdt, Editor.PortEdt, Editor.UsernameEdt, Editor.PasswordEdt}) {
        for (const QChar Key : {QChar(13), QChar(27)}) {
          QChar Typed = Key;
          // The handler takes the character by reference and clears it. Enter (13) and Escape (27)
          // are swallowed this way in all four edits.
          Edit->OnKeyPress(Edit, Typed);
          EXPECT_TRUE(Typed.isNull());
        }
      }
      Editor.CancelBtnClick(nullptr);
    });
    EXPECT_FALSE(Viewer.Execute(Main.Form.get()));
  }
  // The stored server from the tree's menu: an emptied port means 119.
  TTreeNode* Server = nullptr;
  // Server nodes carry the server's ID in Data, so the node is found by that ID and not by its
  // caption.
  for (int I = 0; I < Panel->SubscriptionsTN()->Count(); ++I)
    if (static_cast<int>(Panel->SubscriptionsTN()->Item(I)->Data()) == Alpha.ServerID)
      Server = Panel->SubscriptionsTN()->Item(I);
  ASSERT_NE(Server, nullptr);
  Panel->SubscriptionsTV()->SetSelected(Server);
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto& Editor = dynamic_cast<TServerEditorFrm&>(aForm);
    EXPECT_EQ(Editor.HostEdt->Text(), Alpha.host);
    EXPECT_EQ(Editor.PortEdt->Text(), QString::number(ServerPort()));
    Editor.PortEdt->SetText(QString());
    Editor.UsernameEdt->SetText(QStringLiteral("reader"));
    Editor.OkBtnClick(nullptr);
    ASSERT_TRUE(Closed(Editor));
  });
  // Acts on the node selected in the tree, hence the SetSelected above. The dialog runs inside
  // this call, and Idle then waits for the refresh that follows the update.
  Panel->EditServer();
  ASSERT_TRUE(Idle());
  TNNTPSubscriptionInfoArray Rows;
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetNewsgroupSubscription(Rows));
  ASSERT_FALSE(Rows.isEmpty());
  EXPECT_EQ(Rows[0].port, 119);
  EXPECT_EQ(Rows[0].username, QStringLiteral("reader"));
  EXPECT_TRUE((*Service).Boxes.empty());
  // The refresh read the servers again: the tab knows the new port.
  TNNTPServerLogin Login;
  ASSERT_TRUE(Panel->Model().GetServerInfo(Alpha.ServerID, Login));
  EXPECT_EQ(Login.Port, 119);
}

TEST_F(NNTPPanelDialogs, AServerUpdateIsCopiedOnlyForItsOwnServer) {
  MakePanel();
  // Leaves a pending update for server 5 in the tab, where CopyUpdateServerInfo picks it up by ID.
  // A request for server 6 must fail and leave the caller's record as it was.
  Panel->UpdateServer(5, 1119, QStringLiteral("news.example"), QStringLiteral("u"), QStringLiteral("p"), 0);
  TUpdateServerInfo Info;
  Info.Host = QStringLiteral("untouched");
  EXPECT_FALSE(Panel->CopyUpdateServerInfo(6, Info));
  EXPECT_EQ(Info.Host, QStringLiteral("untouched"));
  EXPECT_EQ(Info.Port, 0);
  ASSERT_TRUE(Panel->CopyUpdateServerInfo(5, Info));
  EXPECT_EQ(Info.Host, QStringLiteral("news.example"));
  EXPECT_EQ(Info.Port, 1119);
  // The pending update stays for the thread to read again.
  EXPECT_TRUE(Panel->CopyUpdateServerInfo(5, Info));
}

}  // namespace

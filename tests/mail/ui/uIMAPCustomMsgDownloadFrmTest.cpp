// The custom download dialog run by script offscreen: which boxes clear which,
// when Ok may be pressed, and the launcher's result for both kinds of server,
// down to the SEARCH line a scripted server receives.
#include "mail/ui/uIMAPCustomMsgDownloadFrm.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "mail/uIMAPFetch.h"
#include "platform/net/ImapClient.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "support/ScriptedServer.h"

namespace {

// Shows the custom download dialog through its viewer, lets a script fill it in, and checks both
// the form's own reactions and the result kept in the viewer. Run presses Ok only if the script
// left it enabled and otherwise cancels, so its return value also tells whether the choices were
// acceptable. The last test goes further: it turns the viewer's search records into a command and
// sends it with a real client to a scripted server. Tests with several cases swap in a new viewer
// for each, because the viewer keeps its result between runs.
class IMAPCustomMsgDownloadFrm : public testing::Test {
 protected:
  // The tests compare captions and list entries with English text, so the English values are
  // loaded before a dialog is created.
  void SetUp() override { GlobalTranslations().DefaultEnglishValues(); }

  // Runs the dialog with aScript as the user; Ok is pressed when the script leaves
  // it open and enabled and aPressOk holds.
  bool Run(const std::function<void(TIMAPCustomMsgDownloadFrm&)>& aScript, bool aPressOk = true) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TIMAPCustomMsgDownloadFrm*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      EXPECT_EQ(Viewer.DialogFrm(), Dialog);
      aScript(*Dialog);
      // A script that has already closed the dialog has decided the result; pressing another
      // button would override it.
      if (Dialog->ModalResult() != mrNone) return;
      if (aPressOk && Dialog->OkBtn->Enabled()) {
        Dialog->OkBtn->PerformClick();
      } else {
        // Cancelling when Ok is disabled ends the dialog in that case too, so Execute returns
        // false instead of waiting for input.
        Dialog->CancelBtn->PerformClick();
      }
    });
    return Viewer.Execute(0);
  }

  // Declared before the viewer, so it is constructed first and destroyed last.
  TMainFormScope Main;
  TIMAPCustomMsgDownloadViewer Viewer;
};

TEST_F(IMAPCustomMsgDownloadFrm, AllMessagesAndTheCriteriaClearEachOther) {
  EXPECT_TRUE(Run([](TIMAPCustomMsgDownloadFrm& aForm) {
    EXPECT_FALSE(aForm.OkBtn->Enabled());
    EXPECT_EQ(aForm.Caption(), QStringLiteral("Customized message download"));
    aForm.DownloadSubjectEdt->SetText(QStringLiteral("report"));
    aForm.DownloadSubjectChk->SetChecked(true);
    aForm.DownloadOnChk->SetChecked(true);
    aForm.DownloadRecentChk->SetChecked(true);
    // The recent request clears the criteria.
    EXPECT_FALSE(aForm.DownloadSubjectChk->Checked());
    EXPECT_FALSE(aForm.DownloadOnChk->Checked());
    aForm.DownloadAllChk->SetChecked(true);
    EXPECT_FALSE(aForm.DownloadRecentChk->Checked());
    EXPECT_TRUE(aForm.OkBtn->Enabled());
    // A criterion afterwards clears "all messages".
    aForm.DownloadRecSinceChk->SetChecked(true);
    EXPECT_FALSE(aForm.DownloadAllChk->Checked());
    // The script ends with only this box ticked, which is why exactly one search record, skAll, is
    // expected below.
    aForm.DownloadAllChk->SetChecked(true);
    EXPECT_FALSE(aForm.DownloadRecSinceChk->Checked());
  }));
  // An ASSERT, because the next line reads element 0.
  ASSERT_EQ(Viewer.Search().size(), 1);
  EXPECT_EQ(Viewer.Search()[0].SearchKey, TIdIMAP4SearchKey::skAll);
  EXPECT_FALSE(Viewer.Recent());
  EXPECT_EQ(Viewer.DialogFrm(), nullptr);
}

TEST_F(IMAPCustomMsgDownloadFrm, ATextOfSpacesEnablesNothingAndCancelLeavesTheResultAlone) {
  EXPECT_FALSE(Run([](TIMAPCustomMsgDownloadFrm& aForm) {
    aForm.DownloadTextChk->SetChecked(true);
    aForm.DownloadTextEdt->SetText(QStringLiteral("   "));
    EXPECT_FALSE(aForm.OkBtn->Enabled());
    aForm.DownloadTextEdt->SetText(QStringLiteral(" x "));
    EXPECT_TRUE(aForm.OkBtn->Enabled());
    // Ending on blanks leaves Ok disabled, so Run presses Cancel and returns false.
    aForm.DownloadTextEdt->SetText(QStringLiteral("   "));
    EXPECT_FALSE(aForm.OkBtn->Enabled());
  }));
  EXPECT_FALSE(Viewer.ResultOk());
  EXPECT_TRUE(Viewer.Search().isEmpty());
  // An amount of 5 and headers only are what a viewer holds before a dialog is accepted; Cancel
  // must leave them so.
  EXPECT_EQ(Viewer.RecentAmount(), 5);
  EXPECT_TRUE(Viewer.DownloadHdrs());
}

TEST_F(IMAPCustomMsgDownloadFrm, TheRecentAmountCountsOnlyWithItsBoxAndStaysInRange) {
  // Typed amounts are brought into the range 1 to 1000: 5000 becomes 1000 and 0 becomes 1. With
  // the box clear, the typed 20 is ignored and the amount stays 5.
  const struct {
    bool Checked;
    QString Typed;
    bool Recent;
    int Amount;
  } Cases[] = {{true, QStringLiteral("20"), true, 20},
               {true, QStringLiteral("5000"), true, 1000},
               {true, QStringLiteral("0"), true, 1},
               {false, QStringLiteral("20"), false, 5}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Typed.toStdString());
    TIMAPCustomMsgDownloadViewer Fresh;
    // The used viewer moves into Fresh and dies at the end of the pass, so an amount from the
    // previous case cannot satisfy this one.
    std::swap(Viewer, Fresh);
    EXPECT_TRUE(Run([&](TIMAPCustomMsgDownloadFrm& aForm) {
      aForm.DownloadRecentEdt->SetText(Case.Typed);
      aForm.DownloadRecentChk->SetChecked(Case.Checked);
      // Without the recent box something else must be ticked, or Ok would stay disabled and Run
      // would cancel.
      if (!Case.Checked) aForm.DownloadNewMessagesChk->SetChecked(true);
    }));
    EXPECT_EQ(Viewer.Recent(), Case.Recent);
    EXPECT_EQ(Viewer.RecentAmount(), Case.Amount);
    EXPECT_EQ(Viewer.NewMessages(), !Case.Checked);
  }
}

TEST_F(IMAPCustomMsgDownloadFrm, TheDownloadTypeSaysHeadersOrWholeMessages) {
  for (const int Type : {0, 1}) {
    TIMAPCustomMsgDownloadViewer Fresh;
    std::swap(Viewer, Fresh);
    EXPECT_TRUE(Run([&](TIMAPCustomMsgDownloadFrm& aForm) {
      // A new viewer's dialog starts at headers only, whatever the previous pass chose.
      EXPECT_EQ(aForm.DownloadTypeCb->ItemIndex(), 0);
      EXPECT_EQ(aForm.DownloadTypeCb->Items(),
                (QStringList{QStringLiteral("Only download headers"), QStringLiteral("Download complete messages")}));
      aForm.DownloadTypeCb->SetItemIndex(Type);
      aForm.DownloadNewMessagesChk->SetChecked(true);
    }));
    EXPECT_EQ(Viewer.DownloadHdrs(), Type == 0);
  }
}

// Each kind of server gets its keys; a scripted server receives the SEARCH line.
TEST_F(IMAPCustomMsgDownloadFrm, TheSearchRecordsReachTheServerAsItsKindExpects) {
  TDateTime Day = 0;
  // The month counts from 0, so 3 and 10 give 3 November, as the expected lines show. The noon
  // time does not appear in them.
  ASSERT_TRUE(TryEncodeDateTimeParts(3, 10, 2026, 12, 0, 0, Day));
  const auto Fill = [&](TIMAPCustomMsgDownloadFrm& aForm) {
    aForm.DownloadTextChk->SetChecked(true);
    // The outer blanks are trimmed on the way to the server; both expected lines have the bare
    // phrase.
    aForm.DownloadTextEdt->SetText(QStringLiteral(" quarterly report "));
    aForm.DownloadSubjectChk->SetChecked(true);
    aForm.DownloadSubjectEdt->SetText(QStringLiteral("Q3 numbers"));
    aForm.DownloadFromChk->SetChecked(true);
    aForm.DownloadFromEdt->SetText(QStringLiteral("boss@example.org"));
    for (TDateTimePicker* Picker : {aForm.DownloadOnDt, aForm.DownloadBeforeDt, aForm.DownloadSinceDt})
      Picker->SetDateTime(Day);
    aForm.DownloadOnChk->SetChecked(true);
    aForm.DownloadBeforeChk->SetChecked(true);
    aForm.DownloadSinceChk->SetChecked(true);
  };
  // With the Gmail extensions only ON stays a standard key; the other criteria share one X-GM-RAW
  // string, where phrases are in escaped quotes and dates are written like 2026/11/3. Without them
  // each criterion has its own key, and before and since become SENTBEFORE and SENTSINCE.
  const struct {
    bool Gmail;
    QByteArray Line;
  } Cases[] = {
      {true,
       "Q0001 SEARCH ON 03-Nov-2026 X-GM-RAW \"\\\"quarterly report\\\" subject:\\\"Q3 numbers\\\" "
       "from:boss@example.org before:2026/11/3 after:2026/11/3\""},
      {false,
       "Q0001 SEARCH BODY \"quarterly report\" SUBJECT \"Q3 numbers\" FROM \"boss@example.org\" "
       "SENTBEFORE 03-Nov-2026 ON 03-Nov-2026 SENTSINCE 03-Nov-2026"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Gmail);
    TIMAPCustomMsgDownloadViewer Fresh;
    std::swap(Viewer, Fresh);
    // Must follow the swap, or the flag would be set on the viewer that is being discarded.
    Viewer.SetSupportsGmailExtensions(Case.Gmail);
    ASSERT_TRUE(Run(Fill));
    // The PREAUTH greeting means no login is needed and already lists the capabilities, so the
    // search is the first command and has the tag Q0001. The line is escaped because the script
    // matches it as a pattern.
    TScriptedServer Server("* PREAUTH [CAPABILITY IMAP4rev1] hi\r\n",
                           {{QRegularExpression::escape(QString::fromLatin1(Case.Line)).toLatin1(),
                             "* SEARCH 2\r\nQ0001 OK done\r\n"}});
    net::TImapClient Client;
    Client.Settings().Host = QStringLiteral("localhost");
    Client.Settings().Port = Server.Port();
    ASSERT_TRUE(Client.Connect().Ok());
    // NOOP is only a starting value; BuildSearchCommand replaces it, as the server expects a
    // SEARCH line.
    net::TImapCommand Command("NOOP");
    QString Error;
    ASSERT_TRUE(BuildSearchCommand(Viewer.Search(), Command, Error)) << Error.toStdString();
    net::TImapReply Reply;
    EXPECT_TRUE(Client.Execute(Command, Reply).Ok());
    EXPECT_EQ(ReadSearchNumbers(Reply.Untagged), QList<qint64>{2});
    // Finished confirms that the scripted exchange was completed; on failure the received bytes
    // are printed.
    EXPECT_TRUE(Server.Finished()) << Server.Received().constData();
  }
}

}  // namespace

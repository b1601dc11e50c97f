// The list editors, the host-file import, the proxy fields, the scheme rules and
// the database actions of the open dialog.
#include <QFile>
#include <QTemporaryDir>

#include "CEFConfigDlgFixture.h"
#include "storage/settings/uProtocolList.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/chromium/uHostsFileImport.h"
#include "web/common/uProtocolEditor.h"

namespace {

// Milliseconds given to RunQtUntil while a database action runs. If the dialog is still busy when
// the wait gives up, the ASSERT_TRUE around it fails the row.
constexpr int kPatienceMs = 30000;
// These two numbers are what TProtocolItem stores as a scheme. The tests find the same rules again
// by the texts "telnet" and "mailto", so number and text have to stay a pair.
constexpr qint32 kTelnet = 120;
constexpr qint32 kMailto = 68;

using CEFConfigDlgEditors = CEFConfigDlgFixture;

// Answer is set before Run because the input box opens inside AddHostBtnClick, which has its
// result in the list by the time it returns. Both clicks get the same answer.
TEST_F(CEFConfigDlgEditors, AHostIsStoredLowerCasedAndTrimmedOnce) {
  Answer = [](TDoubleInputBox& Box) {
    EXPECT_EQ(Box.Caption(), QStringLiteral("Ad Blocker"));
    // The capitals and the trailing space are the point of this input: "Ads.Example.COM " has to
    // arrive in the list as "ads.example.com".
    Box.Edit1->SetText(QStringLiteral("Ads.Example.COM "));
    Box.OkBtn->PerformClick();
  };
  Run([](TCEFConfigDlg& Dialog) {
    // With "zz.example" already there, a new name that was simply appended would come second; the
    // expected list has it first.
    Dialog.AdBlocker.HostsLb->SetItems({QStringLiteral("zz.example")});
    Dialog.AddHostBtnClick(nullptr);
    EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(), (QStringList{"ads.example.com", "zz.example"}));
    EXPECT_TRUE(Dialog.ModifiedHosts());
    // The same name a second time must leave the list at two entries.
    Dialog.AddHostBtnClick(nullptr);
    EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(), (QStringList{"ads.example.com", "zz.example"}));
  });
}

// Rows 0, 2 and 3 go in one click. Deleting upwards with the old indexes would go wrong: without
// row 0 the list is b, c, d, so index 2 would take d, index 3 would point past the end, and c
// would stay.
TEST_F(CEFConfigDlgEditors, RemovingSeveralHostsRemovesAll) {
  Run([](TCEFConfigDlg& Dialog) {
    Dialog.AdBlocker.HostsLb->SetItems({"a.example", "b.example", "c.example", "d.example"});
    Dialog.AdBlocker.HostsLb->SetSelected(0, true);
    Dialog.AdBlocker.HostsLb->SetSelected(2, true);
    Dialog.AdBlocker.HostsLb->SetSelected(3, true);
    Dialog.RemoveHostBtnClick(nullptr);
    EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(), (QStringList{"b.example"}));
    EXPECT_TRUE(Dialog.ModifiedHosts());
  });
}

TEST(HostsFileImport, TheLinesThatCount) {
  const struct {
    const char* Line;
    // An empty list means that the line is skipped.
    QStringList Names;
  } Rows[] = {
      {"0.0.0.0 Ads.Example # a tracker", {"ads.example"}},
      {"127.0.0.1 track.example", {"track.example"}},
      {"10.0.0.1 more.example", {"more.example"}},
      {"192.168.0.1 lan.example", {}},
      {"0.0.0.0 localhost", {}},
      {"127.0.0.1 local", {}},
      {"0.0.0.0\ttab.example", {}},
      {"# 0.0.0.0 commented.example", {}},
      {"0.0.0.0", {}},
      {"", {}},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Line);
    // Each line is parsed alone, so one row cannot change the result of the next.
    EXPECT_EQ(HostsFileNames({QString::fromLatin1(R.Line)}), R.Names);
  }
  // The plain format has one name to a line and no address. Blank lines are dropped, and names are
  // trimmed and lower-cased.
  EXPECT_EQ(PlainHostsFileNames({"One.Example", "", "  ", " two.example "}),
            (QStringList{"one.example", "two.example"}));
  EXPECT_TRUE(LooksLikeHostsFile({"# hosts", "0.0.0.0 ads.example"}));
  EXPECT_FALSE(LooksLikeHostsFile({"ads.example", "", "track.example"}));
  // The result is in order and has "b.example" once. "A.example" keeps its capital, so merging
  // does not change case; names are lower-cased earlier, as they are read.
  EXPECT_EQ(MergeHosts({"b.example"}, {"A.example", "b.example"}), (QStringList{"A.example", "b.example"}));
}

// Imports a file with addresses and then one with bare names into the same list. The second result
// contains the first, so an import adds to the hosts and does not replace them.
TEST_F(CEFConfigDlgEditors, ImportingBothKindsOfHostFile) {
  QTemporaryDir Folder;
  // Returns the full path of the new file. The QFile is closed as the lambda ends, so the text is
  // on disk before the dialog opens the file.
  const auto Write = [&](const char* aName, const QByteArray& aText) {
    const QString Name = Folder.filePath(QString::fromLatin1(aName));
    QFile File(Name);
    // EXPECT_TRUE and not ASSERT_TRUE: a fatal assertion returns without a value, which does not
    // compile in a lambda that returns a QString.
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(aText);
    return Name;
  };
  // Of these lines only ads.example and last.example count. The line of x characters is twice
  // kMaxHostsFileLine long and stands before last.example, which shows that reading goes on after
  // an overlong line.
  const QString Hosts = Write("hosts", "# blocked\n0.0.0.0 ads.example # ads\n127.0.0.1 localhost\n"
                                       "8.8.8.8 dns.example\n0.0.0.0\ttab.example\n" +
                                           QByteArray(kMaxHostsFileLine * 2, 'x') + "\n0.0.0.0 last.example\n");
  const QString Plain = Write("plain.txt", "One.Example\n\n\ntwo.example\n");
  Run([&](TCEFConfigDlg& Dialog) {
    Dialog.AdBlocker.HostsLb->SetItems({"kept.example"});
    Service->FileAnswers = {Hosts};
    Dialog.ImportHostFileBtnClick(nullptr);
    EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(), (QStringList{"ads.example", "kept.example", "last.example"}));
    Service->FileAnswers = {Plain};
    Dialog.ImportHostFileBtnClick(nullptr);
    EXPECT_EQ(Dialog.AdBlocker.HostsLb->Items(),
              (QStringList{"ads.example", "kept.example", "last.example", "one.example", "two.example"}));
    EXPECT_TRUE(Dialog.ModifiedHosts());
    ASSERT_FALSE(Service->FileDialogs.empty());
    // Both entries of the filter have the pattern *.txt, so the extension alone does not tell the
    // two formats apart.
    EXPECT_EQ(Service->FileDialogs[0].Options.Filter,
              QStringLiteral("HOSTS text file|*.txt|Plain servers text file|*.txt"));
  });
}

// Traces five entries to three: "fr-FR;q=0.9" loses its weight, " EN-us " is trimmed and becomes
// "en-US", "xx-unknown" is dropped, "fr-fr" repeats the first tag in another case, and "de" stays.
TEST_F(CEFConfigDlgEditors, PreferredLanguagesKeepTheTableTagsInOrder) {
  Settings().SetCEFWBAcceptLanguageList(QStringLiteral("fr-FR;q=0.9, EN-us ,xx-unknown;q=0.5,fr-fr,de"));
  Run([](TCEFConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.LanguageLbx->Items(), (QStringList{"fr-FR", "en-US", "de"}));
    Dialog.LanguageLbx->SetItemIndex(2);
    Dialog.UpLanguageBtnClick(nullptr);
    EXPECT_EQ(Dialog.LanguageLbx->Items(), (QStringList{"fr-FR", "de", "en-US"}));
    // Nothing is selected anew after the move. That "de" goes here shows that the selection moved
    // up with its row, from index 2 to index 1.
    Dialog.RemoveLanguageBtnClick(nullptr);
    EXPECT_EQ(Dialog.LanguageLbx->Items(), (QStringList{"fr-FR", "en-US"}));
  });
}

// OK is read straight after each SetText, so the box has to check its text at every change and not
// only when it is confirmed.
TEST_F(CEFConfigDlgEditors, AStartupPageWithoutASchemeKeepsOkDisabled) {
  Answer = [](TDoubleInputBox& Box) {
    EXPECT_EQ(Box.Caption(), QStringLiteral("On startup"));
    Box.Edit1->SetText(QStringLiteral("www.example.com/start"));
    EXPECT_FALSE(Box.OkBtn->Enabled());
    Box.Edit1->SetText(QStringLiteral("HTTPS://WWW.Example.com/Start"));
    EXPECT_TRUE(Box.OkBtn->Enabled());
    Box.OkBtn->PerformClick();
  };
  Run([](TCEFConfigDlg& Dialog) {
    Dialog.AddStartupBtnClick(nullptr);
    // Scheme and host are lower-cased, but the path keeps its capital: "/Start" stays, since paths
    // may be case-sensitive.
    EXPECT_EQ(Dialog.Tabs.StartupPagesLb->Items(), (QStringList{"https://www.example.com/Start"}));
    EXPECT_TRUE(Dialog.ModifiedStartupPages());
  });
}

TEST_F(CEFConfigDlgEditors, TheProxyFieldsFollowTheProxyType) {
  Run([](TCEFConfigDlg& Dialog) {
    const auto Enabled = [&] {
      // The order here is the order of the columns in Rows: server, scheme, port, user name,
      // password.
      return QList<bool>{Dialog.ProxyServerEdt->Enabled(), Dialog.ProxySchemeCb->Enabled(),
                         Dialog.ProxyPortSpn->Enabled(), Dialog.ProxyUsernameEdt->Enabled(),
                         Dialog.ProxyPasswordEdt->Enabled()};
    };
    // Item 3 opens all five fields and item 2 only the user name and the password; items 0, 1 and
    // 4 open none. Item 4 comes after the full row, so the fields also have to be disabled again.
    const struct {
      int Item;
      QList<bool> Fields;
    } Rows[] = {{0, {false, false, false, false, false}}, {1, {false, false, false, false, false}},
                {2, {false, false, false, true, true}},   {3, {true, true, true, true, true}},
                {4, {false, false, false, false, false}}};
    for (const auto& R : Rows) {
      Dialog.ProxyTypeCb->SetItemIndex(R.Item);
      Dialog.ProxyTypeCbChange(Dialog.ProxyTypeCb);
      EXPECT_EQ(Enabled(), R.Fields) << R.Item;
    }
  });
}

// Opens the editor on the telnet rule and brings it back as mailto, which another rule already
// has. The dialog must say so and leave both rules as they were.
TEST_F(CEFConfigDlgEditors, ARuleEditedToAnotherRulesSchemeIsRefused) {
  Run([&](TCEFConfigDlg& Dialog) {
    TProtocolItem Telnet;
    Telnet.Scheme = kTelnet;
    TProtocolItem Mailto;
    Mailto.Scheme = kMailto;
    Mailto.Action = kProtocolActionProgram;
    // AddProtocol returns false for a scheme that already has a rule, so a rule that is there from
    // the start is accepted as well.
    ASSERT_TRUE(Dialog.AddProtocol(Telnet) || Dialog.SearchProtocol(QStringLiteral("telnet")) >= 0);
    ASSERT_TRUE(Dialog.AddProtocol(Mailto) || Dialog.SearchProtocol(QStringLiteral("mailto")) >= 0);
    EXPECT_FALSE(Dialog.AddProtocol(Telnet)) << "a second telnet rule";
    const int TelnetIndex = Dialog.SearchProtocol(QStringLiteral("telnet"));
    ASSERT_GE(TelnetIndex, 0);
    const int Count = Dialog.GetProtocolCount();
    // Without this flag the test could not tell that the editor never opened, because the checks
    // in the callback would simply not run.
    bool EditorShown = false;
    OtherForm = [&EditorShown](TCustomForm& aForm) {
      EditorShown = true;
      auto* Editor = dynamic_cast<TTProtocolEditorFrm*>(&aForm);
      // A failed ASSERT in here leaves only this lambda; the test body goes on after
      // EditProtocolBtnClick.
      ASSERT_NE(Editor, nullptr);
      ASSERT_NE(Editor->Viewer(), nullptr);
      EXPECT_EQ(Editor->Viewer()->Scheme(), kTelnet);
      // The click comes first, so it cannot overwrite the scheme that is set on the viewer after
      // it.
      Editor->OkBtnClick(Editor->OkBtn);
      // The rule comes back with the other rule's scheme.
      Editor->Viewer()->SetScheme(kMailto);
    };
    Dialog.ProtocolsLb->SetItemIndex(TelnetIndex);
    ASSERT_EQ(Dialog.ProtocolsLb->ItemIndex(), TelnetIndex);
    Dialog.EditProtocolBtnClick(nullptr);
    EXPECT_TRUE(EditorShown);
    ASSERT_FALSE(Service->Boxes.empty());
    EXPECT_EQ(Service->Boxes.back().Text, QStringLiteral("There is an item with that scheme."));
    EXPECT_EQ(Dialog.GetProtocolCount(), Count);
    EXPECT_EQ(Dialog.SearchProtocol(QStringLiteral("telnet")), TelnetIndex);
    EXPECT_GE(Dialog.SearchProtocol(QStringLiteral("mailto")), 0);
    QString Scheme, Path, Action;
    ASSERT_TRUE(Dialog.GetProtocolInfo(Dialog.SearchProtocol(QStringLiteral("mailto")), Scheme, Path, Action));
    EXPECT_EQ(Scheme, QStringLiteral("mailto"));
    EXPECT_EQ(Path, QStringLiteral("Default"));
    EXPECT_EQ(Action, QStringLiteral("Quillmere"));
    // TelnetIndex is still valid because the refused edit moved nothing, as the search above has
    // confirmed.
    Dialog.DeleteProtocol(TelnetIndex);
    EXPECT_EQ(Dialog.GetProtocolCount(), Count - 1);
    EXPECT_TRUE(Dialog.ModifiedProtList());
  });
}

TEST_F(CEFConfigDlgEditors, TheDatabaseActionsShowTheirAnswerAndFreeTheDialog) {
  const struct {
    const char* Name;
    void (TCEFConfigDlg::*Click)(TObject*);
    // True when the action also disables the panel with OK and Cancel. Deleting the history leaves
    // that panel usable, while the two integrity checks lock it.
    bool ButtonsToo;
    // The first text is the one that the box has to show.
    QStringList Answers;
  } Rows[] = {
      {"history", &TCEFConfigDlg::ClearBrowsingHistoryBtnClick, false,
       {"Database cleared successfully.", "There was an error clearing the database."}},
      {"phishtank", &TCEFConfigDlg::PhishtankCheckBtnClick, true,
       {"The database integrity check was successful.", "Database integrity check failed!"}},
      {"bookmarks", &TCEFConfigDlg::BookmarksCheckBtnClick, true,
       {"The database integrity check was successful.", "Database integrity check failed!"}},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    // Service outlives the dialog of each row, so the boxes of the row before would spoil the
    // count of one below.
    Service->Boxes.clear();
    Run([&](TCEFConfigDlg& Dialog) {
      (Dialog.*R.Click)(nullptr);
      // The click returns while the action is still running. These checks have to come before
      // events are run, since the answer may end the busy state then.
      EXPECT_TRUE(Dialog.Busy());
      EXPECT_FALSE(Dialog.GenericTabBody1->Enabled());
      EXPECT_EQ(Dialog.ButtonPnl->Enabled(), !R.ButtonsToo);
      ASSERT_TRUE(RunQtUntil([&] { return !Dialog.Busy(); }, kPatienceMs));
      EXPECT_TRUE(Dialog.GenericTabHeader1->Enabled());
      EXPECT_TRUE(Dialog.GenericTabBody1->Enabled());
      EXPECT_TRUE(Dialog.ButtonPnl->Enabled());
    });
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Text, R.Answers[0]);
  }
}

TEST_F(CEFConfigDlgEditors, ClosingWhileTheHistoryIsDeletedRestoresTheCursor) {
  // Cancel is pressed with the deletion under way, so Run returns false.
  EXPECT_FALSE(Run([](TCEFConfigDlg& Dialog) {
    Dialog.ClearBrowsingHistoryBtnClick(nullptr);
    // The cursor belongs to the whole screen and not to the dialog, so it would stay in this state
    // if closing did not restore it.
    EXPECT_EQ(ScreenCursor(), crAppStart);
    EXPECT_TRUE(Dialog.ButtonPnl->Enabled()) << "OK and Cancel stay usable";
    Dialog.CancelBtn->PerformClick();
  }));
  EXPECT_EQ(ScreenCursor(), crDefault);
  // The answer comes to a window that is gone.
  RunQtUntil([] { return false; }, 300);
  // The condition above is never true, so events run until the time is over. An answer that still
  // showed itself would have left a box here.
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(CEFConfigDlgEditors, WithoutTheCentralObjectNothingIsLoadedOrSaved) {
  // Has to come before Run, because the dialog loads its values as it opens.
  Main.Form->Manager = nullptr;
  Settings().SetHomePage(QStringLiteral("https://kept.example/"));
  // OK still confirms, so Run returns true although nothing is saved.
  EXPECT_TRUE(Run([](TCEFConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Choices.HomePageEdt->Text(), QString());
    EXPECT_EQ(Dialog.GetProtocolCount(), 0);
    Dialog.ClearBrowsingHistoryBtnClick(nullptr);
    EXPECT_FALSE(Dialog.Busy());
    Dialog.OKBtn->PerformClick();
  }));
  // The edit was empty when OK was pressed; saving it would have replaced this address with an
  // empty text.
  EXPECT_EQ(Settings().HomePage(), QStringLiteral("https://kept.example/"));
}

}  // namespace

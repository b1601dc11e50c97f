// The open legacy settings dialog: start-up pages, the URL-scheme rules through
// their editor, the database actions against the real database threads, the
// page it opens on and a picture of every page.
#include <QImage>
#include <QWidget>

#include "TridentConfigDlgFixture.h"
#include "foundation/uFileNames.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/settings/uProtocolList.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/common/uProtocolEditor.h"

namespace {

// Upper limit for the wait on a database thread; the wait ends as soon as its condition holds, so
// only an answer that never comes costs the full 30 seconds.
constexpr int kPatienceMs = 30000;
// Scheme numbers as TProtocolItem::Scheme holds them. These tests pair 120 with the text "telnet"
// and 68 with "mailto", while 145 covers every free text, so rules with that number are told apart
// by their scheme text.
constexpr qint32 kTelnet = 120;
constexpr qint32 kMailto = 68;
constexpr qint32 kCustom = 145;

using TridentConfigDlgEditors = TridentConfigDlgFixture;

// Lowering has to stop where the host ends, because the rest of an address may be case sensitive:
// "/Path" and "?Q=B#F" come back as typed. Blanks around the address are dropped. The ftp row has
// no path, so there the host must end at the question mark.
TEST(TridentStartupAddress, OnlySchemeAndHostLoseTheirCapitals) {
  const struct {
    const char* Typed;
    const char* Stored;
  } Rows[] = {{"HTTP://Example.ORG/Path", "http://example.org/Path"},
              {"  https://WWW.Example.com/A?Q=B#F  ", "https://www.example.com/A?Q=B#F"},
              {"HTTPS://Host.Example", "https://host.example"},
              {"ftp://Files.Example?X=Y", "ftp://files.example?X=Y"}};
  for (const auto& R : Rows)
    EXPECT_EQ(TridentStartupAddress(QString::fromLatin1(R.Typed)), QString::fromLatin1(R.Stored)) << R.Typed;
}

// Follows the page list from the input box through the dialog's list box to the service. Two
// addresses count as the same page when they are equal after TridentStartupAddress-style lowering,
// so capitals in the host do not make a new entry but capitals in the path do.
TEST_F(TridentConfigDlgEditors, AStartupPageIsStoredOnceWithItsPathAsTyped) {
  QString Typed = QStringLiteral("HTTP://Example.ORG/Path ");
  // Runs each time the dialog opens its input box, inside the button handler that opened it. Typed
  // is captured by reference, so a new value assigned before a click is what the next box
  // receives.
  Answer = [&](TDoubleInputBox& Box) {
    EXPECT_EQ(Box.Caption(), QStringLiteral("On startup"));
    Box.Edit1->SetText(QStringLiteral("example.org/Path"));
    // An address without a scheme must keep OK disabled; the full address set next has to enable
    // it again, or the click below would not accept the box.
    EXPECT_FALSE(Box.OkBtn->Enabled()) << "only a full address";
    Box.Edit1->SetText(Typed);
    Box.OkBtn->PerformClick();
  };
  EXPECT_TRUE(Run([&](TTridentConfigDlg& Dialog) {
    Dialog.AddStartupBtnClick(nullptr);
    EXPECT_EQ(Dialog.StartupPagesLb->Items(), (QStringList{"http://example.org/Path"}));
    EXPECT_TRUE(Dialog.ModifiedStartupPages());
    Typed = QStringLiteral("http://EXAMPLE.org/Path");
    Dialog.AddStartupBtnClick(nullptr);
    EXPECT_EQ(Dialog.StartupPagesLb->Items(), (QStringList{"http://example.org/Path"}));
    // Only the P of the path differs from the stored entry, which makes it a second page.
    Typed = QStringLiteral("http://example.org/path");
    Dialog.AddStartupBtnClick(nullptr);
    EXPECT_EQ(Dialog.StartupPagesLb->Items(), (QStringList{"http://example.org/Path", "http://example.org/path"}));
    // Editing works on the selected row: index 1 is replaced in place, and index 0 keeps its text
    // and position.
    Dialog.StartupPagesLb->SetItemIndex(1);
    Typed = QStringLiteral("HTTPS://B.Example/Z");
    Dialog.EditStartupBtnClick(nullptr);
    EXPECT_EQ(Dialog.StartupPagesLb->Items(), (QStringList{"http://example.org/Path", "https://b.example/Z"}));
    Dialog.OKBtn->PerformClick();
  }));
  // indexOf gives -1 when the call was never made; the assertion stops the test before that value
  // is used to index the list.
  const int Saved = static_cast<int>(Recorder->Calls.indexOf(QStringLiteral("SaveStartupPages")));
  ASSERT_GE(Saved, 0);
  // SaveStartupPages takes no list, so it can only store what the copy call handed over before it.
  // The copy therefore has to come directly before the save.
  EXPECT_EQ(Recorder->Calls[Saved - 1], QStringLiteral("CopyStartupPagesFromList"));
  QStringList Stored;
  // Reads the pages back from the service itself, not from the closed dialog, to show that the
  // list really arrived there.
  ASSERT_TRUE(Recorder->CopyStartupPagesToList(Stored));
  EXPECT_EQ(Stored, (QStringList{"http://example.org/Path", "https://b.example/Z"}));
}

// Makes one change of each kind, so that all the writing calls happen in a single OK and their
// order can be compared as a whole.
TEST_F(TridentConfigDlgEditors, OkWritesTheListsAfterTheSettingsInOrder) {
  Answer = [](TDoubleInputBox& Box) {
    Box.Edit1->SetText(QStringLiteral("https://new.example/"));
    Box.OkBtn->PerformClick();
  };
  // The box has to start ticked: the safe browsing jobs are requested only when OK finds a changed
  // value.
  Settings().SetUsePhishTank(true);
  EXPECT_TRUE(Run([](TTridentConfigDlg& Dialog) {
    Dialog.PhishTankChk->SetChecked(false);
    Dialog.AddStartupBtnClick(nullptr);
    // A failed assertion leaves just this lambda. The fixture then cancels the dialog, Run returns
    // false and the test still fails instead of hanging in the modal loop.
    ASSERT_GT(Dialog.GetProtocolCount(), 0);
    Dialog.DeleteProtocol(0);
    Dialog.OKBtn->PerformClick();
  }));
  // Keeps the writing calls only. CopyStartupPagesToList needs a test of its own because it does
  // not begin with "CopyTo", and a wider prefix would also drop CopyStartupPagesFromList, which is
  // a write.
  QStringList Writes;
  for (const QString& Call : Recorder->Calls)
    if (!Call.startsWith(QLatin1String("CopyTo")) && Call != QLatin1String("CopyStartupPagesToList"))
      Writes.append(Call);
  EXPECT_EQ(Writes, (QStringList{"AddSafeBrowsingJobs", "CopyStartupPagesFromList", "SaveStartupPages",
                                 "SaveProtocolList"}));
}

TEST_F(TridentConfigDlgEditors, CancelLeavesTheStoredListsUntouched) {
  Answer = [](TDoubleInputBox& Box) {
    Box.Edit1->SetText(QStringLiteral("https://new.example/"));
    Box.OkBtn->PerformClick();
  };
  // The rule count before the dialog opens; it is read through the recorder, whose entry for this
  // read does not disturb the checks for the save calls below.
  std::unique_ptr<TProtocolList> Before;
  ASSERT_TRUE(Recorder->CopyToProtocolList(Before));
  EXPECT_FALSE(Run([](TTridentConfigDlg& Dialog) {
    Dialog.AddStartupBtnClick(nullptr);
    // The page is in the dialog's own list by now, so the empty list read afterwards shows that
    // Cancel discarded it.
    EXPECT_EQ(Dialog.StartupPagesLb->Items().size(), 1);
    TProtocolItem Telnet;
    Telnet.Scheme = kTelnet;
    // Changes the dialog's rules whatever the list began with: telnet is added if it is free, and
    // removed if a rule for it already exists. Either way the count differs by one from the stored
    // list.
    if (!Dialog.AddProtocol(Telnet)) Dialog.DeleteProtocol(Dialog.SearchProtocol(QStringLiteral("telnet")));
    Dialog.CancelBtn->PerformClick();
  }));
  EXPECT_FALSE(Recorder->Calls.contains(QStringLiteral("SaveStartupPages")));
  EXPECT_FALSE(Recorder->Calls.contains(QStringLiteral("SaveProtocolList")));
  // Both lists are read again from the service, since a missing save call alone would not show
  // that its working copy kept its contents.
  QStringList Pages;
  ASSERT_TRUE(Recorder->CopyStartupPagesToList(Pages));
  EXPECT_TRUE(Pages.isEmpty());
  std::unique_ptr<TProtocolList> After;
  ASSERT_TRUE(Recorder->CopyToProtocolList(After));
  EXPECT_EQ(After->Count(), Before->Count());
}

// Walks one dialog through adding, refusing duplicates, sorting, editing and removing. Each step
// builds on the rules left by the one before, so the counts are relative to Base and the order of
// the steps matters.
TEST_F(TridentConfigDlgEditors, RulesAreAddedEditedAndRemovedThroughTheEditor) {
  qint32 NextScheme = kTelnet;
  QString NextText;
  // Stands in for the user each time the rule editor opens. NextScheme and NextText are captured
  // by reference and choose what the next click enters; any form other than the editor fails the
  // test.
  OtherForm = [&](TCustomForm& aForm) {
    auto* Editor = dynamic_cast<TTProtocolEditorFrm*>(&aForm);
    ASSERT_NE(Editor, nullptr);
    // The rule as the user would have chosen it in the editor's lists.
    Editor->Viewer()->SetScheme(NextScheme);
    // The text matters only for custom rules. An empty NextText leaves the scheme text alone, as
    // the telnet and mailto steps need.
    if (!NextText.isEmpty()) Editor->Viewer()->SetSchemeStr(NextText);
    Editor->Viewer()->SetAction(kProtocolActionApplication);
    // Marks the editor as accepted without pressing its button. The fixture closes the form
    // afterwards if it has no modal result, so this flag is what carries the acceptance to the
    // dialog.
    Editor->Viewer()->OkClicked = true;
  };
  EXPECT_TRUE(Run([&](TTridentConfigDlg& Dialog) {
    const int Start = Dialog.GetProtocolCount();
    // Clears both schemes first, because the stored list may already hold them and the two
    // additions below would then be refused as duplicates.
    for (const qint32 Scheme : {kTelnet, kMailto}) {
      const int Found = Dialog.SearchProtocol(Scheme == kTelnet ? QStringLiteral("telnet") : QStringLiteral("mailto"));
      if (Found >= 0) Dialog.DeleteProtocol(Found);
    }
    // Taken after the removal: Base is the count without telnet and mailto, and the later checks
    // expect Base + 2, + 3 and + 4.
    const int Base = Dialog.GetProtocolCount();
    ASSERT_LE(Base, Start);
    Dialog.AddProtocolBtnClick(nullptr);
    NextScheme = kMailto;
    Dialog.AddProtocolBtnClick(nullptr);
    EXPECT_EQ(Dialog.GetProtocolCount(), Base + 2);
    EXPECT_TRUE(Service->Boxes.empty());
    // Telnet was added two clicks ago, so this one must end in a message box and leave the count
    // at Base + 2.
    NextScheme = kTelnet;
    Dialog.AddProtocolBtnClick(nullptr);
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("There is an item with that scheme."));
    EXPECT_EQ(Dialog.GetProtocolCount(), Base + 2);
    // For the custom number the duplicate test has to compare the text as well: "quillfoo" is
    // accepted once and refused the second time, while "quillbar" with the same number 145 is a
    // new rule.
    NextScheme = kCustom;
    NextText = QStringLiteral("quillfoo");
    Dialog.AddProtocolBtnClick(nullptr);
    EXPECT_EQ(Dialog.GetProtocolCount(), Base + 3);
    Dialog.AddProtocolBtnClick(nullptr);
    EXPECT_EQ(Service->Boxes.size(), 2u) << "the same custom text again";
    NextText = QStringLiteral("quillbar");
    Dialog.AddProtocolBtnClick(nullptr);
    EXPECT_EQ(Dialog.GetProtocolCount(), Base + 4) << "another custom text";
    // Cleared so that the later mailto step does not give a built-in scheme a custom text.
    NextText.clear();
    // Sorted by scheme.
    qint32 Previous = -1;
    for (int I = 0; I < Dialog.GetProtocolCount(); ++I) {
      TProtocolItem Rule;
      ASSERT_TRUE(Dialog.GetProtocolItem(I, Rule));
      // Equal neighbours are allowed, since the two custom rules share 145. The rules added here
      // must appear in the order 68, 120, 145, 145, although telnet went in before mailto.
      EXPECT_LE(Previous, Rule.Scheme);
      Previous = Rule.Scheme;
    }
    // Editing telnet into mailto is refused; into a free scheme it goes.
    Dialog.ProtocolsLb->SetItemIndex(Dialog.SearchProtocol(QStringLiteral("telnet")));
    // Mailto still has its rule, so the edit is refused with the third message box.
    NextScheme = kMailto;
    Dialog.EditProtocolBtnClick(nullptr);
    EXPECT_EQ(Service->Boxes.size(), 3u);
    QString Scheme, Action;
    // Looks the index up by text again, because sorting and removal move the rows. "Custom" is how
    // the dialog names the application action that the editor answer set.
    ASSERT_TRUE(Dialog.GetProtocolInfo(Dialog.SearchProtocol(QStringLiteral("mailto")), Scheme, Action));
    EXPECT_EQ(Action, QStringLiteral("Custom"));
    Dialog.ProtocolsLb->SetItemIndex(Dialog.SearchProtocol(QStringLiteral("mailto")));
    Dialog.RemoveProtocolBtnClick(nullptr);
    // A negative index is the search result for a scheme that has no rule.
    EXPECT_LT(Dialog.SearchProtocol(QStringLiteral("mailto")), 0);
    EXPECT_TRUE(Dialog.ModifiedProtList());
    Dialog.OKBtn->PerformClick();
  }));
  EXPECT_TRUE(Recorder->Calls.contains(QStringLiteral("SaveProtocolList")));
}

// Each click starts work on a database thread and returns at once; the result comes back later and
// ends the busy state. The rows differ in the handler, in the part of the dialog that is locked
// meanwhile and in the text of the answer.
TEST_F(TridentConfigDlgEditors, TheDatabaseActionsShowTheirAnswerAndFreeTheDialog) {
  const struct {
    const char* Name;
    void (TTridentConfigDlg::*Click)(TObject*);
    // True when the button panel is locked too. Both integrity checks do that, while clearing the
    // history leaves the buttons enabled.
    bool ButtonsToo;
    const char* Answer;
  } Rows[] = {
      {"history", &TTridentConfigDlg::ClearBrowsingHistoryBtnClick, false, "Database cleared successfully."},
      {"phishtank", &TTridentConfigDlg::PhishtankCheckBtnClick, true, "The database integrity check was successful."},
      {"bookmarks", &TTridentConfigDlg::BookmarksCheckBtnClick, true, "The database integrity check was successful."},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    // The service lives as long as the test, so boxes from the previous row would spoil the count
    // of one below.
    Service->Boxes.clear();
    Run([&](TTridentConfigDlg& Dialog) {
      (Dialog.*R.Click)(nullptr);
      // Checked before any events are processed, while the answer cannot have been handled yet.
      EXPECT_TRUE(Dialog.Busy());
      EXPECT_FALSE(Dialog.GenericTabHeader1->Enabled());
      EXPECT_FALSE(Dialog.GenericTabBody1->Enabled());
      EXPECT_EQ(Dialog.ButtonPnl->Enabled(), !R.ButtonsToo);
      // The answer needs the event loop to reach the dialog, so the test has to pump events here;
      // a plain sleep would leave the dialog busy.
      ASSERT_TRUE(RunQtUntil([&] { return !Dialog.Busy(); }, kPatienceMs));
      EXPECT_TRUE(Dialog.GenericTabHeader1->Enabled());
      EXPECT_TRUE(Dialog.GenericTabBody1->Enabled());
      EXPECT_TRUE(Dialog.ButtonPnl->Enabled());
    });
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Text, QString::fromLatin1(R.Answer));
  }
}

// Sends the dialog the two answer messages directly with a zero first parameter, which means
// failure. The error texts can thus be tested without a broken database.
TEST_F(TridentConfigDlgEditors, AFailedAnswerShowsTheErrorText) {
  Run([](TTridentConfigDlg& Dialog) {
    (void)Dialog.Perform(DB_CHECK_DONE_MSG, 0, 0);
    EXPECT_FALSE(Dialog.Busy());
    (void)Dialog.Perform(DB_HISTORY_DELETED_MSG, 0, 0);
  });
  ASSERT_EQ(Service->Boxes.size(), 2u);
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("Database integrity check failed!"));
  EXPECT_EQ(Service->Boxes[1].Text, QStringLiteral("There was an error clearing the database."));
}

// The default page flag wins over the index: with it, index 5 still opens page 0. Without it the
// index is used as given, except that -1 opens page 1.
TEST_F(TridentConfigDlgEditors, TheLauncherOpensThePageItIsAskedFor) {
  const struct {
    bool DefaultPage;
    int TabIdx;
    int Shown;
  } Rows[] = {{false, 5, 5}, {false, -1, 1}, {true, 5, 0}, {true, -1, 0}, {false, 6, 6}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(testing::Message() << R.DefaultPage << " " << R.TabIdx);
    // No row expects -2, so a script that never ran cannot pass by accident.
    int Shown = -2;
    // The script gives no result of its own, so the fixture cancels the dialog and Run returns
    // false.
    EXPECT_FALSE(Run([&](TTridentConfigDlg& Dialog) { Shown = Dialog.SelectedPageIndex(); }, R.DefaultPage, R.TabIdx));
    EXPECT_EQ(Shown, R.Shown);
  }
}

TEST_F(TridentConfigDlgEditors, SevenPagesAndNoWindowsOnlyButtons) {
  Run([](TTridentConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Caption(), QStringLiteral("Web browser configuration"));
    QStringList Captions;
    for (const TGenericTabPage* Page : {Dialog.GeneralTp, Dialog.NetworkTp, Dialog.DataBaseTp, Dialog.SecurityTp,
                                        Dialog.TabsTp, Dialog.SpeedDialTp, Dialog.LinksTp})
      Captions.append(Page->TabCaption());
    EXPECT_EQ(Captions, (QStringList{"General", "Network", "Data base", "Security and Privacy", "Tabs", "Speed dial",
                                     "Links"}));
    EXPECT_FALSE(Dialog.DefaultProgramsBtn->Visible());
    EXPECT_FALSE(Dialog.SPADBtn->Visible());
    EXPECT_EQ(Dialog.OnStartupGrp->Caption(), QStringLiteral(" On startup "));
    EXPECT_EQ(Dialog.UserAgentCmb->ItemCount(), 2);
    // Character 27 is Escape. The handler takes the key by reference and sets it to zero to
    // swallow it; the password edit as sender shows that it serves more than the home page edit.
    QChar Key(27);
    Dialog.HomePageEdtKeyPress(Dialog.ProxyPasswordEdt, Key);
    EXPECT_EQ(Key, QChar(0));
  });
}

// One web engine serves every tab kind: the legacy tab goes through the Chromium tabs'
// proxy, so its own fields are shown disabled with the reason.
TEST_F(TridentConfigDlgEditors, TheProxyFieldsAreShownDisabledWithTheReason) {
  Run([](TTridentConfigDlg& Dialog) {
    // The list type is spelled out because the controls are of different classes, and a bare
    // braced list has no single element type to deduce.
    for (TWinControl* Control : std::initializer_list<TWinControl*>{
             Dialog.UseProxySettingsChk, Dialog.ProxyServerEdt, Dialog.ProxyPortSpn, Dialog.ProxyUsernameEdt,
             Dialog.ProxyPasswordEdt})
      EXPECT_FALSE(Control->Enabled());
    EXPECT_TRUE(Dialog.ProxyEngineLbl->Caption().contains(QStringLiteral("proxy of the Chromium tabs")));
  });
}

TEST_F(TridentConfigDlgEditors, TheImageChooserStartsInThePicturesFolder) {
  Run([&](TTridentConfigDlg& Dialog) {
    // The path the test dialog service returns as the user's choice. The folder does not exist, so
    // the dialog must leave the edit empty.
    Service->FileAnswers = {QStringLiteral("/nonexistent-quill-test-data/back.png")};
    Dialog.ImageBkgBtnClick(nullptr);
    ASSERT_EQ(Service->FileDialogs.size(), 1u);
    EXPECT_EQ(Service->FileDialogs[0].Options.Filter, QStringLiteral("Image files|*.jpg;*.jpeg;*.png;*.bmp|"));
    EXPECT_EQ(Service->FileDialogs[0].Options.InitialDir, GetMyPicturesFolder());
    EXPECT_EQ(Dialog.ImageBkgEdt->Text(), QString()) << "a file that does not exist";
  });
}

// With QUILL_WRITE_PICTURES set, every page goes to docs/web/ as a picture.
TEST_F(TridentConfigDlgEditors, EveryPageDrawsItself) {
  const char* Names[] = {"general", "network", "database", "security", "tabs", "speeddial", "links"};
  Settings().SetHomePage(QStringLiteral("https://start.example/"));
  Settings().SetIEWBProxyPassword(QStringLiteral("hidden"));
  Run([&](TTridentConfigDlg& Dialog) {
    // One rule for each of three actions: program, application and system default. The links page
    // then shows a different action text in each added row.
    TProtocolItem Telnet;
    Telnet.Scheme = kTelnet;
    Telnet.Action = kProtocolActionProgram;
    (void)Dialog.AddProtocol(Telnet);
    TProtocolItem Custom;
    Custom.Scheme = kCustom;
    Custom.SetSchemeStr(QStringLiteral("quillfoo"));
    Custom.Action = kProtocolActionApplication;
    (void)Dialog.AddProtocol(Custom);
    // A second custom rule needs its own text, as "quillfoo" is already taken under this scheme
    // number.
    Custom.SetSchemeStr(QStringLiteral("quillsys"));
    Custom.Action = kProtocolActionSystemDefault;
    (void)Dialog.AddProtocol(Custom);
    Dialog.StartupPagesLb->SetItems({QStringLiteral("https://start.example/Home")});
    // The bound has to match the entries in Names, which follow the tab order and supply the file
    // names.
    for (int Page = 0; Page < 7; ++Page) {
      Dialog.GenericTabHeader1->ShowTabIdx(Page);
      EXPECT_EQ(Dialog.SelectedPageIndex(), Page);
      const QImage Picture = Dialog.Widget()->grab().toImage();
      EXPECT_FALSE(Picture.isNull());
      if (!qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) continue;
      // The macro must expand to a plain string literal, because it is joined with the literal
      // after it at compile time. The target folder is found relative to the test data and must
      // already exist for the save to succeed.
      const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/web/trident-settings-") +
                           QLatin1String(Names[Page]) + QStringLiteral(".png");
      EXPECT_TRUE(Picture.save(Path)) << qPrintable(Path);
    }
  });
}

}  // namespace

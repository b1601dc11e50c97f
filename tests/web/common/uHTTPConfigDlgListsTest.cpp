// The settings dialog's list pages and maintenance buttons, played by a scripted
// user against the real central object and its database threads: start-up
// addresses, URL-scheme rules, the Accept-Language list, the content-type page,
// and each check or deletion answered by its thread.
#include <gtest/gtest.h>

#include "HTTPConfigDlgFixture.h"
#include "i18n/uLanguageCodes.h"
#include "WebDialogTestSupport.h"
#include "platform/vcl/VclTestSupport.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "storage/settings/uProtocolList.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uStringGridEx.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/common/uCookiesViewer.h"
#include "web/common/uProtocolEditor.h"

namespace {

using HTTPConfigDlgLists = HTTPConfigDlgFixture;

// Serves both as the item index in the editor's scheme box and as the number given to
// SearchScheme, so the two numberings have to agree.
constexpr qint32 kTelnet = 120;

// The start-up address box: the text typed, whether OK could be pressed, and OK
// pressed when it could (Cancel otherwise).
void TypeAddress(TModalScripts& aScripts, const QString& aText, bool* aOkEnabled = nullptr) {
  // The script is only queued here and plays when the caller's next click opens the box. The text
  // is therefore captured by value, while aOkEnabled must point to something that outlives the
  // box.
  aScripts.Then<TDoubleInputBox>([aText, aOkEnabled](TDoubleInputBox& Box) {
    Box.Edit1->SetText(aText);
    if (aOkEnabled != nullptr) *aOkEnabled = Box.OkBtn->Enabled();
    if (Box.OkBtn->Enabled())
      Box.OkBtnClick(Box.OkBtn);
    else
      Box.CancelBtnClick(Box.CancelBtn);
  });
}

// The rule editor on a new rule: a custom scheme text or a scheme of the table.
void EnterRule(TModalScripts& aScripts, const QString& aCustomText, int aScheme = kProtocolSchemeCustom) {
  // Queued like TypeAddress: call this first, then click the button that opens the editor.
  aScripts.Then<TTProtocolEditorFrm>([aCustomText, aScheme](TTProtocolEditorFrm& Editor) {
    Editor.SchemeCb->SetItemIndex(aScheme);
    // The handlers are called by hand in the order a user would set them off: the scheme first,
    // then, for a custom scheme only, the text and leaving its box.
    Editor.SchemeCbChange(Editor.SchemeCb);
    if (aScheme == kProtocolSchemeCustom) {
      Editor.SchemeEdt->SetText(aCustomText);
      Editor.SchemeEdtExit(Editor.SchemeEdt);
    }
    // A failed ASSERT returns from this lambda only, so OK would stay unpressed and the calling
    // test would go on.
    ASSERT_TRUE(Editor.OkBtn->Enabled());
    Editor.OkBtnClick(Editor.OkBtn);
  });
}

TEST_F(HTTPConfigDlgLists, AStartUpAddressKeepsItsPathsCaseAndIsStoredOnce) {
  // Starts true, so the false expected at the end also proves that the box's script ran.
  bool SchemelessOk = true;
  TModalScripts Scripts;
  Scripts.Then<THTTPConfigDlg>([&](THTTPConfigDlg& Dlg) {
    // The blanks around the text go, and scheme and host become lower case, but "MyPage" keeps its
    // capitals because a path can be case-sensitive.
    TypeAddress(Scripts, QStringLiteral("  HTTP://Example.COM/MyPage "));
    Dlg.AddStartupBtnClick(nullptr);
    ASSERT_EQ(Dlg.StartupPagesLb->Items(), QStringList{QStringLiteral("http://example.com/MyPage")});
    // This is the first address in its stored form, so it has to be recognised against the
    // normalised entry and not against the text typed before.
    TypeAddress(Scripts, QStringLiteral("http://example.com/MyPage"));
    Dlg.AddStartupBtnClick(nullptr);
    EXPECT_EQ(Dlg.StartupPagesLb->Count(), 1) << "the same address again changes nothing";
    // With OK disabled the queued script presses Cancel, so the count stays at 1.
    TypeAddress(Scripts, QStringLiteral("example.org"), &SchemelessOk);
    Dlg.AddStartupBtnClick(nullptr);
    EXPECT_EQ(Dlg.StartupPagesLb->Count(), 1);
    Dlg.OKBtnClick(Dlg.OKBtn);
  });
  THTTPConfigDlgLauncher Launcher;
  EXPECT_TRUE(Launcher.Execute(Main.Form.get(), false, 13));
  // Checked after the dialog has closed, when the scripts queued for the boxes must all have been
  // played.
  EXPECT_TRUE(Scripts.Done());
  EXPECT_FALSE(SchemelessOk) << "a text without a scheme cannot be confirmed";
  QStringList Stored;
  ASSERT_TRUE(Calls->CopyStartupPagesToList(Stored));
  EXPECT_EQ(Stored, QStringList{QStringLiteral("http://example.com/MyPage")});
}

TEST_F(HTTPConfigDlgLists, ASchemeAlreadyRuledIsRefused) {
  TProtocolList Working;
  TModalScripts Scripts;
  Scripts.Then<THTTPConfigDlg>([&](THTTPConfigDlg& Dlg) {
    const int Before = Dlg.ProtocolsLb->Count();
    // The first two texts add a row each. "Web+First" matches "web+first" without regard to case,
    // so it adds a message box instead and the count stops at Before + 2.
    for (const char* Text : {"web+first", "web+second", "Web+First"}) {
      EnterRule(Scripts, QString::fromLatin1(Text));
      Dlg.AddProtocolBtnClick(nullptr);
    }
    EXPECT_EQ(Dlg.ProtocolsLb->Count(), Before + 2);
    ASSERT_EQ(Service->Boxes.size(), 1u) << "the text differing only in case";
    EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("There is an item with that scheme."));
    // The first round adds the telnet rule, giving Before + 3; the second is refused and brings
    // the second message box. A table scheme is recognised by its number, as no text is passed.
    for (int I = 0; I < 2; ++I) {
      EnterRule(Scripts, QString(), kTelnet);
      Dlg.AddProtocolBtnClick(nullptr);
    }
    EXPECT_EQ(Dlg.ProtocolsLb->Count(), Before + 3);
    EXPECT_EQ(Service->Boxes.size(), 2u) << "a second rule of a scheme of the table";
    // The copy has to be taken while the dialog is open. Working is declared outside the script so
    // that it can still be searched after Execute has returned.
    ASSERT_TRUE(Dlg.CopyWorkingProtocols(Working));
    Dlg.OKBtnClick(Dlg.OKBtn);
  });
  THTTPConfigDlgLauncher Launcher;
  EXPECT_TRUE(Launcher.Execute(Main.Form.get(), false, 15));
  EXPECT_TRUE(Scripts.Done());
  EXPECT_GE(Working.SearchScheme(kProtocolSchemeCustom, QStringLiteral("web+first")), 0);
  EXPECT_GE(Working.SearchScheme(kProtocolSchemeCustom, QStringLiteral("web+second")), 0);
  EXPECT_GE(Working.SearchScheme(kTelnet), 0);
}

TEST_F(HTTPConfigDlgLists, AcceptLanguageShowsTheKnownTagsInOrderAndSavesThemJoined) {
  THTTPConfigInfo Info = StoredInfo();
  // Three cases in one header: a plain tag, a tag with a weight and a tag the language list does
  // not know. The weight and the unknown tag are dropped, so OK writes back "fr-FR,en-US", joined
  // by a comma without a blank.
  Info.AcceptLanguage = QStringLiteral("fr-FR, en-US;q=0.8, xx-Nowhere");
  Calls->HTTP_SetConfigInfo(Info);
  EXPECT_TRUE(Open(false, 3, [&](THTTPConfigDlg& Dlg) {
    EXPECT_EQ(Dlg.LanguageLbx->Items(), (QStringList{QStringLiteral("fr-FR"), QStringLiteral("en-US")}));
    // A fixed count, so a change in the number of languages offered needs a change here too.
    EXPECT_EQ(Dlg.LanguageNameCmb->ItemCount(), 229);
    Dlg.OKBtnClick(Dlg.OKBtn);
  }));
  EXPECT_EQ(StoredInfo().AcceptLanguage, QStringLiteral("fr-FR,en-US"));
}

TEST_F(HTTPConfigDlgLists, ALanguageIsAddedOnceMovedAndRemoved) {
  THTTPConfigInfo Info = StoredInfo();
  Info.AcceptLanguage = QStringLiteral("en-US");
  Calls->HTTP_SetConfigInfo(Info);
  const TLanguageCodeList Codes;
  // The position in the code list is used below as the item index of the names box, which works
  // only while both have the same order.
  const int French = Codes.SearchLanguageCode(QStringLiteral("fr-FR"), false);
  ASSERT_GT(French, 0);
  EXPECT_TRUE(Open(false, 3, [&](THTTPConfigDlg& Dlg) {
    Dlg.LanguageNameCmb->SetItemIndex(French);
    Dlg.AddLanguageBtnClick(nullptr);
    // The second click finds fr-FR already in the list and must add nothing.
    Dlg.AddLanguageBtnClick(nullptr);
    ASSERT_EQ(Dlg.LanguageLbx->Items(), (QStringList{QStringLiteral("en-US"), QStringLiteral("fr-FR")}));
    // The row is selected only once, so the steps below also show that the selection moves with
    // its tag. From en-US, fr-FR the first Up gives fr-FR, en-US and the second changes nothing.
    // The first Down restores the order, the second stops at the end, and Remove then takes fr-FR,
    // not en-US.
    Dlg.LanguageLbx->SetItemIndex(1);
    Dlg.UpLanguageBtnClick(nullptr);
    EXPECT_EQ(Dlg.LanguageLbx->Items(), (QStringList{QStringLiteral("fr-FR"), QStringLiteral("en-US")}));
    Dlg.UpLanguageBtnClick(nullptr);
    EXPECT_EQ(Dlg.LanguageLbx->Items().first(), QStringLiteral("fr-FR")) << "the first stays first";
    Dlg.DownLanguageBtnClick(nullptr);
    Dlg.DownLanguageBtnClick(nullptr);
    EXPECT_EQ(Dlg.LanguageLbx->Items(), (QStringList{QStringLiteral("en-US"), QStringLiteral("fr-FR")}));
    Dlg.RemoveLanguageBtnClick(nullptr);
    EXPECT_EQ(Dlg.LanguageLbx->Items(), QStringList{QStringLiteral("en-US")});
    Dlg.OKBtnClick(Dlg.OKBtn);
  }));
  EXPECT_EQ(StoredInfo().AcceptLanguage, QStringLiteral("en-US"));
}

TEST_F(HTTPConfigDlgLists, AnEditedRuleKeepsItsSchemeAndARemovedOneLeavesTheList) {
  TProtocolList Working;
  TModalScripts Scripts;
  Scripts.Then<THTTPConfigDlg>([&](THTTPConfigDlg& Dlg) {
    EnterRule(Scripts, QStringLiteral("web+first"));
    Dlg.AddProtocolBtnClick(nullptr);
    EnterRule(Scripts, QString(), kTelnet);
    Dlg.AddProtocolBtnClick(nullptr);
    // CopyWorkingProtocols gives a snapshot, so it is taken again after each change before the
    // rules are looked up.
    ASSERT_TRUE(Dlg.CopyWorkingProtocols(Working));
    const int Custom = Working.SearchScheme(kProtocolSchemeCustom, QStringLiteral("web+first"));
    ASSERT_GE(Custom, 0);
    // An index found in the copy is used as a row of the list box, so the two must keep the same
    // order.
    Dlg.ProtocolsLb->SetItemIndex(Custom);
    // Queued just before the Edit click that opens the editor. It checks one radio button and
    // leaves the scheme alone, which the search after the edit relies on.
    Scripts.Then<TTProtocolEditorFrm>([](TTProtocolEditorFrm& Editor) {
      EXPECT_FALSE(Editor.SchemeCb->Enabled()) << "an edited rule keeps its scheme";
      Editor.QuillmereRbt->SetChecked(true);
      Editor.OkBtnClick(Editor.OkBtn);
    });
    Dlg.EditProtocolBtnClick(nullptr);
    ASSERT_TRUE(Dlg.CopyWorkingProtocols(Working));
    // Looks the rule up again instead of reusing Custom, so the test does not depend on the edited
    // rule keeping its place.
    const int Edited = Working.SearchScheme(kProtocolSchemeCustom, QStringLiteral("web+first"));
    ASSERT_GE(Edited, 0);
    EXPECT_EQ(Working[Edited]->Action, kProtocolActionProgram);
    const int Count = Working.Count();
    Dlg.ProtocolsLb->SetItemIndex(Working.SearchScheme(kTelnet));
    Dlg.RemoveProtocolBtnClick(nullptr);
    ASSERT_TRUE(Dlg.CopyWorkingProtocols(Working));
    EXPECT_EQ(Working.Count(), Count - 1);
    // SearchScheme answers a negative number when no rule has the scheme.
    EXPECT_LT(Working.SearchScheme(kTelnet), 0);
    // With -1 no row is selected. No editor script is queued for the Edit click below, so the
    // handler has to return without opening the editor.
    Dlg.ProtocolsLb->SetItemIndex(-1);
    Dlg.EditProtocolBtnClick(nullptr);
    Dlg.RemoveProtocolBtnClick(nullptr);
    ASSERT_TRUE(Dlg.CopyWorkingProtocols(Working));
    EXPECT_EQ(Working.Count(), Count - 1) << "no row, nothing happens";
    EXPECT_TRUE(Service->Boxes.empty());
    Dlg.OKBtnClick(Dlg.OKBtn);
  });
  THTTPConfigDlgLauncher Launcher;
  EXPECT_TRUE(Launcher.Execute(Main.Form.get(), false, 15));
  EXPECT_TRUE(Scripts.Done());
}

TEST_F(HTTPConfigDlgLists, TheContentTypeSearchLowerCasesItsTextAndDoesNotWrap) {
  QStringList Names;
  QStringList Actions;
  ASSERT_TRUE(ContentTypes->CopyContentTypeActions(Names, Actions));
  // Names[2] is the target and Names[0] lies above it, so three entries are the least this test
  // can work with.
  ASSERT_GE(Names.size(), 3);
  const QString Target = Names[2];
  // The search lower-cases what is typed, so a target holding capitals could not show that the
  // upper-case text is matched.
  ASSERT_EQ(Target, Target.toLower());
  EXPECT_FALSE(Open(false, -1, [&](THTTPConfigDlg& Dlg) {
    // Opened with -1, meaning no particular page, the dialog shows page 1.
    EXPECT_EQ(Dlg.SelectedPageIndex(), 1);
    EXPECT_EQ(Dlg.MimeTypeSG->Cells(0, 0), QStringLiteral("Name"));
    EXPECT_EQ(Dlg.MimeTypeSG->RowCount(), Names.size() + 1);
    EXPECT_FALSE(Dlg.EditMimeTypeBtn->Enabled()) << "until a row is clicked";
    EXPECT_FALSE(Dlg.RemoveMimeTypeBtn->Enabled());
    Dlg.SearchEdt->SetText(Target.toUpper());
    Dlg.SearchBtnClick(nullptr);
    // Row 0 holds the headings, so entry 2 of the list is found in grid row 3. Finding it also
    // enables the Edit button, as a click on the row would.
    EXPECT_EQ(Dlg.MimeTypeSG->Row(), Names.indexOf(Target) + 1);
    EXPECT_TRUE(Dlg.EditMimeTypeBtn->Enabled());
    const int Found = Dlg.MimeTypeSG->Row();
    Dlg.SearchEdt->SetText(Names[0].toUpper());
    Dlg.SearchBtnClick(nullptr);
    // Names[0] sits in row 1, above the current row 3. The search only goes down from the current
    // row, so the row stays where it was.
    EXPECT_EQ(Dlg.MimeTypeSG->Row(), Found) << "a text above the row finds nothing";
    Dlg.CancelBtn->PerformClick();
  }));
}

TEST_F(HTTPConfigDlgLists, ARemovedContentTypeStaysRemovedAfterCancel) {
  const int Count = ContentTypes->ContentTypeActionListCount();
  QString Name;
  int Action = 0;
  ASSERT_TRUE(ContentTypes->GetContentTypeActionInfo(Name, Action, 0));
  EXPECT_FALSE(Open(false, 1, [&](THTTPConfigDlg& Dlg) {
    // Row 1 is the first one below the headings and so holds entry 0, whose name was read before
    // the dialog opened.
    Dlg.MimeTypeSG->SetCurrent(0, 1);
    Dlg.MimeTypeSGClick(nullptr);
    ASSERT_TRUE(Dlg.RemoveMimeTypeBtn->Enabled());
    Dlg.RemoveMimeTypeBtnClick(nullptr);
    // The grid had Count + 1 rows with its heading; one entry less leaves Count.
    EXPECT_EQ(Dlg.MimeTypeSG->RowCount(), Count);
    Dlg.CancelBtn->PerformClick();
  }));
  // The removal reaches the central list at once and does not wait for OK, so Cancel cannot bring
  // the entry back.
  EXPECT_EQ(ContentTypes->ContentTypeActionListCount(), Count - 1);
  EXPECT_LT(DocumentPanelCalls(Manager)->GetContentTypeAction(Name), 1);
}

TEST_F(HTTPConfigDlgLists, EachMaintenanceButtonShowsItsThreadsAnswerAndEnablesTheDialogAgain) {
  // Each row pairs a handler with the message its thread must bring. The four checks stand before
  // the deletions, so they run before anything is cleared.
  const struct {
    const char* Button;
    std::function<void(THTTPConfigDlg&)> Click;
    const char* Answer;
  } Rows[] = {
      {"cache check", [](THTTPConfigDlg& D) { D.CheckBtnClick(nullptr); },
       "The database integrity check was successful."},
      {"cookies check", [](THTTPConfigDlg& D) { D.CookiesCheckBtnClick(nullptr); },
       "The database integrity check was successful."},
      {"bookmarks check", [](THTTPConfigDlg& D) { D.BookmarksCheckBtnClick(nullptr); },
       "The database integrity check was successful."},
      {"phishing list check", [](THTTPConfigDlg& D) { D.PhishtankCheckBtnClick(nullptr); },
       "The database integrity check was successful."},
      {"cache", [](THTTPConfigDlg& D) { D.DeleteBtnClick(nullptr); }, "Database cleared successfully."},
      {"history", [](THTTPConfigDlg& D) { D.ClearBrowsingHistoryBtnClick(nullptr); },
       "Database cleared successfully."},
      {"cookies", [](THTTPConfigDlg& D) { D.DeleteCookiesBtnClick(nullptr); }, "Cookies deleted successfully."},
  };
  EXPECT_FALSE(Open(false, 11, [&](THTTPConfigDlg& Dlg) {
    for (const auto& Row : Rows) {
      SCOPED_TRACE(Row.Button);
      // Emptied for each row, so that the single box counted below belongs to this button.
      Service->Boxes.clear();
      Row.Click(Dlg);
      // The click only starts the work: the handler returns while the thread is running, and
      // header and body have to be disabled by then.
      EXPECT_TRUE(Dlg.Busy());
      EXPECT_FALSE(Dlg.GenericTabHeader1->Enabled());
      EXPECT_FALSE(Dlg.GenericTabBody1->Enabled());
      // The answer arrives through the event loop, so the loop has to run while the test waits,
      // here for at most 20 seconds. A failed ASSERT would leave the script before Cancel is
      // pressed.
      ASSERT_TRUE(RunQtUntil([&] { return !Dlg.Busy(); }, 20000));
      ASSERT_EQ(Service->Boxes.size(), 1u);
      EXPECT_EQ(Service->Boxes[0].Text, QString::fromLatin1(Row.Answer));
      EXPECT_TRUE(Dlg.GenericTabHeader1->Enabled());
      EXPECT_TRUE(Dlg.GenericTabBody1->Enabled());
      EXPECT_TRUE(Dlg.ButtonPnl->Enabled());
    }
    Dlg.CancelBtn->PerformClick();
  }));
}

}  // namespace

TEST_F(HTTPConfigDlgLists, ShowCookiesOpensTheCookiesWindowAndTheHiddenCertificateButtonOpensNothing) {
  bool CookiesShown = false;
  TModalScripts Scripts;
  Scripts.Then<THTTPConfigDlg>([&](THTTPConfigDlg& Dlg) {
    // Queued from inside the dialog's script, because the cookies window opens on top of the
    // settings dialog while that script is still running.
    Scripts.Then<TCookiesForm>([&](TCookiesForm& Form) {
      CookiesShown = true;
      Form.Close();
    });
    Dlg.ShowCookiesBtnClick(Dlg.ShowCookiesBtn);
    EXPECT_FALSE(Dlg.CertificateManagerBtn->Visible());
    // Calls the handler although the button is hidden. No script is queued for a window, so
    // nothing may open.
    Dlg.CertificateManagerBtnClick(Dlg.CertificateManagerBtn);
    Dlg.CancelBtn->PerformClick();
  });
  THTTPConfigDlgLauncher Launcher;
  EXPECT_FALSE(Launcher.Execute(Main.Form.get(), false, 9));
  EXPECT_TRUE(Scripts.Done());
  EXPECT_TRUE(CookiesShown);
}

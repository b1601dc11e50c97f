// The WebView2 tab's private-data, settings and bookmark commands over the
// scripted runtime: which stores each "Clear private data" item empties (the
// current site's items of stores the engine cannot clear disabled) and the
// one box once they all replied (the cache and history from the real database
// threads as the cookie, web and bookmark ones), the settings dialog
// confirmed or cancelled, the page's bookmark, its QR code and the bar's check
// marks.
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "bookmarks/ui/uBookmarkFolderSelectorForm.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "web/common/uButtonBar.h"
#include "web/common/uQRCodeGenFrm.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "web/webview2/uWV2ConfigDlg.h"
#include "webview2/uWVBrowser.h"

namespace {

// Thirty seconds at most for waits on real database threads. A wait ends as soon as its condition
// holds, so the length costs time only in a failing run.
constexpr int kPatienceMs = 30000;

// A fixture for commands whose answers come from several places: the scripted browser, the real
// database threads and dialogs driven by a runner. Tests start a command, pump until the answer is
// there, then compare box counts with those taken before.
class HTTPWV2PanelPrivData : public HTTPWV2PanelFixture {
 protected:
  void SetUp() override {
    // The flag has to be set before the base SetUp runs, so that the databases are there when the
    // panel is made.
    PrivacyDatabases = true;
    HTTPWV2PanelFixture::SetUp();
  }
  THTTPWV2Panel& Browsing() {
    Settings().SetNewBrowserTab(0);
    THTTPWV2Panel& Tab = MakePanel(96, [](THTTPWV2TabPage& aPage) { aPage.SetDefaultTask(0); });
    EXPECT_TRUE(PumpUntil([&] { return Tab.InitializedBrowser(); }));
    Pump();
    return Tab;
  }
  std::size_t BoxCount() const { return Dialogs->Boxes.size(); }
  // With no box shown yet this gives an empty string instead of reading the end of an empty list.
  QString LastBox() const { return Dialogs->Boxes.empty() ? QString() : Dialogs->Boxes.back().Text; }
  // Picks the DevTools calls whose recorded JSON contains the method's name. The whole call is
  // searched as text, so a name inside the parameters would match as well.
  static QList<QJsonObject> DevToolsCalls(const char* aMethod) {
    QList<QJsonObject> Found;
    for (const QJsonObject& Call : Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("CallDevToolsProtocolMethod")))
      if (QJsonDocument(Call).toJson().contains(aMethod)) Found.append(Call);
    return Found;
  }
};

TEST_F(HTTPWV2PanelPrivData, EachItemWaitsForItsStoresAndShowsOneBox) {
  THTTPWV2Panel& Tab = Browsing();
  // Each row gives the menu tag, the expected box text and how often the browser itself is asked.
  // "Everything" (14) asks for both the cache and the cookies, yet ends in a single box, with the
  // cache's text 1392.
  const struct {
    const char* Name;
    int Tag;
    QString Box;
    int BrowserCache;
    int BrowserCookies;
  } Rows[] = {
      {"cache", 15, Tr(1392), 1, 0},   {"cookies", 16, Tr(36), 0, 1}, {"history", 17, Tr(36), 0, 0},
      {"logins", 18, Tr(36), 0, 0},    {"everything", 14, Tr(1392), 1, 1},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    const std::size_t Before = BoxCount();
    // The log is emptied for each row, so the call counts below belong to this item alone.
    ClearCallLog();
    Tab.ButtonBarClearPrivData(nullptr, R.Tag);
    // The stores answer by messages, which nothing has pumped yet. The run must therefore be open
    // and silent at this point.
    EXPECT_TRUE(Tab.PrivDataAwaited());
    EXPECT_EQ(BoxCount(), Before) << "no store has replied yet";
    ASSERT_TRUE(PumpUntil([&] { return BoxCount() == Before + 1; }));
    EXPECT_EQ(LastBox(), R.Box);
    EXPECT_EQ(Dialogs->Boxes.back().Title, Tr(35));
    EXPECT_FALSE(Tab.PrivDataAwaited());
    EXPECT_EQ(DevToolsCalls("Network.clearBrowserCache").size(), R.BrowserCache);
    EXPECT_EQ(Calls(QStringLiteral("ICoreWebView2CookieManager"), QStringLiteral("DeleteAllCookies")).size(),
              R.BrowserCookies);
  }
}

// The stores' replies recorded: the five kinds of "everything", one failed.
TEST_F(HTTPWV2PanelPrivData, OneFailedReplyShowsTheErrorOnceAfterTheLast) {
  THTTPWV2Panel& Tab = Browsing();
  Tab.ButtonBarClearPrivData(nullptr, 14);
  // A complete run goes first, so its own box is already in Before and the second run starts with
  // nothing awaited.
  ASSERT_TRUE(PumpUntil([&] { return !Tab.PrivDataAwaited(); }));
  const std::size_t Before = BoxCount();
  Tab.ButtonBarClearPrivData(nullptr, 14);
  // The real stores' replies are in the queue behind these.
  const win::UINT Replies[] = {DB_CACHE_CLEARED_MSG, COOKIESDB_ALL_DELETED_MSG, DB_HISTORY_DELETED_MSG,
                               DB_CACHE_CLEARED_MSG, WEBDB_DELETE_LOGIN_AUTOFILL_DONE_MSG};
  // SendMessage reaches the window at once and so overtakes the real replies still queued. A first
  // parameter of 1 means success; only the third reply, the history's at index 2, carries 0. The
  // box may not appear before any of the five sends, only after the last.
  for (std::size_t I = 0; I < std::size(Replies); ++I) {
    EXPECT_EQ(BoxCount(), Before) << I;
    (void)win::SendMessage(Tab.Handle(), Replies[I], I == 2 ? 0 : 1, 0);
  }
  ASSERT_EQ(BoxCount(), Before + 1);
  // One failure decides the whole run: text 37 replaces the 1392 that a good "everything" shows.
  EXPECT_EQ(LastBox(), Tr(37));
  // The real replies arrive now, when the run is already closed. They must neither open a box nor
  // start a new count.
  Pump();
  EXPECT_EQ(BoxCount(), Before + 1) << "the late replies show nothing";
}

TEST_F(HTTPWV2PanelPrivData, ANewRunReplacesAnUnfinishedOne) {
  THTTPWV2Panel& Tab = Browsing();
  const std::size_t Before = BoxCount();
  // Nothing is pumped between the two commands, so the cache's reply is still due when the cookies
  // are asked for.
  Tab.ButtonBarClearPrivData(nullptr, 15);
  // Asked again before the cache replied: one run, one box.
  Tab.ButtonBarClearPrivData(nullptr, 16);
  ASSERT_TRUE(PumpUntil([&] { return BoxCount() == Before + 1; }));
  // Text 36 belongs to the cookies; the cache's own box would have read 1392. The pump that
  // follows lets any leftover reply show itself.
  EXPECT_EQ(LastBox(), Tr(36)) << "the second run's box";
  Pump();
  EXPECT_EQ(BoxCount(), Before + 1);
}

TEST_F(HTTPWV2PanelPrivData, TheCurrentSitesStorageGoesThroughTheRuntimeWithoutABoxUnlessTheEngineCannotClearIt) {
  THTTPWV2Panel& Tab = Browsing();
  ASSERT_NE(Tab.ButtonBar(), nullptr);
  Tab.SetCurrentURI(QStringLiteral("https://www.example.test/page?x=1"));
  const std::size_t Before = BoxCount();
  // Null: the item is disabled and asks nothing.
  const struct {
    int Tag;
    const char* Kind;
  } Rows[] = {{19, nullptr},         {20, "cookies"}, {21, "file_systems"}, {22, "indexeddb"},
              {23, "local_storage"}, {24, nullptr},   {25, nullptr},        {26, "service_workers"},
              {27, "cache_storage"}, {28, "all"}};
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Tag);
    const TMenuItem* Item = Tab.ButtonBar()->ClearPrivDataItem(R.Tag);
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->Enabled(), R.Kind != nullptr);
    ClearCallLog();
    // The command is called even for a disabled item, so the panel itself has to refuse and not
    // rely on the menu being grey.
    Tab.ButtonBarClearPrivData(nullptr, R.Tag);
    // The site's items await no store, which is why no box follows them.
    EXPECT_FALSE(Tab.PrivDataAwaited());
    const QList<QJsonObject> Clears = DevToolsCalls("Storage.clearDataForOrigin");
    ASSERT_EQ(Clears.size(), R.Kind != nullptr ? 1 : 0);
    if (R.Kind == nullptr) continue;
    // The parameters travel as JSON text inside the recorded JSON call, so they have to be parsed
    // a second time.
    const QJsonObject Parameters =
        QJsonDocument::fromJson(Clears[0].value(QStringLiteral("parametersAsJson")).toString().toUtf8()).object();
    EXPECT_EQ(Parameters.value(QStringLiteral("origin")).toString(), QStringLiteral("https://www.example.test"));
    EXPECT_EQ(Parameters.value(QStringLiteral("storageTypes")).toString(), QString::fromLatin1(R.Kind));
  }
  Pump();
  EXPECT_EQ(BoxCount(), Before);
}

TEST_F(HTTPWV2PanelPrivData, WithoutABrowserTheMarksAreOffAndNothingIsCleared) {
  // A panel whose objects were never made has no browser.
  const auto Bare = std::make_unique<THTTPWV2Panel>(nullptr);
  ASSERT_EQ(Bare->WebBrowser(), nullptr);
  for (const int Tag : {6, 9}) {
    // Starts as true, so the handler must really write false; leaving the variable alone would
    // fail.
    bool Value = true;
    Bare->ButtonBarGetMIBooleanValue(nullptr, Tag, Value);
    EXPECT_FALSE(Value) << Tag;
  }
  Bare->ButtonBarClearPrivData(nullptr, 15);
  EXPECT_FALSE(Bare->PrivDataAwaited());
}

TEST_F(HTTPWV2PanelPrivData, TheBarsCheckMarksFollowTheBrowser) {
  THTTPWV2Panel& Tab = Browsing();
  // The two states are opposites in both rows, so marks read from the wrong property would be
  // noticed.
  const struct {
    bool Scripts;
    bool Offline;
  } Rows[] = {{true, false}, {false, true}};
  for (const auto& R : Rows) {
    Tab.WebBrowser()->SetScriptEnabled(R.Scripts);
    Tab.WebBrowser()->SetOffline(R.Offline);
    Pump();
    // Starts as the opposite of the expected mark, so a handler that writes nothing cannot pass.
    bool Value = !R.Scripts;
    Tab.ButtonBarGetMIBooleanValue(nullptr, 6, Value);
    EXPECT_EQ(Value, R.Scripts);
    Value = !R.Offline;
    Tab.ButtonBarGetMIBooleanValue(nullptr, 9, Value);
    EXPECT_EQ(Value, R.Offline);
  }
}

TEST_F(HTTPWV2PanelPrivData, AConfirmedSettingsDialogIsAppliedEverywhere) {
  THTTPWV2Panel& Tab = Browsing();
  Settings().SetHomePage(QStringLiteral("https://home.example/"));
  // A stored speed-dial cell, so that a reload of the speed dial is told to the program.
  ASSERT_TRUE(CreateHTTPWV2PanelCalls(Manager())->UpdateSpeedDialInfo(0, QStringLiteral("https://dial.example.test/"),
                                                                      QStringLiteral("Dial"), nullptr));
  // The cell is written on the bookmarks thread, so the database file is asked until the row is
  // there. Only then does a reload have something to report.
  ASSERT_TRUE(RunQtUntil(
      [&] {
        return !SQLiteCli(Folders->DataFolder() + QStringLiteral("bookmarks.db"),
                          QStringLiteral("SELECT spd_uri FROM speeddial;"))
                    .trimmed()
                    .isEmpty();
      },
      kPatienceMs));
  // Shared with the handler, which a late answer may still call after the test.
  const auto Reloads = std::make_shared<int>(0);
  Service->SetOnRefreshSpeedDial([Reloads] { ++*Reloads; });
  // Cancel comes first, while the home page still has its first value. The confirmed round then
  // changes it, and any reload wrongly asked for by the cancelled one would raise the count above
  // one.
  for (const bool Confirm : {false, true}) {
    SCOPED_TRACE(Confirm);
    const int Applied = ModuleForm->UpdateAllCfgCalls;
    const std::size_t Before = BoxCount();
    // A value that is no page index, so a dialog that never opened cannot be taken for page 0.
    int Shown = -2;
    {
      // The runner must be in place before the bar's handler is called, because that call returns
      // only when the modal dialog has closed.
      const TRunnerScope Runner([&](TCustomForm& aForm) {
        auto* Dialog = dynamic_cast<TWV2ConfigDlg*>(&aForm);
        ASSERT_NE(Dialog, nullptr);
        Shown = Dialog->SelectedPageIndex();
        // The address is edited in both rounds, so the cancelled one proves that an edit is
        // dropped and not merely that nothing was typed.
        Dialog->Choices.HomePageEdt->SetText(QStringLiteral("https://other.example/"));
        (Confirm ? Dialog->OKBtn : Dialog->CancelBtn)->PerformClick();
      });
      Tab.ButtonBar()->OnIntSettings(Tab.ButtonBar());
    }
    EXPECT_EQ(Shown, 0) << "the bar opens the first page";
    EXPECT_EQ(ModuleForm->UpdateAllCfgCalls, Applied + (Confirm ? 1 : 0));
    EXPECT_EQ(Settings().HomePage(),
              Confirm ? QStringLiteral("https://other.example/") : QStringLiteral("https://home.example/"));
    ASSERT_EQ(BoxCount(), Before + (Confirm ? 1 : 0));
    if (Confirm) {
      // The bookmarks thread answers in order: a reload asked by the cancelled
      // dialog would have come first.
      ASSERT_TRUE(PumpUntil([&] { return *Reloads > 0; }));
      EXPECT_EQ(*Reloads, 1);
      EXPECT_EQ(Dialogs->Boxes.back().Title, Tr(1258));
      EXPECT_EQ(LastBox(), Tr(1256) + QStringLiteral("\r\n\r\n") + Tr(1257));
    }
  }
}

TEST_F(HTTPWV2PanelPrivData, TheSpeedDialAndTheStatusMenusOpenTheirPages) {
  THTTPWV2Panel& Tab = Browsing();
  // An entry may name its page: the speed dial opens page 8 and an explicit 4 opens page 4, while
  // -1 stands for no choice and gives page 1.
  const struct {
    std::function<void()> Open;
    int Page;
  } Rows[] = {
      {[&] { Tab.SpeedDialConfiguration(nullptr); }, 8},
      {[&] { Tab.ShowConfigDialog(0, 4); }, 4},
      {[&] { Tab.ShowConfigDialog(0, -1); }, 1},
  };
  for (const auto& R : Rows) {
    int Shown = -2;
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      if (auto* Dialog = dynamic_cast<TWV2ConfigDlg*>(&aForm)) Shown = Dialog->SelectedPageIndex();
      // Any form that opens is cancelled, or the modal call would never return to the test.
      aForm.SetModalResult(mrCancel);
    });
    R.Open();
    EXPECT_EQ(Shown, R.Page);
  }
}

TEST_F(HTTPWV2PanelPrivData, TheFlagsPageOpensInTheBrowser) {
  THTTPWV2Panel& Tab = Browsing();
  // Browsing has already navigated, so the log is emptied to leave only the flags page's own
  // navigation.
  ClearCallLog();
  Tab.ButtonBarAdvSettings(nullptr);
  const QList<QJsonObject> Navigations = Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("Navigate"));
  ASSERT_EQ(Navigations.size(), 1);
  EXPECT_TRUE(QJsonDocument(Navigations[0]).toJson().contains("edge://flags/"));
}

TEST_F(HTTPWV2PanelPrivData, ABookmarkOfThePageIsStoredAndMarked) {
  THTTPWV2Panel& Tab = Browsing();
  Tab.SetCurrentURI(QStringLiteral("https://kept.example.test/Page"));
  Tab.SetCurrentTitle(QStringLiteral("Kept page"));
  // The star is lit beforehand so that its going out at the end is a real change.
  Tab.ButtonBar()->SetStarIsOn(true);
  {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Form = dynamic_cast<TBookmarkFolderSelectorForm*>(&aForm);
      ASSERT_NE(Form, nullptr);
      // The form first loads its folders from the database. OK is pressed only when that has
      // finished, and the form closes with mrOk only after a further wait, so both waits run
      // inside the modal loop.
      ASSERT_TRUE(RunQtUntil([&] { return Form->Updated() && Form->Status() == 0; }, kPatienceMs));
      Form->OKBtnClick();
      ASSERT_TRUE(RunQtUntil([&] { return Form->ModalResult() == mrOk; }, kPatienceMs));
    });
    Tab.ButtonBar()->OnAddBookmark(Tab.ButtonBar());
  }
  const auto Stored = [&] {
    // Name, type and icon hash are joined into one string, so a single comparison checks the whole
    // row; type 2 is a page. No row yet gives an empty string, which keeps the wait going.
    return QString::fromUtf8(SQLiteCli(Folders->DataFolder() + QStringLiteral("bookmarks.db"),
                                       QStringLiteral("SELECT bk_name || '|' || bk_type || '|' || bk_icon_hash "
                                                      "FROM bookmarks WHERE bk_uri='https://kept.example.test/Page';")))
        .trimmed();
  };
  EXPECT_TRUE(RunQtUntil([&] { return !Stored().isEmpty(); }, kPatienceMs));
  // SQLite integers are signed 64-bit, so the hash is cast the same way before it is printed; a
  // hash with its top bit set would otherwise read differently.
  EXPECT_EQ(Stored(), QStringLiteral("Kept page|2|") + QString::number(static_cast<qint64>(Tab.ResFavIconURIHash())));
  // The explorer found the address: the bar's star no longer offers to add it.
  ASSERT_NE(Tab.BookmarkExplorer(), nullptr);
  EXPECT_TRUE(RunQtUntil([&] { return !Tab.ButtonBar()->StarIsOn(); }, kPatienceMs));
}

TEST_F(HTTPWV2PanelPrivData, TheExplorersPageIsInsertedAsAPageBookmarkAtTheEnd) {
  THTTPWV2Panel& Tab = Browsing();
  Tab.SetCurrentURI(QStringLiteral("https://inserted.example.test/"));
  Tab.SetCurrentTitle(QStringLiteral("Inserted"));
  // Unlike the bar's command, this one asks nothing: no runner stands ready for a dialog, and the
  // row simply appears in the database.
  Tab.InsertPageBookmark();
  const auto Stored = [&] {
    return QString::fromUtf8(SQLiteCli(Folders->DataFolder() + QStringLiteral("bookmarks.db"),
                                       QStringLiteral("SELECT bk_name || '|' || bk_type FROM bookmarks "
                                                      "WHERE bk_uri='https://inserted.example.test/';")))
        .trimmed();
  };
  EXPECT_TRUE(RunQtUntil([&] { return !Stored().isEmpty(); }, kPatienceMs));
  EXPECT_EQ(Stored(), QStringLiteral("Inserted|2"));
}

TEST_F(HTTPWV2PanelPrivData, TheQRCodeShowsTheAddress) {
  THTTPWV2Panel& Tab = Browsing();
  Tab.SetCurrentURI(QStringLiteral("https://qr.example.test/a?b=1"));
  QString Shown;
  {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      // Only the QR form's text is taken. Closing the form afterwards lets the modal call return,
      // and without such a form Shown stays empty and the check fails.
      if (auto* Form = dynamic_cast<TQRCodeGenFrm*>(&aForm)) Shown = Form->Text();
      aForm.Close();
    });
    Tab.ButtonBar()->OnQRCodeGenerator(Tab.ButtonBar());
  }
  EXPECT_EQ(Shown, QStringLiteral("https://qr.example.test/a?b=1"));
}

}  // namespace

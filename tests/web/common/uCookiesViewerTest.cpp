// The own engine's cookies window over the central object and the real cookies
// thread, the jar filled by the program's own client from nginx on loopback and
// checked with sqlite3: the sorted grid, deleting the top row of a range, an
// answer for a cookie no longer listed, clearing the jar, and the empty row.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "FetchManagerHarness.h"
#include "WebDialogTestSupport.h"
#include "foundation/uFileNames.h"
#include "foundation/uMutexWrapper.h"
#include "platform/win/Messages.h"
#include "resources/cookies/uCookieJar.h"
#include "service/manager/uDocumentCentralLink.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uDatabaseThread.h"
#include "storage/core/uMessageNumbers.h"
#include "support/IconPackages.h"
#include "support/NginxServer.h"
#include "ui/controls/uImgLibrary.h"
#include "web/common/uCookiesViewer.h"

namespace {

constexpr int kPatienceMs = 10000;

// Runs SQL on cookies.db with the sqlite3 tool under the file's named mutex, as
// every user of the file does.
QByteArray Jar(const QString& aSQL) {
  TMutexWrapper FileLock(QStringLiteral("Quillmere_cookiesdb_mutex"));
  FileLock.Acquire();
  QByteArray Output = SQLiteCli(GetAppDataFolder() + QStringLiteral("cookies.db"), aSQL);
  FileLock.Release();
  return Output;
}

QByteArray StoredNames() {
  return Jar(QStringLiteral("SELECT group_concat(ck_path || ck_name, ',') FROM (SELECT ck_path, ck_name FROM cookies "
                            "ORDER BY ck_path, ck_name);"))
      .trimmed();
}

QStringList GridRow(const TCookiesForm& aForm, int aRow) {
  QStringList Cells;
  for (int Col = 0; Col < aForm.CookiesSG->ColCount(); ++Col) Cells << aForm.CookiesSG->Cells(Col, aRow);
  return Cells;
}

// Domain, path, name and value of each row below the header.
QStringList GridKeys(const TCookiesForm& aForm) {
  QStringList Keys;
  for (int Row = 1; Row < aForm.CookiesSG->RowCount(); ++Row) Keys << GridRow(aForm, Row).mid(0, 4).join(u' ');
  return Keys;
}

bool AwaitIdle(TCookiesForm& aForm) {
  return RunQtUntil([&] { return aForm.Panel1->Enabled(); }, kPatienceMs);
}

class CookiesViewer : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }

  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop());
    }
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }

  void SetUp() override {
    {
      const std::lock_guard Guard(Harness.FetchOwner.Lock);
      Harness.FetchOwner.Config.HTTP_cfg.AllowCookies = true;
    }
    Manager = &Harness.Start(false, false, false, [](TManagerFixture& aFixture) {
      aFixture.SetThreadFactory(TManagedThread::CookiesDB, {});
    });
    ASSERT_NE(Harness.Fixture().InitializedThreads() & DM_STATUS_COOKIESDB_READY, 0u);
    Main.Form->Manager = Manager;
  }

  // The four cookies nginx sets, fetched by the program's own client from
  // "localhost", the test document's host.
  void SetCookiesFromNginx() {
    TResourceElement* Setting = nullptr;
    const QString Address = QStringLiteral("http://localhost:%1/set-cookies").arg(sServer->HttpPort());
    ASSERT_TRUE(TDocumentCentralLink(*Manager).LoadText(Address, QString(), &Document, 3, Setting, false));
    ASSERT_TRUE(AwaitElementStatus(Setting, RES_STATUS_OK));
    ASSERT_TRUE(RunQtUntil([] { return StoredNames() == "/a,/b,/docsa,/docsc"; }, kPatienceMs)) << StoredNames().data();
  }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;

  // The document outlives the service object, whose elements point at it.
  TTestDocument Document{30, QStringLiteral("localhost")};
  TFetchManagerHarness Harness;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TDownloadManager* Manager = nullptr;
};

QTemporaryDir* CookiesViewer::sFolder = nullptr;
TNginxServer* CookiesViewer::sServer = nullptr;

}  // namespace

TEST_F(CookiesViewer, ListsTheJarSortedAndDeletesTheTopRowOfARangeThenEverything) {
  SetCookiesFromNginx();
  // A second site: nginx on loopback answers one host name here.
  auto Other = std::make_unique<TBrowserCookie>();
  Other->Name = QStringLiteral("z");
  Other->Value = QStringLiteral("9");
  Other->Domain = QStringLiteral("example.test");
  Other->Path = QStringLiteral("/");
  Other->Expires = Other->Creation + 1;
  CookieJar(Manager)->StoreCookie(std::move(Other));

  TCookiesFormViewer Viewer;
  const bool Shown = RunDialog<TCookiesForm>([&] { return Viewer.Execute(Main.Form.get()); }, [&](TCookiesForm& Form) {
    EXPECT_EQ(Viewer.CookiesForm(), &Form);
    ASSERT_TRUE(AwaitIdle(Form));
    EXPECT_EQ(Form.Caption(), QStringLiteral("Cookies"));
    EXPECT_EQ(Form.ClearCookiesBtn->Caption(), QStringLiteral("Clear all cookies"));
    EXPECT_EQ(Form.DeleteCookieBtn->Hint(), QStringLiteral("Delete"));
    EXPECT_EQ(GridRow(Form, 0), (QStringList{"Domain", "Path", "Name", "Value", "Created", "Expiry"}));
    EXPECT_EQ(GridKeys(Form), (QStringList{"example.test / z 9", "localhost / a 1", "localhost / b 2",
                                           "localhost /docs a 4", "localhost /docs c 3"}));
    EXPECT_EQ(Form.CookieList().Count(), 5);
    EXPECT_FALSE(Form.CookiesSG->Cells(4, 2).isEmpty());
    EXPECT_FALSE(Form.CookiesSG->Cells(5, 2).isEmpty());
    // Five fixed columns of 110 at 96 dots per inch; the value column takes the rest.
    EXPECT_EQ(Form.CookiesSG->ColWidths(0), 110);
    EXPECT_EQ(Form.CookiesSG->ColWidths(3), std::max(Form.CookiesSG->AvailableWidth() - 5 * 110 - 1, 0));

    // Rows 3 to 5 selected: only localhost / b goes.
    Form.CookiesSG->SetSelection(TGridRect{0, 3, 5, 5});
    Form.DeleteCookieBtnClick(Form.DeleteCookieBtn);
    EXPECT_FALSE(Form.Panel1->Enabled());
    ASSERT_TRUE(AwaitIdle(Form));
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes.back().Text, QStringLiteral("Cookie deleted successfully."));
    EXPECT_EQ(GridKeys(Form),
              (QStringList{"example.test / z 9", "localhost / a 1", "localhost /docs a 4", "localhost /docs c 3"}));
    EXPECT_EQ(StoredNames(), "/a,/z,/docsa,/docsc");

    // An answer for a cookie no longer listed keeps the list and fills the grid again.
    Form.CookiesSG->SetCells(1, 1, QStringLiteral("scribbled"));
    win::PostMessage(Form.Handle(), COOKIESDB_DELETED_MSG, 1, 999999);
    ASSERT_TRUE(RunQtUntil([&] { return Service->Boxes.size() == 2; }, kPatienceMs));
    EXPECT_EQ(Form.CookieList().Count(), 4);
    EXPECT_EQ(Form.CookiesSG->Cells(1, 1), QStringLiteral("/"));
    // A failed deletion changes nothing and says so.
    win::PostMessage(Form.Handle(), COOKIESDB_DELETED_MSG, 0, Form.CookieList()[0]->ID);
    ASSERT_TRUE(RunQtUntil([&] { return Service->Boxes.size() == 3; }, kPatienceMs));
    EXPECT_EQ(Service->Boxes.back().Text, QStringLiteral("There was an error deleting the cookie."));
    EXPECT_EQ(Form.CookieList().Count(), 4);

    Form.ClearCookiesBtnClick(Form.ClearCookiesBtn);
    ASSERT_TRUE(AwaitIdle(Form));
    ASSERT_EQ(Service->Boxes.size(), 4u);
    EXPECT_EQ(Service->Boxes.back().Text, QStringLiteral("Cookies deleted successfully."));
    EXPECT_EQ(Jar(QStringLiteral("SELECT count(*) FROM cookies;")).trimmed(), "0");
    EXPECT_EQ(Form.CookiesSG->RowCount(), 2);
    EXPECT_EQ(GridRow(Form, 1), QStringList(6, QString()));
    EXPECT_EQ(Form.CookieList().Count(), 0);
    // Delete on the empty row asks nothing.
    Form.DeleteCookieBtnClick(Form.DeleteCookieBtn);
    EXPECT_TRUE(Form.Panel1->Enabled());
    Pump(200);
    EXPECT_EQ(Service->Boxes.size(), 4u);
    Form.Close();
  });
  EXPECT_TRUE(Shown);
  EXPECT_EQ(Viewer.CookiesForm(), nullptr);
}

TEST_F(CookiesViewer, AnEmptyJarAndAMissingServiceObjectShowOneEmptyRow) {
  for (const bool WithManager : {true, false}) {
    SCOPED_TRACE(WithManager);
    Main.Form->Manager = WithManager ? Manager : nullptr;
    TCookiesFormViewer Viewer;
    EXPECT_TRUE(RunDialog<TCookiesForm>([&] { return Viewer.Execute(nullptr); }, [&](TCookiesForm& Form) {
      ASSERT_TRUE(AwaitIdle(Form));
      EXPECT_EQ(Form.CookiesSG->RowCount(), 2);
      EXPECT_EQ(GridRow(Form, 1), QStringList(6, QString()));
      Form.DeleteCookieBtnClick(Form.DeleteCookieBtn);
      Form.ClearCookiesBtnClick(Form.ClearCookiesBtn);
      // Without the service object nothing is asked; with it the jar is emptied.
      if (WithManager) {
        ASSERT_TRUE(AwaitIdle(Form));
      }
      EXPECT_TRUE(Form.Panel1->Enabled());
      EXPECT_EQ(Service->Boxes.size(), WithManager ? 1u : 0u);
      Form.Close();
    }));
    Service->Boxes.clear();
  }
}

TEST_F(CookiesViewer, Picture) {
  // The program's own icons, so that the delete button shows its picture.
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();
  // Fixed times, so that the picture stays the same from run to run.
  const QString Created = TDatabaseThread::DateTimeToDBText(46023.5);  // 2026-01-01 12:00
  const QString Expires = TDatabaseThread::DateTimeToDBText(47849.5);   // 2031-01-01 12:00
  const char* const Rows[][4] = {{"sid", "31d4d96e407aad42", "www.example.test", "/"},
                                 {"lang", "en-GB", "www.example.test", "/docs"},
                                 {"theme", "dark", "www.example.test", "/"},
                                 {"pref", "compact", "example.test", "/"}};
  for (const auto& Row : Rows) {
    Jar(QStringLiteral("INSERT INTO cookies (ck_name, ck_value, ck_domain, ck_path, ck_creation, ck_expires, "
                       "ck_httponly, ck_secure, ck_hostonly) VALUES ('%1', '%2', '%3', '%4', '%5', '%6', 0, 0, 1);")
            .arg(QLatin1String(Row[0]), QLatin1String(Row[1]), QLatin1String(Row[2]), QLatin1String(Row[3]), Created,
                 Expires));
  }
  TCookiesFormViewer Viewer;
  EXPECT_TRUE(RunDialog<TCookiesForm>([&] { return Viewer.Execute(nullptr); }, [&](TCookiesForm& Form) {
    ASSERT_TRUE(AwaitIdle(Form));
    ASSERT_EQ(Form.CookieList().Count(), 4);
    Form.CookiesSG->SetSelection(TGridRect{0, 2, 5, 2});
    WriteDocPicture(Form, "cookies-window.png");
    Form.Close();
  }));
}

// The legacy tab's page icons end to end: the top-level document's source goes
// to the worker, whose head read names the icons; the service object fetches
// them from a loopback nginx for the panel, which draws the favicon in its tab
// and stores its hash on the bookmarks of the document's addresses, and puts a
// speed-dial page's large icon into its cell. Also the phishing verdict of a
// real phishing list.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

#include "foundation/uTextHelpers.h"
#include "html/document/uImageResourceElement.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSpeedDialCalls.h"
#include "service/manager/uWebPanelCalls.h"
#include "service/settings/uDMSettings.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uMessageNumbers.h"
#include "support/NginxServer.h"
#include "support/manager/ManagerFixture.h"
#include "web/trident/HTTPIEPanelFixture.h"
#include "web/trident/uHTTPIEPanelTasks.h"

namespace {
using webbrowser::TVariant;

QByteArray Png(int aSide, const QColor& aColor) {
  QImage Picture(aSide, aSide, QImage::Format_ARGB32);
  Picture.fill(aColor);
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  (void)Buffer.open(QIODevice::WriteOnly);
  (void)Picture.save(&Buffer, "PNG");
  return Bytes;
}

const QString kSource = QStringLiteral(
    "<html><head><title>Icons</title><link rel=\"icon\" sizes=\"16x16\" href=\"/small.png\">"
    "<link rel=\"icon\" sizes=\"64x64\" href=\"/big.png\"></head><body><p>x</p></body></html>");
}  // namespace

class HTTPIEPanelFaviconsTest : public HTTPIEPanelFixture {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    const auto Write = [](const char* aName, const QByteArray& aBytes) {
      QFile File(sServer->DocumentRoot() + u'/' + QLatin1StringView(aName));
      ASSERT_TRUE(File.open(QIODevice::WriteOnly));
      File.write(aBytes);
    };
    Write("small.png", Png(16, QColor(255, 0, 0)));
    Write("big.png", Png(64, QColor(0, 0, 255)));
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }
  static void TearDownTestSuite() {
    delete sServer;
    delete sFolder;
  }

  HTTPIEPanelFaviconsTest() {
    // The service object fetches for real; the phishing list is a real phishtank.db.
    PrepareManager = [](TManagerFixture& aManager) {
      aManager.SetThreadFactory(TManagedThread::TaskManagerWorking, {});
      aManager.SetThreadFactory(TManagedThread::DownloadManagerWorking, {});
      aManager.SetThreadFactory(TManagedThread::PhishTankDB, {});
      aManager.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
        return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
      });
    };
  }

  // A ready tab that navigated to the page; aInitial stands for the address the
  // user typed before the page's own (a redirect), set before the page completes.
  THTTPIEPanel& Shown(const QString& aURL, const QString& aInitial = {}) {
    QJsonObject Document{{QStringLiteral("source"), kSource}};
    ServePages(QJsonArray{Page(aURL, Document), Page(QStringLiteral("about:blank"))});
    THTTPIEPanel& P = MakePanel();
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(P.NavigateTo(aURL));
    if (!aInitial.isEmpty()) P.SetInitialURI(aInitial);
    return P;
  }
  QString Sql(const QString& aSQL) {
    return QString::fromUtf8(SQLiteCli(Folders->DataFolder() + QStringLiteral("bookmarks.db"), aSQL)).trimmed();
  }
  // The size of the icon the speed-dial cell keeps; empty without one.
  QString CellIcon(int aPosition) {
    return Sql(QStringLiteral("SELECT length(spd_favicon) FROM speeddial WHERE spd_position=%1;").arg(aPosition));
  }
  QString IconHashOf(const QString& aURI) {
    return Sql(QStringLiteral("SELECT bk_icon_hash FROM bookmarks WHERE bk_uri='%1';").arg(aURI));
  }
  // The tab's page into a cell, until the cell keeps an icon of at least aBytes,
  // whose size is aKept. The table's lock is given up after a short wait, and a busy
  // machine can let a save miss it; the list keeps the tile and stores it again with
  // the next change. That store may be under way while the test reads the file
  // without a lock, so the size is read once and judged as read.
  bool PutIntoCell(THTTPIEPanel& aPanel, int aPosition, int aBytes, int& aKept) {
    return PumpUntil([&] {
      aKept = CellIcon(aPosition).toInt();
      if (aKept >= aBytes) return true;
      EXPECT_TRUE(aPanel.UpdateSpeedDialItem(aPosition));
      return false;
    });
  }
  QColor TabIconCentre(THTTPIEPanel& aPanel) {
    QImage Surface(16, 16, QImage::Format_ARGB32);
    Surface.fill(QColor(255, 255, 255));
    gfx::TDeviceContext DC(Surface);
    (void)aPanel.DrawIcon(&DC, 0, TRect{0, 0, 16, 16}, TRect{0, 0, 16, 16});
    return QColor(Surface.pixel(8, 8));
  }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
};

QTemporaryDir* HTTPIEPanelFaviconsTest::sFolder = nullptr;
TNginxServer* HTTPIEPanelFaviconsTest::sServer = nullptr;

TEST_F(HTTPIEPanelFaviconsTest, APagesIconIsFetchedDrawnInItsTabAndStoredOnTheBookmarksOfBothAddresses) {
  const QString Address = sServer->Url(QStringLiteral("/page.html"));
  const QString Typed = QStringLiteral("http://typed.test/");
  AddBookmark(QStringLiteral("Page"), Address);
  AddBookmark(QStringLiteral("Typed"), Typed);
  AddBookmark(QStringLiteral("Other"), QStringLiteral("http://other.test/"));
  THTTPIEPanel& P = Shown(Address, Typed);
  ASSERT_TRUE(PumpUntil([&] { return P.HasFavIcon(); }));
  // The head read was queued with the page's source.
  QString Current, Initial, HTML;
  ASSERT_TRUE(P.Thread()->CopyTaskInfo(P.DocID(), Current, Initial, HTML));
  EXPECT_EQ(Current, Address);
  EXPECT_EQ(Initial, Typed);
  EXPECT_EQ(HTML, kSource);
  EXPECT_FALSE(P.HasBigFavIcon()) << "not a speed-dial page";
  EXPECT_EQ(P.ResFavIconURI(), sServer->Url(QStringLiteral("/small.png")));
  P.SetStatus(kPanelStatusIdle);
  EXPECT_EQ(TabIconCentre(P), QColor(255, 0, 0));
  const QString Hash = QString::number(static_cast<qint64>(HashString(sServer->Url(QStringLiteral("/small.png")))));
  ASSERT_TRUE(PumpUntil([&] { return IconHashOf(Address) == Hash && IconHashOf(Typed) == Hash; }))
      << IconHashOf(Address).toStdString();
  EXPECT_NE(IconHashOf(QStringLiteral("http://other.test/")), Hash);
  // Put into a cell, the page takes its favicon along (no large icon here).
  int Kept = 0;
  ASSERT_TRUE(PutIntoCell(P, 8, 16 * 16 * 4, Kept));
  EXPECT_LT(Kept, 64 * 64 * 4);
}

TEST_F(HTTPIEPanelFaviconsTest, AnIconThatCompletesAfterTheTabBeganAnotherDocumentIsIgnored) {
  const QString Address = sServer->Url(QStringLiteral("/page.html"));
  THTTPIEPanel& P = Shown(Address);
  ASSERT_TRUE(PumpUntil([&] { return P.HasFavIcon(); }));
  const qint32 Old = P.FavIconID();
  ASSERT_NE(Old, 0);
  ASSERT_TRUE(P.BeginDocument(QStringLiteral("http://next.test/"), true, false));
  EXPECT_FALSE(P.HasFavIcon());
  AddBookmark(QStringLiteral("Next"), QStringLiteral("http://next.test/"));
  // The old icon's completion arrives late.
  (void)win::SendMessage(P.Handle(), RESOURCE_COMPLETED_PANEL_MSG, static_cast<win::WPARAM>(Old), 0);
  EXPECT_FALSE(P.HasFavIcon());
  P.SetStatus(kPanelStatusIdle);
  EXPECT_NE(TabIconCentre(P), QColor(255, 0, 0));
  Pump();
  EXPECT_EQ(IconHashOf(QStringLiteral("http://next.test/")), QStringLiteral("0"));
}

TEST_F(HTTPIEPanelFaviconsTest, AnIconWhoseFetchFinishedBeforeItsIdWasKnownStillArrives) {
  // The worker queues the icon while the main thread handles the fetches' messages.
  // Here that order is played back: the completion is handled first, then the
  // queuing stores the id.
  THTTPIEPanel& P = Shown(sServer->Url(QStringLiteral("/page.html")));
  ASSERT_TRUE(PumpUntil([&] { return P.HasFavIcon(); }));
  const qint32 ID = P.FavIconID();
  const QString Icon = P.ResFavIconURI();
  P.IconQueued(0, false, QString());
  ASSERT_FALSE(P.HasFavIcon());
  (void)win::SendMessage(P.Handle(), RESOURCE_COMPLETED_PANEL_MSG, static_cast<win::WPARAM>(ID), 0);
  EXPECT_FALSE(P.HasFavIcon());
  P.IconQueued(ID, false, Icon);
  ASSERT_TRUE(PumpUntil([&] { return P.HasFavIcon(); }));
  EXPECT_EQ(P.ResFavIconURI(), Icon);
}

TEST_F(HTTPIEPanelFaviconsTest, ASpeedDialPagesLargeIconGoesIntoItsCell) {
  const QString Address = sServer->Url(QStringLiteral("/dial.html"));
  ASSERT_TRUE(SpeedDialCalls(Manager())->AddSpeedDialInfo(7, Address, QStringLiteral("Dial")));
  ASSERT_TRUE(PumpUntil([&] { return Sql(QStringLiteral("SELECT count(*) FROM speeddial WHERE spd_uri='%1';")
                                             .arg(Address)) == QStringLiteral("1"); }));
  THTTPIEPanel& P = Shown(Address);
  ASSERT_TRUE(PumpUntil([&] { return P.HasBigFavIcon(); }));
  // A 64 × 64 picture of 32 bits with its header, the page's own large icon.
  ASSERT_TRUE(PumpUntil([&] {
    return Sql(QStringLiteral("SELECT length(spd_favicon) FROM speeddial WHERE spd_uri='%1';").arg(Address))
               .toInt() >= 64 * 64 * 4;
  }));
  // Put into another cell, the page takes its large icon rather than its favicon.
  int Kept = 0;
  ASSERT_TRUE(PutIntoCell(P, 9, 64 * 64 * 4, Kept)) << Kept;
}

TEST_F(HTTPIEPanelFaviconsTest, APhishingAddressIsCancelledWithTheWarningAtTheTopAndSilentlyInAFrame) {
  const QString Listed = QStringLiteral("http://phish.test/login");
  Settings().SetUsePhishTank(true);
  ASSERT_TRUE(Service->PhishTank_UpdateURIs({Listed}));
  const std::unique_ptr<IWebPanelCalls> Calls = CreateWebPanelCalls(Manager());
  ASSERT_TRUE(PumpUntil([&] { return Calls->HTTP_AllowedURI(Listed); }));
  const QString Address = sServer->Url(QStringLiteral("/page.html"));
  THTTPIEPanel& P = Shown(Address);
  ASSERT_TRUE(PumpUntil([&] { return P.DocumentURL() == Address && P.PendingTaskMask() == 0; }));
  const auto Navigate = [&](webbrowser::IDispatch* aDisp, const QString& aTarget) {
    bool Cancel = false;
    P.WebBrowser()->OnBeforeNavigate2(nullptr, aDisp, TVariant::Text(Listed), TVariant::I4(IE_NAV_HYPERLINK),
                                      TVariant::Text(aTarget), TVariant::NotGiven(), TVariant::NotGiven(), Cancel);
    return Cancel;
  };
  // In a frame: cancelled, nothing shown.
  EXPECT_TRUE(Navigate(P.WebBrowser()->Document().Get(), QStringLiteral("inner")));
  Pump();
  EXPECT_FALSE(P.WarningVisible());
  EXPECT_TRUE(P.BlockedURI().isEmpty());
  // At the top: cancelled, the warning for the address, the page's own address kept.
  EXPECT_TRUE(Navigate(P.WebBrowser()->ControlInterface().Get(), QString()));
  EXPECT_EQ(P.BlockedURI(), Listed);
  ASSERT_TRUE(PumpUntil([&] { return P.WarningVisible(); }));
  EXPECT_EQ(P.CurrentURI(), Address);
}

// Whole pages through the panel: a page from nginx on loopback is fetched by the
// service object, laid out and drawn by its engine thread into the panel's back
// buffer; a followed page and Back show the kept document without a new request.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DocPanelTestSupport.h"
#include "DocumentFixture.h"
#include "FetchManagerHarness.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/panel/uDocPanelCentralLink.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/win/Messages.h"
#include "support/NginxServer.h"

namespace {

class DocPanelPage : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    sServer->EnableAccessLog();
    const auto write = [](const char* aName, const QByteArray& aBytes) {
      QFile file(sServer->DocumentRoot() + u'/' + QLatin1StringView(aName));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(aBytes);
    };
    write("green.html",
          "<html><body style=\"background: #00ff00; margin: 0\"><p><a href=\"blue.html\">to blue</a></p></body></html>");
    write("blue.html", "<html><body style=\"background: #0000ff\"><p>blue</p></body></html>");
    write("grip.html", "<html style=\"overflow: scroll\"><body><p>bars both ways</p></body></html>");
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
    FreeGlobalLookupLists();
    TDownloadManager& manager = FHarness.Start(false, false, true, [](TDownloadManager& aManager) {
      aManager.SetStyleResourceFactory(CreateStyleResourceElement);
      aManager.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
        return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
      });
    });
    ASSERT_EQ(manager.Status(), 0);
    Central = std::make_unique<TDocPanelCentralLink>(manager);
    Scene = std::make_unique<TDocPanelScene>(true, true, Central.get());
    Scene->Panel->OnDocProcessed = [this](TObject*) { ++Processed; };
    ASSERT_TRUE(Scene->Panel->AddPageID(Scene->FirstPageID, 0));
  }
  void TearDown() override {
    Scene.reset();
    Central.reset();
    FHarness.Stop();
    MakeLookupTables();
  }
  // Loads the page (into a new entry) and waits until it is processed and drawn.
  bool Load(const char* aPath) {
    const int before = Processed;
    const QString address = Scene->Panel->LoadFromURI(sServer->Url(u'/' + QString::fromLatin1(aPath)), kSchemeHttp, true);
    if (address.isEmpty()) ADD_FAILURE() << "no address: " << sServer->Url(u'/' + QString::fromLatin1(aPath)).toStdString();
    const bool done =
        win::RunUntil([&] { return Processed > before && Scene->Panel->Document()->DocStatus() == 0; }, 20000);
    if (!done)
      ADD_FAILURE() << "status " << (Scene->Panel->Document() ? Scene->Panel->Document()->DocStatus() : -1)
                    << " processed " << Processed << " requests "
                    << sServer->AccessLogLines().join(u'\n').toStdString();
    return done;
  }
  QRgb Pixel(int aX, int aY) { return Scene->Panel->BkgBitmap()->Image().pixel(aX, aY) & 0xFFFFFF; }
  qsizetype Requests(const QString& aPath) const { return sServer->AccessLogLines().filter(aPath).size(); }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  TFetchManagerHarness FHarness;
  std::unique_ptr<TDocPanelCentralLink> Central;
  std::unique_ptr<TDocPanelScene> Scene;
  int Processed = 0;
};

QTemporaryDir* DocPanelPage::sFolder = nullptr;
TNginxServer* DocPanelPage::sServer = nullptr;

TEST_F(DocPanelPage, APageFromTheServerIsDrawnAndBackShowsTheKeptDocument) {
  ASSERT_TRUE(Load("green.html"));
  EXPECT_EQ(Pixel(600, 350), 0x00FF00u);
  TDocument* green = Scene->Panel->Document();
  ASSERT_TRUE(Load("blue.html"));
  EXPECT_EQ(Pixel(600, 350), 0x0000FFu);
  EXPECT_EQ(Scene->Panel->DocHistoryList()->GetDocHistory(Scene->FirstPageID)->Count(), 2);
  Scene->Panel->PrevURI();
  EXPECT_EQ(Scene->Panel->Document(), green);
  EXPECT_TRUE(win::RunUntil([&] { return Pixel(600, 350) == 0x00FF00u; }, 10000));
  EXPECT_EQ(Requests(QStringLiteral("/green.html")), 1);
  Scene->Panel->NextURI();
  EXPECT_TRUE(win::RunUntil([&] { return Pixel(600, 350) == 0x0000FFu; }, 10000));
  EXPECT_EQ(Requests(QStringLiteral("/blue.html")), 1);
}

TEST_F(DocPanelPage, TheSizeGripResizesTheWindowAndARightClickThereStillOpensTheMenu) {
  ASSERT_TRUE(Load("grip.html"));
  const TRect grip = Scene->Panel->Document()->GetFinalScrollBarSizeGripRect();
  ASSERT_GT(grip.Right, grip.Left);
  bool menu = false;
  SetPopupMenuTracker([&](TMenu&, win::UINT, int, int) {
    menu = true;
    return true;
  });
  Scene->Screen->Cursor = Scene->Panel->ClientToScreen(TPoint{grip.Left + 2, grip.Top + 2});
  const win::LPARAM at = PackSignedPoint(TPoint{grip.Left + 2, grip.Top + 2});
  (void)Scene->Panel->Perform(win::WM_LBUTTONDOWN, win::MK_LBUTTON, at);
  (void)Scene->Panel->Perform(win::WM_LBUTTONUP, 0, at);
  EXPECT_EQ(Scene->Panel->SystemResizes(), 1);
  (void)Scene->Panel->Perform(win::WM_RBUTTONDOWN, win::MK_RBUTTON, at);
  EXPECT_TRUE(win::RunUntil([&] { return menu; }, 10000));
  SetPopupMenuTracker(nullptr);
}

}  // namespace

// Fetch children that ask the service object itself: a page's certificate question
// goes to the main thread and is answered No once the program stops, and a login
// goes through the login queue and its dialog.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "FetchManagerHarness.h"
#include "foundation/TestDialogService.h"
#include "foundation/uCertificates.h"
#include "service/manager/uDownloadManager.h"
#include "support/LoginDialogDouble.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"

namespace {

class FetchThroughManager : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    ASSERT_TRUE(WriteTestCertificateSet(FFolder.path() + QStringLiteral("/certs"), QStringLiteral("localhost"), FCerts));
    // With the test root trusted, the expired date remains as the reason for the question, rather
    // than an unknown issuer.
    ASSERT_TRUE(AddUserTrustedRoot(FCerts.Root->Cert.get()));
    FServer = std::make_unique<TNginxServer>(FFolder.path());
    // The sole TLS site, hence index 0 in ExpiredPage.
    FServer->AddTlsSite(FCerts.Expired);
    QFile Page(FServer->DocumentRoot() + QStringLiteral("/page.html"));
    ASSERT_TRUE(Page.open(QIODevice::WriteOnly));
    Page.write("<html><body><p>A page</p></body></html>");
    Page.close();
    ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
    SetDialogService(FQuestions);
  }
  void TearDown() override {
    // The order matters: the fetch threads end first, while the dialog service they may ask and
    // the server they talk to still exist.
    FHarness.Stop();
    SetDialogService(nullptr);
    EXPECT_TRUE(FServer->Stop());
  }
  QString ExpiredPage() const {
    return QStringLiteral("https://localhost:%1/page.html").arg(FServer->TlsPort(0));
  }

  TTestDocument FDocument{1, QStringLiteral("localhost")};
  TTestDocument FOther{2, QStringLiteral("localhost")};
  QTemporaryDir FFolder;
  TTestCertificateSet FCerts;
  std::unique_ptr<TNginxServer> FServer;
  std::shared_ptr<TTestDialogService> FQuestions = std::make_shared<TTestDialogService>();
  // Declared last and so destroyed first, before the documents, the dialog double and the server
  // that its fetches use.
  TFetchManagerHarness FHarness;
};

TEST_F(FetchThroughManager, APagesCertificateQuestionIsAskedOnTheMainThreadOnce) {
  FQuestions->BoxAnswer = TMessageBoxResult::Yes;
  TDownloadManager& Manager = FHarness.Start(false, false, true);
  TResourceElement* Page = nullptr;
  ASSERT_TRUE(Manager.LoadText(ExpiredPage(), QString(), &FDocument, 3, Page, false));
  ASSERT_TRUE(AwaitElementStatus(Page, RES_STATUS_OK));
  EXPECT_TRUE(dynamic_cast<TTextResourceElement*>(Page)->TextString().contains(QStringLiteral("A page")));
  ASSERT_EQ(FQuestions->Boxes.size(), 1u);
  EXPECT_TRUE(FQuestions->Boxes[0].Text.contains(QStringLiteral("Are you sure you want to continue?")));
  // Accepted for this host, port and certificate: no second question.
  TResourceElement* Again = nullptr;
  // Another document and another query make this a separate fetch, so the page has to come over a
  // new request and the silence is due to the remembered answer.
  ASSERT_TRUE(Manager.LoadText(ExpiredPage() + QStringLiteral("?again"), QString(), &FOther, 3, Again, false));
  ASSERT_TRUE(AwaitElementStatus(Again, RES_STATUS_OK));
  EXPECT_EQ(FQuestions->Boxes.size(), 1u);
}

TEST_F(FetchThroughManager, AQuestionStillOpenWhenTheProgramStopsIsAnsweredNo) {
  // The dialog would say Yes. An empty box list at the end therefore shows that the waiting fetch
  // was released without the dialog being reached.
  FQuestions->BoxAnswer = TMessageBoxResult::Yes;
  TDownloadManager& Manager = FHarness.Start(false, false, true);
  TResourceElement* Page = nullptr;
  ASSERT_TRUE(Manager.LoadText(ExpiredPage(), QString(), &FDocument, 3, Page, false));
  // The main thread does not serve the question before the stop begins.
  QThread::msleep(500);
  QElapsedTimer Timer;
  Timer.start();
  FHarness.Stop();
  // The main thread is inside Stop and the fetch child waits for an answer from that same thread.
  // Without an answer given by the stop itself, the two would hold each other up; the bound
  // catches such a wait.
  EXPECT_LT(Timer.elapsed(), 3500);
  EXPECT_TRUE(FQuestions->Boxes.empty());
}

TEST_F(FetchThroughManager, ALoginIsAskedThroughTheLoginQueueAndTheFetchGoesOn) {
  TDownloadManager& Manager = FHarness.Start(false, false, true);
  std::atomic<int> Shown{0};
  // The double supplies the name and password that the server's /auth/ pages accept, so the fetch
  // can resume after the refusal.
  Manager.SetLoginDialogViewer(std::make_unique<TLoginDialogDouble>(&Shown, QStringLiteral("quill"), QStringLiteral("secret")));
  TResourceElement* Page = nullptr;
  ASSERT_TRUE(Manager.LoadText(FServer->Url(QStringLiteral("/auth/page.html")), QString(), &FDocument, 3, Page, false));
  ASSERT_TRUE(AwaitElementStatus(Page, RES_STATUS_OK));
  // One dialog is enough: the accepted login must not lead to a second question for the same
  // fetch.
  EXPECT_EQ(Shown.load(), 1);
  EXPECT_TRUE(dynamic_cast<TTextResourceElement*>(Page)->TextString().contains(QStringLiteral("A page")));
}

}  // namespace

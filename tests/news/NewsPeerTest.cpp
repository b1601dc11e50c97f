/*
 * Prepares a local news server with numbered articles and the service object that reads from it.
 * Groups, and for a log-in the account and certificate, are set before the server starts; articles
 * are fed only once it runs. One peer serves the whole suite, so articles stay from test to test,
 * while StartManager sets up the service object through the test's own harness.
 */
#include "NewsPeerTest.h"

#include <QDateTime>

#include "NewsJobSupport.h"
#include "TaskThreadSupport.h"
#include "foundation/uCertificates.h"
#include "mail/uArticleModel.h"
#include "support/manager/ManagerFixture.h"

QList<QByteArray> GeneratedArticles(const QByteArray& aGroup, int aFrom, int aTo) {
  QList<QByteArray> Result;
  for (int I = aFrom; I <= aTo; ++I) {
    QByteArray Article = TestArticle(aGroup, "<" + QByteArray::number(I) + "@" + aGroup + ".invalid>",
                                     aGroup + " article " + QByteArray::number(I));
    Article.replace("\r\n", "\n");
    Result.append(Article);
  }
  return Result;
}

bool TNewsPeer::Start(int aAlphaArticles, int aBetaArticles, const QByteArray& aUser, const QByteArray& aPassword) {
  // 86400 seconds are one day.
  const qint64 Yesterday = QDateTime::currentSecsSinceEpoch() - 86400;
  Server.AddGroup("test.alpha", Yesterday, 1);
  Server.AddGroup("test.beta", Yesterday, 1);
  if (!aUser.isEmpty()) {
    Server.RequireLogin(aUser, aPassword);
    // The root must be trusted before a client connects, or the server's certificate would be
    // rejected.
    if (!WriteTestCertificateSet(Folder.filePath(QStringLiteral("certs")), QStringLiteral("localhost"), Certs) ||
        !AddUserTrustedRoot(Certs.Root->Cert.get()))
      return false;
    Server.SetTls(Certs.Good.CertFile, Certs.Good.KeyFile);
  }
  // The chain stops at the first failure; a count of 0 skips the feeding and leaves that group
  // empty.
  return Server.Start() && (aAlphaArticles == 0 || Server.Feed(GeneratedArticles("test.alpha", 1, aAlphaArticles))) &&
         (aBetaArticles == 0 || Server.Feed(GeneratedArticles("test.beta", 1, aBetaArticles)));
}

QString TNewsPeer::Address(const QString& aPath) const {
  return QStringLiteral("nntp://127.0.0.1:%1/%2").arg(Server.Port()).arg(aPath);
}

void NewsPeerTest::SetUpTestSuite() {
  sPeer = std::make_unique<TNewsPeer>();
  ASSERT_TRUE(sPeer->Start(kAlphaArticles, kBetaArticles)) << sPeer->Server.Error().toStdString();
}

void NewsPeerTest::StartManager(bool aSignatures) {
  EnsureGlobalLists();
  FManager = &FHarness.Start(false, false, true, [aSignatures](TManagerFixture& aManager) {
    aManager.SetThreadFactory(TManagedThread::NNTPDB, {});
    if (aSignatures) aManager.SetThreadFactory(TManagedThread::SignatureDB, {});
  });
  FHarness.Fixture().SetMessageModel(std::make_shared<TArticleModel>());
}

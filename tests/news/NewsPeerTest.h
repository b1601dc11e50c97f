#pragma once
// What the news suites share: inn2 on loopback with two groups of generated
// articles, started once per suite, and per test the service object of the service
// tests with its own fetch children, newsgroups.db thread and the real message
// model.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "FetchManagerHarness.h"
#include "support/NewsServer.h"
#include "support/TestCertificates.h"

// Articles aFrom to aTo of aGroup (LF line ends, as rnews takes them): message id
// "<n@group.invalid>", subject "group article n".
QList<QByteArray> GeneratedArticles(const QByteArray& aGroup, int aFrom, int aTo);

// inn2 in a folder of its own with test.alpha and test.beta (made yesterday), each
// fed with its generated articles.
struct TNewsPeer {
  QTemporaryDir Folder;
  TInnServer Server{Folder.path()};
  // With a log-in the server offers STARTTLS with a certificate the program trusts:
  // the client never sends a log-in in clear to a server that offers TLS.
  TTestCertificateSet Certs;

  // With aUser, readers must log in as that user with aPassword. False (the reason
  // in Server.Error()) when the server does not start or take the articles.
  bool Start(int aAlphaArticles, int aBetaArticles, const QByteArray& aUser = {}, const QByteArray& aPassword = {});
  // nntp://127.0.0.1:port/ and aPath.
  QString Address(const QString& aPath = QString()) const;
};

class NewsPeerTest : public testing::Test {
 protected:
  static constexpr int kAlphaArticles = 1500;
  static constexpr int kBetaArticles = 300;

  static void SetUpTestSuite();
  static void TearDownTestSuite() { sPeer.reset(); }

  // The service object; aSignatures adds the signature database thread.
  void StartManager(bool aSignatures = false);
  void TearDown() override { FHarness.Stop(); }

  static QString Address(const QString& aPath = QString()) { return sPeer->Address(aPath); }
  static int ServerPort() { return sPeer->Server.Port(); }

  TFetchManagerHarness FHarness;
  TDownloadManager* FManager = nullptr;

 private:
  static inline std::unique_ptr<TNewsPeer> sPeer;
};

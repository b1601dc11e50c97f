#pragma once
// What the tests of the mail, news and tool clients share: a temporary folder, the
// test certificate authority's leaves for "localhost" (its root trusted by the
// program's rule), socket settings that trust the root and judge by that rule, and
// the table of leaves every TLS client must accept or refuse.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "NetTestSupport.h"
#include "platform/net/Socket.h"
#include "support/CommandServer.h"
#include "support/TestCertificates.h"

class MailTest : public testing::Test {
 protected:
  void SetUp() override;

  QString Folder(const QString& aName) const { return FFolder.path() + QLatin1Char('/') + aName; }
  // Trusts the test root, judges by the program's rule through aRecorder, short waits.
  net::TSocketSettings SocketSettings(TCertificateRecorder& aRecorder) const;
  // An `openssl s_server` that speaks TLS 1.1 and nothing newer, presenting the
  // good leaf; checks that `openssl s_client` with the same options reaches it.
  void StartTls11Server(TCommandServer& aServer);

  struct TLeaf {
    const char* Name;
    TServerIdentityFiles TTestCertificateSet::*Identity;
    bool Accepted;
    quint32 ErrorBits;
    quint32 CustomError;
  };
  static const TLeaf kLeaves[4];
  // A connection attempt's result against the leaf, and what the hook saw.
  void ExpectVerdict(const TLeaf& aLeaf, const net::TNetResult& aResult, const TCertificateRecorder& aRecorder) const;

  QTemporaryDir FFolder;
  TTestCertificateSet FCerts;
  QByteArray FRootPem;
};

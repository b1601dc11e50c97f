#pragma once
// A test with nginx on loopback: plain HTTP plus one HTTPS port for each leaf of
// the test certificate authority (issued for "localhost"), serving a few files.
// Its HTTP client trusts the test root and judges certificates by the program's
// own rule.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <memory>

#include "NetTestSupport.h"
#include "platform/net/HttpClient.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"

class NginxTest : public testing::Test {
 protected:
  enum TSite { tsGood, tsExpired, tsWrongHost, tsUntrustedRoot };
  static constexpr qsizetype kBigSize = 10 * 1024 * 1024;

  void SetUp() override;
  void TearDown() override;

  QString Url(const QString& aPath) const { return FServer->Url(aPath); }
  QString SecureUrl(TSite aSite, const QString& aPath) const;
  QString Served(const QString& aName) const { return FServer->DocumentRoot() + QLatin1Char('/') + aName; }
  QByteArray RootPem() const;
  // Points a client at the test root and the program's certificate rule.
  void Configure(net::THttpClient& aClient);
  // GET into a buffer.
  net::TNetResult Get(net::THttpClient& aClient, const QString& aUrl, QByteArray& aBody, net::THttpResponse& aResponse,
                      const net::THttpRequest& aTemplate = net::THttpRequest());

  QTemporaryDir FFolder;
  TTestCertificateSet FCerts;
  std::unique_ptr<TNginxServer> FServer;
  TCertificateRecorder FCertificates;
  net::THttpClient FClient;
};

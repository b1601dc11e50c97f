#pragma once
// What the e-mail engine's tests share: the service object with its fetch and task
// children, email.db and signatures.db (the real threads, in a folder of the
// test's own) and the message model; builders of stored accounts; the account
// fields of a loopback server.
#include <QString>

#include "FetchManagerHarness.h"
#include "foundation/uEmailConfig.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uThreadFactories.h"

class TMailEngineHarness {
 public:
  TMailEngineHarness() = default;
  ~TMailEngineHarness() { Stop(); }

  // aEmailDB, when given, makes email.db's thread in place of the service object's own.
  TDownloadManager& Start(TManagedThreadFactory aEmailDB = {});
  void Stop() { FHarness.Stop(); }
  TDownloadManager& Manager() { return FHarness.Manager(); }
  TManagerFixture& Fixture() { return FHarness.Fixture(); }
  // email.db through the service object.
  IEmailDatabaseCalls& Email() { return *EmailDatabaseCalls(&Manager()); }

  // Stores a new account (with its special folders) and gives its id; 0 on failure.
  int AddAccount(TEmailConfig& aConfig);
  // The stored record of the account, read back.
  bool ReadAccount(int aID, TEmailConfig& aConfig);
  // Rewrites a stored account as the account dialog would.
  bool UpdateAccount(TEmailConfig& aConfig);
  bool DeleteAccount(int aID);

 private:
  TFetchManagerHarness FHarness;
};

// A server direction pointing at a loopback server, user alice.
void SetServer(TEmailServerConfig& aServer, int aAccType, int aPort, int aUseTLS, int aSecAuth,
               const QString& aPassword = QStringLiteral("secret"), const QString& aHost = QStringLiteral("127.0.0.1"));
// An account named aName with the address alice@test.invalid and nothing else set.
void MakeAccount(TEmailConfig& aConfig, const QString& aName);

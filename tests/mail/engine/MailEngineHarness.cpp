/*
 * Runs the service object for the e-mail engine's tests and changes stored accounts through its
 * e-mail database calls. Start builds the service object, then sets the message model, then makes
 * the global lists; the account methods need it to have run. To change an account they pass
 * EMAIL_SetAccounts a list with one copy, flagged Modified or Deleted. SetServer and MakeAccount
 * fill the configs that tests store this way.
 */
#include "MailEngineHarness.h"

#include <memory>

#include "TaskThreadSupport.h"
#include "foundation/uFastList.h"
#include "mail/uArticleModel.h"

TDownloadManager& TMailEngineHarness::Start(TManagedThreadFactory aEmailDB) {
  // The lambda holds aEmailDB by reference and moves from it, so it has to run before this call
  // returns.
  TDownloadManager& Manager = FHarness.Start(false, false, true, [&aEmailDB](TManagerFixture& aManager) {
    aManager.SetThreadFactory(TManagedThread::EmailDB, std::move(aEmailDB));
    aManager.SetThreadFactory(TManagedThread::SignatureDB, {});
  });
  Fixture().SetMessageModel(std::make_shared<TArticleModel>());
  // After the service object is made: it takes the lookup lists over (and forgets
  // any made before it).
  EnsureGlobalLists();
  return Manager;
}

// The new id is found by reading the accounts back: with ids 1 and 2 before and 1, 2 and 3 after,
// the highest, 3, goes into aConfig.ID and is returned. A count that did not grow by exactly one
// gives 0.
int TMailEngineHarness::AddAccount(TEmailConfig& aConfig) {
  TFastObjectList<TEmailConfig> Before;
  if (!Email().EMAIL_GetAccounts(Before)) return 0;
  TFastObjectList<TEmailConfig> List;
  auto Copy = std::make_unique<TEmailConfig>();
  Copy->CopyFromEmailConfig(&aConfig);
  Copy->ID = 0;
  Copy->Modified = true;
  List.Add(Copy.release());
  if (!Email().EMAIL_SetAccounts(&List)) return 0;
  TFastObjectList<TEmailConfig> After;
  if (!Email().EMAIL_GetAccounts(After) || After.Count() != Before.Count() + 1) return 0;
  int NewID = 0;
  for (int I = 0; I < After.Count(); ++I) NewID = qMax(NewID, After[I]->ID);
  aConfig.ID = NewID;
  return NewID;
}

bool TMailEngineHarness::ReadAccount(int aID, TEmailConfig& aConfig) { return Email().EMAIL_GetAccount(aID, aConfig); }

bool TMailEngineHarness::UpdateAccount(TEmailConfig& aConfig) {
  TFastObjectList<TEmailConfig> List;
  auto Copy = std::make_unique<TEmailConfig>();
  Copy->CopyFromEmailConfig(&aConfig);
  Copy->Modified = true;
  List.Add(Copy.release());
  return Email().EMAIL_SetAccounts(&List);
}

bool TMailEngineHarness::DeleteAccount(int aID) {
  TFastObjectList<TEmailConfig> List;
  auto Copy = std::make_unique<TEmailConfig>();
  // A failed read ends the call here, before anything is written.
  if (!Email().EMAIL_GetAccount(aID, *Copy)) return false;
  Copy->Deleted = true;
  List.Add(Copy.release());
  return Email().EMAIL_SetAccounts(&List);
}

void SetServer(TEmailServerConfig& aServer, int aAccType, int aPort, int aUseTLS, int aSecAuth,
               const QString& aPassword, const QString& aHost) {
  aServer.user = QStringLiteral("alice");
  aServer.password = aPassword;
  aServer.host = aHost;
  aServer.port = aPort;
  aServer.acctype = aAccType;
  aServer.usetls = aUseTLS;
  aServer.secauth = aSecAuth;
}

void MakeAccount(TEmailConfig& aConfig, const QString& aName) {
  aConfig.Name = aName;
  aConfig.Address = QStringLiteral("alice@test.invalid");
  aConfig.DelMsgs = false;
}

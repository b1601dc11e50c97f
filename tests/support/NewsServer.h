#pragma once
// INN (inn2) on loopback, its own instance: configuration, spool, history and
// overview in the test's folder, the groups of its active file ("test.local" and
// those added), innd run as the news user, and articles fed in through rnews.
#include <QByteArray>
#include <QList>
#include <QString>

#include "support/LoopbackServer.h"

class TInnServer : public TLoopbackServer {
 public:
  explicit TInnServer(const QString& aFolder) : FFolder(aFolder) {}
  ~TInnServer() override { Stop(); }
  // Before Start: another group (besides test.local), created at aCreated (seconds
  // since 1970) as active.times records it, whose first article gets the number
  // aFirstNumber.
  void AddGroup(const QByteArray& aName, qint64 aCreated, qint64 aFirstNumber = 1) {
    FGroups.append({aName, aCreated, aFirstNumber});
  }
  // Before Start: readers must log in as aUser with aPassword (checked by INN's
  // ckpasswd against a crypt file); without, loopback readers need none.
  void RequireLogin(const QByteArray& aUser, const QByteArray& aPassword) {
    FLoginUser = aUser;
    FLoginPassword = aPassword;
  }
  // Before Start: readers are offered STARTTLS with this certificate and key (PEM).
  void SetTls(const QString& aCertFile, const QString& aKeyFile) {
    FTlsCert = aCertFile;
    FTlsKey = aKeyFile;
  }
  bool Start();
  int Port() const { return Ports().value(0); }
  // Feeds whole articles (header, blank line, body; LF line ends) through rnews;
  // true once innd took every one.
  bool Feed(const QList<QByteArray>& aArticles);

 protected:
  // innd finishes what it was doing and writes its history and overview out on
  // ctlinnd's shutdown; on SIGTERM it waits in its loop for seconds.
  void AskToEnd() override;

 private:
  QString FFolder;
  struct TGroup {
    QByteArray Name;
    qint64 Created = 0;
    qint64 FirstNumber = 1;
  };
  QList<TGroup> FGroups;
  QByteArray FLoginUser;
  QByteArray FLoginPassword;
  QString FTlsCert;
  QString FTlsKey;
  QStringList FEnvironment;
};

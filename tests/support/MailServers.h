#pragma once
// Mail servers on loopback for the mail clients' tests.
// - dovecot: IMAP and POP3 for the users added, each with a maildir seeded with the
//   messages added; log-ins PLAIN, LOGIN, CRAM-MD5 and APOP with the passwords as
//   given; with a TLS identity, STARTTLS/STLS on the plain ports and two ports of
//   implicit TLS.
// - an SMTP server of our own on aiosmtpd (/usr/bin/python3): AUTH PLAIN, LOGIN and
//   CRAM-MD5 for one user; with a TLS identity, STARTTLS on its port and implicit
//   TLS on a second one; every
//   message it takes is written to Messages() as "<n>.eml" (the bytes after DATA
//   with the dots undone) beside "<n>.env" (sender and recipients, one a line).
// - postfix's smtp-sink: plain sessions only, messages dumped into a folder.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"

class TDovecotServer : public TLoopbackServer {
 public:
  explicit TDovecotServer(const QString& aFolder) : FFolder(aFolder) {}
  void AddUser(const QString& aName, const QString& aPassword) { FUsers.append({aName, aPassword}); }
  // Before Start: a message in the user's INBOX (new, so it counts as recent).
  void AddMessage(const QString& aUser, const QByteArray& aMessage) { FMessages.append({aUser, aMessage}); }
  // Before Start: a message in another mailbox of the user ("Work/2024"; "/" the
  // hierarchy separator, the default maildir layout underneath).
  void AddMessage(const QString& aUser, const QString& aMailbox, const QByteArray& aMessage) {
    FMessages.append({aUser + QStringLiteral("/.") + QString(aMailbox).replace(QLatin1Char('/'), QLatin1Char('.')),
                      aMessage});
  }
  void SetTls(const TServerIdentityFiles& aIdentity) { FTls = aIdentity; }
  // Before Start: lines added to dovecot.conf ("imap_capability = +X-GM-EXT-1\n").
  void AddConfig(const QByteArray& aLines) { FExtraConfig += aLines; }
  bool Start();
  int ImapPort() const { return Ports().value(0); }
  int Pop3Port() const { return Ports().value(1); }
  int ImapsPort() const { return Ports().value(2); }
  int Pop3sPort() const { return Ports().value(3); }

 private:
  QString FFolder;
  QList<QPair<QString, QString>> FUsers;
  QList<QPair<QString, QByteArray>> FMessages;
  TServerIdentityFiles FTls;
  QByteArray FExtraConfig;
};

class TSmtpHelperServer : public TLoopbackServer {
 public:
  explicit TSmtpHelperServer(const QString& aFolder) : FFolder(aFolder) {}
  void SetTls(const TServerIdentityFiles& aIdentity) { FTls = aIdentity; }
  // Before Start: RCPT TO this address is answered "550 5.1.1 ... rejected".
  void SetRefusedRecipient(const QString& aAddress) { FRefused = aAddress; }
  // An empty user takes mail without AUTH.
  bool Start(const QString& aUser, const QString& aPassword);
  int Port() const { return Ports().value(0); }
  int ImplicitTlsPort() const { return Ports().value(1); }
  QString Messages() const { return FFolder + QStringLiteral("/smtp-messages"); }
  // The n-th message received (from 1), and its envelope lines.
  QByteArray Message(int aNumber) const;
  QList<QByteArray> Envelope(int aNumber) const;

 private:
  QString FFolder;
  TServerIdentityFiles FTls;
  QString FRefused;
};

class TSmtpSinkServer : public TLoopbackServer {
 public:
  explicit TSmtpSinkServer(const QString& aFolder) : FFolder(aFolder) {}
  bool Start();
  int Port() const { return Ports().value(0); }
  // The messages dumped so far, each as smtp-sink wrote it (its own header lines first).
  QList<QByteArray> Dumps() const;

 private:
  QString FFolder;
};

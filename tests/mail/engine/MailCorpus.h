#pragma once
// Real mail for the download tests: the e-mail test data Debian ships with
// Python's test suite (copied from the installed package at test time), our own
// malformed kinds, and a PGP/MIME signed message made with a key of the test's
// own. Python's email package is the second reader every stored message is
// compared with.
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/MailServers.h"

class TArticle;

struct TCorpusMessage {
  QString Name;
  QByteArray Text;
};

// A new folder for gpg under aFolder, as gpg wants it (mode 0700); the agent that
// signing starts there ends with it.
class TGnuPGHome {
 public:
  explicit TGnuPGHome(const QString& aFolder);
  ~TGnuPGHome();
  TGnuPGHome(const TGnuPGHome&) = delete;
  TGnuPGHome& operator=(const TGnuPGHome&) = delete;
  // Empty when the folder could not be made.
  const QString& Path() const { return FPath; }

 private:
  QString FPath;
};
// The corpus in the INBOX of aUser (password "secret") of a dovecot on loopback,
// with the signing key's folder, all under one temporary folder.
struct TCorpusServer {
  explicit TCorpusServer(const QString& aUser);
  // False, with the reason, when the corpus or the server is missing.
  [[nodiscard]] bool Start(QString& aWhy);

  QTemporaryDir Folder;
  TGnuPGHome GnuPG{Folder.path()};
  QList<TCorpusMessage> Corpus;
  TDovecotServer Server{Folder.filePath(QStringLiteral("dovecot"))};
  QString User;
};

// Every corpus message; aGnuPGHome (an empty folder) gets the signing key. Empty
// when a part of the corpus is missing (the test then fails on its count).
QList<TCorpusMessage> LoadMailCorpus(const QString& aGnuPGHome);
// The subject of the signed corpus message.
inline constexpr char kSignedSubject[] = "Signed";
// The smallest count of messages the corpus holds.
inline constexpr int kMinCorpusSize = 50;

// Python's reading of each file, in order (one object per file).
QList<QJsonObject> ReadWithPython(const QStringList& aPaths);
// What differs between the article and Python's reading; empty when nothing does.
QStringList DifferencesFromPython(const TArticle& aArticle, const QJsonObject& aPython);
// gpg verifies the signed multipart in the .eml file against the key in aGnuPGHome.
bool VerifySignedFile(const QString& aGnuPGHome, const QString& aPath, QString& aOutput);

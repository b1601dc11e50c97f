/*
 * Builds a private INN instance in the test's folder and runs innd and the INN tools against it.
 * Start copies the packaged configuration and writes the group, reader and history files; once
 * Launch supplies a port, its callback writes inn.conf, hands the tree to the news user and
 * indexes the history before innd may run. FEnvironment, filled by Start, points the tools at that
 * inn.conf, so Feed and AskToEnd rely on Start having got that far.
 */
#include "support/NewsServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "support/ExternalTool.h"
#include "support/TestChild.h"

namespace {

const QString kNewsBin = QStringLiteral("/usr/lib/news/bin");

// Copies a tree recursively and stops at the first file that fails. Each target is removed first
// because QFile::copy refuses to overwrite, so a second copy into the same folder works.
bool CopyFolder(const QString& aFrom, const QString& aTo) {
  QDir().mkpath(aTo);
  const QDir From(aFrom);
  for (const QString& Name : From.entryList(QDir::Files)) {
    QFile::remove(aTo + QLatin1Char('/') + Name);
    if (!QFile::copy(From.filePath(Name), aTo + QLatin1Char('/') + Name)) return false;
  }
  for (const QString& Name : From.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (!CopyFolder(From.filePath(Name), aTo + QLatin1Char('/') + Name)) return false;
  return true;
}

}  // namespace

bool TInnServer::Start() {
  const QString Root = FFolder + QStringLiteral("/inn");
  const QString Etc = Root + QStringLiteral("/etc");
  if (!CopyFolder(QStringLiteral("/etc/news"), Etc)) {
    Fail(QStringLiteral("cannot copy /etc/news (scripts/bootstrap installs inn2)"));
    return false;
  }
  for (const char* Sub : {"db", "spool/articles", "spool/overview", "spool/incoming/tmp", "spool/archive",
                          "spool/outgoing", "run", "log", "http"})
    QDir().mkpath(Root + QLatin1Char('/') + QLatin1String(Sub));
  const qint64 Now = QDateTime::currentSecsSinceEpoch();
  QByteArray Active = "control 0000000000 0000000001 n\ncontrol.cancel 0000000000 0000000001 n\n"
                      "junk 0000000000 0000000001 n\ntest.local 0000000000 0000000001 y\n";
  // 400 days, or 34,560,000 seconds, before now, so a query for groups created since a recent date
  // leaves test.local out.
  QByteArray Times = "test.local " + QByteArray::number(Now - 86400 * 400) + " quill@test.invalid\n";
  QByteArray Newsgroups = "test.local\tThe tests' own group.\n";
  // A group "a.b" with the first number 5 becomes "a.b 0000000004 0000000005 y" in the active
  // file; the y allows posting.
  for (const auto& [Name, Created, FirstNumber] : FGroups) {
    // The high mark one below the low: the group is empty and its next article
    // gets the low number.
    Active += Name + ' ' + QByteArray::number(FirstNumber - 1).rightJustified(10, '0') + ' ' +
              QByteArray::number(FirstNumber).rightJustified(10, '0') + " y\n";
    Times += Name + ' ' + QByteArray::number(Created) + " quill@test.invalid\n";
    Newsgroups += Name + "\tA group of the tests.\n";
  }
  // Readers on loopback may read, post and ask NEWNEWS; with a log-in required,
  // only once they gave it.
  QByteArray Readers = "auth \"localhost\" {\n  hosts: \"localhost, 127.0.0.1, ::1, stdin\"\n"
                       "  default: \"<localhost>\"\n}\naccess \"localhost\" {\n  users: \"<localhost>\"\n"
                       "  newsgroups: \"*\"\n  access: RPAN\n}\n";
  if (!FLoginUser.isEmpty()) {
    // The password goes in through stdin, which keeps it out of the process list. -6 asks for a
    // SHA-512 crypt hash.
    const TToolResult Hash = RunTool(QStringLiteral("/usr/bin/openssl"),
                                     {QStringLiteral("passwd"), QStringLiteral("-6"), QStringLiteral("-stdin")},
                                     FLoginPassword + '\n');
    if (!Hash.finished || Hash.exitCode != 0 || Hash.output.trimmed().isEmpty()) {
      Fail(QStringLiteral("openssl passwd failed: ") + QString::fromUtf8(Hash.errors));
      return false;
    }
    const QString Users = Root + QStringLiteral("/db/readers.passwd");
    if (!WriteTextFile(Users, FLoginUser + ':' + Hash.output.trimmed() + '\n')) return false;
    // Replaces the open rules instead of adding to them, so that this log-in is the one way for a
    // reader to get access.
    Readers = "auth \"readers\" {\n  hosts: \"localhost, 127.0.0.1, ::1, stdin\"\n  auth: \"ckpasswd -f " +
              Users.toUtf8() + "\"\n}\naccess \"readers\" {\n  users: \"" + FLoginUser +
              "\"\n  newsgroups: \"*\"\n  access: RPAN\n}\n";
  }
  if (!WriteTextFile(Etc + QStringLiteral("/readers.conf"), Readers) ||
      !WriteTextFile(Root + QStringLiteral("/db/active"), Active) ||
      !WriteTextFile(Root + QStringLiteral("/db/active.times"), Times) ||
      !WriteTextFile(Root + QStringLiteral("/db/newsgroups"), Newsgroups) ||
      !WriteTextFile(Root + QStringLiteral("/db/history"), QByteArray()))
    return false;
  OpenPathToServers(Root);
  // Set before Launch because its callback already runs makedbz with this environment. Without
  // INNCONF the INN tools would read the packaged configuration.
  FEnvironment = {QStringLiteral("INNCONF=") + Etc + QStringLiteral("/inn.conf")};

  return Launch(1, Root + QStringLiteral("/log/innd.out"), [&](const QList<int>& aPorts, TCommand& aCommand) {
    // The packaged inn.conf, every path and the listener moved into the folder.
    QFile Packaged(QStringLiteral("/etc/news/inn.conf"));
    if (!Packaged.open(QIODevice::ReadOnly)) return false;
    // These entries win over the packaged values. With /bin/true as the mta, mail that INN wants
    // to send goes nowhere.
    QList<QPair<QByteArray, QString>> Own = {
        {"domain", QStringLiteral("test.invalid")},  {"server", QStringLiteral("127.0.0.1")},
        {"port", QString::number(aPorts[0])},        {"bindaddress", QStringLiteral("127.0.0.1")},
        {"bindaddress6", QStringLiteral("none")},    {"pathetc", Etc},
        {"pathdb", Root + "/db"},                    {"pathspool", Root + "/spool"},
        {"patharticles", Root + "/spool/articles"}, {"pathoverview", Root + "/spool/overview"},
        {"pathincoming", Root + "/spool/incoming"}, {"pathtmp", Root + "/spool/incoming/tmp"},
        {"patharchive", Root + "/spool/archive"},   {"pathoutgoing", Root + "/spool/outgoing"},
        {"pathrun", Root + "/run"},                  {"pathlog", Root + "/log"},
        {"pathhttp", Root + "/http"},                {"mta", QStringLiteral("\"/bin/true %s\"")},
        {"checkincludedtext", QStringLiteral("false")}, {"nnrpdcheckart", QStringLiteral("false")},
        // Readers are never turned away for the machine's load (parallel test runs).
        {"nnrpdloadlimit", QStringLiteral("0")},
    };
    const QString TlsCert = Etc + QStringLiteral("/reader.crt");
    const QString TlsKey = Etc + QStringLiteral("/reader.key");
    if (!FTlsCert.isEmpty()) {
      if (!QFile::copy(FTlsCert, TlsCert) || !QFile::copy(FTlsKey, TlsKey)) return false;
      Own.append({"tlscertfile", TlsCert});
      Own.append({"tlskeyfile", TlsKey});
    }
    QByteArray Config;
    // A packaged line whose key is in Own is dropped, and the replacement is appended after the
    // loop, so none of these keys appears twice. The key must match whole: "bindaddress" does not
    // drop "bindaddress6". A line without a colon gives an empty key and stays.
    for (const QByteArray& Line : Packaged.readAll().split('\n')) {
      const QByteArray Key = Line.left(Line.indexOf(':')).trimmed();
      bool Replaced = false;
      for (const auto& Entry : Own) Replaced = Replaced || Entry.first == Key;
      if (!Replaced) Config += Line + '\n';
    }
    for (const auto& [Key, Value] : Own) Config += Key + ": " + Value.toUtf8() + '\n';
    // The chown that follows has to come after this write and before makedbz, which runs as news
    // and must create its index files in db.
    if (!WriteTextFile(Etc + QStringLiteral("/inn.conf"), Config)) return false;
    (void)RunTool(QStringLiteral("/bin/chown"), {QStringLiteral("-R"), QStringLiteral("news:news"), Root});
    // nnrpd takes no key that others may read.
    if (!FTlsKey.isEmpty() && !QFile::setPermissions(TlsKey, QFileDevice::ReadOwner)) return false;
    TChildProcess Index;
    TChildOptions Options;
    Options.Environment = FEnvironment;
    Options.CaptureErrors = true;
    Options.Input = QByteArray();
    QByteArray Output;
    QByteArray Errors;
    // setpriv switches user, group and supplementary groups before it runs makedbz, so the index
    // files belong to news and innd can update them. The output is drained before the exit code is
    // collected.
    if (!Index.Start(QStringLiteral("/usr/bin/setpriv"),
                     {QStringLiteral("--reuid=news"), QStringLiteral("--regid=news"), QStringLiteral("--init-groups"),
                      kNewsBin + QStringLiteral("/makedbz"), QStringLiteral("-i"), QStringLiteral("-o")},
                     Options) ||
        !Index.ReadToEnd(Output, Errors, 20000) || Index.Wait(5000) != 0) {
      qWarning("makedbz failed: %s", (Output + Errors).constData());
      return false;
    }
    // setpriv replaces itself with innd, so the launched process is innd itself and a signal sent
    // to it reaches the server. -f keeps innd in the foreground.
    aCommand.Program = QStringLiteral("/usr/bin/setpriv");
    aCommand.Arguments = {QStringLiteral("--reuid=news"), QStringLiteral("--regid=news"), QStringLiteral("--init-groups"),
                          kNewsBin + QStringLiteral("/innd"), QStringLiteral("-f")};
    aCommand.Environment = FEnvironment;
    return true;
  });
}

// Falls back to the base class's way if ctlinnd cannot start, does not finish in time or exits
// with an error. The destructor calls Stop() itself because a virtual call made from the base
// destructor would no longer reach this override.
void TInnServer::AskToEnd() {
  TChildProcess Control;
  TChildOptions Options;
  Options.Environment = FEnvironment;
  Options.CaptureErrors = true;
  Options.Input = QByteArray();
  QByteArray Output;
  QByteArray Errors;
  const bool Asked =
      Control.Start(QStringLiteral("/usr/bin/setpriv"),
                    {QStringLiteral("--reuid=news"), QStringLiteral("--regid=news"), QStringLiteral("--init-groups"),
                     kNewsBin + QStringLiteral("/ctlinnd"), QStringLiteral("-t"), QStringLiteral("5"),
                     QStringLiteral("shutdown"), QStringLiteral("the test is over")},
                    Options) &&
      Control.ReadToEnd(Output, Errors, 10000) && Control.Wait(5000) == 0;
  if (!Asked) TLoopbackServer::AskToEnd();
}

bool TInnServer::Feed(const QList<QByteArray>& aArticles) {
  // Each article follows a header with its size in bytes: one of 120 bytes gives "#! rnews 120", a
  // line end and the 120 bytes, and the next header starts right behind. The size must be exact,
  // since rnews cuts the batch by it.
  QByteArray Batch;
  for (const QByteArray& Article : aArticles) Batch += "#! rnews " + QByteArray::number(Article.size()) + '\n' + Article;
  // rnews -N ends with 9 when its batch did not go through (innd put an article off,
  // 436 "try again later", or the connection broke): neither taken whole nor spooled.
  // INN's own answer is another attempt (without -N rnews spools the batch for one),
  // so the same batch goes again: what innd took already it refuses as duplicates,
  // the rest follows in its order. Why rnews gave up it tells syslog only.
  QString Failures;
  // Only exit code 9 leads to another round, with no pause between; 0 returns at once and any
  // other code leaves the loop. A third 9 ends at the errlog below.
  for (int Attempt = 0; Attempt < 3; ++Attempt) {
    TChildProcess Rnews;
    TChildOptions Options;
    Options.Environment = FEnvironment;
    Options.Input = Batch;
    Options.CaptureErrors = true;
    QByteArray Output;
    QByteArray Errors;
    if (!Rnews.Start(QStringLiteral("/usr/bin/setpriv"),
                     {QStringLiteral("--reuid=news"), QStringLiteral("--regid=news"), QStringLiteral("--init-groups"),
                      kNewsBin + QStringLiteral("/rnews"), QStringLiteral("-N")},
                     Options) ||
        !Rnews.ReadToEnd(Output, Errors, 60000)) {
      // Messages of earlier rounds go in front, so a hang in the second round still shows how the
      // first one failed.
      Fail(Failures + QStringLiteral("rnews did not start or did not end in 60 s"));
      return false;
    }
    const int Code = Rnews.Wait(5000);
    if (Code == 0) return true;
    Failures += QStringLiteral("rnews failed (exit code %1): %2\n").arg(Code).arg(QString::fromUtf8(Output + Errors));
    if (Code != 9) break;
  }
  QFile Errlog(FFolder + QStringLiteral("/inn/log/errlog"));
  if (Errlog.open(QIODevice::ReadOnly))
    Failures += QStringLiteral("--- innd's errlog ---\n") + QString::fromUtf8(Errlog.readAll());
  Fail(Failures);
  return false;
}

/*
 * Gathers sample mails from three sources, serves them to a test user, and compares how TArticle
 * and a Python script read the same mail. TCorpusServer loads the corpus, puts it into its server
 * and starts it. The signed sample is made afresh with a GnuPG home, so that folder has to exist
 * first and its path is handed through the functions that need it. Outside programs do the
 * signing, verifying and second reading, and their failure shows as an empty or false result.
 */
#include "MailCorpus.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "mail/uArticle.h"
#include "support/ExternalTool.h"

namespace {

const QString kPythonData = QStringLiteral("/usr/lib/python3.11/test/test_email/data");

QString Script(const char* aName) { return QStringLiteral(QUILL_TEST_DATA_DIR "/scripts/") + QLatin1String(aName); }

// Hides the global RunTool inside this file, which is why the call needs the leading "::". Output
// and errors are joined, so a caller can show either as the reason.
bool RunTool(const QString& aProgram, const QStringList& aArguments, QString& aOutput) {
  const TToolResult Result = ::RunTool(aProgram, aArguments);
  aOutput = QString::fromUtf8(Result.output + Result.errors);
  return Result.finished && Result.exitCode == 0;
}

QByteArray ReadFile(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Line ends as LF and no trailing white space: the two readers may differ there.
QString Normalised(QString aText) { return aText.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed(); }

}  // namespace

TGnuPGHome::TGnuPGHome(const QString& aFolder) : FPath(aFolder + QStringLiteral("/gnupg")) {
  // Owner-only rights, because GnuPG complains about a home folder that others can enter.
  const auto Private = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  const bool Made = QDir().mkpath(FPath) && QFile::setPermissions(FPath, Private);
  // An empty path marks the failure; the destructor and LoadMailCorpus both test for it.
  if (!Made) FPath.clear();
}

// An agent started for this home would outlive the test, so it is told to stop.
TGnuPGHome::~TGnuPGHome() {
  if (FPath.isEmpty()) return;
  QString Output;
  static_cast<void>(RunTool(QStringLiteral("/usr/bin/gpgconf"),
                            {QStringLiteral("--homedir"), FPath, QStringLiteral("--kill"), QStringLiteral("gpg-agent")},
                            Output));
}

// Python's own samples come first, then the project's, each sorted by name, and the signed one
// last, so the order is the same on every run. If signing fails the whole corpus is empty, not
// just one message short.
QList<TCorpusMessage> LoadMailCorpus(const QString& aGnuPGHome) {
  if (aGnuPGHome.isEmpty()) return {};
  QList<TCorpusMessage> Corpus;
  const QStringList Python = QDir(kPythonData).entryList({QStringLiteral("msg_*.txt")}, QDir::Files, QDir::Name);
  for (const QString& Name : Python) Corpus.append({Name, ReadFile(kPythonData + QLatin1Char('/') + Name)});
  const QString Ours = QStringLiteral(QUILL_TEST_DATA_DIR "/mail/data/corpus");
  for (const QString& Name : QDir(Ours).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name))
    Corpus.append({Name, ReadFile(Ours + QLatin1Char('/') + Name)});
  const QString Signed = aGnuPGHome + QStringLiteral("/signed.eml");
  QString Output;
  if (!RunTool(QStringLiteral("/usr/bin/python3"), {Script("pgp_mime.py"), QStringLiteral("make"), aGnuPGHome, Signed},
               Output)) {
    qWarning("the signed message could not be made: %s", qPrintable(Output));
    return {};
  }
  Corpus.append({QStringLiteral("signed.eml"), ReadFile(Signed)});
  return Corpus;
}

TCorpusServer::TCorpusServer(const QString& aUser) : User(aUser) {}

// aWhy must be empty on entry: success is judged by its still being empty at the end.
bool TCorpusServer::Start(QString& aWhy) {
  Corpus = LoadMailCorpus(GnuPG.Path());
  if (Corpus.size() < kMinCorpusSize) {
    aWhy = QStringLiteral("the corpus holds %1 messages").arg(Corpus.size());
    return false;
  }
  Server.AddUser(User, QStringLiteral("secret"));
  for (const TCorpusMessage& Message : Corpus) Server.AddMessage(User, Message.Text);
  if (!Server.Start()) aWhy = Server.Error();
  return aWhy.isEmpty();
}

// One object for each line that isn't blank, in the order printed. A line that isn't valid JSON
// gives an empty object and so keeps its place.
QList<QJsonObject> ReadWithPython(const QStringList& aPaths) {
  const TToolResult Python = ::RunTool(QStringLiteral("/usr/bin/python3"), QStringList{Script("mail_oracle.py")} + aPaths);
  QList<QJsonObject> Result;
  if (!Python.finished || Python.exitCode != 0) {
    qWarning("the Python reader failed: %s", Python.errors.constData());
    return Result;
  }
  for (const QByteArray& Line : Python.output.split('\n')) {
    if (!Line.trimmed().isEmpty()) Result.append(QJsonDocument::fromJson(Line).object());
  }
  return Result;
}

// Lists each field in which the two readers disagree; an empty list means they agree on everything
// compared.
QStringList DifferencesFromPython(const TArticle& aArticle, const QJsonObject& aPython) {
  QStringList Differences;
  const auto Check = [&](const char* aWhat, const QString& aOurs, const QString& aTheirs) {
    if (aOurs != aTheirs) Differences << QStringLiteral("%1: ours \"%2\", Python \"%3\"").arg(aWhat, aOurs, aTheirs);
  };
  const mime::TMimeMessage& Message = aArticle.Message();
  // Runs of white space, as a folded header leaves them, count as one blank.
  Check("subject", Message.Subject.simplified(), aPython.value(QStringLiteral("subject")).toString());
  Check("sender", Message.From.Address, aPython.value(QStringLiteral("address")).toString());
  Check("sender name", Message.From.Name, aPython.value(QStringLiteral("name")).toString());
  Check("text", Normalised(aArticle.RawText()), Normalised(aPython.value(QStringLiteral("text")).toString()));
  QStringList Ours;
  for (const mime::TMimePart& Part : Message.Parts) {
    if (!Part.IsAttachment) continue;
    // An enclosed message is compared by name only: its size is written as -1 here, which the
    // Python side has to give as well.
    const bool Enclosed = Part.ContentType.startsWith(QStringLiteral("message/"), Qt::CaseInsensitive);
    // Counts line ends as LF, so the four bytes "a\r\nb" count as 3. The copy leaves the part
    // itself unchanged.
    const qsizetype Size = QByteArray(Part.Data).replace("\r\n", "\n").size();
    Ours << Part.FileName + QLatin1Char(':') + QString::number(Enclosed ? -1 : Size);
  }
  QStringList Theirs;
  // Each item is a pair of name and size, written as "name:size" like ours. Both lists keep their
  // order, so the same attachments in another order count as a difference.
  for (const QJsonValue& Item : aPython.value(QStringLiteral("attachments")).toArray())
    Theirs << Item.toArray().at(0).toString() + QLatin1Char(':') + QString::number(Item.toArray().at(1).toInt());
  Check("attachments", Ours.join(QLatin1Char(' ')), Theirs.join(QLatin1Char(' ')));
  return Differences;
}

bool VerifySignedFile(const QString& aGnuPGHome, const QString& aPath, QString& aOutput) {
  return RunTool(QStringLiteral("/usr/bin/python3"),
                 {Script("pgp_mime.py"), QStringLiteral("verify"), aGnuPGHome, aPath}, aOutput);
}

/*
 * Drives one FTP connection thread for the tests and makes the files and certificates they need. A
 * test describes the site, folder and selection in the tab, calls Start, sends commands with Run
 * and ends with Stop. The thread answers through messages that the tab records, and Run waits for
 * them there. Tab data is shared with that thread, so the setters and StatusesOf hold Tab.Lock.
 */
#include "FtpThreadFixture.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "foundation/uCertificates.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uSchemeList.h"
#include "platform/win/Messages.h"

TFtpThreadFixture::TFtpThreadFixture(std::shared_ptr<TAcceptedCertificates> aCertificates) : Tab(aCertificates) {
  // Addresses take their scheme names from the program's lookup tables.
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
}

// The thread holds a pointer to Tab, so it has to end before the members are destroyed.
TFtpThreadFixture::~TFtpThreadFixture() { Stop(); }

bool TFtpThreadFixture::Start() {
  Thread = std::make_unique<TFTPThread>(&Tab);
  Thread->Start();
  // Await gives up after 10 seconds, and its reply then does not carry the ready message. The
  // thread object is kept in that case and still needs Stop.
  return Tab.Await(FTP_THREAD_READY_MSG, 10000).Msg == FTP_THREAD_READY_MSG;
}

void TFtpThreadFixture::Stop() {
  // Makes Stop harmless before Start and when called twice, as happens when a test stops the
  // thread and the destructor follows.
  if (!Thread) return;
  Thread->Terminate();
  Thread->StopProcessing();
  // A thread waiting in its message loop would not notice the stop requests above, so WM_QUIT
  // wakes it. The result is ignored because the thread may have ended already.
  static_cast<void>(win::PostThreadMessage(Thread->ThreadID(), win::WM_QUIT, 0, 0));
  // The object may only be destroyed once its thread has finished running.
  Thread->WaitFor();
  Thread.reset();
}

TFtpReply TFtpThreadFixture::Run(win::UINT aCommand, win::UINT aReply, win::WPARAM aWParam, int aTimeoutMs) {
  // Needs a started thread. A failed post is recorded as a test failure, but the wait below still
  // runs for up to its full timeout.
  EXPECT_TRUE(win::PostThreadMessage(Thread->ThreadID(), aCommand, aWParam, 0));
  return Tab.Await(aReply, aTimeoutMs);
}

QStringList TFtpThreadFixture::Log() {
  QStringList Lines;
  // Lines taken from the thread are added to FLog, so each call returns the whole log and it stays
  // readable after Stop. Lines not yet fetched go with the thread, so call this before Stop to
  // keep the last ones.
  if (Thread && Thread->CopyLogLines(Lines)) FLog += Lines;
  return FLog;
}

void TFtpThreadFixture::SetSite(const QString& aHost, int aPort, const QString& aUser, const QString& aPassword) {
  const std::lock_guard<std::mutex> Guard(Tab.Lock);
  Tab.Site.SetHost(aHost);
  Tab.Site.SetPort(aPort);
  Tab.Site.SetUsername(aUser);
  Tab.Site.SetPassword(aPassword);
  Tab.Site.SetReadTimeout(20000);
}

void TFtpThreadFixture::SetFolder(const QString& aPath, quint32 aID) {
  const std::lock_guard<std::mutex> Guard(Tab.Lock);
  Tab.FolderPath = aPath;
  Tab.FolderID = aID;
}

void TFtpThreadFixture::SetSelection(quint32 aID, const QStringList& aNames, const QString& aSrcPath,
                                     const QString& aDstPath, quint32 aFirstItemID) {
  // Held for the whole method, so the thread cannot see a new ID with the old items.
  const std::lock_guard<std::mutex> Guard(Tab.Lock);
  Tab.HasSelection = true;
  Tab.SelectionID = aID;
  Tab.Selection.clear();
  quint32 ItemID = aFirstItemID;
  for (const QString& Name : aNames) {
    TSelectedFileInfo Item;
    Item.Name = Name;
    Item.SrcPath = aSrcPath;
    Item.DstPath = aDstPath;
    // Items are numbered in the order of the names: three names from 100 get 100, 101 and 102, the
    // IDs to pass to StatusesOf.
    Item.ID = ItemID++;
    Tab.Selection.append(Item);
  }
  // Item IDs start at the same default each time, so statuses left from an earlier selection would
  // be mixed with the new ones.
  Tab.Statuses.clear();
}

QMap<QString, qint64> TFtpThreadFixture::Listing() {
  TFastList<TFileInfoNode> Nodes;
  QMap<QString, qint64> Result;
  if (Thread->CopyToResultList(Nodes)) {
    // Folders get -1, which keeps them apart from empty files with size 0. If a name occurs twice,
    // the later entry replaces the earlier.
    for (int I = 0; I < Nodes.Count(); ++I) Result.insert(Nodes[I]->Name, Nodes[I]->IsFolder() ? -1 : Nodes[I]->Size);
  }
  // The list holds pointers to nodes that must be freed here; the map keeps its own copies of
  // names and sizes.
  Nodes.ClearAndFree();
  return Result;
}

std::vector<int> TFtpThreadFixture::StatusesOf(quint32 aItemID) {
  const std::lock_guard<std::mutex> Guard(Tab.Lock);
  return Tab.Statuses[aItemID];
}

bool AnyLineMatches(const QStringList& aLines, const QString& aPattern) {
  const QRegularExpression Pattern(aPattern);
  for (const QString& Line : aLines)
    if (Pattern.match(Line).hasMatch()) return true;
  return false;
}

QByteArray Sha256Of(const QString& aPath) {
  QFile File(aPath);
  // An unreadable file gives an empty result, so two of them would compare equal. A test comparing
  // hashes should also check that they are not empty.
  if (!File.open(QIODevice::ReadOnly)) return QByteArray();
  QCryptographicHash Hash(QCryptographicHash::Sha256);
  Hash.addData(&File);
  return Hash.result().toHex();
}

bool WriteFile(const QString& aPath, const QByteArray& aData) {
  QFile File(aPath);
  // A short write counts as failure too, so true means the file took all of the data.
  return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(aData) == aData.size();
}

bool WriteRandomFile(const QString& aPath, qint64 aSize) {
  QByteArray Data(aSize, Qt::Uninitialized);
  for (qint64 I = 0; I + 4 <= aSize; I += 4) {
    const quint32 Value = QRandomGenerator::global()->generate();
    memcpy(Data.data() + I, &Value, 4);
  }
  // Fills the bytes left after the last whole group of four, which are still uninitialised. With a
  // size of 10 the loop above covers 0 to 7 and this one sets 8 and 9 to their own index.
  for (qint64 I = aSize - aSize % 4; I < aSize; ++I) Data[I] = static_cast<char>(I);
  return WriteFile(aPath, Data);
}

namespace {

QTemporaryDir& CertificateFolder() {
  // One folder for the whole process. It is deleted with its contents at exit, so the paths handed
  // out below stay valid for every test.
  static QTemporaryDir Folder;
  return Folder;
}

}  // namespace

const TTestCertificateSet& FtpCertificates() {
  // Made on the first call and never deleted, so references to it stay valid to the end of the
  // process. If writing the files fails, the set is still returned but its root is not trusted.
  static TTestCertificateSet* Set = [] {
    auto* Made = new TTestCertificateSet;
    if (WriteTestCertificateSet(CertificateFolder().path(), QStringLiteral("127.0.0.1"), *Made))
      static_cast<void>(AddUserTrustedRoot(Made->Root->Cert.get()));
    return Made;
  }();
  return *Set;
}

const TServerIdentityFiles& SelfSignedIdentity() {
  static TServerIdentityFiles* Files = [] {
    auto* Made = new TServerIdentityFiles;
    TTestCertRecipe Leaf;
    Leaf.CommonName = QStringLiteral("127.0.0.1");
    Leaf.AltNames = QStringLiteral("IP:127.0.0.1");
    // No issuer is passed, so the certificate signs itself. Its address matches the local server,
    // but no trusted root stands behind it.
    const TTestCert Cert = MakeTestCert(Leaf, nullptr);
    Made->CertFile = CertificateFolder().path() + QStringLiteral("/self-signed.pem");
    Made->KeyFile = CertificateFolder().path() + QStringLiteral("/self-signed.key");
    static_cast<void>(WritePemFile(Made->CertFile, {&Cert}));
    static_cast<void>(WritePemFile(Made->KeyFile, {}, Cert.Key.get()));
    return Made;
  }();
  return *Files;
}

const TServerIdentityFiles& PartialWildcardIdentity() {
  static TServerIdentityFiles* Files = [] {
    auto* Made = new TServerIdentityFiles;
    TTestCertRecipe Leaf;
    Leaf.CommonName = QStringLiteral("local*");
    Leaf.AltNames = QStringLiteral("DNS:local*");
    // Signed by the root that FtpCertificates trusts, so the chain holds and a test can look at
    // the name alone. The call also creates that set if no test has needed it yet.
    const TTestCert Cert = MakeTestCert(Leaf, FtpCertificates().Root.get());
    Made->CertFile = CertificateFolder().path() + QStringLiteral("/partial-wildcard.pem");
    Made->KeyFile = CertificateFolder().path() + QStringLiteral("/partial-wildcard.key");
    static_cast<void>(WritePemFile(Made->CertFile, {&Cert}));
    static_cast<void>(WritePemFile(Made->KeyFile, {}, Cert.Key.get()));
    return Made;
  }();
  return *Files;
}

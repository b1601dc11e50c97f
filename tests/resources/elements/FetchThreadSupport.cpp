/*
 * Test doubles and waiting helpers for the fetch thread. The owner double answers from fields the
 * test sets and records the calls it gets, both under one lock, because the fetch thread and the
 * test may use it at once. The link double processes an element during the call that hands it
 * over, and the test elements then settle their status and report to their owner. AwaitFetched
 * polls that status from the test's side.
 */
#include "FetchThreadSupport.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <thread>

namespace {

QString Fingerprint(const X509* aCert) {
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int Length = 0;
  // A null certificate or a failed digest gives an empty string; otherwise the result is 64
  // lower-case hex digits of the SHA-256 digest.
  if (aCert == nullptr || X509_digest(aCert, EVP_sha256(), Digest, &Length) != 1) return {};
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(Digest), static_cast<int>(Length)).toHex());
}

// An acceptance holds for one certificate on one host and port. The host is lower-cased, so
// "LocalHost" with port 8443 gives "localhost:8443 " plus the fingerprint, the same key as
// "localhost".
QString AcceptedKey(const X509* aCert, const QString& aHost, qint32 aPort) {
  return QStringLiteral("%1:%2 %3").arg(aHost.toLower()).arg(aPort).arg(Fingerprint(aCert));
}

}  // namespace

TDMConfig TestFetchConfig() {
  TDMConfig Config;
  THTTPConfig& Http = Config.HTTP_cfg;
  Http.Accept_Text = QStringLiteral("text/html,application/xhtml+xml,*/*;q=0.8");
  Http.Accept_Style = QStringLiteral("text/css,*/*;q=0.1");
  Http.Accept_Image = QStringLiteral("image/png,image/*;q=0.8,*/*;q=0.5");
  Http.Accept_Other = QStringLiteral("*/*");
  Http.AcceptLanguage = QStringLiteral("en-US,en;q=0.5");
  Http.UserAgent = QStringLiteral("Quillmere test");
  Http.Connection = QStringLiteral("keep-alive");
  Http.SendReferer = true;
  Http.ReadTimeOut = 10000;
  return Config;
}

TFetchOwnerDouble::TFetchOwnerDouble() : Config(TestFetchConfig()) {}

void TFetchOwnerDouble::CopyConfiguration(TDMConfig& aDstConfig) {
  const std::lock_guard Guard(Lock);
  aDstConfig = Config;
}

int TFetchOwnerDouble::GetContentTypeAction(const QString& aContentType) {
  const std::lock_guard Guard(Lock);
  // Parameters and case are dropped: "Text/HTML; charset=utf-8" is looked up as "text/html". Names
  // in Actions must therefore be lower case and bare. The first match wins, and an unlisted type
  // gives 0.
  const QString Type = aContentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
  for (const auto& [Name, Action] : Actions) {
    if (Name == Type) return Action;
  }
  return 0;
}

void TFetchOwnerDouble::DMWT_SetItemStatus(win::DWORD, qint32 aStatus) {
  const std::lock_guard Guard(Lock);
  ItemStatuses.push_back(aStatus);
}

void TFetchOwnerDouble::DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute, int) {
  const std::lock_guard Guard(Lock);
  Downloads.append(aURI + (aAutoExecute ? QStringLiteral(" true") : QStringLiteral(" false")));
}

int TFetchOwnerDouble::LoginManager_SearchRealm(const QString&, const QString& aHost, const QString& aRealm, int aPort,
                                                QString& aUsername, QString& aPassword, bool& aSendMsg,
                                                std::shared_ptr<ICefAuthCallback>) {
  const std::lock_guard Guard(Lock);
  LoginCalls.append(QStringLiteral("SearchRealm %1:%2 %3").arg(aHost).arg(aPort).arg(aRealm));
  // The caller is asked to send the message only while the login is pending. The name and password
  // are written only once it is granted; otherwise the caller's strings stay as they were.
  aSendMsg = LoginStatus == LOGIN_STATUS_PENDING;
  if (LoginStatus == LOGIN_STATUS_GRANTED) {
    aUsername = LoginUser;
    aPassword = LoginPassword;
  }
  return LoginStatus;
}

// Only records the call: LoginStatus stays as it is, and a repeated realm also returns true.
bool TFetchOwnerDouble::LoginManager_Add(const QString&, const QString& aHost, const QString& aRealm, int aPort) {
  const std::lock_guard Guard(Lock);
  LoginCalls.append(QStringLiteral("Add %1:%2 %3").arg(aHost).arg(aPort).arg(aRealm));
  return true;
}

int TFetchOwnerDouble::LoginManager_GetItemStatus(const QString&, const QString&, const QString&, int) {
  const std::lock_guard Guard(Lock);
  LoginCalls.append(QStringLiteral("GetItemStatus"));
  return LoginStatus;
}

bool TFetchOwnerDouble::LoginManager_SetItemStatus(const QString&, const QString&, const QString&, int, int aStatus) {
  const std::lock_guard Guard(Lock);
  LoginCalls.append(QStringLiteral("SetItemStatus %1").arg(aStatus));
  // One status serves all hosts and realms, so the next SearchRealm or GetItemStatus returns this
  // value whatever it asks about.
  LoginStatus = aStatus;
  return true;
}

void TFetchOwnerDouble::LoginManager_SendLoginPending(bool) {
  const std::lock_guard Guard(Lock);
  LoginCalls.append(QStringLiteral("SendLoginPending"));
}

bool TFetchOwnerDouble::Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  const std::lock_guard Guard(Lock);
  return Accepted.contains(AcceptedKey(aCert, aHost, aPort));
}

bool TFetchOwnerDouble::Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  const std::lock_guard Guard(Lock);
  const QString Key = AcceptedKey(aCert, aHost, aPort);
  // A key already present returns false and isn't stored twice.
  if (Accepted.contains(Key)) return false;
  Accepted.append(Key);
  return true;
}

bool TFetchOwnerDouble::AskCertificateQuestion(const QString& aText) {
  const std::lock_guard Guard(Lock);
  Questions.append(aText);
  return QuestionAnswer;
}

int TFetchOwnerDouble::QuestionCount() {
  const std::lock_guard Guard(Lock);
  return static_cast<int>(Questions.size());
}

int TFetchOwnerDouble::LoginCallCount(const QString& aPrefix) {
  const std::lock_guard Guard(Lock);
  int Count = 0;
  for (const QString& Call : LoginCalls) {
    // Matches the start of the recorded text, so "SearchRealm" counts the calls for every host,
    // while a longer prefix with host and port narrows the count.
    if (Call.startsWith(aPrefix)) ++Count;
  }
  return Count;
}

// Runs the processing on the calling thread, so the element has been processed when this returns.
// A null element still counts as a task.
void TFetchLinkDouble::AddResourceTask(TResourceElement* aElement) {
  ++Tasks;
  if (aElement != nullptr) aElement->ProcessElement();
}

TTestDocument::TTestDocument(qint32 aDocID, const QString& aBaseHost) : FDocID(aDocID), FBaseHost(aBaseHost) {}

void TTestDocument::AddText(qint32 aResourceID) {
  const std::lock_guard Guard(FLock);
  FTexts.push_back(aResourceID);
}

void TTestDocument::SetCompletedText(qint32 aResourceID, bool aError) {
  const std::lock_guard Guard(FLock);
  // Appended without a check for duplicates, so a text completed twice shows up as two entries.
  FCompleted.emplace_back(aResourceID, aError);
}

void TTestDocument::AddStyle(qint32 aResourceID) {
  const std::lock_guard Guard(FLock);
  FStyles.push_back(aResourceID);
}

void TTestDocument::AddImage(qint32 aResourceID) {
  const std::lock_guard Guard(FLock);
  FImages.push_back(aResourceID);
}

// Returns a copy made under the lock, which the test can walk while further texts are added.
std::vector<qint32> TTestDocument::Texts() {
  const std::lock_guard Guard(FLock);
  return FTexts;
}

std::vector<qint32> TTestDocument::Styles() {
  const std::lock_guard Guard(FLock);
  return FStyles;
}

std::vector<qint32> TTestDocument::Images() {
  const std::lock_guard Guard(FLock);
  return FImages;
}

std::vector<std::pair<qint32, bool>> TTestDocument::Completed() {
  const std::lock_guard Guard(FLock);
  return FCompleted;
}

void TTestImageElement::ProcessElement() {
  HasContents = GetRawStreamSize() > 0;
  // An empty body is an error for an image, whereas the style and feed elements below accept one.
  // HasContents is set before the status because AwaitFetched may end its wait as soon as the
  // status changes.
  SetStatus(HasContents ? RES_STATUS_OK : RES_STATUS_PROCESSING_ERROR);
  OwnerSetCompleted();
}

void TTestStyleElement::ProcessElement() {
  HasContents = GetRawStreamSize() > 0;
  SetStatus(RES_STATUS_OK);
  OwnerSetCompleted();
}

void TTestFeedElement::ProcessElement() {
  HasContents = GetRawStreamSize() > 0;
  SetStatus(RES_STATUS_OK);
  OwnerSetCompleted();
}

bool WaitFor(const std::function<bool()>& aDone, int aTimeoutMs) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(aTimeoutMs);
  // The condition is tested before the deadline, so one that already holds succeeds even with a
  // timeout of 0. It runs on the calling thread about every 5 ms.
  while (!aDone()) {
    if (std::chrono::steady_clock::now() > Deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool AwaitFetched(TResourceElement& aElement, TFetchChildThread& aThread, int aTimeoutMs) {
  return WaitFor(
      [&] {
        const quint8 Status = aElement.Status();
        // An element found idle again is claimed and queued once more, in the order the fixture's
        // Queue uses: claim, link to the thread, add. Without this it would stay idle until the
        // timeout.
        if (Status == RES_STATUS_IDLE && aElement.CheckIdleStatus()) {
          aElement.SetDownloaderThread(&aThread);
          aThread.AddResource(&aElement);
        }
        // Judges the status read at the start of this pass, so a requeued element is looked at
        // afresh on the next one. True means only that the status reached RES_STATUS_OK or above;
        // the caller must still check which it is.
        return Status >= RES_STATUS_OK;
      },
      aTimeoutMs);
}

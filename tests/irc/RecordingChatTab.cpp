/*
 * Plays the chat tab for an IRC thread, handing it a profile and noting what it reports. The
 * overrides here share one mutex, since the thread calls them while a test may look at the same
 * fields. Accepted certificates are matched by their encoded bytes together with host and port.
 */
#include "RecordingChatTab.h"

#include <openssl/x509.h>

namespace {

QByteArray Der(const X509* aCert) {
  unsigned char* Bytes = nullptr;
  // Given a null pointer, i2d_X509 allocates the buffer itself, so it has to be released with
  // OPENSSL_free after copying.
  const int Length = i2d_X509(aCert, &Bytes);
  if (Length <= 0) return QByteArray();
  QByteArray Result(reinterpret_cast<const char*>(Bytes), Length);
  OPENSSL_free(Bytes);
  return Result;
}

}  // namespace

TRecordingChatTab::TRecordingChatTab() = default;

bool TRecordingChatTab::CopyToBookmark(TIRCBookmark& aBookmark) {
  const std::lock_guard<std::mutex> Guard(Lock);
  aBookmark.CopyBookmark(&Server);
  return true;
}

void TRecordingChatTab::IncludeTask(int aTask) {
  const std::lock_guard<std::mutex> Guard(Lock);
  TaskCalls.emplace_back(aTask, true);
}

void TRecordingChatTab::ExcludeTask(int aTask) {
  const std::lock_guard<std::mutex> Guard(Lock);
  TaskCalls.emplace_back(aTask, false);
}

bool TRecordingChatTab::Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  const std::lock_guard<std::mutex> Guard(Lock);
  return Accepted.count({Der(aCert), aHost, aPort}) > 0;
}

bool TRecordingChatTab::Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) {
  const std::lock_guard<std::mutex> Guard(Lock);
  // False when the same certificate, host and port were accepted before.
  return Accepted.insert({Der(aCert), aHost, aPort}).second;
}

bool TRecordingChatTab::AskCertificateQuestion(const QString& aText) {
  const std::lock_guard<std::mutex> Guard(Lock);
  CertificateQuestions << aText;
  return CertificateAnswer;
}

// Takes no lock, so the profile must be filled while no thread reads it.
void SetTestServer(TIRCBookmark& aServer, int aPort, const QString& aNick, bool aUseTLS) {
  aServer.SetHost(QStringLiteral("127.0.0.1"));
  aServer.SetPort(aPort);
  aServer.SetNickname(aNick);
  aServer.SetAltNickname(aNick + QStringLiteral("_"));
  aServer.SetUsername(QStringLiteral("quill"));
  aServer.SetRealname(QStringLiteral("Quill Tester"));
  aServer.SetTextEncoding(4);
  aServer.SetUseTLS(aUseTLS);
}

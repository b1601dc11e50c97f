#pragma once
// The chat tab as its IRC thread sees it: the profile a test sets, every notice
// posted to its window (kept by a reply window on the main thread), the task
// calls, the accepted certificates and a scripted answer to the certificate
// question.
#include <openssl/types.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <mutex>
#include <set>
#include <tuple>
#include <vector>

#include "bookmarks/uIRCBookmark.h"
#include "irc/uIRCThreadPanel.h"
#include "support/ReplyWindow.h"

class TRecordingChatTab final : public IIRCThreadPanel {
 public:
  TRecordingChatTab();

  win::HWND Handle() override { return FWindow.Handle(); }
  bool CopyToBookmark(TIRCBookmark& aBookmark) override;
  void IncludeTask(int aTask) override;
  void ExcludeTask(int aTask) override;
  bool Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) override;
  bool AskCertificateQuestion(const QString& aText) override;

  TReplyWindow& Window() { return FWindow; }

  std::mutex Lock;  // guards every field below
  TIRCBookmark Server;
  std::vector<std::pair<int, bool>> TaskCalls;  // (task, included)
  bool CertificateAnswer = false;
  QStringList CertificateQuestions;
  // Accepted certificates by DER bytes, host and port.
  std::set<std::tuple<QByteArray, QString, qint32>> Accepted;

 private:
  TReplyWindow FWindow;
};

// A profile for 127.0.0.1:aPort with the nickname aNick.
void SetTestServer(TIRCBookmark& aServer, int aPort, const QString& aNick, bool aUseTLS = false);

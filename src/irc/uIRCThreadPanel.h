#pragma once
// The chat tab as its IRC thread reaches it. The thread calls these from its own
// thread (the task calls also from the chat tab's, inside AddPending); the tab
// guards its profile and its task set with its own locks.
#include <openssl/types.h>

#include <QString>

#include "platform/win/WinTypes.h"

class TIRCBookmark;

class IIRCThreadPanel {
 public:
  // The tab's window, which receives every notice.
  virtual win::HWND Handle() = 0;
  // Copies the tab's server profile into the thread's own.
  virtual bool CopyToBookmark(TIRCBookmark& aBookmark) = 0;
  // The tab's busy tasks (IRC_TASK_PENDING while requests are queued).
  virtual void IncludeTask(int aTask) = 0;
  virtual void ExcludeTask(int aTask) = 0;

  // The certificates the user accepted in this run, for that host and port (the
  // central service object's list, shared by every tab).
  virtual bool Cert_CheckVerified(const X509* aCert, const QString& aHost, qint32 aPort) = 0;
  virtual bool Cert_SetVerified(const X509* aCert, const QString& aHost, qint32 aPort) = 0;
  // A Yes/No warning about a certificate, answered on the main thread while the
  // thread waits; No by default and once the program or tab shuts down.
  virtual bool AskCertificateQuestion(const QString& aText) = 0;

 protected:
  ~IIRCThreadPanel() = default;
};

#pragma once
// What the mail check tests run the fetch child thread with: the mail database as a
// double that keeps the stored messages in memory, the e-mail tab (a window of the
// main thread and its coordinator's thread), and the e-mail client's send task as
// far as the fetch needs it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <mutex>
#include <vector>

#include "TaskThreadSupport.h"
#include "resources/elements/uEmailResourceElement.h"
#include "resources/elements/uFetchMailStore.h"
#include "resources/elements/uResourceOwners.h"

class TMailStoreDouble final : public IFetchMailStore {
 public:
  struct TStored {
    QByteArray Text;
    QString UID;
    qint32 FolderID = 0;
    qint32 Flags = 0;
  };

  qint32 EMAIL_MessagesExists(qint32 aAccountID, const QString& aUID) override;
  qint32 EMAIL_GetFolderID(qint32 aAccountID, qint32 aFolderKind) override;
  bool EMAIL_InsertMessage(const TFetchedMessage& aMessage, qint32 aFolderID, qint32 aFlags, qint32 aSignatureID,
                           bool& aMsgExists, bool& aSameText) override;

  std::vector<TStored> Stored();
  int Count(const QString& aCall);

  // Guards every field below.
  std::mutex Lock;
  qint32 InboxID = 1;
  // Messages the database finds equal, by their Subject, with the text stored for them.
  std::map<QString, QByteArray> Equal;
  std::vector<TStored> Messages;
  QStringList Calls;
};

// The e-mail tab as an owner of a mail task: its window records what reaches it
// (pumped on the main thread), its coordinator thread what reaches that.
class TMailTabDouble final : public IResourceTabPanel {
 public:
  win::HWND Handle() override { return Window.Handle(); }
  qint32 PageID() const override { return 1; }
  win::DWORD WorkerThreadID() const override { return Coordinator.ThreadID(); }
  void SetResponseText(const QString& aResponseText) override;
  QStringList ResponseTexts();

  TWindowRecorder Window;
  TMessageSink Coordinator;

 private:
  std::mutex FLock;  // guards FResponseTexts
  QStringList FResponseTexts;
};

// The send task of the e-mail client: the outgoing server of its account, and the
// progress it was told.
class TTestSendElement final : public TEmailResourceElement, public IEmailPostResourceKind {
 public:
  explicit TTestSendElement(quint32 aID, IResourceManagerLink* aManager = nullptr) : TEmailResourceElement(aID, aManager) {}
  bool IsPOPCheck() const override { return false; }
  bool IsSMTPPost() const override { return true; }
  qint32 ResourceType() const override { return 9; }
  QString GetScheme() const override { return QStringLiteral("smtp"); }
  QString GetHostPort(const TEmailConfig& aConfig) const override {
    return aConfig.Outgoing.host + QLatin1Char(':') + QString::number(aConfig.Outgoing.port);
  }
  void CopyToMessage(TOutgoingMessage& aMessage) override { aMessage = Message; }
  void OwnerSendStatus(qint32 aStatus) override;
  void OwnerSetCompleted() override {}
  std::vector<qint32> Statuses();

  TOutgoingMessage Message;

 private:
  std::mutex FLock;  // guards FStatuses
  std::vector<qint32> FStatuses;
};

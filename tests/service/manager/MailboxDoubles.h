#pragma once
// What a mail check through the service object stores into: the mail client's
// message model as a double that keeps a message as its MIME bytes (with the
// subject, sender and date the mail database compares), and an email.db double
// that keeps the stored messages, finds them by UID and finds a message without
// a UID equal to a stored one by subject, sender and date, as the database does.
// Its other operations answer as the facade tests' double does.
#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>
#include <vector>

#include "FacadeTestDoubles.h"
#include "service/manager/uMessageModelLink.h"

struct TTestArticle {
  QByteArray Text;
  QString UID;
  QString Subject;
  QString Sender;
  QString Date;
};

class TMessageModelDouble final : public IMessageModel {
 public:
  std::shared_ptr<TArticle> NewArticle() override;
  std::shared_ptr<TArticle> ArticleFromText(const QByteArray& aText, const QString& aUID) override;
  QByteArray ArticleText(const TArticle& aArticle) override;

  // The double's own message behind a message of the model.
  static TTestArticle& Of(TArticle& aArticle) { return *reinterpret_cast<TTestArticle*>(&aArticle); }
  static const TTestArticle& Of(const TArticle& aArticle) {
    return *reinterpret_cast<const TTestArticle*>(&aArticle);
  }
  static TTestArticle Read(const QByteArray& aText, const QString& aUID = {});
};

class TMailboxDBDouble final : public TDatabaseThreadDouble {
 public:
  struct TStored {
    int ID = 0;
    int FolderID = 0;
    int Flags = 0;
    TTestArticle Article;
  };
  static constexpr int kInboxID = 3;

  TMailboxDBDouble(TDownloadManager& aManager, std::shared_ptr<TFacadeLog> aLog)
      : TDatabaseThreadDouble(QStringLiteral("email"), std::move(aLog)), FManager(aManager) {}
  ~TMailboxDBDouble() override { WaitFor(); }

  using TDatabaseThreadDouble::GetFolderID;
  using TDatabaseThreadDouble::MessagesExists;
  int GetFolderID(int aAccountID, int aFlag) override;
  int MessagesExists(int aAccountID, const QString& aUID) override;
  bool InsertMessage(const TArticle& aMessage, int aFolderID, int aMsgFlags, int aSignatureID, bool aSetStatus,
                     bool& aMsgExists) override;
  bool GetHeaders(int aFolderID, int aOrder, const TFilterParameters& aFilterParameters,
                  TEmailHeaderInfoArray& aHeaderArray) override;
  bool GetMessage(int aMessageID, TArticle& aMessage, bool aSetRead, int& aSignatureID) override;

  void AddStored(int aFolderID, const TTestArticle& aArticle);
  std::vector<TStored> Stored();

 protected:
  void Execute() override;

 private:
  TDownloadManager& FManager;
  std::mutex FLock;  // guards FStored
  std::vector<TStored> FStored;
};

#pragma once
// The network job that sends one message with an account's outgoing server and
// then files it in the account's Sent folder: a fetch child thread speaks SMTP
// (it takes the message through CopyToMessage), a task pool thread files it
// (ProcessElement). The composer's thread makes one per message; the account
// wizard makes one in test mode to try the outgoing server, which only connects.
//
// The message goes out without its Bcc line; the Bcc addresses are envelope
// recipients only.
#include <memory>

#include "resources/elements/uEmailResourceElement.h"

class TArticle;
class TArticleInfo;
class IEmailDatabaseCalls;
class TDownloadManager;

// How a send ended, for the composer: sent and filed in Sent; sent but not filed
// (no Sent folder, or the store refused it: the message must not be sent again);
// not sent at all.
enum class TEmailSendOutcome { soPending, soSentAndFiled, soSentNotFiled, soNotSent };

class TEmailPostResourceElement final : public TEmailResourceElement, public IEmailPostResourceKind {
 public:
  TEmailPostResourceElement(quint32 aID, TDownloadManager* aDownloadManagerObj);
  ~TEmailPostResourceElement() override;

  bool IsPOPCheck() const override { return false; }
  bool IsSMTPPost() const override { return true; }
  qint32 ResourceType() const override { return 9; }
  QString GetScheme() const override;
  // The outgoing server as "host:port".
  QString GetHostPort(const TEmailConfig& aConfig) const override;

  // The stored message the send was made from (a draft or a template); 0 or less: none.
  qint32 MessageID() const { return FMessageID; }
  qint32 SignatureID() const { return FSignatureID; }

  // Fills the message from the composer's record; takes its stored id and
  // signature. False without a message, while stopping or on a failure.
  [[nodiscard]] bool CopyFromInfo(const TArticleInfo& aInfo, bool aAddNewsreaderHeader);
  [[nodiscard]] bool CopyFromMessage(const TArticle* aMessage);
  // aMessage becomes a re-read copy of the task's message; aLength the bytes of
  // its whole text (0 when nothing was copied).
  [[nodiscard]] bool CopyToMessage(TArticle& aMessage, qint64& aLength);
  // What the fetch thread sends: the text without Bcc, the sender and every
  // recipient of To, Cc and Bcc. Empty while stopping.
  void CopyToMessage(TOutgoingMessage& aMessage) override;

  // Files the sent message (not in test mode), then tells the owners.
  void ProcessElement() override;
  // Test mode: EMAIL_CONFIG_CHECKED_MSG to the wizard. Otherwise POST_TASK_DONE_MSG
  // to the composer, which reads HasContents and SendOutcome.
  void OwnerSetCompleted() override;
  // The send progress in percent to the composer.
  void OwnerSendStatus(qint32 aStatus) override;

  TEmailSendOutcome SendOutcome();

 private:
  IEmailDatabaseCalls* const FManager;
  std::unique_ptr<TArticle> FMessage;  // under RawDataStreamCS
  qint32 FMessageID = -1;
  qint32 FSignatureID = 0;
};

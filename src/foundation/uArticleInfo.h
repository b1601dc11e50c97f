#pragma once
// What the label and content flags of a message need to read of the message
// model, which lives in the mail client. Each getter catches its own failures and
// answers empty or false.
#include <QString>

class IArticleInfo {
 public:
  virtual ~IArticleInfo() = default;
  // The From address item as display text.
  virtual QString SenderText() const = 0;
  // The addresses of the To recipients as one text, as the recipient list gives them.
  virtual QString ToAddressesText() const = 0;
  virtual QString Subject() const = 0;
  // The message has body lines or text parts.
  virtual bool HasBody() const = 0;
  // A message part is a text part.
  virtual bool HasTextMessageParts() const = 0;
  // A message part is an attachment.
  virtual bool HasAttachments() const = 0;
};

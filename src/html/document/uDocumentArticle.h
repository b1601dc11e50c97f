#pragma once
// What a document keeps of the mail or news message it was made from: the header
// values printed above it. The message model lives with the mail client, which
// answers this for whoever makes the document.
#include <QString>
#include <QStringList>

class TDocument;

class IDocumentArticle {
 public:
  virtual ~IDocumentArticle() = default;
  // The From address as display text; empty when there is none.
  virtual QString SenderText() const = 0;
  // The To recipients' addresses as one text.
  virtual QString ToAddressesText() const = 0;
  virtual QStringList NewsgroupList() const = 0;
  virtual QString Subject() const = 0;
  // Local time; 0 when the message has no date.
  virtual double MessageDate() const = 0;
};

// The message's header values become the document's; without a message they are
// emptied. A message without a date leaves the date empty.
void CopyFromArticle(TDocument& aDocument, const IDocumentArticle* aArticle);

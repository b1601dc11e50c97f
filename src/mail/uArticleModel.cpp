/*
 * Hands each call on to the article it is given and keeps nothing between calls. Two text forms
 * pass through and must not be mixed: SaveAllToStream and LoadFromStream use the stored form with
 * its closing full-stop line, while LoadFromFile, ArticleFromText and ArticleText use plain
 * message text. The two plain-text readers also log what the parser found odd.
 */
#include "mail/uArticleModel.h"

#include "mail/uArticle.h"
#include "mail/uMailLog.h"

std::shared_ptr<TArticle> TArticleModel::NewArticle() { return std::make_shared<TArticle>(); }

QByteArray TArticleModel::SaveAllToStream(const TArticle& aArticle) { return aArticle.SaveAllToStream(); }

// An empty text is refused here, although TArticle itself would read it as an empty message; the
// article is then left untouched.
bool TArticleModel::LoadFromStream(TArticle& aArticle, const QByteArray& aText) {
  return !aText.isEmpty() && aArticle.LoadFromStream(aText);
}

namespace {

// An odd text is stored as it came all the same; the log says which one, once.
void LogDefects(const TArticle& aArticle, const QString& aWhich) {
  const QStringList& Defects = aArticle.Message().Defects;
  if (!Defects.isEmpty())
    qCInfo(lcMail).noquote() << aWhich << "is kept as it arrived:" << Defects.join(QStringLiteral("; "));
}

}  // namespace

// Defects are logged only after a successful load and do not change the result.
bool TArticleModel::LoadFromFile(TArticle& aArticle, const QString& aFileName) {
  if (!aArticle.LoadFromFile(aFileName)) return false;
  LogDefects(aArticle, aFileName);
  return true;
}

TArticleFields TArticleModel::Fields(const TArticle& aArticle) {
  const mime::TMimeMessage& Message = aArticle.Message();
  TArticleFields Fields;
  Fields.MessageID = Message.MsgId;
  Fields.Subject = Message.Subject;
  Fields.FromName = Message.From.Name;
  Fields.FromAddress = Message.From.Address;
  Fields.FromText = aArticle.SenderText();
  Fields.Recipients = aArticle.ToAddressesText();
  Fields.UID = aArticle.UID;
  Fields.MsgViewerText = aArticle.MsgViewerText();
  Fields.Date = aArticle.Date();
  Fields.IMAPInternalDate = aArticle.IMAPInternalDate();
  Fields.HasBody = aArticle.HasBody();
  Fields.HasTextMessageParts = aArticle.HasTextMessageParts();
  Fields.HasAttachments = aArticle.HasAttachments();
  return Fields;
}

std::shared_ptr<TArticle> TArticleModel::ArticleFromText(const QByteArray& aText, const QString& aUID) {
  auto Article = std::make_shared<TArticle>();
  if (!Article->LoadFromPlainText(aText)) return nullptr;
  // The UID is not part of the text, so it has to be set separately after the load.
  Article->UID = aUID;
  LogDefects(*Article, QStringLiteral("Message ") + aUID);
  return Article;
}

QByteArray TArticleModel::ArticleText(const TArticle& aArticle) { return aArticle.SaveToPlainText(); }

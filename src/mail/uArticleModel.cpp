#include "mail/uArticleModel.h"

#include "mail/uArticle.h"

std::shared_ptr<TArticle> TArticleModel::NewArticle() { return std::make_shared<TArticle>(); }

QByteArray TArticleModel::SaveAllToStream(const TArticle& aArticle) { return aArticle.SaveAllToStream(); }

bool TArticleModel::LoadFromStream(TArticle& aArticle, const QByteArray& aText) {
  return !aText.isEmpty() && aArticle.LoadFromStream(aText);
}

bool TArticleModel::LoadFromFile(TArticle& aArticle, const QString& aFileName) {
  return aArticle.LoadFromFile(aFileName);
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
  if (aText.trimmed().isEmpty() || !Article->LoadFromPlainText(aText)) return nullptr;
  Article->UID = aUID;
  return Article;
}

QByteArray TArticleModel::ArticleText(const TArticle& aArticle) { return aArticle.SaveToPlainText(); }

// What the news tab hands the news composer: the group address to post to, the
// answered article with its quoted text, or the stored local article to edit.
// The composer tab is opened by the window's tab body; a tab outside a window
// opens nothing.
#include <QStringList>
#include <QUrl>
#include <memory>

#include "ui/pages/uPageTabBody.h"
#include "foundation/uEntitiesList.h"
#include "mail/uArticle.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "news/ui/uNNTPPanel.h"
#include "ui/controls/uTreeViewEx.h"

namespace {
// The composer's editor actions.
constexpr int kComposeNew = 1;
constexpr int kComposeEdit = 2;
constexpr int kComposeAnswer = 3;
}  // namespace

QString TNNTPPanel::NewsgroupURI() const {
  const QUrl Address(TabURI());
  const QStringList Segments = Address.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
  if (!Address.isValid() || Segments.isEmpty()) return {};
  const QString Group = QUrl::fromPercentEncoding(Segments.first().toUtf8());
  return Address.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo) +
         u'/' + Group;
}

QString TNNTPPanel::LocalArtURI() const {
  const TCSGuard Guard(LocalArtURICS.get());
  return Guard ? FLocalArtURI : QString();
}

void TNNTPPanel::NewArticle() {
  TPageTabBody* Body = EnclosingBody();
  const QString Address = NewsgroupURI();
  if (Body == nullptr || Address.isEmpty()) return;
  (void)Body->RequestNewTab_NNTPMessageEditor(Address, nullptr, -1, QString(), 0, kComposeNew, {});
}

void TNNTPPanel::EditLocalArticle() {
  TPageTabBody* Body = EnclosingBody();
  const int ArticleID = FModel.ArticleID();
  std::unique_ptr<TArticle> Article;
  if (Body == nullptr || FMessageViewer == nullptr || ArticleID <= 0 || !FMessageViewer->SaveToMessage(Article))
    return;
  (void)Body->RequestNewTab_NNTPMessageEditor(LocalArtURI(), Article.get(), ArticleID, QString(),
                                              FMessageViewer->SignatureID(), kComposeEdit, {});
}

void TNNTPPanel::MessageViewerReplyClick() {
  if (FMessageViewer != nullptr) FMessageViewer->SaveText();
}

void TNNTPPanel::MessageViewerTextAvailable() {
  TPageTabBody* Body = EnclosingBody();
  std::unique_ptr<TArticle> Article;
  if (Body == nullptr || FMessageViewer == nullptr || FMessageEnumerator == nullptr ||
      !FMessageViewer->SaveToMessage(Article))
    return;
  const QString MessageID = FModel.GetHeaderText(3, FMessageEnumerator->ListItemIndex());
  // The quoted lines go into the composer's HTML as text, never as markup.
  const TEntitiesList Entities;
  const QStringList Lines =
      Entities.EscapeString(FMessageViewer->TextString(), false, true).split(QStringLiteral("\r\n"));
  (void)Body->RequestNewTab_NNTPMessageEditor(NewsgroupURI(), Article.get(), -1, MessageID, 0, kComposeAnswer,
                                              Lines);
}

void TNNTPPanel::MessageViewerComposeClick() {
  if ((GetSubscriptionsShown() && GetNewsgroupSelected()) || GetListedNewsgroupShown())
    NewArticle();
  else if (GetLocalFolderSelected())
    EditLocalArticle();
}

void TNNTPPanel::EnumeratorListDblClick() {
  if (FMessageEnumerator == nullptr) return;
  FMessageEnumerator->SaveItemListIndexes();
  if (GetLocalFolderSelected()) EditLocalArticle();
}

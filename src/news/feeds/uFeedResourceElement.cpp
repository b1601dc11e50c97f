/*
 * Turns a finished download into stored feed items. ProcessElement checks the media type, decodes
 * the text, has ParseFeed read and store it, and then tells the owners. ParseFeed lends the job's
 * facts to a TFeedReader and takes over its items. SetFeedInfo has to come first, because its
 * subscription id is stamped on every item.
 */
#include "news/feeds/uFeedResourceElement.h"

#include <exception>

#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "news/feeds/uFeedReader.h"
#include "news/feeds/uFeedsLog.h"
#include "resources/elements/uOwnerNotices.h"

QString TFeedResourceElement::GetDefaultFileName() const {
  const QString Word = GlobalTranslations().GetItem(5);
  const QString HostName = Host();
  return HostName.isEmpty() ? Word : HostName + u'_' + Word;
}

bool TFeedResourceElement::GetIsExpectedContentType() const {
  const TContentType* Type = ContentTypeObject();
  // A missing type is accepted, so the parser decides in that case.
  return Type == nullptr || Type->NoneMIMEType() || Type->FeedMIMEType() || Type->XMLMIMEType();
}

void TFeedResourceElement::OwnerSetCompleted() { PostOwnerNotices(TOwnerNoticeKind::JobCompleted, NoticeFacts()); }

void TFeedResourceElement::ProcessElement() {
  // The fetch thread's boundary for this job: whatever fails ends in status 6 and
  // the scheduler still hears of the job.
  bool Done = false;
  // Each step needs the one before it, and the first false skips the rest. The status is set
  // before the owners are told, so they find the final one.
  Done = GetIsExpectedContentType() && DecodeXMLText() && ParseFeed();
  SetProcessed(Done);
  OwnerSetCompleted();
}

void TFeedResourceElement::SetFeedInfo(const QString& aName, TColor aColor, qint32 aAnnType,
                                       qint32 aSubscriptionID) {
  FName = aName;
  FColor = aColor;
  FAnnType = static_cast<quint8>(aAnnType);
  FSubscriptionID = aSubscriptionID;
}

void TFeedResourceElement::GetFeedResult(qint32& aNewItems, QString& aName, TColor& aColor,
                                         qint32& aAnnType) const {
  aNewItems = FNewItems;
  aName = FName;
  aColor = FColor;
  aAnnType = FAnnType;
}

bool TFeedResourceElement::ParseFeed() {
  if (!FItemList) FItemList = std::make_unique<TFastObjectList<TFeedItem>>();
  FItemList->ClearAndFree();
  FTotalItems = 0;
  FNewItems = 0;
  TFeedReader Reader;
  Reader.SubscriptionID = FSubscriptionID;
  Reader.FeedAddress = BaseURIStr();
  Reader.LastModified = LastModified;
  Reader.FetchTime = NowUTC();
  // The label rules must be there before the parse, as the reader applies them to each item it
  // completes.
  if (Store && !Store->GetArtFlags(Reader.LabelRules)) return false;
  if (!Reader.ParseFeed(TextString())) return false;
  FTotalItems = Reader.TotalItems;
  // The reader's items move over; the list owns them from here.
  for (int I = 0; I < Reader.ItemList.Count(); ++I) FItemList->Add(Reader.ItemList[I]);
  // Clear, not ClearAndFree: the items now belong to FItemList and must survive the reader.
  Reader.ItemList.Clear();
  if (!Store) return true;
  // A feed without items is read, not broken, as long as its subscription is still
  // there.
  if (FItemList->Count() == 0) return Store->SubscriptionExists(FSubscriptionID);
  quint32 NewItems = 0;
  const bool Stored = Store->InsertFeedItemList(*FItemList, NewItems);
  FNewItems = static_cast<qint32>(NewItems);
  return Stored;
}

/*
 * Maps media types to actions through a list that is searched by halving on the type and subtype
 * texts. Entries are built from a name or from table ids, appended, and put in order by SortList.
 * Creating an entry and loading the defaults sort by themselves; after a plain add or an edit the
 * caller must sort before the next search.
 */
#include "storage/settings/uContentTypeActionList.h"

#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uMimeSubtypeApplicationList.h"
#include "foundation/uMimeSubtypeAudioList.h"
#include "foundation/uMimeSubtypeImageList.h"
#include "foundation/uMimeSubtypeMessageList.h"
#include "foundation/uMimeSubtypeModelList.h"
#include "foundation/uMimeSubtypeMultipartList.h"
#include "foundation/uMimeSubtypeTextList.h"
#include "foundation/uMimeSubtypeVideoList.h"

namespace {
// These ids go into the entries, whose empty texts are looked up from them, so they must agree
// with the numbering of the media-type table.
constexpr qint32 kTypeApplication = 0;
constexpr qint32 kTypeAudio = 1;
constexpr qint32 kTypeImage = 3;
constexpr qint32 kTypeMessage = 4;
constexpr qint32 kTypeModel = 5;
constexpr qint32 kTypeMultipart = 6;
constexpr qint32 kTypeText = 7;
constexpr qint32 kTypeVideo = 8;

// The default action of a registered subtype, by ids: the exceptions are the feed
// and document types the program shows, and the playlists it plays.
qint32 DefaultAction(qint32 aType, qint32 aSubType) {
  switch (aType) {
    case kTypeApplication:
      // The numbers are positions in the subtype table, as SetDefaultValues counts them. A subtype
      // inserted ahead of rss+xml would move it from 162 to 163, where it would fall to the save
      // action.
      switch (aSubType) {
        case 5:    // atom+xml
        case 153:  // rdf+xml
        case 162:  // rss+xml
        case 956:  // xhtml+xml
        case 958:  // xml
          return kContentTypeActionDefault;
        case 109:  // mpegurl
        case 124:  // ogg
        case 142:  // pls+xml
        case 915:  // x-mpegurl
          return kContentTypeActionMediaPlayer;
        default: return kContentTypeActionSave;
      }
    case kTypeAudio:
    case kTypeVideo: return kContentTypeActionMediaPlayer;
    case kTypeImage: return kContentTypeActionDefault;
    case kTypeText:
      switch (aSubType) {
        case 2:   // css
        case 10:  // html
        case 11:  // ico
        case 14:  // plain
        case 56:  // xml
          return kContentTypeActionDefault;
        default: return kContentTypeActionSave;
      }
    default: return kContentTypeActionSave;
  }
}

const TMimeSearchList* SubtypeTable(qint32 aType) {
  switch (aType) {
    case kTypeApplication: return GlobalMimeSubtypeApplicationList;
    case kTypeAudio: return GlobalMimeSubtypeAudioList;
    case kTypeImage: return GlobalMimeSubtypeImageList;
    case kTypeMessage: return GlobalMimeSubtypeMessageList;
    case kTypeModel: return GlobalMimeSubtypeModelList;
    case kTypeMultipart: return GlobalMimeSubtypeMultipartList;
    case kTypeText: return GlobalMimeSubtypeTextList;
    case kTypeVideo: return GlobalMimeSubtypeVideoList;
    default: return nullptr;
  }
}
}  // namespace

// Sorting and searching must share this order. The type decides first, so image/png comes before
// text/css; the subtype counts only between equal types.
int CompareContentTypes(const TContentType* a, const TContentType* b) {
  const int order = QString::compare(a->MimeTypeStr(), b->MimeTypeStr(), Qt::CaseSensitive);
  if (order != 0) return order;
  return QString::compare(a->MimeSubTypeStr(), b->MimeSubTypeStr(), Qt::CaseSensitive);
}

void TContentTypeActionList::AddContentTypeAction(const QString& aMimeTypeStr, const QString& aMimeSubTypeStr,
                                                  qint32 aMimeType, qint32 aMimeSubType, qint32 aAction) {
  auto item = std::make_unique<TContentTypeAction>();
  item->SetAllInfo(aMimeTypeStr, aMimeSubTypeStr, aMimeType, aMimeSubType);
  item->SetAction(aAction);
  // The list owns the entry only once Add has accepted it; a refused one is freed here.
  if (Add(item.get()) >= 0) item.release();
}

void TContentTypeActionList::AddContentTypeAction(const QString& aName, qint32 aAction) {
  auto item = std::make_unique<TContentTypeAction>();
  item->SetAsString(aName);
  item->SetAction(aAction);
  if (Add(item.get()) >= 0) item.release();
}

void TContentTypeActionList::SortList() {
  Sort([](const TContentTypeAction* a, const TContentTypeAction* b) { return CompareContentTypes(a, b); });
}

int TContentTypeActionList::SearchContentTypeAction(const TContentType* aContentType) const {
  if (aContentType == nullptr) return -1;
  // Entries up to lo are known to sort before the key, and hi is the last that can still match.
  // With four entries and a key equal to the last, lo goes from -1 to 1 to 2 while hi stays 3, and
  // the loop ends.
  int lo = -1;
  int hi = Count() - 1;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    const int order = CompareContentTypes(aContentType, (*this)[mid]);
    if (order < 0)
      hi = mid;
    else if (order == 0)
      return mid;
    else
      lo = mid;
  }
  // The loop may end without having compared hi, as with a single entry, so it is checked here. In
  // an empty list hi is -1 and nothing is read.
  if (hi >= 0 && CompareContentTypes(aContentType, (*this)[hi]) == 0) return hi;
  return -1;
}

qint32 TContentTypeActionList::SearchAction(const TContentType* aContentType) const {
  const int index = SearchContentTypeAction(aContentType);
  return index >= 0 ? (*this)[index]->Action() : kContentTypeActionDefault;
}

int TContentTypeActionList::SearchActionByName(const QString& aName) const {
  TContentType key;
  // The key is built the same way as the named entries, so both texts get the same lower-casing.
  key.SetAsString(aName);
  return SearchContentTypeAction(&key);
}

bool TContentTypeActionList::CreateContentTypeAction(const QString& aName, qint32 aAction) {
  if (SearchActionByName(aName) >= 0) return false;
  // AddContentTypeAction returns nothing, so an unchanged count is the sign that the entry was
  // refused.
  const int before = Count();
  AddContentTypeAction(aName, aAction);
  if (Count() == before) return false;
  SortList();
  return true;
}

bool TContentTypeActionList::EditContentTypeAction(const QString& aName, qint32 aAction, int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) return false;
  const int existing = SearchActionByName(aName);
  // Finding the entry itself is allowed, so the action can change while the name stays. The search
  // needs a sorted list: sort between two edits, or a duplicate name can be missed, and look the
  // index up again afterwards.
  if (existing >= 0 && existing != aIndex) return false;
  TContentTypeAction* item = (*this)[aIndex];
  if (item == nullptr) return false;
  item->SetAsString(aName);
  item->SetAction(aAction);
  return true;
}

bool TContentTypeActionList::GetContentTypeActionInfo(QString& aName, qint32& aAction, int aIndex) const {
  // On false both outputs keep the values they came with.
  if (aIndex < 0 || aIndex >= Count() || (*this)[aIndex] == nullptr) return false;
  aName = (*this)[aIndex]->AsString();
  aAction = (*this)[aIndex]->Action();
  return true;
}

void TContentTypeActionList::DeleteContentTypeAction(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) return;
  // Holds the entry so that it is freed on return, after its slot has left the list.
  std::unique_ptr<TContentTypeAction> item((*this)[aIndex]);
  Delete(aIndex);
}

bool TContentTypeActionList::CopyFromContentTypeActionList(const TContentTypeActionList* aSrcList) {
  if (aSrcList == nullptr) return false;
  // The source must be another list, since the entries are freed before copying starts. Copies
  // keep the source's order, so a sorted source needs no new sort.
  ClearAndFree();
  for (int i = 0; i < aSrcList->Count(); ++i) {
    auto item = std::make_unique<TContentTypeAction>();
    if (item->CopyFromContentType((*aSrcList)[i]) && Add(item.get()) >= 0) item.release();
  }
  return true;
}

bool TContentTypeActionList::SetDefaultValues() {
  // Type 2 (example) has no registered subtypes and gets no entry.
  for (const qint32 type :
       {kTypeApplication, kTypeImage, kTypeAudio, kTypeVideo, kTypeMessage, kTypeModel, kTypeMultipart, kTypeText}) {
    const TMimeSearchList* table = SubtypeTable(type);
    if (table == nullptr || GlobalMimeTypeList == nullptr) return false;
    // The empty texts are filled in from the ids. Existing entries are not looked for, so a list
    // that already holds the defaults would get them twice.
    for (qint32 subType = 0; subType < table->Count(); ++subType)
      AddContentTypeAction(QString(), QString(), type, subType, DefaultAction(type, subType));
  }
  // One sort at the end is enough, as nothing searches the list while it is filled.
  SortList();
  return true;
}

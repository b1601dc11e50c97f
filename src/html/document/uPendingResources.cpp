/*
 * Tracks awaited resources in four lists that share one set of static helpers, so each kind
 * follows the same rules. An entry is added once per id, takes its tick and error flag from its
 * first completion, and drops out of the HasCompleted answers once it is marked answered. Drawn is
 * a separate mark that does not depend on completion. The queue of imported sheets is kept apart
 * from these lists.
 */
#include "html/document/uPendingResources.h"

#include <algorithm>

TResourceInfo* TPendingResources::Find(const TList& aList, qint32 aID) {
  // From the end: the entries asked about are mostly the latest ones.
  for (auto it = aList.rbegin(); it != aList.rend(); ++it) {
    if ((*it)->ID() == aID) return it->get();
  }
  return nullptr;
}

void TPendingResources::Add(TList& aList, qint32 aID, quint32 aTick) {
  // A repeated add keeps the existing entry with its tick and flags; only Remove lets the same id
  // be awaited afresh.
  if (Find(aList, aID) != nullptr) return;
  aList.push_back(std::make_unique<TResourceInfo>(aID, aTick));
}

void TPendingResources::Complete(TList& aList, qint32 aID, quint32 aTick, bool aError) {
  TResourceInfo* info = Find(aList, aID);
  // The first completion wins, so a later report cannot change the tick or the error; an unknown
  // id is ignored.
  if (info == nullptr || info->Completed) return;
  info->Completed = true;
  info->Tick = aTick;
  info->Error = aError;
}

// Tick and Error stay as they were: an entry added at tick 50 and completed here satisfies
// HasCompleted for 50 but not for 51.
void TPendingResources::CompleteAll(TList& aList) {
  for (const auto& info : aList) info->Completed = true;
}

void TPendingResources::Remove(TList& aList, qint32 aID) {
  for (auto it = aList.rbegin(); it != aList.rend(); ++it) {
    if ((*it)->ID() == aID) {
      // A reverse iterator's base() points one element further on: for id 8 in 7, 8, 9, it.base()
      // is at 9 and next(it).base() at 8.
      aList.erase(std::next(it).base());
      return;
    }
  }
}

bool TPendingResources::HasPending(const TList& aList) {
  return std::any_of(aList.begin(), aList.end(), [](const auto& info) { return !info->Completed; });
}

bool TPendingResources::HasCompleted(const TList& aList, quint32 aTick) {
  return std::any_of(aList.begin(), aList.end(),
                     [aTick](const auto& info) {
                       return info->Completed && !info->Error && !info->Answered && info->Tick >= aTick;
                     });
}

void TPendingResources::SetCompletedAnswered() {
  for (TList* list : {&FImagesList, &FTextsList, &FStylesList, &FSubDocsList})
    for (const auto& info : *list)
      if (info->Completed) info->Answered = true;
}

int TPendingResources::CompletedCount(const TList& aList) {
  return static_cast<int>(std::count_if(aList.begin(), aList.end(), [](const auto& info) { return info->Completed; }));
}

bool TPendingResources::HasDrawPendingSubDocs() const {
  // Completion is not consulted, so a sub-document that arrived without error still counts until
  // it is drawn.
  return std::any_of(FSubDocsList.begin(), FSubDocsList.end(),
                     [](const auto& info) { return !info->Drawn && !info->Error; });
}

int TPendingResources::DrawnSubDocCount() const {
  return static_cast<int>(
      std::count_if(FSubDocsList.begin(), FSubDocsList.end(), [](const auto& info) { return info->Drawn; }));
}

void TPendingResources::SetDrawnSubDoc(qint32 aID) {
  if (TResourceInfo* info = Find(FSubDocsList, aID)) info->Drawn = true;
}

void TPendingResources::ResetDrawnSubDoc() {
  for (const auto& info : FSubDocsList) info->Drawn = false;
}

void TPendingResources::AddURIStyle(const QString& aURI, TParentRuleSearchNode* aSearchNode) {
  FURIStylesList.push_back(std::make_unique<TURIStyle>(aURI, aSearchNode));
}

bool TPendingResources::CopyURIStyles(TURIStyleList& aList) const {
  // Each copy has its own address text but shares the search node pointer, so that node must
  // outlive both lists.
  for (const auto& style : FURIStylesList) aList.push_back(std::make_unique<TURIStyle>(*style));
  return true;
}

void TPendingResources::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  const std::pair<const char*, int> rows[] = {
      {"PendingResources.ImageCount", ImageCount()},
      {"PendingResources.TextCount", TextCount()},
      {"PendingResources.StyleCount", StyleCount()},
      {"PendingResources.SubDocCount", SubDocCount()},
      {"PendingResources.URIStylesCount", URIStylesCount()},
      {"PendingResources.CompletedImages", CompletedImageCount()},
      {"PendingResources.CompletedTexts", CompletedTextCount()},
      {"PendingResources.CompletedStyles", CompletedStyleCount()},
      {"PendingResources.CompletedSubDocs", CompletedSubDocCount()},
      {"PendingResources.DrawnSubDocs", DrawnSubDocCount()},
  };
  for (const auto& [name, value] : rows) {
    NamesSL.append(QString::fromLatin1(name));
    PropertiesSL.append(QString::number(value));
  }
}

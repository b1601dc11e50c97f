/*
 * Holds the group list a download task fetched, merges it through the database and hands it to a
 * panel. FNewsGroupsList is read and replaced under RawDataStreamCS, while ProcessElement gives
 * the database a copy and so does not hold the lock during the merge. The status is set before the
 * owner notice goes out.
 */
#include "news/uNNTPListResourceElement.h"

#include "foundation/uURI.h"
#include "news/uNNTPPanelLink.h"
#include "resources/elements/uOwnerNotices.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"

TNNTPListResourceElement::TNNTPListResourceElement(quint32 aID, TDownloadManager* aDownloadManagerObj)
    : TNNTPResourceElement(aID, ResourceQueue(aDownloadManagerObj)),
      FManager(NewsDatabaseCalls(aDownloadManagerObj)),
      FNewsGroupsList(std::make_unique<TNewsgroupList>()) {}

// The result is dropped because this method returns nothing; CopyFromList tells whether the copy
// took place.
void TNNTPListResourceElement::CopyFromNewsGroupsList(const TNewsgroupList& aSrcNewsGroupsList) {
  static_cast<void>(CopyFromList(aSrcNewsGroupsList));
}

bool TNNTPListResourceElement::CopyFromList(const TNewsgroupList& aSrcNewsGroupsList) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping()) return false;
  // The new list is filled before it replaces the old one, so the old one stays whole if copying
  // throws.
  auto List = std::make_unique<TNewsgroupList>();
  List->CopyItems(aSrcNewsGroupsList);
  FNewsGroupsList = std::move(List);
  return true;
}

bool TNNTPListResourceElement::CopyToNewsGroupsList(TNewsgroupList& aDstNewsGroupsList) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FNewsGroupsList) return false;
  // Emptied only after the checks: on false the caller's list keeps its entries.
  aDstNewsGroupsList.ClearAndFree();
  aDstNewsGroupsList.CopyItems(*FNewsGroupsList);
  return true;
}

bool TNNTPListResourceElement::CopyToPanel(INNTPPanel* aPanel) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || aPanel == nullptr || !FNewsGroupsList) return false;
  const TURI* Address = BaseURI();
  if (Address == nullptr) return false;
  return aPanel->SetNewsGroupList(*FNewsGroupsList, Address->Host());
}

void TNNTPListResourceElement::ProcessElement() {
  // The order of the chain below matters: copy out, merge, copy back. The first failure skips the
  // rest, so a refused merge leaves the held list as it was.
  TNewsgroupList Merged;
  const TURI* Address = BaseURI();
  // The merge refuses a list whose stored date another download changed meanwhile.
  const bool Done = FManager != nullptr && Address != nullptr && CopyToNewsGroupsList(Merged) &&
                    FManager->NNTP_UpdateServerDate(Address->Host(), FListDate, Merged) && CopyFromList(Merged);
  SetProcessed(Done);
  OwnerSetCompleted();
}

void TNNTPListResourceElement::OwnerSetCompleted() {
  PostOwnerNotices(TOwnerNoticeKind::NNTPListDone, NoticeFacts());
}

QString TNNTPListResourceElement::GetInfoString() {
  QString Info = TNNTPResourceElement::GetInfoString();
  // Locked only after the base text was built; without the lock the text just lacks the count.
  TCSGuard Guard(&RawDataStreamCS);
  if (Guard && FNewsGroupsList) Info += QStringLiteral(", ListCount:%1").arg(FNewsGroupsList->Count());
  return Info;
}

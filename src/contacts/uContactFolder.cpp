/*
 * Builds, copies and searches the address-book tree. CopyToFolder and SearchMaxID recurse through
 * the whole subtree, while the other methods work on this folder's own lists. New items are
 * completed before they are appended, so a contact that cannot be built never shows up in the
 * list.
 */
#include "contacts/uContactFolder.h"

#include <algorithm>

#include "foundation/uDateTime.h"

TContactFolder::TContactFolder() = default;

TContactFolder::~TContactFolder() = default;

int TContactFolder::ActiveContactCount() const {
  return static_cast<int>(std::count_if(FContacts.begin(), FContacts.end(),
                                        [](const std::unique_ptr<TVCard>& aCard) { return !aCard->IsDeleted(); }));
}

bool TContactFolder::CopyToFolder(TContactFolder* aDestFolder) const {
  // Copying a folder into itself would append to the very lists being looped over.
  if (aDestFolder == nullptr || aDestFolder == this) return false;
  aDestFolder->FID = FID;
  aDestFolder->FName = FName;
  aDestFolder->FDate = FDate;
  aDestFolder->FParentFolderID = FParentFolderID;
  aDestFolder->FStatus = FStatus;
  for (const auto& folder : FSubFolders) {
    auto copy = std::make_unique<TContactFolder>();
    // On failure the destination keeps what was copied so far, so the caller should discard it.
    if (!folder->CopyToFolder(copy.get())) return false;
    aDestFolder->FSubFolders.push_back(std::move(copy));
  }
  for (const auto& card : FContacts) {
    auto copy = std::make_unique<TVCard>();
    if (!card->CopyToVCard(copy.get())) return false;
    aDestFolder->FContacts.push_back(std::move(copy));
  }
  return true;
}

bool TContactFolder::AddFolder(const QString& aName, qint32 aID) {
  auto folder = std::make_unique<TContactFolder>();
  folder->FID = aID;
  folder->FParentFolderID = FID;
  folder->FName = aName;
  folder->FDate = NowUTC();
  folder->SetIsNew(true);
  FSubFolders.push_back(std::move(folder));
  return true;
}

bool TContactFolder::AddContact(const QString& aFullName, qint32 aID, const QString& aEmail) {
  auto card = std::make_unique<TVCard>();
  card->SetID(aID);
  card->SetParentFolderID(FID);
  card->SetIsNew(true);
  bool built = card->AddHeaderProperties() && card->AddFullNameProperty(aFullName);
  if (built && !aEmail.isEmpty()) built = card->AddEmailProperty(aEmail);
  // The footer closes the card and must come after the other properties.
  if (!built || !card->AddFooterProperties()) return false;
  FContacts.push_back(std::move(card));
  return true;
}

void TContactFolder::SearchMaxID(qint32& aMaxID) const {
  aMaxID = std::max(aMaxID, FID);
  for (const auto& card : FContacts) aMaxID = std::max(aMaxID, card->ID());
  for (const auto& folder : FSubFolders) folder->SearchMaxID(aMaxID);
}

int TContactFolder::SearchActiveContact(int aActiveIdx) const {
  if (aActiveIdx < 0 || aActiveIdx >= ContactCount()) return -1;
  int active = 0;
  for (int i = 0; i < ContactCount(); ++i) {
    if (FContacts[i]->IsDeleted()) continue;
    // With contacts deleted, A, B and aActiveIdx 1, A is compared as 0 and B as 1, so the result
    // is 2.
    if (active++ == aActiveIdx) return i;
  }
  return -1;
}

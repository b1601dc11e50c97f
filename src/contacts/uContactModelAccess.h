#pragma once
// The contact model as contacts.db sees it: folders and cards turned into the
// records the database keeps and back, and .vcf files read into records with their
// inline pictures decoded below the card's limits. It keeps no state: any thread.
#include "storage/messages/uContactModel.h"

class TContactModelAccess final : public IContactModel {
 public:
  bool FolderToRecord(const TContactFolder& aFolder, TStoredContactFolder& aRecord) override;
  bool RecordToFolder(const TStoredContactFolder& aRecord, TContactFolder& aFolder) override;
  // The index holds the addresses that are there: a deleted or emptied EMAIL is left out.
  bool CardToRecord(const TVCard& aCard, TStoredContact& aRecord) override;
  bool ReadVCardFile(const QString& aFileName, std::vector<TStoredContact>& aCards) override;
};

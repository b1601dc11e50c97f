#pragma once
// The group list of a news server: fetched by a fetch child thread, merged into
// newsgroups.db with the stored list (only when no other download changed that in
// the meantime) and handed to the news tab.
#include <memory>

#include "foundation/uNewsgroupList.h"
#include "resources/elements/uNNTPResourceElement.h"

class INewsDatabaseCalls;
class TDownloadManager;

class TNNTPListResourceElement final : public TNNTPResourceElement, public INNTPListResourceKind {
 public:
  TNNTPListResourceElement(quint32 aID, TDownloadManager* aDownloadManagerObj);

  bool IsNNTPList() const override { return true; }
  qint32 ResourceType() const override { return 4; }
  // The date of the server's stored list; 0 when there is none.
  TDateTime ListDate() const override { return FListDate; }
  void SetListDate(TDateTime aValue) override { FListDate = aValue; }

  // The result becomes a copy of the source; nothing while stopping.
  void CopyFromNewsGroupsList(const TNewsgroupList& aSrcNewsGroupsList) override;
  [[nodiscard]] bool CopyFromList(const TNewsgroupList& aSrcNewsGroupsList);
  // The destination's entries become copies of the result's.
  [[nodiscard]] bool CopyToNewsGroupsList(TNewsgroupList& aDstNewsGroupsList);
  bool CopyToPanel(INNTPPanel* aPanel) override;

  void ProcessElement() override;
  void OwnerSetCompleted() override;
  QString GetInfoString() override;

 private:
  INewsDatabaseCalls* const FManager;
  std::unique_ptr<TNewsgroupList> FNewsGroupsList;  // under RawDataStreamCS
  TDateTime FListDate = 0;
};

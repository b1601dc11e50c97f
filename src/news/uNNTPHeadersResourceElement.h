#pragma once
// The new headers of a newsgroup: a fetch child thread stores them in
// newsgroups.db block by block and tells the news tab after each block; the tab
// then gets every stored header of the group through this task.
#include "foundation/uStoredNewsHeaders.h"
#include "resources/elements/uNNTPResourceElement.h"

class INewsDatabaseCalls;
class TDownloadManager;

class TNNTPHeadersResourceElement final : public TNNTPResourceElement, public INNTPHeadersResourceKind {
 public:
  // The progress word of the last notice: 100 % with the end mark.
  static constexpr qint32 kLastNotice = 0x100 + 100;

  TNNTPHeadersResourceElement(quint32 aID, TDownloadManager* aDownloadManagerObj);

  bool IsNNTPHeaders() const override { return true; }
  qint32 ResourceType() const override { return 5; }
  // Fetch every header again from the lowest number, the stored ones dropped first.
  bool MustRefresh() const override { return FMustRefresh; }
  void SetMustRefresh(bool aValue) override { FMustRefresh = aValue; }

  // Tells the news tab's thread that the headers up to aPosition are stored;
  // nothing while stopping.
  void SendHeadersAvailable(qint32 aPosition) override;
  // Every stored header of the group, in the tab's order, to the tab.
  bool CopyToPanel(INNTPPanel* aPanel) override;

  void ProcessElement() override;
  void OwnerSetCompleted() override;

 private:
  INewsDatabaseCalls* const FManager;
  bool FMustRefresh = false;
  // The headers handed over last, under RawDataStreamCS.
  TNNTPStoredHeaders FStored;
};

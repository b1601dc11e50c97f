#include "foundation/uFeedRecords.h"

bool TFeedFolder::AddSubFolder(std::unique_ptr<TFeedFolder> aFolder) {
  if (!aFolder) return false;
  FSubFolders.Add(aFolder.get());
  aFolder.release();  // the list holds it now
  return true;
}

bool TFeedFolder::SetSubscriptionsLength(int aCount) {
  if (aCount < 0) return false;
  FSubscriptions.resize(aCount);
  return true;
}

#pragma once
// The part of the WebView2 and Chromium tabs' worker threads that keeps their
// resources: the list in the order queued, the panel's copy of a decoded icon,
// the worker's taking of the next resource, the removals, and the icon's answer
// to the panel (RESOURCE_COMPLETED_PANEL_MSG or RESOURCE_ERROR_PANEL_MSG, WPARAM
// document id, LPARAM request id).
//
// Lock: StatusCS guards the list and the resources' flags and images; it is held
// only for list changes, never while a resource is worked on.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "storage/core/uMessageNumbers.h"
#include "web/common/uTabIconResource.h"
#include "web/common/uTabWorkerThread.h"

template <typename TPanelSide, typename TItem>
class TTabIconWorkerThread : public TTabWorkerThread<TPanelSide> {
 public:
  // Copies the newest resource of that pair into aItem (an earlier match when a
  // copy fails); false when none was copied or the thread is terminating. Only
  // after the resource's answer has come.
  [[nodiscard]] bool CopyToItem(quint32 aDocID, qint32 aRequestID, TTabIconResource& aItem) {
    const TCSGuard Guard(this->StatusCS.get());
    if (!Guard) return false;
    for (auto It = FPendingLst.rbegin(); It != FPendingLst.rend() && !this->Terminated(); ++It)
      if ((*It)->DocID == aDocID && (*It)->RequestID == aRequestID && (*It)->CopyToItem(aItem)) return true;
    return false;
  }
  // Returns once no list operation holds the lock.
  void StopProcessing() { const TCSGuard Guard(this->StatusCS.get()); }
  // How the panel ends its worker: terminated (nothing reaches the panel any
  // more), its loop told to quit, the list left alone, then waited for. Never
  // with a lock of the panel held: the call in flight may need it.
  void Stop() {
    this->Terminate();
    (void)win::PostThreadMessage(this->ThreadID(), win::WM_QUIT, 0, 0);
    StopProcessing();
    (void)this->WaitFor();
  }
  // The resources queued and not yet dropped.
  [[nodiscard]] int PendingCount() const {
    const TCSGuard Guard(this->StatusCS.get());
    return Guard ? static_cast<int>(FPendingLst.size()) : 0;
  }

 protected:
  using TTabWorkerThread<TPanelSide>::TTabWorkerThread;
  // The descendant stops the thread first (its jobs use it); the resources then
  // go under the lock, which is refused from then on: a late queuer gets false.
  ~TTabIconWorkerThread() override {
    {
      const TCSGuard Guard(this->StatusCS.get());
      if (Guard) FPendingLst.clear();
    }
    this->StatusCS->MarkDestroyed();
  }

  [[nodiscard]] bool Queue(std::unique_ptr<TItem> aItem) {
    const TCSGuard Guard(this->StatusCS.get());
    if (!Guard) return false;
    FPendingLst.push_back(std::move(aItem));
    return true;
  }
  // The first resource not yet taken, marked taken; nullptr when none (or terminated).
  TItem* GetNextPendingItem() {
    const TCSGuard Guard(this->StatusCS.get());
    if (!Guard) return nullptr;
    for (const auto& Item : FPendingLst) {
      if (this->Terminated()) return nullptr;
      if (Item->Processed) continue;
      Item->Processed = true;
      return Item.get();
    }
    return nullptr;
  }
  // Drops the newest resource of that pair.
  void RemovePendingItem(quint32 aDocID, qint32 aRequestID) {
    const TCSGuard Guard(this->StatusCS.get());
    if (!Guard) return;
    for (auto It = FPendingLst.rbegin(); It != FPendingLst.rend() && !this->Terminated(); ++It) {
      if ((*It)->DocID != aDocID || (*It)->RequestID != aRequestID) continue;
      FPendingLst.erase(std::next(It).base());
      return;
    }
  }
  // Drops a resource that gets no answer.
  void DropItem(const TItem& aItem) {
    const TCSGuard Guard(this->StatusCS.get());
    if (Guard) std::erase_if(FPendingLst, [&aItem](const auto& aQueued) { return aQueued.get() == &aItem; });
  }
  // Keeps a decoded image for the panel's copy and answers; nullptr answers an error.
  void ReplyIcon(TItem& aItem, std::unique_ptr<TImageResourceElement> aImage) {
    const bool Succeeded = aImage != nullptr;
    {
      const TCSGuard Guard(this->StatusCS.get());
      if (Guard && Succeeded) aItem.SetImage(std::move(aImage));
    }
    (void)this->SendCompMessage(Succeeded ? RESOURCE_COMPLETED_PANEL_MSG : RESOURCE_ERROR_PANEL_MSG, aItem.DocID,
                                static_cast<win::LPARAM>(static_cast<quint32>(aItem.RequestID)));
  }

  // Under StatusCS, in the order queued.
  std::vector<std::unique_ptr<TItem>> FPendingLst;
};

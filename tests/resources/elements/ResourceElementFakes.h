#pragma once
// The document and the threads a resource element talks to, as the element's
// tests stand them in: they record what the element asks of them.
#include <atomic>
#include <vector>

#include "resources/elements/uResourceElement.h"

namespace resource_element_test {

class FakeDocument : public IResourceDocument {
 public:
  FakeDocument(qint32 aDocID, qint32 aPageID, bool aReloading = false)
      : docID(aDocID), pageID(aPageID), reloading(aReloading) {}
  qint32 DocID() const override { return docID; }
  qint32 PageID() const override { return pageID; }
  win::DWORD EngineThreadID() const override { return 0; }
  bool IsReloading() const override { return reloading; }
  quint32 LastTickCount() const override { return tick; }
  void AddText(qint32) override {}
  void SetCompletedText(qint32, bool) override {}
  bool RecursiveParentURI(const QString& aURI) const override { return aURI == parent; }
  QString parent;
  qint32 docID, pageID;
  bool reloading;
  quint32 tick = 1234;
};

// Behaves as the fetch child thread does on a stop: the queue entry is marked and
// the element's StopDownload is called back.
class FakeFetchThread : public IResourceFetchThread {
 public:
  win::DWORD ThreadID() const override { return 77; }
  void StopResourceDownload(TResourceElement* aElement, bool aSoftStop) override { aElement->StopDownload(aSoftStop); }
  void StopDownload(qint32, bool aSoftStop) override {
    ++aborts;
    lastSoft = aSoftStop;
  }
  void RemoveResource(qint32 aResourceID) override { removed.push_back(aResourceID); }
  std::atomic<int> aborts{0};
  bool lastSoft = false;
  std::vector<qint32> removed;
};

class FakeTaskThread : public IResourceTaskThread {
 public:
  void RemoveResource(qint32 aResourceID) override { removed.push_back(aResourceID); }
  std::vector<qint32> removed;
};

}  // namespace resource_element_test

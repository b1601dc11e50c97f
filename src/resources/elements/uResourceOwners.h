#pragma once
// The narrow views a resource element has of the objects that wait for it and of
// the threads that work on it. The engines, panels and child threads implement
// them in their own layers.
#include <QString>
#include <QtGlobal>

#include "platform/win/WinTypes.h"

// An own-engine document that owns elements.
class IResourceDocument {
 public:
  virtual ~IResourceDocument() = default;
  virtual qint32 DocID() const = 0;
  virtual qint32 PageID() const = 0;
  virtual win::DWORD EngineThreadID() const = 0;
  virtual bool IsReloading() const = 0;
  // The tick count of the document's last layout, stamped onto its owner entries.
  virtual quint32 LastTickCount() const = 0;
  // The document counts a text resource as pending, and hears when it is done.
  virtual void AddText(qint32 aResourceID) = 0;
  virtual void SetCompletedText(qint32 aResourceID, bool aError) = 0;
  // True when the address is already one of the document's parent documents.
  virtual bool RecursiveParentURI(const QString& aURI) const = 0;
};

class TResourceElement;

// The fetch child thread as the element sees it.
class IResourceFetchThread {
 public:
  virtual ~IResourceFetchThread() = default;
  virtual win::DWORD ThreadID() const = 0;
  // Marks the element's queue entry as stopping and calls the element's
  // StopDownload back.
  virtual void StopResourceDownload(TResourceElement* aElement, bool aSoftStop) = 0;
  // Aborts the running transfer of that resource ID.
  virtual void StopDownload(qint32 aResourceID, bool aSoftStop) = 0;
  virtual void RemoveResource(qint32 aResourceID) = 0;
};

// The task child thread as the element sees it.
class IResourceTaskThread {
 public:
  virtual ~IResourceTaskThread() = default;
  virtual void RemoveResource(qint32 aResourceID) = 0;
};

#pragma once
// The narrow views a resource element has of the objects that wait for it and of
// the threads that work on it. The engines, panels and child threads implement
// them in their own layers.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "foundation/uFormDataSet.h"
#include "platform/win/WinTypes.h"

// Any object that can own an element; the owner entry asks it what it is.
class IResourceOwner {
 public:
  virtual ~IResourceOwner() = default;
};

// An own-engine document that owns elements.
class IResourceDocument : public IResourceOwner {
 public:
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

  // A document that comes from no form submission has no form data, no enctype
  // and no earlier code page; one without a base address has no host.
  virtual const TFormDataSetList* FormDataSetList() const { return nullptr; }
  // The text of the form's enctype; empty when the form has none.
  virtual QString EncType() const { return QString(); }
  virtual qint32 PrevCodePage() const { return 0xFFFF; }
  virtual QString BaseURIHost() const { return QString(); }
  // The body of the message part with that Content-ID, from the document's panel,
  // and the part's own content type (empty when the message does not say).
  virtual bool CopyCIDToStream(const QString&, QByteArray&, QString&) { return false; }
  // A form's file field names a local file: only one the user picked is sent.
  virtual bool IsUserPickedFile(const QString&) const { return false; }

  // What the resource requests read of the document and tell it. A document that
  // is stopping asks for nothing; one that does not load external links asks for
  // no style sheet or image; a printing one reuses what it has, however stale.
  virtual bool Stopping() const { return false; }
  virtual bool LoadExternalLinks() const { return true; }
  virtual bool IsPrinting() const { return false; }
  // The document's own address is a file: address: only such a document may load
  // local files.
  virtual bool IsFileDocument() const { return false; }
  // The user started this top-level navigation (typed it, picked a bookmark, opened
  // a tool tab): only such a load may use the tool schemes whois: and dns:.
  virtual bool UserStartedNavigation() const { return false; }
  // Once a style sheet or image is queued the code page stays as it is.
  virtual void ClearCanChangeCodePage() {}
  // The document counts a style sheet or image as pending.
  virtual void AddStyle(qint32) {}
  virtual void AddImage(qint32) {}
  // An animated image asks for a repaint of its next frame only of a document
  // that is shown and has finished loading.
  virtual bool GetShowing() const { return true; }
  virtual bool GetFinishedDownloading() const { return true; }
};

// A window that waits for a result: a form, a vCard editor row, the media player,
// a control. Its handle is where window messages go.
class IResourceWindowOwner : public IResourceOwner {
 public:
  // Creates the window when the object has none yet.
  virtual win::HWND Handle() = 0;
};

// The content panel of a tab (message editor, newsgroups, e-mail, HTML panel).
class IResourceTabPanel : public IResourceWindowOwner {
 public:
  virtual qint32 PageID() const = 0;
  // The panel's worker thread; 0 when it has none.
  virtual win::DWORD WorkerThreadID() const = 0;
  virtual void SetResponseText(const QString& aResponseText) = 0;
};

// A web panel shows the text of the element it waited for as its information.
class IResourceWebPanel : public IResourceTabPanel {
 public:
  virtual void SetResourceInfo(const QString& aText) = 0;
};

// A vCard editor row; its ID becomes the owner's page ID.
class IResourceVCardRow : public IResourceWindowOwner {
 public:
  virtual qint32 RowID() const = 0;
};

class TResourceElement;

// The fetch child thread as the element sees it.
//
// Lock order of an element's stop, outermost first: the element's link lock
// (DownloaderThreadCS), this thread's queue lock, the queue entry's stop lock, the
// element's StatusCS, this thread's status lock. The element calls
// StopResourceDownload holding its link lock; the thread takes its queue lock, marks
// the entry and calls the element's StopDownload back, which takes StatusCS and
// calls StopDownload and RemoveResource here (re-entering the queue lock). So
// StopDownload of the element is only ever that call-back (debug builds assert it),
// and nothing takes an element's link lock while it holds one of the others: the
// hand-overs clear the link without it. The dispatcher frees a thread only after
// every element's CheckAndRemoveDownloaderThread has let go of it, which takes the
// link lock, so a stop in progress keeps its thread alive until it returns.
class IResourceFetchThread {
 public:
  virtual ~IResourceFetchThread() = default;
  virtual win::DWORD ThreadID() const = 0;
  // Under the queue lock: marks the element's queue entry as stopping and calls
  // the element's StopDownload back.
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

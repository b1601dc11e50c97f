#pragma once
// What the image tests share: the committed pictures and their reference decodes,
// a comparison of decoded frames with them, and doubles of the owners an image
// element notifies (a document with an engine thread, a panel with a window).
#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/uBaseThread.h"
#include "html/document/uImageFrame.h"
#include "resources/elements/uResourceOwners.h"

// A file of tests/html/images.
QByteArray ImageFile(const QString& aName);

class TImageResourceElement;
// An image element holding a file of tests/html/images, decoded when aDecode is set
// (for tests whose headers cannot include the image element's own).
std::shared_ptr<TImageResourceElement> ImageElementOfFile(const QString& aName, bool aDecode);

// A reference decode (PAM or binary PNM): straight pixels 0xAARRGGBB, rows from the top.
struct TReferencePicture {
  int Width = 0;
  int Height = 0;
  std::vector<quint32> Pixels;
};
bool ReadReferencePicture(const QByteArray& aData, TReferencePicture& aPicture);

// Empty when every pixel of the frame matches the reference, premultiplied the
// way the frame keeps it, within aTolerance per channel; else where it first
// differs and by how much.
QString CompareWithReference(const TImageFrame& aFrame, const TReferencePicture& aReference, int aTolerance = 1);

// A thread with a message queue that keeps every message posted to it, as an
// engine thread of a document does.
class TRecordingThread : public TBaseThread {
 public:
  TRecordingThread();
  ~TRecordingThread() override;
  struct TMessage {
    win::UINT Msg;
    win::WPARAM WParam;
    win::LPARAM LParam;
  };
  std::vector<TMessage> Messages();
  int CountOf(win::UINT aMsg);
  // Waits until aCount messages aMsg have come; false on time-out.
  bool AwaitCount(win::UINT aMsg, int aCount, int aTimeoutMs = 10000);
  void Clear();

 protected:
  void Execute() override;

 private:
  std::mutex FLock;  // guards FMessages
  std::vector<TMessage> FMessages;
};

// A document as an image element sees it: shown and loaded unless a test says
// otherwise, counting the images it waits for.
class TImageOwnerDocument : public IResourceDocument {
 public:
  explicit TImageOwnerDocument(qint32 aDocID);
  qint32 DocID() const override { return FDocID; }
  qint32 PageID() const override { return FDocID; }
  win::DWORD EngineThreadID() const override { return FThread.ThreadID(); }
  bool IsReloading() const override { return false; }
  quint32 LastTickCount() const override { return 77; }
  void AddText(qint32) override {}
  void SetCompletedText(qint32, bool) override {}
  bool RecursiveParentURI(const QString&) const override { return false; }
  void AddImage(qint32 aResourceID) override;
  bool GetShowing() const override { return Showing.load(); }
  bool GetFinishedDownloading() const override { return Finished.load(); }

  TRecordingThread& Thread() { return FThread; }
  std::vector<qint32> PendingImages();

  std::atomic<bool> Showing{true};
  std::atomic<bool> Finished{true};

 private:
  const qint32 FDocID;
  TRecordingThread FThread;
  std::mutex FLock;  // guards FPending
  std::vector<qint32> FPending;
};

// A panel owner: its notices go to a window of the test.
class TImageOwnerPanel : public IResourceTabPanel {
 public:
  explicit TImageOwnerPanel(win::HWND aHandle) : FHandle(aHandle) {}
  win::HWND Handle() override { return FHandle; }
  qint32 PageID() const override { return 1; }
  win::DWORD WorkerThreadID() const override { return 0; }
  void SetResponseText(const QString&) override {}

 private:
  win::HWND FHandle;
};

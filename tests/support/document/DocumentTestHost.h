#pragma once
// A headless stand-in for the panel that shows a document: a message window on the
// main thread that records every window message with its parameters, owns a back
// buffer with its mutex (2000 ms waits, re-entrant for the thread that holds it),
// answers DOC_DRAW_MSG with EW_DRAWING_MSG (draw flag 1) and DOC_DRAWN_MSG with
// EW_REFRESHED_MSG to the shown document's engine thread, as the panel does (for
// the document's own id and those of its frames' documents), and
// saves the buffer as a PNG.
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "html/document/uDocumentNeighbours.h"
#include "support/ReplyWindow.h"

class TDocument;

class TDocumentTestHost : public IDocumentComponent {
 public:
  // aWithWindow false: the window is made later (CreateHandle).
  explicit TDocumentTestHost(bool aWithWindow = true, int aWidth = 800, int aHeight = 600);
  ~TDocumentTestHost() override;
  TDocumentTestHost(const TDocumentTestHost&) = delete;
  TDocumentTestHost& operator=(const TDocumentTestHost&) = delete;

  win::HWND ExistingHandle() const override { return FHandle; }
  TDocumentTab Tab() const override { return FTab; }
  // The back buffer's size.
  TSize ControlSize() const override { return Size.value_or(TSize{FBackBuffer.width(), FBackBuffer.height()}); }
  QImage* LockBackBuffer() override { return LockBuffer() ? &FBackBuffer : nullptr; }
  void UnlockBackBuffer() override { UnlockBuffer(); }
  QString SearchText() const override { return FindText; }
  // The find box's text. Main thread, or before the document runs.
  QString FindText;
  void SetTab(TDocumentTab aTab) { FTab = aTab; }
  void CreateHandle();
  // What the document handed the panel: its texts in order, and the server facts'
  // response texts in order. Any thread.
  bool SetTextString(const QString& aText) override;
  bool SetServerInfo(const TServerInfo& aServerInfo) override;
  QStringList Texts() const;
  QStringList ServerResponses() const;
  // The panel's requests, noted in order ("ShowDevHelper 1 5 -2 0",
  // "ShowSearchInputBox", "SelectFile", "SetHTMLSource <text>"); SelectFile answers
  // PickedFile when it is not empty. Main thread.
  bool ShowDevHelper(qint32 aDocID, qint32 aInternalID, qint32 aLineID, float aLeft) override;
  bool ShowSearchInputBox() override;
  bool SelectFile(QString& aFileName) override;
  bool SetHTMLSource(const QString& aSource) override;
  QStringList Requests;
  QString PickedFile;
  // The DOM inspector's launcher the panel hands out; none while not set. Any
  // thread.
  std::shared_ptr<IDocumentInspectorReceiver> InspectorReceiver() const override;
  void SetInspectorReceiver(std::shared_ptr<IDocumentInspectorReceiver> aReceiver);
  // The native controls' sizes the panel answers; none while not set.
  std::optional<TSize> ScrollBarSize;
  std::optional<TSize> CheckBoxSize;
  std::optional<TSize> RadioButtonSize;
  bool CopyScrollBarSize(TSize& aSize) const override { return Answer(ScrollBarSize, aSize); }
  bool CopyCheckBoxSize(TSize& aSize) const override { return Answer(CheckBoxSize, aSize); }
  bool CopyRadioButtonSize(TSize& aSize) const override { return Answer(RadioButtonSize, aSize); }
  // The control's size when it differs from the back buffer's.
  std::optional<TSize> Size;

  // The document whose drawing requests the host answers; nullptr for none.
  void SetDocument(TDocument* aDocument) { FDocument = aDocument; }

  // Main thread only.
  const std::vector<TRecordedMessage>& Messages() const { return FMessages; }
  int CountOf(win::UINT aMsg) const;
  // The DOC_* names of the recorded messages, in order ("DOC_DRAW_MSG", ...).
  QStringList MessageNames() const;
  void Clear() { FMessages.clear(); }
  // Pumps the main thread's messages until aMsg was recorded aCount times.
  bool WaitFor(win::UINT aMsg, int aCount = 1, win::DWORD aTimeoutMs = 10000);

  // The back buffer: locked for at most 2000 ms; the owning thread may lock again.
  QImage& BackBuffer() { return FBackBuffer; }
  [[nodiscard]] bool LockBuffer();
  void UnlockBuffer() { FBufferMutex.unlock(); }
  [[nodiscard]] bool SaveBuffer(const QString& aFileName);

 private:
  static bool Answer(const std::optional<TSize>& aValue, TSize& aSize) {
    if (aValue) aSize = *aValue;
    return aValue.has_value();
  }
  win::LRESULT WindowProc(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  win::HWND FHandle = 0;
  TDocumentTab FTab = TDocumentTab::Browser;
  TDocument* FDocument = nullptr;
  std::vector<TRecordedMessage> FMessages;  // main thread only
  QImage FBackBuffer;
  std::recursive_timed_mutex FBufferMutex;  // guards FBackBuffer
  mutable std::mutex FPanelLock;            // guards FTexts and FServerResponses
  QStringList FTexts;
  QStringList FServerResponses;
  mutable std::mutex FInspectorLock;  // guards FInspector
  std::shared_ptr<IDocumentInspectorReceiver> FInspector;
};

// The name of a DOC_* message; its number in hex for any other.
QString DocumentMessageName(win::UINT aMsg);

#pragma once
// The engine thread of a document that runs its stages: every stage, every
// resource completion and every timer tick of the document arrives here as a
// thread message and is handled in order, away from the user-interface thread.
// Work that must touch the user interface (painting into the panel's buffer) is a
// synchronised call to the main thread while this thread waits.
#include <QPointF>
#include <QString>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "html/document/uPendingResources.h"
#include "platform/win/Types.h"
#include "platform/win/UITypes.h"
#include "platform/win/WinTypes.h"

enum class TFrameReset : win::WPARAM;

class TControlElement;
class TDocument;
class TNodeExt;

// Text that looks like a host name to go to: no space, a first "." that is neither
// the first nor the last character, and no "." at the end.
bool IsHostLikeText(const QString& aText);

class TEngineWorkingThread : public TBaseThread {
 public:
  // Suspended; the document records its id and starts it.
  explicit TEngineWorkingThread(TDocument* aDocument);
  ~TEngineWorkingThread() override;

  // 1 (INITIALIZING) until the loop starts, then 0 (IDLE); 0 when the lock is refused.
  int Status() const;
  void SetStatus(int aValue);
  int MouseStatus() const;
  void SetMouseStatus(int aValue);
  // "Doc Engine (<thread id>) - Status: 'IDLE'" ('INITIALIZING', 'UNKNOWN').
  QString ThreadInfo() const;
  // Whether aNode is the pressed control or the scrolling node (compared by node
  // number): its scroll bars are made anew, so a thumb drag on them ends.
  bool CheckScrollingNode(const TNodeExt* aNode) const;
  // The pointer's nodes: the control under the last press, the node pressed or
  // right-clicked, and the node that scrolls for the pointer. Plain fields of the
  // engine thread; not owned.
  TControlElement* ControlElement = nullptr;
  TNodeExt* SelectedNode = nullptr;
  TNodeExt* ScrollingNode = nullptr;
  // The tree is about to be made anew: no node of the old one may be used again.
  // Engine thread.
  void ForgetNodes();

 protected:
  void Execute() override;

 private:
  void HandleMessage(const win::MSG& aMsg);
  // The boundary's answer to a handler that threw.
  void HandlerFailed(win::UINT aMsg);
  // A stage handler: on success the status machine moves on, else the stage's error.
  void StageResult(bool aSucceeded, qint32 aErrorCode);
  void ReadHTML();
  void ParseHTML();
  void Drawing(win::WPARAM aDocID, win::LPARAM aDrawFlag);
  [[nodiscard]] bool LoadURIStyles();
  void SendFeedInfo(win::HWND aWindow);
  // Requests addressed by document id (uEngineWorkingThreadRequests.cpp): the own
  // document takes them, a sub-document's id passes them on, any other is dropped.
  TDocument* SubDocument(qint32 aDocID) const;
  // Keyboard and wheel (uEngineWorkingThreadInput.cpp).
  void Wheel(const win::MSG& aMsg, bool aVertical);
  void KeyDown(const win::MSG& aMsg);
  void KeyUp(const win::MSG& aMsg);
  void KeyPress(const win::MSG& aMsg);
  void KillFocus(bool aFromFrame);
  void DispatchKeyDown(quint16 aCode, qint32 aRepeat, TShiftState aShift);
  void ForwardKeyDown(quint16 aCode, qint32 aRepeat, TShiftState aShift);
  // Pointer (uEngineWorkingThreadPointer.cpp). TakesPointer: the document has a
  // pointer side and does not print.
  bool TakesPointer() const;
  // FMousePt from the client point in aLParam, and its viewport point.
  void TakePoint(win::LPARAM aLParam, TPoint& aViewportPt);
  // Which node, control and scrolling node a press acts on; false when the node
  // holds a sub-document, whose thread takes the press.
  bool HitTestPoint(const TPoint& aViewportPt);
  bool InsideContent(TNodeExt* aNode, const TPoint& aViewportPt) const;
  void RightButton(const win::MSG& aMsg);
  quint32 GetContextMenuFlags(const QString& aText) const;
  void LeftButtonDown(const win::MSG& aMsg);
  void LeftButtonUp(const win::MSG& aMsg);
  void MouseMove(const win::MSG& aMsg);
  void MouseEnter(const win::MSG& aMsg);
  void DoubleClick(const win::MSG& aMsg);
  void HeldButton();
  void UpdateTextSelection(const win::MSG& aMsg, qint32 aRootID);
  void AutoScrollSelection(const TPoint& aViewportPt);
  void UpdateHover(const win::MSG& aMsg);
  bool UpdateHotNode(const win::MSG& aMsg);
  void SendCursorKind();
  qint32 GetCursorKind(const TPoint& aViewportPt);
  void PopupCommand(qint32 aCommand, qint32 aDocID, const win::MSG& aMsg);
  void RunCommand(qint32 aCommand);
  void SelectOption(const win::MSG& aMsg);
  void InspectorRequest(const win::MSG& aMsg);
  void LinkAction(qint32 aDocID, qint32 aLinkActionID);
  void ReloadSubDocument(qint32 aDocID);
  // A frame element's reset of this document's nodes, run here on its own thread.
  void FrameReset(TFrameReset aKind);

  TDocument* FDocument;  // not owned
  mutable TCriticalSectionWrapper StatusCS;       // FStatus
  mutable TCriticalSectionWrapper MouseStatusCS;  // FMouseStatus
  int FStatus = 1;
  int FMouseStatus = 0;  // under MouseStatusCS
  // Document points where the text selection starts and ends, and of the pointer;
  // (-1, -1) for none. Engine thread only.
  QPointF FMouseDownPt{-1, -1};
  QPointF FMouseUpPt{-1, -1};
  QPointF FMousePt{-1, -1};
};

#pragma once
// Doubles for the document runtime's tests: a central service that hands out ids
// and texts and records the house-keeping calls; recorders of the stage work, the
// interaction side and printing, whose results a test sets. Each recorder notes
// its calls by name, from whichever thread makes them.
#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>

#include "RecordingCentral.h"
#include "html/document/uDocumentNeighbours.h"
#include "html/document/uSubDocument.h"
#include "html/forms/uControlElement.h"
#include "html/layout/uElement.h"
#include "platform/win/WinTypes.h"
#include "resources/elements/uDocumentCentral.h"

class TDocument;

// Texts in failure messages as texts.
inline void PrintTo(const QString& aText, std::ostream* aStream) { *aStream << '"' << aText.toStdString() << '"'; }

// The stage work: every call is noted; each pass answers its result (true unless
// a test says otherwise). ParseHTMLText runs OnParse when given.
class TRecordingStages : public IDocumentStages {
 public:
  bool ParseHTMLText(bool& aStop) override;
  bool SelectRulesPass() override { return Pass("SelectRules", SelectRulesResult, OnSelectRules); }
  bool RerunSelectRulesPass() override { return Pass("RerunSelectRules", true, OnSelectRules); }
  bool EstimateMinWidthsPass() override { return Pass("EstimateMinWidths", true, {}); }
  bool ReprocessPass() override { return Pass("Reprocess", true, {}); }
  bool ResetAllValues() override { return Pass("ResetAllValues", true, {}); }
  bool ProcessHTML() override { return Pass("ProcessHTML", ProcessResult, {}); }
  bool CalculateBkgPos() override { return Pass("CalculateBkgPos", true, {}); }
  void DrawElements() override;
  void UpdateViewPortSize(bool) override { Note("UpdateViewPortSize"); }
  void CopyClipRect_buffer() override {}
  void InitializeClipRect() override {}
  void CheckMetaRefresh() override { Note("CheckMetaRefresh"); }

  QStringList Calls() const;
  int CountOf(const QString& aCall) const { return static_cast<int>(Calls().count(aCall)); }

  std::atomic<bool> SelectRulesResult{true};
  std::atomic<bool> ProcessResult{true};
  std::atomic<bool> StopAfterParse{false};
  // Real work for the passes that have it; run on the engine thread.
  std::function<bool()> OnParse;
  std::function<bool()> OnSelectRules;
  // Runs on the main thread inside DrawElements.
  std::function<void()> OnDraw;

 protected:
  void Note(const QString& aCall);

 private:
  bool Pass(const char* aName, bool aResult, const std::function<bool()>& aWork);
  mutable std::mutex FLock;  // guards FCalls
  QStringList FCalls;
};

// Calls noted by name from any thread, and a wait for one of them.
class TNotedCalls {
 public:
  void Note(const QString& aCall);
  QStringList Calls() const;
  // Pumps the main thread's messages until aCall was noted; false after 5 s.
  [[nodiscard]] bool WaitFor(const QString& aCall) const;

 private:
  mutable std::mutex FLock;  // guards FCalls
  QStringList FCalls;
};

// A thread with a message queue of its own that notes every thread message it
// takes ("0x801b 8 7": number, wParam, lParam): the engine thread of a sub-document
// as far as its parent's thread can tell.
class TQueueRecorder {
 public:
  TQueueRecorder();
  ~TQueueRecorder();
  win::DWORD ThreadID() const { return FThreadID.load(); }
  TNotedCalls Log;

 private:
  std::atomic<win::DWORD> FThreadID{0};
  std::thread FThread;
};

// A frame element holding one sub-document (id and frame name chosen by the test);
// it notes the requests the engine thread hands to the frame.
class TRecordingFrame : public TElement {
 public:
  TRecordingFrame(TNode* aOwnerDocument, qint32 aSubDocID, const QString& aName);
  TNode* SearchSubDocumentSubtree(qint32 aDocID) override;
  TNode* SearchSubDocumentNodeSubtree(qint32 aDocID) override;
  TNode* SearchSubDocumentTargetSubtree(const QString& aTarget) override;
  void ReloadSubDocument(qint32 aDocID) override;
  void PendingLinkAction(qint32 aDocID, qint32 aLinkActionID) override;

  qint32 SubDocID;
  QString Name;
  std::unique_ptr<TSubDocument> SubDocument;
  TNotedCalls Log;
};

class TRecordingTimers : public IDocumentTimers {
 public:
  void OnRefresh() override { Log.Note("OnRefresh"); }
  void OnBlink(quint32 aTickCount) override { Log.Note(QStringLiteral("OnBlink %1").arg(aTickCount)); }
  TNotedCalls Log;
};

// Notes each command with the thread it ran on: "SaveSource main", "StartPrinting
// engine".
class TRecordingCommands : public IDocumentCommands {
 public:
  void SaveSource() override { Note("SaveSource"); }
  void CopySelectedText() override { Note("CopySelectedText"); }
  void ShowHTMLSource() override { Note("ShowHTMLSource"); }
  void ShowServerInfo() override { Note("ShowServerInfo"); }
  void OpenFrameNewTab() override { Note("OpenFrameNewTab"); }
  void ShowSearchInputBox() override { Note("ShowSearchInputBox"); }
  void DoSearchText() override { Note("DoSearchText"); }
  void StartPrinting() override { Note("StartPrinting"); }
  QString GetFullURI(const QString& aURI) override { return QStringLiteral("http://127.0.0.1/") + aURI; }
  void SetClipboardText(const QString& aText) override { Note("Clipboard " + aText); }
  void ShowDevHelper(TNodeExt* aNode) override;
  void InspectorRequest(qint32 aRequest) override { Note(QStringLiteral("InspectorRequest %1").arg(aRequest)); }
  TNotedCalls Log;

 private:
  void Note(const QString& aCall);
  const win::DWORD FMainThread = MainThreadID();
  static win::DWORD MainThreadID();
};

// The document's input side: the focused control is the test's choice; calls are
// noted ("RedrawNode" with the node's name).
class TRecordingInput : public IDocumentInput {
 public:
  TControlElement* FocusedControl() override { return Focused.load(); }
  void StartCaretTimer() override { Log.Note("StartCaretTimer"); }
  void NextDocControl() override { Log.Note("NextDocControl"); }
  void PrevDocControl() override { Log.Note("PrevDocControl"); }
  void DoSearchText() override { Log.Note("DoSearchText"); }
  void RedrawNode(TNodeExt* aNode) override;
  std::atomic<TControlElement*> Focused{nullptr};
  TNotedCalls Log;
};

// A control or a scrolling node that notes the input it gets in its document's log:
// "ScrollVert -2", "KeyDown 70 1 0" (code, repeat, shift), "SubDoc 0x8015 0 -240".
class TRecordingInputNode : public TControlElement {
 public:
  TRecordingInputNode(TNode* aOwnerDocument, const QString& aName, TNotedCalls& aLog, bool aIsControl);
  bool GetIsControlNode() const override { return FIsControl; }
  bool GetCanScrollVert() const override { return CanScroll; }
  bool GetCanScrollHorz() const override { return CanScroll; }
  bool GetHasSubDocument() const override { return HoldsSubDocument; }
  void ScrollVert(qint32 aDelta) override { FLog.Note(QStringLiteral("%1 ScrollVert %2").arg(Name).arg(aDelta)); }
  void ScrollHoriz(qint32 aDelta) override { FLog.Note(QStringLiteral("%1 ScrollHoriz %2").arg(Name).arg(aDelta)); }
  void OnKeyDown(quint16 aCode, qint32 aRepeat, TShiftState aShift) override;
  void OnKeyUp(quint16 aCode, qint32 aRepeat, TShiftState aShift) override;
  void OnKeyPress(quint16 aCode, qint32 aRepeat) override;
  void SendEWSubDocMessage(quint32 aMsg, quintptr aWParam, qintptr aLParam) override;
  void UnClickSubtree() override { FLog.Note(Name + " UnClick"); }

  const QString Name;
  bool CanScroll = true;
  bool HoldsSubDocument = false;

 private:
  TNotedCalls& FLog;
  const bool FIsControl;
};

class TRecordingInteraction : public IDocumentInteraction {
 public:
  void ScrollToURIFragment(const QString& aFragment) override { Calls.append("Scroll " + aFragment); }
  void SetLinkAction(qint32 aLinkAction, qint32 aDocID, qint32, qint32 aAction, const QString& aURI,
                     const QString&) override {
    Calls.append(QStringLiteral("LinkAction %1 doc %2 action %3 %4").arg(aLinkAction).arg(aDocID).arg(aAction).arg(aURI));
  }
  // The stored link action has id StoredLinkActionID, target StoredTarget, kind
  // StoredLinkAction and address StoredURI; with StoredFormData a form data set of
  // one field ("q" = "frames") goes with it.
  bool CopyLinkAction(TLinkActionInfo& aLinkAction, qint32 aLinkActionID) override;
  void ResetTextSelection(qint32 aDocID) override { Requests.Note(QStringLiteral("ResetTextSelection %1").arg(aDocID)); }
  QStringList Calls;  // the status machine calls these on the thread that runs it
  // The engine thread's requests.
  TNotedCalls Requests;
  std::atomic<qint32> StoredLinkActionID{0};
  QString StoredTarget;  // set before the engine thread asks, as the three below
  qint32 StoredLinkAction = 0;
  QString StoredURI;
  bool StoredFormData = false;
};

class TRecordingPrinting : public IDocumentPrinting {
 public:
  void ResetPrinting(bool aSendStatusMsgs) override { Calls.append(aSendStatusMsgs ? "Reset+report" : "Reset"); }
  void UpdateCanvas() override { Calls.append("UpdateCanvas"); }
  bool PrintElements() override {
    Calls.append("Print");
    return true;
  }
  bool GetPrinterInfo() override {
    Calls.append("PrinterInfo");
    return PrinterReady;
  }
  bool PrinterReady = true;
  QStringList Calls;
};

// The document's pointer side: client, document and viewport points are the same;
// the content ends 20 pixels before the right edge of an 800-pixel view (its scroll
// bar); the nodes at a point are the regions a test places. Calls are noted:
// "Focus field", "Select 10,10-60,10 -1", "LinkInfo link".
class TRecordingPointer : public IDocumentPointer {
 public:
  struct TRegion {
    TRect Box;  // left, top, right, bottom; right and bottom outside
    TNodeExt* Node;
  };
  QPointF ClientToDocPt(const TPoint& aClientPt) override { return QPointF(aClientPt.X, aClientPt.Y); }
  TPoint DocToViewportPt(const QPointF& aDocPt) override;
  bool InsideContentRect(const TPoint& aViewportPt) override { return aViewportPt.X < 780; }
  TNodeExt* SearchNode(const TPoint& aViewportPt) override;
  void SetFocusedControl(TControlElement* aControl) override;
  void UnFocusAllControls() override { Log.Note("UnFocusAll"); }
  void ResetSubDocTextSelection() override { Log.Note("ResetSubDocTextSelection"); }
  void SetTextSelection(const QPointF& aStartPt, const QPointF& aEndPt, qint32 aRootID) override;
  bool HasSelectedNodes() override { return !SelectedText.isEmpty(); }
  QString SendSelectedText() override { return SelectedText; }
  void UpdateLinkInfo(TNode* aLink) override;
  float ScrollLineHeight() override { return 16.0f; }
  void StartHeldBtnTimer() override {
    HeldActive = true;
    Log.Note("StartHeldBtnTimer");
  }
  void StopHeldBtnTimer() override {
    HeldActive = false;
    Log.Note("StopHeldBtnTimer");
  }
  bool HeldBtnTimerActive() override { return HeldActive.load(); }

  // Set before the engine thread asks.
  QList<TRegion> Regions;
  QString SelectedText;
  std::atomic<bool> HeldActive{false};
  TNotedCalls Log;
};

// A control (or, with aIsControl false, a scrolling box) for the pointer: its box
// has its content on the left and its vertical scroll-bar thumb in its 10 rightmost
// pixels; what it can select and do is the test's choice. Calls go to the log given:
// "field TextStart 20,10", "field Down 1", "field Cut".
// The pointer and command sides come with the control base.
class TRecordingPointerNode : public TRecordingInputNode {
 public:
  TRecordingPointerNode(TNode* aOwnerDocument, const QString& aName, TNotedCalls& aLog, bool aIsControl, TRect aBox);
  bool GetCanScroll() const override { return CanScroll; }
  bool InsideScrollBarVertThumbRect(const TPoint& aViewportPt) const override;
  bool InsideScrollBarHorizThumbRect(const TPoint&) const override { return false; }
  void SetScrollVertThumbOffset(qint32 aValue) override { Note(QStringLiteral("ThumbOffset %1").arg(aValue)); }
  void SetScrollVertPosition(qint32 y) override { Note(QStringLiteral("ScrollTo %1").arg(y)); }
  void OnLeftMouseButtonDown(TShiftState aShift, const TPoint&) override;
  void OnLeftMouseButtonUp(TShiftState aShift, const TPoint&) override;
  bool OnHeldBtn(const TPoint&) override {
    Note("HeldBtn");
    return HeldActs;
  }
  void SetHot(bool aValue) override {
    if (aValue) Note("Hot");
  }

  // IPointerNode
  bool InsideContentRect(const TPoint& aViewportPt) const override;
  bool CanSelectText() const override { return SelectsText; }
  bool CanSelectItem() const override { return SelectsItems; }
  bool CanSelectWord() const override { return SelectsWord; }
  void SetTextSelectionStart(const TPoint& aPt) override { Note(QStringLiteral("TextStart %1,%2").arg(aPt.X).arg(aPt.Y)); }
  void SetTextSelectionEnd(const TPoint& aPt) override { Note(QStringLiteral("TextEnd %1,%2").arg(aPt.X).arg(aPt.Y)); }
  void SetItemSelection(const TPoint& aPt, TShiftState aShift) override;
  void SelectWord() override { Note("SelectWord"); }
  bool HasImage() const override { return ShowsImage; }
  bool HasBackgroundImage() const override { return false; }

  // IControlCommands
  bool CanCutText() const override { return Edits; }
  bool HasSelectedText() const override { return Edits; }
  bool CanPasteText() const override { return Edits; }
  bool CanUndoText() const override { return Edits; }
  bool HasUndoText() const override { return false; }
  bool CanRedoText() const override { return Edits; }
  bool HasRedoText() const override { return Edits; }
  QString href() const override { return Link; }
  bool CanOpenLink() const override { return !Link.isEmpty(); }
  void SaveLinkAs() override { Note("SaveLinkAs"); }
  void OpenLinkNewTab(bool aInBackground) override { Note(aInBackground ? "OpenLinkNewTab background" : "OpenLinkNewTab"); }
  void CutText() override { Note("Cut"); }
  void PasteText() override { Note("Paste"); }
  void UndoText() override { Note("Undo"); }
  void RedoText() override { Note("Redo"); }
  void SelectAllText() override { Note("SelectAll"); }
  void DeleteText() override { Note("Delete"); }
  bool SaveImage() override {
    Note("SaveImage");
    return true;
  }
  bool SaveBackgroundImage() override {
    Note("SaveBackgroundImage");
    return true;
  }

  TRect Box;
  bool SelectsText = false;
  bool SelectsItems = false;
  bool SelectsWord = false;
  bool Edits = false;
  bool ShowsImage = false;
  bool HeldActs = true;
  QString Link;

 private:
  // Noted with the node's name and the thread: "field Cut main".
  void Note(const QString& aCall);
  TNotedCalls& FPointerLog;
  const win::DWORD FMainThread;
};

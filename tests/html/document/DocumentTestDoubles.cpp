/*
 * Stands in for the document's neighbours by writing each noted call as a line of text, which
 * tests compare or wait for. Logs filled from several threads are guarded by a mutex, and WaitFor
 * polls such a log while the main thread keeps pumping messages. Some recorders add " main" or "
 * engine" to the line, judged by the thread that constructed them, so they must be constructed on
 * the main thread. Plain result fields have no lock and must be set before the engine thread reads
 * them.
 */
#include "DocumentTestDoubles.h"

#include "foundation/uFormDataSet.h"

#include "foundation/uBrowserRecords.h"
#include "foundation/uURI.h"
#include "platform/win/Messages.h"

bool TRecordingStages::ParseHTMLText(bool& aStop) {
  Note("ParseHTMLText");
  // Set before OnParse runs, so a change OnParse makes to StopAfterParse counts only for the next
  // parse.
  aStop = StopAfterParse.load();
  return OnParse ? OnParse() : true;
}

void TRecordingStages::DrawElements() {
  Note("DrawElements");
  if (OnDraw) OnDraw();
}

// The call is noted before the work starts, so seeing it in the log does not mean the work is
// done. Work that fails makes the pass fail whatever aResult says; work that succeeds still leaves
// the answer to aResult.
bool TRecordingStages::Pass(const char* aName, bool aResult, const std::function<bool()>& aWork) {
  Note(QString::fromLatin1(aName));
  if (aWork && !aWork()) return false;
  return aResult;
}

QStringList TRecordingStages::Calls() const {
  const std::lock_guard lock(FLock);
  return FCalls;
}

void TRecordingStages::Note(const QString& aCall) {
  const std::lock_guard lock(FLock);
  FCalls.append(aCall);
}

void TNotedCalls::Note(const QString& aCall) {
  const std::lock_guard lock(FLock);
  FCalls.append(aCall);
}

QStringList TNotedCalls::Calls() const {
  const std::lock_guard lock(FLock);
  // A list of its own, not a shared copy: the engine thread appends to ours, and a
  // copy given up outside the lock would race with that append's reallocation.
  return QStringList(FCalls.cbegin(), FCalls.cend());
}

// Compares whole lines, and a line noted before the wait began counts too. To wait for a repeated
// call, give it a text of its own, as Settle does with its numbers.
bool TNotedCalls::WaitFor(const QString& aCall) const {
  return win::RunUntil([&] { return Calls().contains(aCall); }, 5000);
}

TQueueRecorder::TQueueRecorder() {
  FThread = std::thread([this] {
    win::MSG msg;
    // Looking for a message makes the system create this thread's queue. It must come before the
    // id is published, since the constructor returns once the id is set and others may post at
    // once.
    win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
    FThreadID.store(win::GetCurrentThreadId());
    // GetMessage answers 0 for WM_QUIT, which ends the loop and the thread.
    while (win::GetMessage(msg, 0, 0, 0))
      Log.Note(QStringLiteral("0x%1 %2 %3").arg(msg.message, 0, 16).arg(static_cast<qint64>(msg.wParam)).arg(msg.lParam));
  });
  // Posting before the queue exists would lose the message.
  while (FThreadID.load() == 0) std::this_thread::yield();
}

TQueueRecorder::~TQueueRecorder() {
  (void)win::PostThreadMessage(FThreadID.load(), win::WM_QUIT, 0, 0);
  // The thread writes to Log, so it must have ended before the members are destroyed; destroying a
  // std::thread that is still joinable would also terminate the program.
  FThread.join();
}

TRecordingFrame::TRecordingFrame(TNode* aOwnerDocument, qint32 aSubDocID, const QString& aName)
    : TElement(aOwnerDocument, QStringLiteral("iframe")),
      SubDocID(aSubDocID),
      Name(aName),
      SubDocument(std::make_unique<TSubDocument>(this)) {}

// Answers the sub-document held by the frame, while SearchSubDocumentNodeSubtree answers the frame
// element for the same id.
TNode* TRecordingFrame::SearchSubDocumentSubtree(qint32 aDocID) {
  return aDocID == SubDocID ? SubDocument.get() : nullptr;
}

TNode* TRecordingFrame::SearchSubDocumentNodeSubtree(qint32 aDocID) { return aDocID == SubDocID ? this : nullptr; }

TNode* TRecordingFrame::SearchSubDocumentTargetSubtree(const QString& aTarget) {
  return aTarget == Name ? this : nullptr;
}

void TRecordingFrame::ReloadSubDocument(qint32 aDocID) { Log.Note(QStringLiteral("ReloadSubDocument %1").arg(aDocID)); }

void TRecordingFrame::PendingLinkAction(qint32 aDocID, qint32 aLinkActionID) {
  Log.Note(QStringLiteral("PendingLinkAction %1 %2").arg(aDocID).arg(aLinkActionID));
}

win::DWORD TRecordingCommands::MainThreadID() { return win::GetCurrentThreadId(); }

// Any thread other than the one that constructed the recorder is written as "engine".
void TRecordingCommands::Note(const QString& aCall) {
  Log.Note(aCall + (win::GetCurrentThreadId() == FMainThread ? QStringLiteral(" main") : QStringLiteral(" engine")));
}

bool TRecordingInteraction::CopyLinkAction(TLinkActionInfo& aLinkAction, qint32 aLinkActionID) {
  Requests.Note(QStringLiteral("CopyLinkAction %1").arg(aLinkActionID));
  // The request is already noted at this point, so a refused one shows in the log too, and
  // aLinkAction stays untouched.
  if (aLinkActionID != StoredLinkActionID.load()) return false;
  aLinkAction.ID = aLinkActionID;
  aLinkAction.Target = StoredTarget;
  aLinkAction.LinkAction = StoredLinkAction;
  aLinkAction.URI = StoredURI;
  if (StoredFormData) {
    auto* const formData = new TFormDataSetList;  // the caller owns the copy
    formData->Add(new TFormDataSetItem{QStringLiteral("q"), QStringLiteral("frames"), 0});
    aLinkAction.FormDataSetList = formData;
  }
  return true;
}

void TRecordingInput::RedrawNode(TNodeExt* aNode) {
  // The cast gives null for a null node as well as for one of another type; both are noted as "?".
  const auto* node = dynamic_cast<const TRecordingInputNode*>(aNode);
  Log.Note("RedrawNode " + (node != nullptr ? node->Name : QStringLiteral("?")));
}

TRecordingInputNode::TRecordingInputNode(TNode* aOwnerDocument, const QString& aName, TNotedCalls& aLog,
                                         bool aIsControl)
    : TControlElement(aOwnerDocument), Name(aName), FLog(aLog), FIsControl(aIsControl) {}

void TRecordingInputNode::OnKeyDown(quint16 aCode, qint32 aRepeat, TShiftState aShift) {
  FLog.Note(QStringLiteral("%1 KeyDown %2 %3 %4").arg(Name).arg(aCode).arg(aRepeat).arg(aShift.toInt()));
}

void TRecordingInputNode::OnKeyUp(quint16 aCode, qint32 aRepeat, TShiftState aShift) {
  FLog.Note(QStringLiteral("%1 KeyUp %2 %3 %4").arg(Name).arg(aCode).arg(aRepeat).arg(aShift.toInt()));
}

void TRecordingInputNode::OnKeyPress(quint16 aCode, qint32 aRepeat) {
  FLog.Note(QStringLiteral("%1 KeyPress %2 %3").arg(Name).arg(aCode).arg(aRepeat));
}

void TRecordingInputNode::SendEWSubDocMessage(quint32 aMsg, quintptr aWParam, qintptr aLParam) {
  FLog.Note(QStringLiteral("%1 SubDoc 0x%2 %3 %4").arg(Name).arg(aMsg, 0, 16).arg(aWParam).arg(aLParam));
}

void TRecordingCommands::ShowDevHelper(TNodeExt* aNode) {
  const auto* node = dynamic_cast<const TRecordingInputNode*>(aNode);
  // Here "document" stands for a null node and for a node that is not a recording one.
  Note("ShowDevHelper " + (node != nullptr ? node->Name : QStringLiteral("document")));
}

namespace {
QString NodeName(const TNode* aNode) {
  if (aNode == nullptr) return QStringLiteral("none");
  const auto* node = dynamic_cast<const TRecordingInputNode*>(aNode);
  return node != nullptr ? node->Name : QStringLiteral("?");
}

// Left and top belong to the box, right and bottom do not: a box from 0 to 10 holds 9 but not 10,
// so boxes side by side share no point.
bool InBox(const TRect& aBox, const TPoint& aPt) {
  return aPt.X >= aBox.Left && aPt.X < aBox.Right && aPt.Y >= aBox.Top && aPt.Y < aBox.Bottom;
}
}  // namespace

TPoint TRecordingPointer::DocToViewportPt(const QPointF& aDocPt) {
  // The cast cuts towards zero: 10.9 becomes 10 and -0.5 becomes 0.
  return TPoint{static_cast<int>(aDocPt.x()), static_cast<int>(aDocPt.y())};
}

TNodeExt* TRecordingPointer::SearchNode(const TPoint& aViewportPt) {
  // The first match in list order wins, so where regions overlap the upper one must be placed
  // first.
  for (const TRegion& region : Regions)
    if (InBox(region.Box, aViewportPt)) return region.Node;
  return nullptr;
}

void TRecordingPointer::SetFocusedControl(TControlElement* aControl) { Log.Note("Focus " + NodeName(aControl)); }

void TRecordingPointer::SetTextSelection(const QPointF& aStartPt, const QPointF& aEndPt, qint32 aRootID) {
  Log.Note(QStringLiteral("Select %1,%2-%3,%4 %5")
               .arg(aStartPt.x())
               .arg(aStartPt.y())
               .arg(aEndPt.x())
               .arg(aEndPt.y())
               .arg(aRootID));
}

void TRecordingPointer::UpdateLinkInfo(TNode* aLink) {
  Log.Note("LinkInfo " + (aLink != nullptr ? aLink->GetnodeName() : QStringLiteral("none")));
}

// The log is kept here a second time because the base class holds its reference privately; both
// refer to the same log.
TRecordingPointerNode::TRecordingPointerNode(TNode* aOwnerDocument, const QString& aName, TNotedCalls& aLog,
                                             bool aIsControl, TRect aBox)
    : TRecordingInputNode(aOwnerDocument, aName, aLog, aIsControl),
      Box(aBox),
      FPointerLog(aLog),
      FMainThread(win::GetCurrentThreadId()) {}

bool TRecordingPointerNode::InsideScrollBarVertThumbRect(const TPoint& aViewportPt) const {
  // Splits the box with InsideContentRect without overlap: for a box from 0 to 100, x 90 to 99 is
  // the thumb and 0 to 89 the content.
  return InBox(Box, aViewportPt) && aViewportPt.X >= Box.Right - 10;
}

bool TRecordingPointerNode::InsideContentRect(const TPoint& aViewportPt) const {
  return InBox(Box, aViewportPt) && aViewportPt.X < Box.Right - 10;
}

void TRecordingPointerNode::OnLeftMouseButtonDown(TShiftState aShift, const TPoint&) {
  Note(QStringLiteral("Down %1").arg(aShift.toInt()));
}

void TRecordingPointerNode::OnLeftMouseButtonUp(TShiftState aShift, const TPoint&) {
  Note(QStringLiteral("Up %1").arg(aShift.toInt()));
}

void TRecordingPointerNode::SetItemSelection(const TPoint& aPt, TShiftState aShift) {
  Note(QStringLiteral("Items %1,%2 %3").arg(aPt.X).arg(aPt.Y).arg(aShift.toInt()));
}

// Only calls noted through here carry the thread. Key and scroll calls inherited from
// TRecordingInputNode go to the log without it, as in "field KeyDown 70 1 0" beside "field Cut
// main".
void TRecordingPointerNode::Note(const QString& aCall) {
  FPointerLog.Note(Name + ' ' + aCall +
                   (win::GetCurrentThreadId() == FMainThread ? QStringLiteral(" main") : QStringLiteral(" engine")));
}

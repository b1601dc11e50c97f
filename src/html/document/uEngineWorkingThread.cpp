#include "html/document/uEngineWorkingThread.h"

#include <exception>

#include "foundation/uEventThread.h"
#include "html/css/uRuleSearchNodes.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/dom/uHEAD_Element.h"
#include "html/dom/uHtmlLog.h"
#include "platform/win/Messages.h"
#include "resources/elements/uDocumentCentral.h"
#include "resources/elements/uResourceElement.h"

TEngineWorkingThread::TEngineWorkingThread(TDocument* aDocument) : TBaseThread(true), FDocument(aDocument) {}

TEngineWorkingThread::~TEngineWorkingThread() {
  // The loop may still run when the owner skipped the stop sequence.
  Terminate();
  win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
  WaitFor();
  StatusCS.MarkDestroyed();
  MouseStatusCS.MarkDestroyed();
}

int TEngineWorkingThread::Status() const {
  const TCSGuard guard(&StatusCS);
  return guard ? FStatus : 0;
}

void TEngineWorkingThread::SetStatus(int aValue) {
  const TCSGuard guard(&StatusCS);
  if (guard) FStatus = aValue;
}

int TEngineWorkingThread::MouseStatus() const {
  const TCSGuard guard(&MouseStatusCS);
  return guard ? FMouseStatus : 0;
}

void TEngineWorkingThread::SetMouseStatus(int aValue) {
  const TCSGuard guard(&MouseStatusCS);
  if (guard) FMouseStatus = aValue;
}

QString TEngineWorkingThread::ThreadInfo() const {
  const int status = Status();
  const QString text = status == THREAD_STATUS_IDLE           ? QStringLiteral("IDLE")
                       : status == THREAD_STATUS_INITIALIZING ? QStringLiteral("INITIALIZING")
                                                              : QStringLiteral("UNKNOWN");
  QString quoted = text;
  quoted.replace(QStringLiteral("'"), QStringLiteral("''"));
  return QStringLiteral("Doc Engine (%1) - Status: '%2'").arg(ThreadID()).arg(quoted);
}

void TEngineWorkingThread::Execute() {
  win::MSG msg;
  win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetStatus(THREAD_STATUS_IDLE);
  // A document without a ready central service never runs its stages.
  IDocumentCentral* central = FDocument->Central();
  if (central == nullptr || central->Status() != 0) return;
  FDocument->CreateAllTimerThreads();
  while (!Terminated() && win::GetMessage(msg, 0, 0, 0)) {
    if (Terminated()) break;
    bool failed = false;
    try {
      HandleMessage(msg);
    } catch (const std::exception& e) {
      qCWarning(lcHtml) << "the engine thread's handler of message" << Qt::hex << msg.message << "failed:" << e.what();
      failed = true;
    } catch (...) {
      qCWarning(lcHtml) << "the engine thread's handler of message" << Qt::hex << msg.message << "failed";
      failed = true;
    }
    if (failed) HandlerFailed(msg.message);
    win::DispatchMessage(msg);
  }
  FDocument->DestroyAllTimerThreads();
}

void TEngineWorkingThread::HandlerFailed(win::UINT aMsg) {
  // One failing handler never ends the loop, and what it changed stays. A stage
  // that failed so ends the document in its stage's error, as a stage that answered
  // false does: a document left waiting for a stage that will never end would look
  // busy for ever.
  qint32 code = 0;
  switch (aMsg) {
    case EW_READ_HTML_MSG: code = DOC_ERROR_READ_HTML; break;
    case EW_PARSE_HTML_MSG:
    case EW_LOAD_URI_STYLES_MSG: code = DOC_ERROR_PARSE_HTML; break;
    case EW_REDECODE_TEXT_MSG: code = DOC_ERROR_REDECODE; break;
    case EW_SELECT_RULES_MSG: code = DOC_ERROR_SELECT_RULES; break;
    case EW_SELECT_RULES_RERUN_MSG: code = DOC_ERROR_SELECT_RULES_RERUN; break;
    case EW_ESTIMATED_MINWIDTH_MSG: code = DOC_ERROR_ESTIMATED_MINWIDTH; break;
    case EW_ESTIMATED_MINWIDTH_RERUN_MSG: code = DOC_ERROR_ESTIMATED_MINWIDTH_RERUN; break;
    case EW_RESIZING_MSG: code = DOC_ERROR_RESIZING; break;
    case EW_PROCESSING_MSG: code = DOC_ERROR_PROCESSING; break;
    case EW_CALCULATING_BKG_POS_MSG: code = DOC_ERROR_CALCULATING_BKG_POS; break;
    case EW_DRAWING_MSG: code = DOC_ERROR_DRAWING; break;
    case EW_TEXT_FINISHED_MSG: code = DOC_ERROR_TEXT_UNUSABLE; break;
    default: return;
  }
  try {
    FDocument->SetDocStatus_ERROR(code);
  } catch (...) {
    qCWarning(lcHtml) << "reporting the failed stage of message" << Qt::hex << aMsg << "failed as well";
  }
}

void TEngineWorkingThread::StageResult(bool aSucceeded, qint32 aErrorCode) {
  if (aSucceeded)
    FDocument->NextDocStatus();
  else
    FDocument->SetDocStatus_ERROR(aErrorCode);
}

void TEngineWorkingThread::ReadHTML() {
  // The document itself is the pending text -1 while it reads.
  FDocument->AddText(-1);
  if (!FDocument->LoadDocumentText()) {
    FDocument->SetDocStatus_ERROR(DOC_ERROR_READ_HTML);
    return;
  }
  FDocument->SetCompletedText(-1, false);
  FDocument->NextDocStatus();
}

void TEngineWorkingThread::ParseHTML() {
  // ... and the pending style -1 while it parses.
  FDocument->AddStyle(-1);
  bool stop = false;
  const bool parsed = FDocument->Stages != nullptr && FDocument->Stages->ParseHTMLText(stop);
  if (!parsed) {
    FDocument->SetDocStatus_ERROR(DOC_ERROR_PARSE_HTML);
    return;
  }
  if (stop) return;
  FDocument->SetCompletedStyle(-1, false);
  FDocument->NextDocStatus();
}

void TEngineWorkingThread::Drawing(win::WPARAM aDocID, win::LPARAM aDrawFlag) {
  // Another id belongs to a sub-document, which draws through its own thread.
  if (static_cast<qint32>(aDocID) != FDocument->DocID()) {
    if (TDocument* const sub = SubDocument(static_cast<qint32>(aDocID)))
      sub->StartDrawing(static_cast<qint32>(aDocID), aDrawFlag != 0);
    return;
  }
  bool result = true;
  if (FDocument->IsPrinting()) {
    IDocumentPrinting* printing = FDocument->Printing;
    result = printing != nullptr && Synchronize([printing] { printing->UpdateCanvas(); }) && printing->PrintElements();
  } else if (aDrawFlag != 0 && FDocument->Stages != nullptr) {
    IDocumentStages* stages = FDocument->Stages;
    // Drawing on the screen reports success whatever the call did.
    (void)Synchronize([stages] { stages->DrawElements(); });
  }
  FDocument->NotifyDocDrawn();
  StageResult(result, DOC_ERROR_DRAWING);
}

bool TEngineWorkingThread::LoadURIStyles() {
  TURIStyleList styles;
  if (!FDocument->CopyURIStyles(styles)) return false;
  for (const auto& style : styles) {
    if (Terminated()) return false;
    if (style->SearchNode() != nullptr) style->SearchNode()->LoadPendingStyle(*FDocument, style->URI());
  }
  return !Terminated();
}

void TEngineWorkingThread::SendFeedInfo(win::HWND aWindow) {
  qsizetype count = 0;
  try {
    if (const auto* head = dynamic_cast<const THEAD_Element*>(FDocument->HEADNode())) {
      QStringList titles, uris;
      head->GetFeedInfo(&titles, &uris);
      count = titles.size();
    }
  } catch (...) {
    qCWarning(lcHtml) << "collecting the feed links failed";
  }
  if (aWindow != 0) win::PostMessage(aWindow, DOC_FEED_INFO_MSG, count > 0 ? 1 : 0, static_cast<win::LPARAM>(count));
}

void TEngineWorkingThread::HandleMessage(const win::MSG& aMsg) {
  IDocumentStages* const stages = FDocument->Stages;
  switch (aMsg.message) {
    case EW_READ_HTML_MSG: ReadHTML(); break;
    case EW_PARSE_HTML_MSG: ParseHTML(); break;
    case EW_SELECT_RULES_MSG:
      FDocument->ResetPendingAction();
      StageResult(stages != nullptr && stages->SelectRulesPass(), DOC_ERROR_SELECT_RULES);
      break;
    case EW_SELECT_RULES_RERUN_MSG:
      StageResult(stages != nullptr && stages->RerunSelectRulesPass(), DOC_ERROR_SELECT_RULES_RERUN);
      break;
    case EW_ESTIMATED_MINWIDTH_MSG:
      StageResult(stages != nullptr && stages->EstimateMinWidthsPass(), DOC_ERROR_ESTIMATED_MINWIDTH);
      break;
    case EW_ESTIMATED_MINWIDTH_RERUN_MSG:
      StageResult(stages != nullptr && stages->ReprocessPass(), DOC_ERROR_ESTIMATED_MINWIDTH_RERUN);
      break;
    case EW_RESIZING_MSG:
      FDocument->SetIsResizing(true);
      StageResult(stages != nullptr && stages->ResetAllValues() && stages->ProcessHTML(), DOC_ERROR_RESIZING);
      break;
    case EW_PROCESSING_MSG: StageResult(stages != nullptr && stages->ProcessHTML(), DOC_ERROR_PROCESSING); break;
    case EW_CALCULATING_BKG_POS_MSG:
      StageResult(stages != nullptr && stages->CalculateBkgPos(), DOC_ERROR_CALCULATING_BKG_POS);
      break;
    case EW_DRAWING_MSG: Drawing(aMsg.wParam, aMsg.lParam); break;
    case EW_TEXT_FINISHED_MSG:
      if (FDocument->CheckResource(static_cast<qint32>(aMsg.wParam), aMsg.lParam != 0))
        FDocument->NextDocStatus();
      else if (FDocument->ResourceStatus() == RES_STATUS_ABORTED)
        FDocument->SetDocStatus_ABORTED();
      else
        FDocument->SetDocStatus_ERROR(DOC_ERROR_TEXT_UNUSABLE);
      break;
    case EW_REFRESHED_MSG:
      if (static_cast<qint32>(aMsg.wParam) == FDocument->DocID())
        FDocument->NextDocStatus();
      else if (TDocument* const sub = SubDocument(static_cast<qint32>(aMsg.wParam)))
        sub->Refreshed(static_cast<qint32>(aMsg.wParam));
      break;
    case EW_REDECODE_TEXT_MSG:
      if (FDocument->ReDecodeText()) {
        FDocument->SetCompletedStyle(-1, false);
        FDocument->NextDocStatus();
      } else {
        FDocument->SetDocStatus_ERROR(DOC_ERROR_REDECODE);
      }
      break;
    case EW_RBUTTON_MSG: RightButton(aMsg); break;
    case EW_LBUTTON_DOWN_MSG: LeftButtonDown(aMsg); break;
    case EW_LBUTTON_UP_MSG: LeftButtonUp(aMsg); break;
    case EW_MOUSE_MOVE_MSG: MouseMove(aMsg); break;
    case EW_MOUSE_ENTER_MSG: MouseEnter(aMsg); break;
    case EW_MOUSE_LEAVE_MSG: SetMouseStatus(MOUSE_STATUS_IDLE); break;
    case EW_DBLCLICK_MSG: DoubleClick(aMsg); break;
    case EW_MOUSE_WHEEL_MSG: Wheel(aMsg, true); break;
    case EW_MOUSE_HWHEEL_MSG: Wheel(aMsg, false); break;
    case EW_KILL_FOCUS_MSG: KillFocus(aMsg.wParam == 1); break;
    case EW_KEY_DOWN_MSG: KeyDown(aMsg); break;
    case EW_KEY_UP_MSG: KeyUp(aMsg); break;
    case EW_KEY_PRESS_MSG: KeyPress(aMsg); break;
    case EW_PRINT_END_MSG: FDocument->FinishPrinting(false); break;
    case EW_SUBDOC_SIZE_MSG: FDocument->SubDocChangedSize(); break;
    case EW_LOAD_URI_STYLES_MSG:
      if (!LoadURIStyles()) FDocument->SetDocStatus_ERROR(DOC_ERROR_PARSE_HTML);
      break;
    case EW_POPUP_COMMAND_MSG:
      PopupCommand(static_cast<qint32>(aMsg.wParam), static_cast<qint32>(aMsg.lParam), aMsg);
      break;
    case EW_SELECT_OPTION_MSG: SelectOption(aMsg); break;
    case EW_INSPECTOR_REQUEST_MSG: InspectorRequest(aMsg); break;
    case EW_RESET_SELECTION_MSG:
      if (!FDocument->IsPrinting() && FDocument->Interaction != nullptr)
        FDocument->Interaction->ResetTextSelection(static_cast<qint32>(aMsg.wParam));
      break;
    case EW_RELOAD_SUBDOC_MSG: ReloadSubDocument(static_cast<qint32>(aMsg.wParam)); break;
    case EW_LINK_ACTION_MSG: LinkAction(static_cast<qint32>(aMsg.wParam), static_cast<qint32>(aMsg.lParam)); break;
    case EW_FRAME_RESET_MSG: FrameReset(static_cast<TFrameReset>(aMsg.wParam)); break;
    case EVENT_THREAD_REFRESH_MSG:
      if (FDocument->Timers != nullptr) FDocument->Timers->OnRefresh();
      break;
    case EVENT_THREAD_BLINK_MSG:
      if (FDocument->Timers != nullptr) FDocument->Timers->OnBlink(static_cast<quint32>(aMsg.wParam));
      break;
    case EW_GET_FEED_INFO_MSG: SendFeedInfo(static_cast<win::HWND>(aMsg.wParam)); break;
    case RESOURCE_FRAME_DOC_MSG:
      if (!FDocument->IsPrinting()) FDocument->RefreshResource(static_cast<qint32>(aMsg.wParam));
      break;
    case RESOURCE_FINISHED_DOC_MSG:
      FDocument->SetCompletedImage(static_cast<qint32>(aMsg.wParam), ((aMsg.lParam >> 16) & 0xFF) != 0,
                                   ((aMsg.lParam >> 8) & 0xFF) != 0, (aMsg.lParam & 0xFF) != 0);
      break;
    case EW_STYLE_FINISHED_MSG: FDocument->SetCompletedStyle(static_cast<qint32>(aMsg.wParam), aMsg.lParam != 0); break;
    case EVENT_THREAD_TICK_MSG: FDocument->OnTimer(static_cast<quint32>(aMsg.wParam)); break;
    case EVENT_THREAD_PULSE_MSG: FDocument->OnPulse(static_cast<quint32>(aMsg.wParam)); break;
    case EVENT_THREAD_HELDBTN_MSG: HeldButton(); break;
    case EVENT_THREAD_READY_MSG:
      if (FDocument->CheckTimerThreads(static_cast<win::DWORD>(aMsg.lParam))) FDocument->NextDocStatus();
      break;
    default: break;
  }
}

// The Chromium popup window's main-thread side of the hand-over: the
// TAB_PENDING_TASK handler, which takes the mask with its data in one hold of
// the pending-task mutex and then does the visible work, the addresses the page
// asked to open, and the messages its runtime events post (script dialogs, the
// leave-page question, downloads, the blocked-address warning, the PDF result,
// the menu loops and bringing the window to the front).
#include <QBuffer>
#include <QWidget>
#include <memory>
#include <vector>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/VclTypes.h"
#include "service/manager/uDownloadListCalls.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/pages/uPageModuleLinks.h"
#include "ui/pages/uPageTypes.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uCEFPageHelpers.h"
#include "web/chromium/uCEFScriptDialogQuestion.h"
#include "web/chromium/uPopUpBrowserCEFFrm.h"
#include "web/common/uCertErrorFrm.h"
#include "web/common/uOutsideLaunch.h"

namespace {

constexpr int kSlotPrintToPDF = 1373;
constexpr int kSlotPDFCreated = 1374;
constexpr int kSlotPDFFailed = 1375;
// The download list's type of a plain download.
constexpr int kPlainDownloadType = 1;

}  // namespace

void TPopUpBrowserCEFFrm::PendingTaskFindResult(const TCefFindResult& aResult) {
  RaisePendingTask(PT_FIND_RESULT, [&] { FSearchRslt = aResult; });
}

// --- The pending-task handler ------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::HandlePendingTasks() {
  if (EndingSession()) return;
  // Status and address label on every run: the status and address bits need no branch.
  UpdateStatus();
  (void)UpdateURILabel(CurrentURI());

  TOpenRequest Open;
  TPoint Point;
  QString Email, NewTabURL;
  TCefFindResult Found;
  const TPendingTasks Tasks = TakePendingTasks([&](quint32 aMask) {
    if ((aMask & PT_OPEN_URI) != 0) {
      Open.PopUpInfo = FNewPopUpInfo;
      Open.URI = std::exchange(FPendingOpenURI, QString());
      Open.FrameName = std::exchange(FPendingFrameName, QString());
      Open.Disposition = std::exchange(FDisposition, WOD_UNKNOWN);
      Open.ForcedPrvMode = std::exchange(FForcedPrvMode, false);
      Open.ShowPageID = std::exchange(FShowPageID, -1);
    }
    if ((aMask & PT_SHOW_DEVTOOLS) != 0) Point = FPendingPoint;
    if ((aMask & PT_SEND_EMAIL) != 0) Email = FPendingEmail;
    if ((aMask & PT_NEW_TAB) != 0) NewTabURL = FPendingNewTabURL;
    if ((aMask & PT_FIND_RESULT) != 0) Found = std::exchange(FSearchRslt, TCefFindResult{});
  });
  const quint32 Mask = Tasks.Mask;
  const auto Has = [Mask](quint32 aBit) { return (Mask & aBit) != 0; };

  UpdateCursor();
  UpdateCaption();
  if (Has(PT_SAVE_AS_IMAGE)) SaveAsImage();
  if (Has(PT_OPEN_URI)) OpenPendingURI(Open);
  if (Has(PENDINGTASK_ERRORMSG)) ShowErrorMsg(Tasks.ErrorTitle, Tasks.ErrorMsg);
  if (Has(PT_SHOW_DEVTOOLS)) ShowDevTools(Point);
  if (Has(PT_SEND_EMAIL)) (void)RequestNewTab_EmailMessageEditor(Email, false);
  if (Has(PT_INC_ZOOM)) IncZoomStep();
  if (Has(PT_DEC_ZOOM)) DecZoomStep();
  if (Has(PT_RESET_ZOOM)) (void)ResetZoomStep();
  if (Has(PT_FULL_SCREEN)) SwitchToFullScreen(0);
  if (Has(PT_NEW_TAB)) (void)RequestNewTab_URL(NewTabURL);
  if (Has(PT_HIDE_AUTOFILL)) HideAutoFill(true);
  if (Has(PT_LOGIN_FORM)) CheckAutoFill();
  if (Has(PT_ASK_SAVE_LOGIN)) AskSaveLogin();
  if (Has(PT_FIND_RESULT)) ShowFindResult(Found);
  if (Has(PENDINGTASK_OPENDEFAULTAPP) && !Tasks.OpenDefAppURI.isEmpty()) (void)OpenInDefaultApp(Tasks.OpenDefAppURI);
  if (Has(PENDINGTASK_LOCK)) SetShowLock(Tasks.SecureLockIcon > 0);
  if (Has(PENDINGTASK_INFOPANEL)) ShowInfoPanel(Tasks.InfoTitle, Tasks.InfoMessage, Tasks.InfoColor);
}

void TPopUpBrowserCEFFrm::OpenPendingURI(const TOpenRequest& aRequest) {
  const auto NewTab = [&](bool aPrivate, bool aBkgTab) {
    (void)RequestNewTab_Web(aPrivate ? kPageTypeChromiumWebPrivate : kPageTypeChromiumWeb, aRequest.URI,
                            DocumentURL(), aRequest.FrameName, aBkgTab, false, false, aRequest.ShowPageID);
  };
  const auto NewPopup = [&] {
    TPopUpInfo Info;
    Info.Features = PopupFeaturesLink(aRequest.PopUpInfo);
    (void)RequestNewPopup_Web_CEF(aRequest.URI, DocumentURL(), aRequest.FrameName, Info);
  };
  const TCEFOpenPlace Place = CEFOpenPlace(aRequest.Disposition, PopUpBlocker(), PopUpsAsTabs(),
                                           aRequest.ForcedPrvMode || PrivateMode(), PrivateMode());
  switch (Place.Kind) {
    case TCEFOpenPlace::Current: (void)OpenURI(aRequest.URI); break;
    case TCEFOpenPlace::Tab: NewTab(Place.Private, Place.Background); break;
    case TCEFOpenPlace::Popup: NewPopup(); break;
    case TCEFOpenPlace::TabbedForm: (void)OpenInNewTabbedForm(aRequest.URI, Place.Private); break;
    case TCEFOpenPlace::Nothing: break;
  }
}

bool TPopUpBrowserCEFFrm::OpenInNewTabbedForm(const QString& aURL, bool aPrivateMode) {
  auto* Module = dynamic_cast<IPageModule*>(MainDataModule());
  return Module != nullptr && Module->RequestNewTabbedForm_URL(aURL, aPrivateMode);
}

bool TPopUpBrowserCEFFrm::OpenInDefaultApp(const QString& aURI) {
  // The page chose the address: the user sees scheme, program and address and decides.
  QString Program;
  const bool RuleProgram = GetExternalProtocolAction(aURI, Program) == 6;
  return LaunchOutside(RuleProgram ? 6 : 5, aURI, RuleProgram ? Program : QString(), Handle());
}

// --- The messages ------------------------------------------------------------------------------------

void TPopUpBrowserCEFFrm::BlockedURIWarningMsg(quint32 aType) {
  StopNavigation();
  SetPendingURI(QString());
  UpdateURIFromDocument();
  UpdateCursor();
  ShowWarning(BlockedURI(), aType);
}

void TPopUpBrowserCEFFrm::DownloadURLMsg() {
  QString URL, Name;
  IDownloadListCalls* List = DownloadListCalls(DownloadManager());
  if (GetDownloadInfo(URL, Name) && !URL.isEmpty() && List != nullptr)
    List->DownloaderList_AddPendingDownload(Name, URL, false, kPlainDownloadType);
  // A window a page opened only to download has nothing to show.
  if (!ValidMainContentType()) (void)PostToSelf(win::WM_CLOSE);
}

void TPopUpBrowserCEFFrm::JSDialogMsg() {
  QString Origin, Message, Prompt;
  TCefJsDialogType Type{};
  if (!GetJSDialogInfo(Origin, Type, Message, Prompt)) return;
  const TCEFDialogBoxes Boxes{[this](const QString& aCaption, const QString& aText) {
                                return ShowQuestionMsg(aCaption, aText);
                              },
                              [this](const QString& aCaption, const QString& aText) { ShowWarningMsg(aCaption, aText); },
                              this};
  const TCEFScriptDialogAnswer Answer = AskCEFScriptDialog(Type, Origin, Message, Prompt, Boxes);
  AnswerJSDialog(Answer.Success, Answer.Input);
}

void TPopUpBrowserCEFFrm::BeforeUnloadDialogMsg() {
  QString Message;
  if (!GetBeforeUnloadInfo(Message)) return;
  AnswerBeforeUnloadDialog(ShowQuestionMsg(Tr(kCEFSlotLeavePage), Message));
}

void TPopUpBrowserCEFFrm::CertificateErrorMsg() {
  // The dialog works on a copy: the runtime's threads keep the record's lock
  // free for the other windows' events while the user reads.
  TCEFCertErrorInfo Copy;
  std::vector<std::unique_ptr<QBuffer>> Streams;
  if (!CopyCertErrorInfo(Copy, Streams)) return;
  TCertErrorFrmViewer Viewer;
  (void)AnswerCertError(Viewer.Execute(this, Copy));
}

void TPopUpBrowserCEFFrm::PdfPrintFinishedMsg(bool aSuccess) {
  if (aSuccess)
    ShowInfoMsg(Tr(kSlotPrintToPDF), Tr(kSlotPDFCreated));
  else
    ShowErrorMsg(Tr(kSlotPrintToPDF), Tr(kSlotPDFFailed));
}

void TPopUpBrowserCEFFrm::BringToFrontMsg() {
  if (QWidget* Window = Widget()) {
    Window->raise();
    Window->activateWindow();
  }
}

void TPopUpBrowserCEFFrm::MenuLoopMsg(const TMessage& aMessage) {
  if (aMessage.WParam != 0) return;
  if (TCefApplicationCore* Runtime = GlobalCEFApp()) Runtime->SetOsmodalLoop(aMessage.Msg == win::WM_ENTERMENULOOP);
}

#include "DocPanelTestSupport.h"

#include "DocumentFixture.h"
#include "foundation/uFormDataSet.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/panel/uDocPrintService.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "support/manager/ManagerFixture.h"

bool TReferrerCentral::LoadText(const QString& aURI, const QString& aReferer, IResourceDocument* aDocument,
                                quint8 aPriority, TResourceElement*& aTextElement, bool aLoadedFromObject) {
  // Both strings go into one arg call, which replaces in a single pass, so a percent escape in the
  // address is not taken for a place marker.
  Referrers.Note(QStringLiteral("Referrer %1 -> %2").arg(aReferer.isEmpty() ? QStringLiteral("none") : aReferer, aURI));
  return TRecordingCentral::LoadText(aURI, aReferer, aDocument, aPriority, aTextElement, aLoadedFromObject);
}

bool TScriptedLinkActions::CopyLinkAction(TLinkActionInfo& aLinkAction, qint32 aLinkActionID) {
  // Another id leaves both the caller's record and FormData untouched.
  if (aLinkActionID != Action.ID) return false;
  aLinkAction = Action;
  // release empties FormData, so a second copy of the same action carries a null list unless the
  // test sets it again.
  aLinkAction.FormDataSetList = FormData.release();
  return true;
}

int TRecordingPanelCentral::GetContentTypeAction(const QString& aContentType) {
  Calls << QStringLiteral("GetContentTypeAction ") + aContentType;
  return 0;
}

void TRecordingPanelCentral::DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute) {
  Calls << QStringLiteral("Download %1 %2").arg(aURI, aAutoExecute ? QStringLiteral("open") : QStringLiteral("save"));
}

void TRecordingPanelCentral::SetPrintRange(int aFrom, int aTo, int aCopies) {
  Calls << QStringLiteral("PrintRange %1 %2 %3").arg(aFrom).arg(aTo).arg(aCopies);
}

void TRecordingDocPanelHost::BrowserRefresh(bool aIgnoreCache) {
  Note(aIgnoreCache ? QStringLiteral("BrowserRefresh ignore cache") : QStringLiteral("BrowserRefresh"));
}

bool TRecordingDocPanelHost::AddLocalHistoryItem(const QString& aURI, const QString&, double) {
  Note(QStringLiteral("AddLocalHistoryItem ") + aURI);
  return true;
}

void TRecordingDocPanelHost::UpdateButtonBar(const QString& aURI, bool aShowFeed, bool aShowLock) {
  Note(QStringLiteral("UpdateButtonBar %1 feed %2 lock %3").arg(aURI).arg(aShowFeed).arg(aShowLock));
}

// The id is written even when it is negative, and the result is then false. The callback runs
// before the return, so a test can prepare the new page before the caller goes on.
bool TRecordingDocPanelHost::OpenNewTab(int& aNewPageID, int& aNewPageIndex, bool, int) {
  Note(QStringLiteral("OpenNewTab"));
  aNewPageID = NewPageID;
  aNewPageIndex = 1;
  if (OnOpenNewTab && NewPageID >= 0) OnOpenNewTab(NewPageID);
  return NewPageID >= 0;
}

bool TRecordingDocPanelHost::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                               const QString&, bool aBkgTab, bool aAsk, bool, int) {
  // The optional words bring their own leading space, so a flag that is off leaves no gap. A
  // background tab without referrer ends in "referrer none background". Frame name, delay and page
  // id are not noted.
  Note(QStringLiteral("RequestNewTab_Web %1 %2 referrer %3%4%5")
           .arg(aPageType)
           .arg(aURI, aReferer.isEmpty() ? QStringLiteral("none") : aReferer,
                aBkgTab ? QStringLiteral(" background") : QString(), aAsk ? QStringLiteral(" ask") : QString()));
  return true;
}

bool TRecordingDocPanelHost::RequestNewTab_MultiMediaPlayer(const QString& aURI, const QString& aContentType, bool,
                                                            const QString&) {
  Note(QStringLiteral("RequestNewTab_MultiMediaPlayer %1 %2").arg(aURI, aContentType));
  return true;
}

bool TRecordingDocPanelHost::RequestNewTab_Text(const QStringList& aLines, const QString& aTabCaption) {
  Note(QStringLiteral("RequestNewTab_Text %1 lines %2").arg(aTabCaption).arg(aLines.size()));
  return true;
}

bool TRecordingDocPanelHost::RequestNewTab_EmailMessageEditor(const QString& aURI, bool) {
  Note(QStringLiteral("RequestNewTab_EmailMessageEditor ") + aURI);
  return true;
}

bool TRecordingDocPanelHost::RequestNewTabbedForm_URL(const QString& aURI) {
  Note(QStringLiteral("RequestNewTabbedForm_URL ") + aURI);
  return true;
}

// The range is noted before either path can change it. The scripted path sets two copies and
// leaves the range alone, even when PrintAnswer is false.
bool TRecordingDocPanelHost::ExecutePrintDialog(int& aFromPage, int& aToPage, int& aCopies, bool& aPages) {
  Note(QStringLiteral("PrintDialog %1 %2").arg(aFromPage).arg(aToPage));
  if (UsePrintService) return DocPrintService().ExecutePrintDialog(0, aFromPage, aToPage, aCopies, aPages);
  aCopies = 2;
  aPages = false;
  return PrintAnswer;
}

QStringList TRecordingDocPanelHost::Take() {
  // Copying and clearing under one lock keeps a call noted by another thread from being lost in
  // between.
  const std::lock_guard lock(FCallsLock);
  QStringList calls(FCalls.cbegin(), FCalls.cend());
  FCalls.clear();
  return calls;
}

TDocPanelScene::TDocPanelScene(bool aWithHost, bool aWithPage, IDocPanelCentral* aCentral) {
  // The former service is kept for the destructor, and the test's one is installed before the
  // first window is made.
  FPrevious = DialogService();
  Screen = std::make_shared<TTestDialogService>();
  Screen->Metrics[SM_CXVSCROLL] = 17;
  Screen->Metrics[SM_CYHSCROLL] = 17;
  SetDialogService(Screen);
  Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(40, 40, 660, 460);
  Header = TComponent::CreateOwned<TGenericTabHeader>(*Form);
  Body = TComponent::CreateOwned<TGenericTabBody>(*Form);
  Header->SetParent(Form.get());
  Header->SetBounds(0, 0, 660, 28);
  Body->SetParent(Form.get());
  Body->SetBounds(0, 28, 660, 432);
  // Header and body must know each other before either AfterCreation runs.
  Header->SetTabBody(Body);
  Body->SetTabHeader(Header);
  Header->AfterCreation();
  Body->AfterCreation();
  // Moves inwards as the layers are made: form, page, host. The panel goes into the innermost one
  // present, so without host and page it sits on the form itself.
  TWinControl* parent = Form.get();
  if (aWithPage) {
    FirstPageID = AddTab();
    int index = -1;
    parent = Body->SearchPageID(FirstPageID, index);
    SelectTab(FirstPageID);
  }
  if (aWithHost) {
    Host = TComponent::CreateOwned<TRecordingDocPanelHost>(*parent);
    Host->SetParent(parent);
    Host->SetBounds(0, 0, 640, 400);
    parent = Host;
  }
  Panel = TComponent::CreateOwned<THTMLDocPanel>(*parent);
  Panel->SetParent(parent);
  Panel->SetBounds(0, 0, 640, 400);
  // The manager is set before AfterCreation, so the panel has it from then on.
  Panel->SetDownloadManager(aCentral != nullptr ? aCentral : &Central);
  Panel->AfterCreation();
  Form->Show();
  win::ProcessMessages();
}

TDocPanelScene::~TDocPanelScene() {
  // The form goes first, while the test's dialog service is still installed. Messages left in the
  // queue are then drained so that they do not reach the next test.
  Form.reset();
  (void)DrainThreadMessages();
  SetDialogService(FPrevious);
}

int TDocPanelScene::AddTab() {
  // Stays -1 if the header assigns no id.
  int pageID = -1;
  int pageIndex = -1;
  (void)Header->AddPageType(0, false, pageID, pageIndex, QString(), 0, false);
  return pageID;
}

void TDocPanelScene::SelectTab(int aPageID) {
  Header->ShowPageID(aPageID);
  win::ProcessMessages();
}

TDocument* TDocPanelScene::PlantDocument(int aPageID, const QString& aURI) {
  (void)Panel->AddPageID(aPageID, 0);
  TDocInfo* entry = Panel->DocHistoryList()->GetDocInfo_PageID(aPageID);
  entry->SetDocument(MakeDocument(&Central.Documents, Panel, QString(), QStringLiteral("<p>planted</p>")));
  entry->URI = aURI;
  TDocument* document = entry->Document();
  // With the calling thread as its engine thread, messages meant for the document's engine land in
  // the queue that DrainThreadMessages reads. Those from the set-up are drained before the return,
  // so a test sees only its own.
  document->SetEWThreadID(win::GetCurrentThreadId());
  TURI base;
  base.SetURI(aURI);
  document->SetBaseURI(&base);
  (void)DrainThreadMessages();
  return document;
}

QStringList TDocPanelScene::DrainThreadMessages() {
  QStringList posted;
  win::MSG msg;
  while (win::PeekMessage(msg, 0, 0, 0, win::PM_REMOVE)) {
    // Thread messages have no window, so dispatching them would reach no window procedure; they
    // are written down instead. The loop also picks up what the dispatched handlers post.
    if (msg.hwnd != 0) {
      win::DispatchMessage(msg);
      continue;
    }
    posted << QStringLiteral("%1 %2 %3")
                  .arg(EngineMessageName(msg.message))
                  .arg(static_cast<qint64>(msg.wParam))
                  .arg(static_cast<qint64>(msg.lParam));
  }
  return posted;
}

bool TLiveDocPanel::StartLivePanel() {
  // The service object makes the lookup tables itself, as at start-up.
  FreeGlobalLookupLists();
  // Set before the start is known to have worked, so StopLivePanel also cleans up and remakes the
  // tables after a failure.
  FStarted = true;
  TDownloadManager& manager = Harness.Start(false, false, true, [](TManagerFixture& aManager) {
    aManager.SetStyleResourceFactory(CreateStyleResourceElement);
    aManager.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
      return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
    });
  });
  if (Harness.Fixture().Status() != 0) return false;
  Central = std::make_unique<TDocPanelCentralLink>(manager);
  Scene = std::make_unique<TDocPanelScene>(true, true, Central.get());
  // Counts up for each report; AwaitShown compares this count with an earlier one.
  Scene->Panel->OnDocProcessed = [this](TObject*) { ++Processed; };
  return Scene->Panel->AddPageID(Scene->FirstPageID, 0);
}

void TLiveDocPanel::StopLivePanel() {
  // Makes a second call harmless, as the destructor calls this again after an explicit stop.
  if (!FStarted) return;
  FStarted = false;
  // The panel uses the link and the link uses the manager, so they go in that order before the
  // harness stops. The tables come last, for the tests that follow.
  Scene.reset();
  Central.reset();
  Harness.Stop();
  MakeLookupTables();
}

bool TLiveDocPanel::AwaitShown(int aProcessedBefore) {
  return win::RunUntil(
      [&] {
        // Read anew on each check, since the panel may change its document while messages run. A
        // caller takes Processed before it navigates: with 2 passed in, the count must reach 3 and
        // the shown document must have status 0.
        const TDocument* shown = Scene->Panel->Document();
        return Processed > aProcessedBefore && shown != nullptr && shown->DocStatus() == 0;
      },
      20000);
}

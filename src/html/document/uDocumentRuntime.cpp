// The document's life: creation from its parameters, its engine and timer
// threads, the messages it posts, the READ_HTML stage work and the resource
// side's view of it (IResourceDocument).
#include <QDebug>
#include <algorithm>

#include "foundation/uDisplayMetrics.h"
#include "foundation/uEventThread.h"
#include "html/css/uRulePathManager.h"
#include "html/css/uRuleSearchManager.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentCommands.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uEngineWorkingThread.h"
#include "html/dom/uHtmlLog.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "resources/elements/uDocumentCentral.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

// The ready bits of the four timer threads (0x08 is not used).
constexpr quint32 kResourceTimerBit = 0x01;
constexpr quint32 kRefreshTimerBit = 0x02;
constexpr quint32 kCaretTimerBit = 0x04;
constexpr quint32 kHeldBtnTimerBit = 0x10;
constexpr quint32 kAllTimerBits = kResourceTimerBit | kRefreshTimerBit | kCaretTimerBit | kHeldBtnTimerBit;

// The priority the text of a document is fetched with.
constexpr quint8 kDocumentTextPriority = 3;

float RatioOf(qint32 aPixelsPerInch) {
  const float ratio = static_cast<float>(aPixelsPerInch) / 96.0f;
  return ratio == 0.0f ? 1.0f : ratio;
}

}  // namespace

TDocument::TDocument()
    : TDocumentProcessor(nullptr, QString()),
      FDocumentCommands(std::make_unique<TDocumentCommands>(*this)),
      FRuleSearchManager(std::make_unique<TRuleSearchManager>(this)),
      FRulePathManager(std::make_unique<TRulePathManager>()) {
  MarkKind(kKind, true);
  Commands = FDocumentCommands.get();
}

TDocument::TDocument(const TDocParameters& aParameters, IDocumentCentral* aCentral, const QString& aURI,
                     IDocumentComponent* aComponentObject, qint32 aPageID, qint32 aPrevCodePage,
                     const QString& aDataString, qint32 aDataStrType, const QString& aDataCharSet, bool IsDecoded)
    : TDocument() {
  FCentral = aCentral;
  DownloadManager = aCentral;
  // The program's visual style decides whether the page's controls paint themed
  // or classic, once for the document's life.
  FUseThemes = win::IsAppThemed();
  if (aCentral != nullptr) {
    FDocID = aCentral->GetNextDocID();
    FDCMargin = aCentral->DocumentMargins();
  }
  FComponentObject = aComponentObject;
  FURI = aURI;
  FPageID = aPageID;
  FPrevCodePage = aPrevCodePage;
  FDataString = aDataString;
  FDataStrType = aDataStrType;
  FDataCharSet = aDataCharSet;
  FRscIsDecoded = IsDecoded;

  // Native-looking controls take the central service's colours only when the
  // program draws with its visual style and the user did not ask for the defaults.
  if (aCentral != nullptr && !aCentral->DefaultStyle() && FUseThemes) {
    FDefaultInputColor = aCentral->DefaultInputColor();
    FDefaultComboBoxColor = aCentral->DefaultComboBoxColor();
    FDefaultMemoColor = aCentral->DefaultMemoColor();
    FDefaultButtonColor = aCentral->DefaultButtonColor();
  }

  FScreenPPI = aParameters.ScreenPPI;
  FScreenPPIRatio = RatioOf(aParameters.ScreenPPI);
  FUsedPPI = aParameters.UsedPPI;
  FPPIRatio = RatioOf(aParameters.UsedPPI);
  FViewPortHeight_orig = aParameters.ImageHeight;
  FViewPortWidth_orig = aParameters.ImageWidth;
  FViewPortHeight_refr = static_cast<float>(aParameters.ImageHeight) / FPPIRatio;
  FViewPortWidth_refr = static_cast<float>(aParameters.ImageWidth) / FPPIRatio;

  FDCWidth = aParameters.DCWidth;
  FDCHeight = aParameters.DCHeight;
  FUseMinimumFontHeight = aParameters.UseMinFontHeight;
  FMinimumFontHeight = aParameters.MinFontHeight;
  DefaultFont = aParameters.DefaultFont;
  SerifFamilyFont = aParameters.SerifFamilyFont;
  SansserifFamilyFont = aParameters.SansserifFamilyFont;
  CursiveFamilyFont = aParameters.CursiveFamilyFont;
  FantasyFamilyFont = aParameters.FantasyFamilyFont;
  MonospaceFamilyFont = aParameters.MonospaceFamilyFont;
  ShelldlgFont = aParameters.ShelldlgFont;
  Shelldlg2Font = aParameters.Shelldlg2Font;
  SimbolFont = aParameters.SimbolFont;
  // Page fonts are matched against what is installed, once per document.
  FillFontNameList(FontNameList);
  FMediaType = static_cast<quint32>(aParameters.MediaType);
  FMaxCSSImportLevel = aParameters.MaxCSSImportLevel;
  FTimerInterval = aParameters.TimerInterval;
  FTimerInitialDelay = aParameters.TimerInitialDelay;
  FIsReloading = aParameters.IsReloading;
  FReferer = aParameters.Referer;
  FIsSignatureHTML = aParameters.IsSignatureHTML;

  // Browser and feed tabs load what pages link; e-mail and news only when the user
  // allowed it; anything else loads nothing from outside.
  const TDocumentTab tab = aComponentObject != nullptr ? aComponentObject->Tab() : TDocumentTab::None;
  FLoadExternalLinks = tab == TDocumentTab::Browser || tab == TDocumentTab::Feed ||
                       ((tab == TDocumentTab::NNTP || tab == TDocumentTab::Email) && aParameters.LoadExternalLinks);
  InitializeControlData();
}

TDocument::~TDocument() {
  ReleaseRuntime();
  // The frames' engine threads repaint their frame elements in this tree and ask
  // this document's kind for that: they end while it is still a document.
  FSubDocumentsRelease.Release();
  MarkKind(kKind, false);
}

void TDocument::ReleaseRuntime() {
  try {
    SetContinueParsing(false);
    {
      const TCSGuard guard(&DocStatusCS);
      FDocStatus.store(DOC_STATUS_DESTROYING);
    }
    if (FEngineWorkingThread) {
      FEngineTerminating.store(true);
      const win::DWORD threadID = FEngineWorkingThread->ThreadID();
      FEWThreadID.store(0);
      FEngineWorkingThread->Terminate();
      win::PostThreadMessage(threadID, win::WM_QUIT, 0, 0);
      // On the main thread the wait keeps serving the engine thread's synchronised
      // calls, so a document freed while its thread paints does not deadlock.
      FEngineWorkingThread->WaitFor();
      FEngineWorkingThread.reset();
    }
    DestroyAllTimerThreads();
    if (FCentral != nullptr) FCentral->RemoveDocFromResources(FDocID);
    if (FDataResource) {
      SetTextResource(nullptr);
      FDataResource.reset();
    }
  } catch (...) {
    qCWarning(lcHtml) << "releasing document" << FDocID << "failed";
  }
}

// --- Threads ---------------------------------------------------------------

qint32 TDocument::MouseStatus() const { return FEngineWorkingThread ? FEngineWorkingThread->MouseStatus() : 0; }

void TDocument::SetMouseStatus(qint32 aValue) {
  if (FEngineWorkingThread) FEngineWorkingThread->SetMouseStatus(aValue);
}

bool TDocument::CheckScrollingNode(const TNodeExt* aNode) const {
  return FEngineWorkingThread && FEngineWorkingThread->CheckScrollingNode(aNode);
}

void TDocument::CreateThreads() {
  if (FCentral == nullptr || FEngineWorkingThread) return;
  MeasureDefaultCharMetrics();
  FEngineWorkingThread = std::make_unique<TEngineWorkingThread>(this);
  FEWThreadID.store(FEngineWorkingThread->ThreadID());
  FEngineWorkingThread->Start();
}

void TDocument::CreateAllTimerThreads() {
  const win::DWORD engineThread = FEWThreadID.load();
  const unsigned caretBlinkTime = win::GetCaretBlinkTime();
  const auto make = [engineThread](quint32 aInterval, win::TThreadPriority aPriority) {
    auto timer = std::make_unique<TEventThread>(EVENT_THREAD_TASK_NONE);
    timer->SetDstThreadID(engineThread);
    timer->SetInterval(aInterval);
    timer->SetPriority(aPriority);
    return timer;
  };
  const std::lock_guard lock(FTimerThreadsLock);
  FTimerThread = make(FTimerInterval, win::TThreadPriority::tpHigher);
  FRefreshTimerThread = make(FTimerInterval, win::TThreadPriority::tpHigher);
  FCaretTimerThread = make(caretBlinkTime, win::TThreadPriority::tpLower);
  FHeldBtnTimerThread = make(caretBlinkTime / 8, win::TThreadPriority::tpLower);
  for (TEventThread* timer : {FTimerThread.get(), FRefreshTimerThread.get(), FCaretTimerThread.get(),
                              FHeldBtnTimerThread.get()})
    timer->Start();
}

void TDocument::DestroyAllTimerThreads() {
  for (std::unique_ptr<TEventThread>* timer :
       {&FTimerThread, &FRefreshTimerThread, &FCaretTimerThread, &FHeldBtnTimerThread}) {
    // Taken out under the lock, waited for after it: the wait serves calls.
    std::unique_ptr<TEventThread> ending;
    {
      const std::lock_guard lock(FTimerThreadsLock);
      ending = std::move(*timer);
    }
    if (!ending) continue;
    ending->Terminate();
    (void)ending->StopTimer();
    win::PostThreadMessage(ending->ThreadID(), win::WM_QUIT, 0, 0);
    ending->WaitFor();
  }
}

bool TDocument::CheckTimerThreads(win::DWORD aThreadID) {
  const std::pair<TEventThread*, quint32> timers[] = {{FTimerThread.get(), kResourceTimerBit},
                                                      {FRefreshTimerThread.get(), kRefreshTimerBit},
                                                      {FCaretTimerThread.get(), kCaretTimerBit},
                                                      {FHeldBtnTimerThread.get(), kHeldBtnTimerBit}};
  for (const auto& [timer, bit] : timers) {
    if (timer == nullptr || timer->ThreadID() != aThreadID) continue;
    const quint32 before = FInitializedThreads.fetch_or(bit);
    return (before & kAllTimerBits) != kAllTimerBits && ((before | bit) & kAllTimerBits) == kAllTimerBits;
  }
  return false;
}

bool TDocument::ThreadsInitialized() const { return (FInitializedThreads.load() & kAllTimerBits) == kAllTimerBits; }

quint32 TDocument::TimerThreadInterval(int aBit) const {
  const TEventThread* timer = aBit == kResourceTimerBit  ? FTimerThread.get()
                              : aBit == kRefreshTimerBit ? FRefreshTimerThread.get()
                              : aBit == kCaretTimerBit   ? FCaretTimerThread.get()
                              : aBit == kHeldBtnTimerBit ? FHeldBtnTimerThread.get()
                                                         : nullptr;
  return timer != nullptr ? timer->Interval() : 0;
}

// --- Messages --------------------------------------------------------------

bool TDocument::SendCompMessage(win::UINT aMsg, win::LPARAM aLParam) {
  if (FComponentObject == nullptr) return false;
  const win::HWND handle = FComponentObject->ExistingHandle();
  if (handle == 0) return false;
  // The id travels sign-extended, as a negative id would on the original platform.
  const auto wParam = static_cast<win::WPARAM>(static_cast<qint64>(FDocID));
  return win::PostMessage(handle, aMsg, wParam, aLParam);
}

bool TDocument::SendEWThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  const win::DWORD thread = FEWThreadID.load();
  return thread != 0 && win::PostThreadMessage(thread, aMsg, aWParam, aLParam);
}

void TDocument::StartDrawing(qint32 aDocID, bool aDoDraw) {
  (void)SendEWThreadMessage(EW_DRAWING_MSG, static_cast<win::WPARAM>(aDocID), aDoDraw ? 1 : 0);
}

void TDocument::Refreshed(qint32 aDocID) {
  (void)SendEWThreadMessage(EW_REFRESHED_MSG, static_cast<win::WPARAM>(aDocID), 0);
}

void TDocument::SetRequestData(const TFormDataSetList* aFormDataSetList, const QString& aEncType) {
  FRequestFormData = CopyFormDataSetList(aFormDataSetList);
  FRequestEncType = aEncType;
}

// --- READ_HTML -------------------------------------------------------------

bool TDocument::LoadDocumentText() {
  if (FCentral == nullptr) return true;
  if (!FURI.isEmpty()) {
    TResourceElement* element = nullptr;
    (void)FCentral->LoadText(FURI, FReferer, this, kDocumentTextPriority, element, false);
    SetTextResource(dynamic_cast<TTextResourceElement*>(element));
    return true;
  }
  if (FDataString.isEmpty()) return false;
  SetTextResource(nullptr);
  FDataResource.reset();
  // Without a charset, a string already decoded, or one holding characters beyond a
  // byte (which no byte string can), is the text itself: it is handed over as
  // UTF-16 and read as such, or the system's code page would turn it into "?".
  const bool wide = std::any_of(FDataString.cbegin(), FDataString.cend(),
                                [](const QChar aChar) { return aChar.unicode() > 0xFF; });
  const bool asText = FDataCharSet.isEmpty() && (FRscIsDecoded || wide);
  const QString charSet = asText ? QStringLiteral("unicode") : FDataCharSet;
  auto resource = std::make_unique<TTextResourceElement>(1);
  resource->AddDocument(this);
  if (FDataStrType == 1) {
    resource->SetContentType(QStringLiteral("text/plain;charset=") +
                             (charSet.isEmpty() ? QStringLiteral("US-ASCII") : charSet));
  } else {
    resource->SetContentType(charSet.isEmpty() ? QStringLiteral("text/html")
                                               : QStringLiteral("text/html;charset=") + charSet);
  }
  // A decoded text is read back as it was given, whatever its charset says.
  resource->AlreadyDecoded = FRscIsDecoded || asText;
  if (!resource->CopyString(FDataString, FRscIsDecoded || asText)) return false;
  SetTextResource(resource.get());
  FDataResource = std::move(resource);
  FDataResource->ProcessElement();
  return true;
}

// --- IResourceDocument -----------------------------------------------------

quint32 TDocument::LastTickCount() const {
  const TCSGuard guard(&LastTickCountCS);
  return guard ? FLastTickCount : 0;
}

bool TDocument::RecursiveParentURI(const QString& aURI) const {
  // A top-level document has no parent documents.
  Q_UNUSED(aURI);
  return false;
}

bool TDocument::IsFileDocument() const { return FURI.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive); }

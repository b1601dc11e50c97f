/*
 * Shows one message under a button bar and header rows, with its content in a strip of tabs, and
 * leaves parsing to a worker thread. LoadFromStream keeps the raw bytes in FStream, copies them to
 * the thread and sends it a request; the report comes back through WndProc, which has the parsed
 * article copied into FMessage and shown. While FInitializing is set, texts and addresses are just
 * stored, and ThreadReadyMsg then starts from the tab's parameters or from what was stored.
 * MessageCS guards the message, the bytes and the pending address. Child controls may still be
 * null, so methods test them before use.
 */
#include "mail/ui/uMessageViewer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <exception>

#include "foundation/uCompression.h"
#include "foundation/uDisplayMetrics.h"
#include "html/document/uDocumentMessages.h"
#include "i18n/uTranslations.h"
#include "mail/uArticle.h"
#include "mail/uMessageViewerThread.h"
#include "mail/uViewerMessages.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uMessageAttachmentItem.h"
#include "mail/ui/uViewerTabs.h"
#include "platform/vcl/Buttons.h"
#include "platform/win/Messages.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StyleServices.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uScrollBoxEx.h"
#include "ui/controls/uSimpleChildPanel.h"
#include "ui/tabs/uTabSplitter.h"

namespace {

// Sizes at 96 dots per inch.
constexpr int kButtonBarHeight = 28;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kButtonTop = 3;
constexpr int kButtonLeft = 3;
// Distance from one button's left edge to the next: the width of 23 plus a gap of 3.
constexpr int kButtonStep = 26;
constexpr int kPictureWidth = 70;
constexpr int kPictureMargin = 2;
constexpr int kGripHeight = 5;
constexpr int kGripDots = 5;
constexpr int kTabWidth = 180;
constexpr int kTabHeight = 28;
constexpr int kTabScrollSpeed = 10;
constexpr int kUserIconSize = 96;
constexpr int kGlyphSize = 16;

// The default task with which ThreadReadyMsg opens the tab's last parameter instead of what was
// stored while the thread started.
constexpr int kTaskOpenParameters = 2;
// The value of FPendingAction that marks FPendingURI as waiting for the thread. It equals
// kTaskOpenParameters by number, but the two are compared with different things.
constexpr int kPendingOpenURI = 2;

// The translation slot of a button's hint and the number of its picture in the image library. The
// table is indexed by the numeric value of TViewerButton, so a new button needs its row at the
// matching place, as well as an entry in kBarOrder.
struct TButtonRow {
  int HintSlot;
  int Glyph;
};
// In the order of TViewerButton.
constexpr TButtonRow kButtons[kViewerButtonCount] = {{1140, 167}, {1168, 187}, {1247, 117}, {1169, 50},
                                                     {1170, 156}, {1164, 190}, {1171, 141}, {1854, 58}};
// The left-to-right order on the bar.
constexpr TViewerButton kBarOrder[kViewerButtonCount] = {
    TViewerButton::Compose, TViewerButton::Reply,        TViewerButton::Forward, TViewerButton::Print,
    TViewerButton::Delete,  TViewerButton::Save,         TViewerButton::LoadExternal, TViewerButton::Archive};

// Row names.
constexpr int kFromSlot = 92, kToSlot = 95, kSubjectSlot = 98, kDateSlot = 99, kNewsgroupSlot = 1012;
constexpr int kAttachmentsSlot = 102, kRawHeadersSlot = 103;
constexpr int kAddContactSlot = 194;
constexpr int kFolderPromptSlot = 1, kSaveAttachmentSlot = 340, kSaveAllAttachmentsSlot = 341;
constexpr int kUserIcon = 55, kAddContactGlyph = 6;

// Looks the text up anew on each call, so UpdateTranslation can use the same slot numbers again
// after a change of language.
QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

// The null test comes first because the settings are reached through the manager. Without a
// manager the answer is false and PanelColor gives white.
bool TMessageViewer::Themed() const {
  return DownloadManager() != nullptr && !ManagerSettings(DownloadManager())->DefaultStyle() && AreStylesEnabled();
}

TColor TMessageViewer::PanelColor() const {
  return Themed() ? StyleServices()->GetStyleColor(TStyleColor::scPanel) : clWhite;
}

TMessageViewer::TMessageViewer(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

TMessageViewer::~TMessageViewer() {
  // The body's documents ask this viewer for message parts until told otherwise.
  if (FTabBody != nullptr) FTabBody->SetCIDSource(nullptr);
  // The thread was built with a pointer to this viewer, so it has to end before the members go.
  // After DestroyObjects this call finds no thread and returns at once.
  DestroyThread();
  MessageCS.MarkDestroyed();
}

// --- Building

void TMessageViewer::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  try {
    {
      // An empty article stands ready from the start, because CopyThreadArticle copies into an
      // existing one and fails when FMessage is null.
      const TCSGuard Guard(&MessageCS);
      FStream.clear();
      FMessage = std::make_unique<TArticle>();
    }
    // The thread comes last, so the controls that its reports fill exist before it can send one.
    // If a step throws, the later ones are skipped and their pointers stay unset, which is what
    // the null tests elsewhere allow for.
    CreateButtons();
    CreateHeaderArea();
    CreateContentArea();
    CreateThread();
  } catch (const std::exception& E) {
    qCWarning(lcMailUi, "message viewer: the panel could not be built: %s", E.what());
  }
  UpdateHeaderLayout();
}

// Builds the bar in two passes: the buttons are made first, then shown or hidden and given their
// handlers. It ends with ArrangeButtons, which needs the visibility to be settled.
void TMessageViewer::CreateButtons() {
  FButtonPanel = TComponent::CreateOwned<TPanel>(*this);
  FButtonPanel->SetParent(this);
  FButtonPanel->SetAlign(alTop);
  FButtonPanel->SetHeight(ScaleToScreen(kButtonBarHeight));
  FButtonPanel->SetColor(clBtnFace);
  FButtonPanel->SetShowCaption(false);
  FButtonPanel->SetTabStop(false);
  for (int I = 0; I < kViewerButtonCount; ++I) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FButtonPanel);
    // The buttons start at the same left edge; ArrangeButtons spreads them out afterwards.
    Button->SetBounds(ScaleToScreen(kButtonLeft), ScaleToScreen(kButtonTop), ScaleToScreen(kButtonWidth),
                      ScaleToScreen(kButtonHeight));
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetHint(Slot(kButtons[I].HintSlot));
    // Nothing can be printed or answered before a message is there; UpdateButtonStates enables the
    // buttons once one has been shown.
    Button->SetEnabled(false);
    FButtons[I] = Button;
  }
  // Applies the choices that SetButtonVisible stored, which may have been made before the buttons
  // existed.
  for (int I = 0; I < kViewerButtonCount; ++I) FButtons[I]->SetVisible(FWantedVisible[I]);
  Button(TViewerButton::Print)->OnClick = [this](TObject*) { Print(); };
  // An owner may leave an event unset, so it is tested before the call. Reply, Forward, Delete and
  // Compose pass on the clicked button as sender, while Archive passes the viewer itself.
  Button(TViewerButton::Reply)->OnClick = [this](TObject* Sender) {
    if (OnReplyClick) OnReplyClick(Sender);
  };
  Button(TViewerButton::Forward)->OnClick = [this](TObject* Sender) {
    if (OnForwardClick) OnForwardClick(Sender);
  };
  Button(TViewerButton::Delete)->OnClick = [this](TObject* Sender) {
    if (OnDeleteClick) OnDeleteClick(Sender);
  };
  Button(TViewerButton::Compose)->OnClick = [this](TObject* Sender) {
    if (OnComposeClick) OnComposeClick(Sender);
  };
  Button(TViewerButton::Save)->OnClick = [this](TObject*) { SaveBtnClick(); };
  Button(TViewerButton::LoadExternal)->OnClick = [this](TObject*) { LoadExternalBtnClick(); };
  Button(TViewerButton::Archive)->OnClick = [this](TObject*) {
    if (OnArchiveMsgs) OnArchiveMsgs(this);
  };
  ArrangeButtons();
}

void TMessageViewer::CreateHeaderArea() {
  FHeaderInfoPanel = TComponent::CreateOwned<TPanel>(*this);
  FHeaderInfoPanel->SetParent(this);
  FHeaderInfoPanel->SetAlign(alTop);
  // Controls aligned to the top are stacked by their Top, so this value places the header under
  // the button bar.
  FHeaderInfoPanel->SetTop(ScaleToScreen(kButtonBarHeight));
  FHeaderInfoPanel->SetColor(PanelColor());
  FHeaderInfoPanel->SetShowCaption(false);

  // Created empty here; LoadStatusImages fills it with the default sender picture.
  FUserIcon = std::make_unique<TBitmap>();
  FUserIcon->SetPixelFormat(pf32bit);
  FImagePanel = TComponent::CreateOwned<TPanel>(*this);
  FImagePanel->SetParent(FHeaderInfoPanel);
  FImagePanel->SetAlign(alLeft);
  FImagePanel->SetWidth(ScaleToScreen(kPictureWidth));
  FImagePanel->SetColor(PanelColor());
  FImagePanel->SetShowCaption(false);
  FImagePanel->SetPadding(TPadding{kPictureMargin, kPictureMargin, kPictureMargin, kPictureMargin});
  FImage = TComponent::CreateOwned<TImage>(*this);
  FImage->SetParent(FImagePanel);
  FImage->SetAlign(alTop);
  FImage->SetTransparent(true);

  FHeaderInfoSbx = TComponent::CreateOwned<TScrollBoxEx>(*this);
  FHeaderInfoSbx->SetParent(FHeaderInfoPanel);
  FHeaderInfoSbx->SetAlign(alClient);
  // Makes a one-line row owned by the viewer. Width and parent are set before AfterCreation;
  // colour, height and name follow it. The position is left to UpdateHeaderLayout, so the order of
  // the calls below does not set any coordinates.
  const auto AddEditRow = [&](int aNameSlot) {
    auto* Row = TComponent::CreateOwned<TEditChildPanel>(*this);
    Row->SetParent(FHeaderInfoSbx);
    Row->SetWidth(FHeaderInfoSbx->ClientWidth());
    Row->AfterCreation();
    Row->SetBkgColor(PanelColor());
    Row->SetPanelHeight(1);
    Row->SetPanelName(Slot(aNameSlot));
    return Row;
  };
  FFromChildPnl = AddEditRow(kFromSlot);
  FFromChildPnl->SetButtonHint(Slot(kAddContactSlot));
  FFromChildPnl->OnValueBtnClick = [this](TObject*) { AddContactBtnClick(); };
  FToChildPnl = AddEditRow(kToSlot);
  FSubjectChildPnl = AddEditRow(kSubjectSlot);
  FDateChildPnl = AddEditRow(kDateSlot);
  FNewsGroupChildPnl = AddEditRow(kNewsgroupSlot);

  FAttachmentsChildPnl = TComponent::CreateOwned<TListViewChildPanel>(*this);
  FAttachmentsChildPnl->SetParent(FHeaderInfoSbx);
  FAttachmentsChildPnl->SetWidth(FHeaderInfoSbx->ClientWidth());
  FAttachmentsChildPnl->AfterCreation();
  FAttachmentsChildPnl->SetBkgColor(PanelColor());
  FAttachmentsChildPnl->SetPanelHeight(3);
  FAttachmentsChildPnl->SetPanelName(Slot(kAttachmentsSlot));
  // Attachments and raw headers start out hidden, so they do not appear for a message that has not
  // been loaded yet.
  FAttachmentsChildPnl->SetHiddenPanel(true);

  FRawHeadersChildPnl = TComponent::CreateOwned<TMemoChildPanel>(*this);
  FRawHeadersChildPnl->SetParent(FHeaderInfoSbx);
  FRawHeadersChildPnl->SetWidth(FHeaderInfoSbx->ClientWidth());
  FRawHeadersChildPnl->AfterCreation();
  FRawHeadersChildPnl->SetBkgColor(PanelColor());
  FRawHeadersChildPnl->SetPanelHeight(5);
  FRawHeadersChildPnl->SetPanelName(Slot(kRawHeadersSlot));
  FRawHeadersChildPnl->SetShowScrollBars(true);
  FRawHeadersChildPnl->SetHiddenPanel(true);

  // The setters store the wish even when the rows do not exist yet. Calling them again with the
  // stored values applies it to the new rows.
  SetToVisible(FToWanted);
  SetNewsgroupsVisible(FNewsgroupsWanted);

  FGripSplitter = TComponent::CreateOwned<TGripSplitter>(*this);
  FGripSplitter->SetParent(this);
  FGripSplitter->SetAlign(alTop);
  // Placed at the lower edge of the header panel, so that the stacking puts the grip between the
  // header and the content.
  FGripSplitter->SetTop(FHeaderInfoPanel->Top() + FHeaderInfoPanel->Height());
  FGripSplitter->SetHeight(ScaleToScreen(kGripHeight));
  FGripSplitter->SetDirection(sdHorizontal);
  FGripSplitter->SetDots(kGripDots);
  FGripSplitter->SetControl(FHeaderInfoPanel);
  FGripSplitter->SetTabStop(false);
  UpdateHeaderLayout();
}

// Builds the strip, its splitter and the body, then links them to one another. The strip and the
// splitter start with height 0, which leaves the area to the body; ClearContents returns them to
// that state.
void TMessageViewer::CreateContentArea() {
  FMessageContentPanel = TComponent::CreateOwned<TPanelEx>(*this);
  FMessageContentPanel->SetParent(this);
  FMessageContentPanel->SetAlign(alClient);
  FMessageContentPanel->SetColor(PanelColor());

  FTabHeader = TComponent::CreateOwned<TViewerTabHeader>(*this);
  FTabHeader->SetParent(FMessageContentPanel);
  FTabHeader->SetAlign(alTop);
  FTabHeader->SetHeight(0);
  FTabHeader->SetAllowTabAdd(false);
  FTabHeader->SetAllowTabClose(false);
  FTabHeader->SetAllowTabClosing(false);
  FTabHeader->SetTabStop(true);
  FTabHeader->SetTabWidth(ScaleToScreen(kTabWidth));
  FTabHeader->SetTabHeight(ScaleToScreen(kTabHeight));
  FTabHeader->SetAddTabWidth(ScaleToScreen(kTabHeight));
  FTabHeader->SetAddTabHeight(ScaleToScreen(kTabHeight));
  FTabHeader->SetScrollSpeed(kTabScrollSpeed);
  FTabHeader->SetDownloadManager(DownloadManager());
  FTabHeader->OnScrollPosChanged = [this](TObject*) { TabHeaderScrollPosChanged(); };

  FTabSplitter = TComponent::CreateOwned<TTabSplitter>(*this);
  FTabSplitter->SetParent(FMessageContentPanel);
  FTabSplitter->SetAlign(alTop);
  FTabSplitter->SetHeight(0);
  FTabSplitter->SetDots(kGripDots);
  // Reads the strip's tab height, so it has to come after SetTabHeight above.
  FTabSplitter->SetMinSize(FTabHeader->TabHeight());
  FTabSplitter->SetTabStop(false);
  FTabSplitter->OnChange = [this](TObject*) { TabSplitterChange(); };

  FTabBody = TComponent::CreateOwned<TViewerTabBody>(*this);
  FTabBody->SetParent(FMessageContentPanel);
  FTabBody->SetAlign(alClient);
  FTabBody->SetTabHeader(FTabHeader);
  FTabBody->SetDownloadManager(DownloadManager());
  FTabBody->AfterCreation();

  // The strip needs its body and splitter before AfterCreation and before the first page is added,
  // since a page has a side in both the strip and the body.
  FTabHeader->SetTabBody(FTabBody);
  FTabHeader->SetSplitter(FTabSplitter);
  FTabHeader->AfterCreation();
  FTabHeader->AddInitialPage();
  // From here on the body's documents can ask this viewer for message parts. The destructor takes
  // the link back.
  FTabBody->SetCIDSource(this);
}

// Does nothing when a thread is already there. The id is stored before Start, so FThreadID is set
// by the time the thread runs.
void TMessageViewer::CreateThread() {
  if (FThread) return;
  FThread = std::make_unique<TMessageViewerThread>(this);
  FThread->AfterConstruction();
  FThreadID = FThread->ThreadID();
  FThread->Start();
}

void TMessageViewer::DestroyThread() {
  if (!FThread) return;
  // The stop flag is set before the wake-up. WM_QUIT ends a wait in the thread's message loop, and
  // without it WaitFor could block on a thread that is waiting for its next request.
  FThread->Terminate();
  win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0);
  FThreadID = 0;
  FThread->WaitFor();
  FThread.reset();
}

void TMessageViewer::DestroyObjects() {
  // The thread is ended before MessageCS is taken, so the wait in DestroyThread does not happen
  // with the lock held. The article and the bytes are dropped afterwards, when the worker can no
  // longer be using them.
  DestroyThread();
  {
    const TCSGuard Guard(&MessageCS);
    FMessage.reset();
    FStream.clear();
  }
  FUserIcon.reset();
  TTabContentsPanel::DestroyObjects();
}

void TMessageViewer::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  if (GlobalImgLibrary == nullptr) return;
  // FUserIcon does not exist before CreateHeaderArea or after DestroyObjects. A picture that fails
  // to load is only logged, and the rest of the images are still loaded.
  if (FUserIcon) {
    const int Size = ScaleToScreen(kUserIconSize);
    if (!GlobalImgLibrary->LoadImage(kUserIcon, FUserIcon.get(), PanelColor(), false, Size, Size))
      qCWarning(lcMailUi, "message viewer: the sender picture could not be loaded");
  }
  const int Glyph = ScaleToScreen(kGlyphSize);
  for (int I = 0; I < kViewerButtonCount; ++I)
    if (FButtons[I] != nullptr) GlobalImgLibrary->LoadImage(kButtons[I].Glyph, FButtons[I], clBtnFace, true, Glyph, Glyph);
  if (FFromChildPnl != nullptr) {
    TBitmap Picture;
    if (GlobalImgLibrary->LoadImage(kAddContactGlyph, &Picture, clWhite, true, Glyph, Glyph))
      FFromChildPnl->SetValueBtnBitmap(Picture);
  }
}

// --- Layout

void TMessageViewer::UpdateHeaderLayout() {
  // The order matters: rows are placed, then sized, and only then is the lowest edge read to set
  // the panel's height. Call this after a row is shown, hidden or resized, or the panel keeps its
  // old height.
  if (FHeaderInfoSbx == nullptr || FHeaderInfoPanel == nullptr) return;
  FHeaderInfoSbx->SetChildPanelsTop();
  FHeaderInfoSbx->ResizeChildControls();
  FHeaderInfoPanel->SetHeight(FHeaderInfoSbx->MaxPanelBottom());
  // The picture reaches down to the lower edge of the date row, so the rows below it do not
  // stretch the picture.
  if (FImage != nullptr && FDateChildPnl != nullptr) FImage->SetHeight(FDateChildPnl->Top() + FDateChildPnl->Height());
}

// A bar without a visible button shrinks to height 0, so the header moves up into its place. One
// visible button is enough to bring back the full height.
void TMessageViewer::UpdateButtonPanel() {
  if (FButtonPanel == nullptr) return;
  bool AnyVisible = false;
  for (const TSpeedButton* Each : FButtons) AnyVisible = AnyVisible || (Each != nullptr && Each->Visible());
  FButtonPanel->SetHeight(AnyVisible ? ScaleToScreen(kButtonBarHeight) : 0);
  FButtonPanel->SetVisible(AnyVisible);
  ArrangeButtons();
}

// Hidden buttons take no room. At 96 dots per inch the visible ones stand at 3, 29, 55 and so on:
// with Reply hidden, Compose is at 3 and Forward moves from 55 to 29.
void TMessageViewer::ArrangeButtons() {
  int Left = ScaleToScreen(kButtonLeft);
  for (const TViewerButton Kind : kBarOrder) {
    TSpeedButton* Each = Button(Kind);
    if (Each == nullptr || !Each->Visible()) continue;
    Each->SetLeft(Left);
    Left += ScaleToScreen(kButtonStep);
  }
}

// Run this after FMessage changes, because the states follow HasContents. Hidden buttons are
// skipped and keep the state they had.
void TMessageViewer::UpdateButtonStates() {
  const bool Contents = HasContents();
  for (const TViewerButton Kind : {TViewerButton::Print, TViewerButton::Reply, TViewerButton::Forward,
                                   TViewerButton::Delete, TViewerButton::Compose, TViewerButton::Save})
    if (ButtonVisible(Kind)) SetButtonEnabled(Kind, Contents);
  // Offered only while there is something left to load: not when this message's external links
  // were loaded already, and not when the settings load them anyway.
  if (ButtonVisible(TViewerButton::LoadExternal))
    SetButtonEnabled(TViewerButton::LoadExternal, Contents && DownloadManager() != nullptr && !FLoadedExternalLinks &&
                                                      !ManagerSettings(DownloadManager())->LoadExternalLinks());
}

bool TMessageViewer::ButtonVisible(TViewerButton aButton) const {
  const TSpeedButton* Each = Button(aButton);
  return Each != nullptr && Each->Visible();
}

// The wish is stored even when there is no button yet, and CreateButtons applies it later. The bar
// is then laid out again, since a hidden button leaves a gap to close.
void TMessageViewer::SetButtonVisible(TViewerButton aButton, bool aValue) {
  FWantedVisible[static_cast<int>(aButton)] = aValue;
  if (TSpeedButton* Each = Button(aButton)) Each->SetVisible(aValue);
  UpdateButtonPanel();
}

bool TMessageViewer::ButtonEnabled(TViewerButton aButton) const {
  const TSpeedButton* Each = Button(aButton);
  return Each != nullptr && Each->Enabled();
}

void TMessageViewer::SetButtonEnabled(TViewerButton aButton, bool aValue) {
  if (TSpeedButton* Each = Button(aButton)) Each->SetEnabled(aValue);
}

bool TMessageViewer::ToVisible() const { return FToChildPnl != nullptr && FToChildPnl->Visible(); }

// The wish is kept in FToWanted, so a call made before the rows exist takes effect in
// CreateHeaderArea. A hidden row also gets panel height 0, and the layout is run again to close
// the space.
void TMessageViewer::SetToVisible(bool aValue) {
  FToWanted = aValue;
  if (FToChildPnl == nullptr) return;
  FToChildPnl->SetEnabled(aValue);
  FToChildPnl->SetVisible(aValue);
  FToChildPnl->SetPanelHeight(aValue ? 1 : 0);
  FToChildPnl->SetHiddenPanel(!aValue);
  UpdateHeaderLayout();
}

bool TMessageViewer::NewsgroupsVisible() const { return FNewsGroupChildPnl != nullptr && FNewsGroupChildPnl->Visible(); }

void TMessageViewer::SetNewsgroupsVisible(bool aValue) {
  FNewsgroupsWanted = aValue;
  if (FNewsGroupChildPnl == nullptr) return;
  FNewsGroupChildPnl->SetEnabled(aValue);
  FNewsGroupChildPnl->SetVisible(aValue);
  // Unlike the recipients row, this one keeps its panel height when it is hidden.
  if (aValue) FNewsGroupChildPnl->SetPanelHeight(1);
  FNewsGroupChildPnl->SetHiddenPanel(!aValue);
  UpdateHeaderLayout();
}

// --- Loading

bool TMessageViewer::LoadFromMessage(const TArticle* aMessage) {
  // The message is written out and parsed again, so the viewer ends up with an article of its own
  // and does not hold on to the caller's.
  if (aMessage == nullptr) return false;
  return LoadMessageFromStream(aMessage->SaveAllToStream());
}

// Parses on the calling thread and neither touches FStream nor refreshes the display. FMessage is
// replaced even when parsing fails, so a false result does not mean that the earlier message is
// still there.
bool TMessageViewer::LoadMessageFromStream(const QByteArray& aStream) {
  const TCSGuard Guard(&MessageCS);
  if (!Guard) return false;
  auto Message = std::make_unique<TArticle>();
  const bool Parsed = Message->LoadFromStream(aStream);
  FMessage = std::move(Message);
  return Parsed;
}

// Takes ownership of the article. A null pointer is accepted and leaves the viewer without a
// message, after which HasContents is false.
bool TMessageViewer::ReplaceMessage(std::unique_ptr<TArticle> aMessage) {
  const TCSGuard Guard(&MessageCS);
  if (!Guard) return false;
  FMessage = std::move(aMessage);
  return true;
}

// Hands out a copy, so the caller can use it without the lock. Without a lock or message aMessage
// stays as it was; when the copy fails it already holds a new article and the result is false.
bool TMessageViewer::SaveToMessage(std::unique_ptr<TArticle>& aMessage) {
  const TCSGuard Guard(&MessageCS);
  if (!Guard || !FMessage) return false;
  aMessage = std::make_unique<TArticle>();
  return aMessage->CopyFromArticle(FMessage.get());
}

// Stores the text and, when the thread is ready, has it parsed; true means accepted, not yet
// shown.
bool TMessageViewer::LoadFromStream(const QByteArray& aStream, bool aCompressed) {
  const TCSGuard Guard(&MessageCS);
  if (!Guard) return false;
  if (aCompressed) {
    // Inflates into a local buffer with an upper limit on the size. If the data is damaged or too
    // large, the function returns before FStream is touched and the earlier text stays.
    QByteArray Inflated;
    QBuffer Source;
    Source.setData(aStream);
    QBuffer Target(&Inflated);
    if (!Source.open(QIODevice::ReadOnly) || !Target.open(QIODevice::WriteOnly) ||
        !DecompressStream(&Source, &Target, 1, kMaxInflatedMessageSize))
      return false;
    FStream = Inflated;
  } else {
    FStream = aStream;
  }
  // A text handed over after ClearMessage is shown like any other.
  if (!FMessage) FMessage = std::make_unique<TArticle>();
  // With the thread absent or still starting, keeping the bytes is enough: StartPendingParse sends
  // them later. An empty text is stored too, but nothing is sent for it, so the display does not
  // change.
  if (FStream.isEmpty() || !FThread || FInitializing) return true;
  // The thread gets the bytes before the request, as the request itself carries no data.
  if (!FThread->CopyFromStream(FStream)) return false;
  return SendPanelThreadMessage(VIEWER_PROCESS_RESOURCE_MSG, 0, 0);
}

bool TMessageViewer::LoadFromFile(const QString& aFileName) {
  if (aFileName.isEmpty()) return false;
  // Accepts existing files whose last suffix is eml in either case: letter.EML passes,
  // letter.eml.txt does not, because suffix gives the part after the last dot.
  const QFileInfo Info(aFileName);
  if (!Info.isFile() || Info.suffix().compare(QLatin1String("eml"), Qt::CaseInsensitive) != 0) return false;
  QFile File(aFileName);
  if (!File.open(QIODevice::ReadOnly)) return false;
  return LoadFromStream(File.readAll(), false);
}

// Keeps one address, so a newer one replaces an older one that has not been opened. While the
// thread is starting, true means that the address was stored for StartPendingParse. The second
// parameter is not used.
bool TMessageViewer::OpenURI(const QString& aURI, bool) {
  {
    const TCSGuard Guard(&MessageCS);
    if (!Guard) return false;
    FPendingURI = aURI;
    if (FInitializing) {
      FPendingAction = kPendingOpenURI;
      return true;
    }
  }
  return SendCompMessage(MSGVIEWER_OPEN_PENDING_URI_MSG, 0, 0);
}

void TMessageViewer::OpenPendingURIMsg() {
  if (WaitingDestruction()) return;
  // Works on a copy of the address, so the lock is not held while the file is read.
  const QString Address = PendingURI();
  if (Address.isEmpty()) return;
  const QUrl URL(Address);
  QString Path;
  // A file address is turned into a path, while a relative path such as mail/a.eml has no scheme
  // and is used as it stands.
  if (URL.isLocalFile())
    Path = URL.toLocalFile();
  else if (URL.scheme().isEmpty() || Address.startsWith(QLatin1Char('/')))
    Path = Address;
  else
    return;  // web and other addresses are not the viewer's
  if (!LoadFromFile(Path)) qCInfo(lcMailUi, "message viewer: %s could not be opened", qPrintable(Path));
}

// Opens the file named by the tab's last parameter.
void TMessageViewer::CheckParameters() {
  if (WaitingDestruction()) return;
  {
    const TCSGuard Guard(&MessageCS);
    // Cleared before OpenURI is called below; otherwise OpenURI would store the address and wait
    // for a ready report that has already come.
    FInitializing = false;
  }
  if (UsedParameters() || ParameterCount() < 1) return;
  QString Last = Parameters(ParameterCount() - 1);
  // Removes one enclosing pair of quotes, so "my letter.eml" in quotes becomes the bare name. The
  // length test keeps a single quote character from counting as both ends of a pair.
  if (Last.size() >= 2 && Last.startsWith(QLatin1Char('"')) && Last.endsWith(QLatin1Char('"')))
    Last = Last.mid(1, Last.size() - 2);
  // The parameters count as used only when the address was accepted, so a refused one can be tried
  // again.
  if (OpenURI(Last, false)) SetUsedParameters(true);
}

void TMessageViewer::ThreadReadyMsg() {
  ResetStatus();
  if (DefaultTask() == kTaskOpenParameters)
    CheckParameters();
  else
    StartPendingParse();
}

// Starts whatever arrived while the thread was getting ready. An address and a text may both be
// waiting, and both are then sent, the address first.
void TMessageViewer::StartPendingParse() {
  const TCSGuard Guard(&MessageCS);
  if (!Guard || !FThread) return;
  FInitializing = false;
  // An address kept while the thread was starting is opened now.
  if (FPendingAction == kPendingOpenURI && !FPendingURI.isEmpty()) {
    // Reset before the message is sent, so the stored address is opened once.
    FPendingAction = 0;
    static_cast<void>(SendCompMessage(MSGVIEWER_OPEN_PENDING_URI_MSG, 0, 0));
  }
  // LoadFromStream returned true for this text without sending it, so the request is made here.
  if (!FStream.isEmpty() && FThread->CopyFromStream(FStream))
    static_cast<void>(SendPanelThreadMessage(VIEWER_PROCESS_RESOURCE_MSG, 0, 0));
}

// Copies the parsed article into the existing FMessage under the lock. If ClearMessage has dropped
// the message in the meantime, this returns false, so a late report does not bring a cleared
// message back.
bool TMessageViewer::CopyThreadArticle() {
  const TCSGuard Guard(&MessageCS);
  if (!Guard || !FThread || !FMessage) return false;
  return FThread->CopyToArticle(FMessage.get());
}

void TMessageViewer::ResourceProcessedMsg(bool aParsed) {
  // A report that arrives while the panel closes finds nothing to show.
  if (!aParsed || ClosingTab()) return;
  // Nothing is shown when the copy fails. The buttons come last because their states are read from
  // the new FMessage.
  if (CopyThreadArticle() && ShowMessageInfo()) UpdateButtonStates();
}

// Runs the steps that the worker and OpenURI ask for by message. The viewer's own messages end
// here; the others go on to the base class.
void TMessageViewer::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case VIEWER_THREAD_READY_MSG:
      ThreadReadyMsg();
      return;
    case VIEWER_RESOURCE_PROCESSED_MSG:
      ResourceProcessedMsg(aMessage.WParam != 0);
      return;
    case DOC_TEXT_READY_MSG:
      if (OnTextAvailable) OnTextAvailable(this);
      return;
    case MSGVIEWER_OPEN_PENDING_URI_MSG:
      OpenPendingURIMsg();
      return;
    default:
      TTabContentsPanel::WndProc(aMessage);
  }
}

// --- State

bool TMessageViewer::HasContents() {
  const TCSGuard Guard(&MessageCS);
  // A multipart message keeps its texts in its parts, not in a body of its own.
  return Guard && FMessage && (FMessage->HasBody() || FMessage->HasTextMessageParts() || FMessage->HasAttachments());
}

bool TMessageViewer::HasAttachments() {
  const TCSGuard Guard(&MessageCS);
  return Guard && FMessage && FMessage->HasAttachments();
}

QString TMessageViewer::MsgID() {
  const TCSGuard Guard(&MessageCS);
  return Guard && FMessage ? FMessage->Message().MsgId : QString();
}

// The search starts at the parent, so a viewer does not find itself. It gives the nearest viewer
// around this one, as for a message shown inside another, or null for the outermost.
TMessageViewer* TMessageViewer::MessageViewerParent() const {
  for (TWinControl* Up = Parent(); Up != nullptr; Up = Up->Parent())
    if (auto* Viewer = dynamic_cast<TMessageViewer*>(Up)) return Viewer;
  return nullptr;
}

QString TMessageViewer::PendingURI() {
  const TCSGuard Guard(&MessageCS);
  return Guard ? FPendingURI : QString();
}

bool TMessageViewer::Initializing() {
  const TCSGuard Guard(&MessageCS);
  return Guard && FInitializing;
}

bool TMessageViewer::ClosingTab() const { return FTabHeader != nullptr && FTabHeader->ClosingTab(); }

bool TMessageViewer::CloseQuery(bool aMustClose) {
  // Set before the base class is asked, so reports from the thread that arrive during closing are
  // ignored by ResourceProcessedMsg.
  if (FTabHeader != nullptr) FTabHeader->SetClosingTab(true);
  return TTabContentsPanel::CloseQuery(aMustClose);
}

// Empties the display and leaves FMessage alone; ClearMessage drops that as well. The external
// links flag is reset, so the next message starts with its links not loaded.
void TMessageViewer::ClearContents() {
  FLoadedExternalLinks = false;
  if (FTabBody != nullptr) FTabBody->ClearTabs();
  if (FTabHeader != nullptr) FTabHeader->SetHeight(0);
  if (FTabSplitter != nullptr) FTabSplitter->SetHeight(0);
  if (FHeaderInfoSbx != nullptr) {
    FHeaderInfoSbx->ResetChildPanels();
    FHeaderInfoSbx->SetVertScrollPosition(0);
  }
  FAttachmentItems.clear();
  ShowUserImage(nullptr);
}

void TMessageViewer::ClearMessage() {
  // The tabs go before the article, because their documents ask this viewer for its parts.
  ClearContents();
  UpdateHeaderLayout();
  const TCSGuard Guard(&MessageCS);
  if (Guard) FMessage.reset();
}

void TMessageViewer::SaveText() {
  // The first tab is brought to the front before saving. The handle is tested because asking for
  // Handle would create a window where there is none.
  if (FTabHeader != nullptr) FTabHeader->ShowFirst();
  if (FTabBody != nullptr && HandleAllocated()) FTabBody->SaveText(Handle());
}

QString TMessageViewer::TextString() { return FTabBody != nullptr ? FTabBody->TextString() : QString(); }

void TMessageViewer::Print() {
  if (FTabBody != nullptr) FTabBody->Print();
}

// --- Base operations

void TMessageViewer::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  if (FTabHeader != nullptr) FTabHeader->UpdateTranslation();
  if (FTabBody != nullptr) FTabBody->UpdateTranslation();
  // Pairs the rows with the same slots that CreateHeaderArea uses. A row added there needs an
  // entry here too, or it keeps its name in the old language.
  const std::pair<TSimpleChildPanel*, int> Rows[] = {
      {FFromChildPnl, kFromSlot},     {FToChildPnl, kToSlot},           {FSubjectChildPnl, kSubjectSlot},
      {FDateChildPnl, kDateSlot},     {FNewsGroupChildPnl, kNewsgroupSlot}, {FAttachmentsChildPnl, kAttachmentsSlot},
      {FRawHeadersChildPnl, kRawHeadersSlot}};
  for (const auto& [Row, NameSlot] : Rows)
    if (Row != nullptr) Row->SetPanelName(Slot(NameSlot));
  if (FFromChildPnl != nullptr) FFromChildPnl->SetButtonHint(Slot(kAddContactSlot));
  for (int I = 0; I < kViewerButtonCount; ++I)
    if (FButtons[I] != nullptr) FButtons[I]->SetHint(Slot(kButtons[I].HintSlot));
  // These captions are set here and not in CreateHeaderArea, so the attachment list gets them from
  // this method.
  if (FAttachmentsChildPnl != nullptr) {
    FAttachmentsChildPnl->SetDownloadsCaption(Slot(kFolderPromptSlot));
    FAttachmentsChildPnl->SetSaveAttCaption(Slot(kSaveAttachmentSlot));
    FAttachmentsChildPnl->SetSaveAllAttCaption(Slot(kSaveAllAttachmentsSlot));
  }
}

void TMessageViewer::SetFocusedComponent() {
  if (FTabHeader != nullptr) FTabHeader->SetFocusedComponent();
}

void TMessageViewer::DoEnter() {
  TTabContentsPanel::DoEnter();
  // Passes the focus on to the strip. CanFocus is tested because SetFocus on a hidden or disabled
  // control raises an error.
  if (Showing() && FTabHeader != nullptr && FTabHeader->CanFocus()) FTabHeader->SetFocus();
}

void TMessageViewer::UpdateCfg() {
  TTabContentsPanel::UpdateCfg();
  if (FTabBody != nullptr) FTabBody->UpdateCfg();
  if (FAttachmentsChildPnl != nullptr && DownloadManager() != nullptr)
    FAttachmentsChildPnl->SetDownloadsDir(ManagerSettings(DownloadManager())->DownloadsDir());
}

// --- The inner strip and its splitter mirror each other's scroll position.

void TMessageViewer::TabHeaderScrollPosChanged() {
  // Moving one side makes it report a change, which would move the other side back. The flag is
  // shared by both handlers and cuts this loop: whichever runs first wins, and the answering call
  // returns here.
  if (FUpdatingTabScroll || FTabHeader == nullptr || FTabSplitter == nullptr) return;
  FUpdatingTabScroll = true;
  // A strip at the top or bottom runs across, so its visible length is its width; at the sides it
  // is the height.
  const bool Across = FTabHeader->TabPosition() == tpTop || FTabHeader->TabPosition() == tpBottom;
  FTabSplitter->SetAvlblTabSize(Across ? FTabHeader->ClipRectWidth() : FTabHeader->ClipRectHeight());
  FTabSplitter->SetTotalTabSize(FTabHeader->TotalVisibleTabSize());
  FTabSplitter->SetShowScrollBar(FTabHeader->CanScroll());
  // The position is a share of the total, so both sizes are handed over before it and Recalculate
  // comes after them.
  FTabSplitter->SetScrollPosPct(FTabHeader->ScrollPosPct());
  FTabSplitter->Recalculate();
  FTabSplitter->Invalidate();
  FUpdatingTabScroll = false;
}

void TMessageViewer::TabSplitterChange() {
  if (FUpdatingTabScroll || FTabHeader == nullptr || FTabSplitter == nullptr) return;
  FUpdatingTabScroll = true;
  // The other direction needs the position alone, since the sizes come from the strip itself.
  FTabHeader->SetScrollPosPct(FTabSplitter->ScrollPosPct());
  FTabHeader->Invalidate();
  FUpdatingTabScroll = false;
}

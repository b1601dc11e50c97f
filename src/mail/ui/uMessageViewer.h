#pragma once
// The panel that shows one MIME message: a bar of tool buttons, a header area
// with the sender's picture and one row per header, a resize bar, and an inner
// tab strip whose first page renders the body with the own HTML engine and
// whose further pages show the attachments that can be shown. The e-mail and
// news tabs place one under their message list; the message viewer page hosts
// one that opens .eml files, and the same page shows an attached message inside
// a viewer, so viewers nest (every attachment page lands in the outermost one).
//
// The panel keeps its own copy of the message. A message handed over as MIME
// text is parsed on the panel's worker thread; one handed over as an object is
// parsed on the calling thread and shown when the owner calls ShowMessageInfo.
//
// Main thread, except CopyCIDToStream (the engine's fetching threads).
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "html/panel/uDocPanelLinks.h"
#include "mail/ui/uMessageBodyPanelLink.h"
#include "platform/gfx/Bitmap.h"

class TArticle;
class TEditChildPanel;
class TGripSplitter;
class TImage;
class TListViewChildPanel;
class TMemoChildPanel;
class TMessageAttachmentItem;
class TMessageViewerThread;
class TPanel;
class TPanelEx;
class TScrollBoxEx;
class TSpeedButton;
class TTabSplitter;
class TViewerTabBody;
class TViewerTabHeader;
namespace mime {
struct TMimePart;
}

// To the viewer itself: open PendingURI.
constexpr win::UINT MSGVIEWER_OPEN_PENDING_URI_MSG = 0x84B0;

// The tool buttons, in the order of creation.
enum class TViewerButton { Print, Reply, Forward, Delete, Compose, Save, LoadExternal, Archive };
constexpr int kViewerButtonCount = 8;

// How deep attached messages open inside each other; a deeper one stays a
// plain attachment (each level is a panel with a thread of its own).
constexpr int kMaxAttachedMessageDepth = 8;
// What a compressed attached message may inflate to before it is refused.
constexpr qint64 kMaxInflatedMessageSize = 64LL * 1024 * 1024;

class TMessageViewer : public TTabContentsPanel, public IMessageViewerPanel, public IDocPanelCIDSource {
 public:
  explicit TMessageViewer(TComponent* AOwner);
  ~TMessageViewer() override;

  TNotifyEvent OnStatusUpdate, OnTextAvailable, OnReplyClick, OnForwardClick, OnDeleteClick, OnComposeClick,
      OnLoadExtLinks, OnArchiveMsgs;

  // --- Loading and reading the message
  // aMessage's text parsed here into the panel's own message; nothing shown.
  [[nodiscard]] bool LoadFromMessage(const TArticle* aMessage);
  [[nodiscard]] bool LoadMessageFromStream(const QByteArray& aStream);
  // The panel takes aMessage as its own.
  [[nodiscard]] bool ReplaceMessage(std::unique_ptr<TArticle> aMessage);
  // aMessage becomes a copy of the shown message; false without one.
  [[nodiscard]] bool SaveToMessage(std::unique_ptr<TArticle>& aMessage);
  // The asynchronous path: the text (inflated first when aCompressed) is
  // parsed on the worker thread and shown when it reports.
  [[nodiscard]] bool LoadFromStream(const QByteArray& aStream, bool aCompressed);
  // A ".eml" file (any letter case); other files are refused.
  [[nodiscard]] bool LoadFromFile(const QString& aFileName);
  bool OpenURI(const QString& aURI, bool aLoadInitByUser) override;
  using TTabContentsPanel::OpenURI;
  // Fills the panel from its message: header rows, picture, body, attachments.
  bool ShowMessageInfo();
  void ClearMessage();
  [[nodiscard]] bool CopyCIDToStream(const QString& aCID, QByteArray& aStream, QString& aContentType) override;
  // Attachment pages in this viewer's strip (see the display file).
  bool AddAttachedMsg(const mime::TMimePart& aAttachment, bool aCompressed);
  bool AddAttachedImg(const mime::TMimePart& aAttachment, const QString& aCaption);
  bool AddAttachedContact(const mime::TMimePart& aAttachment, const QString& aCaption);
  // aOriginURL names the message the file came from ("mid:" address).
  bool AddAttachedTextFile(const mime::TMimePart& aAttachment, const QString& aCaption,
                           const QString& aOriginURL = QString());
  void SaveText();
  QString TextString();
  void Print();

  // --- State
  bool HasContents();
  bool HasAttachments();
  QString MsgID();
  // The nearest enclosing viewer; nullptr for one that is not nested.
  TMessageViewer* MessageViewerParent() const;
  QString PendingURI();
  void SetPendingURI(const QString& aValue);
  bool Initializing();
  bool ClosingTab() const;
  bool LoadedExternalLinks() const { return FLoadedExternalLinks; }
  int SignatureID() const { return FSignatureID; }
  void SetSignatureID(int aValue) { FSignatureID = aValue; }
  // How many attached messages this one sits in (0 for a viewer of its own).
  int NestingLevel() const { return FNestingLevel; }
  void SetNestingLevel(int aValue) { FNestingLevel = aValue; }

  bool ToVisible() const;
  void SetToVisible(bool aValue) override;
  bool NewsgroupsVisible() const;
  void SetNewsgroupsVisible(bool aValue) override;
  bool ButtonVisible(TViewerButton aButton) const;
  void SetButtonVisible(TViewerButton aButton, bool aValue);
  bool ButtonEnabled(TViewerButton aButton) const;
  void SetButtonEnabled(TViewerButton aButton, bool aValue);
  void SetReplyVisible(bool aValue) override { SetButtonVisible(TViewerButton::Reply, aValue); }
  void SetForwardVisible(bool aValue) override { SetButtonVisible(TViewerButton::Forward, aValue); }
  void SetDeleteVisible(bool aValue) override { SetButtonVisible(TViewerButton::Delete, aValue); }
  void SetComposeVisible(bool aValue) override { SetButtonVisible(TViewerButton::Compose, aValue); }

  // --- The controls, for the owner's layout and the tests
  TPanel* ButtonPanel() const { return FButtonPanel; }
  TSpeedButton* Button(TViewerButton aButton) const { return FButtons[static_cast<int>(aButton)]; }
  TPanel* HeaderInfoPanel() const { return FHeaderInfoPanel; }
  TEditChildPanel* FromRow() const { return FFromChildPnl; }
  TEditChildPanel* ToRow() const { return FToChildPnl; }
  TEditChildPanel* SubjectRow() const { return FSubjectChildPnl; }
  TEditChildPanel* DateRow() const { return FDateChildPnl; }
  TEditChildPanel* NewsgroupRow() const { return FNewsGroupChildPnl; }
  TListViewChildPanel* AttachmentsRow() const { return FAttachmentsChildPnl; }
  TMemoChildPanel* RawHeadersRow() const { return FRawHeadersChildPnl; }
  TViewerTabHeader* TabHeader() const { return FTabHeader; }
  TViewerTabBody* TabBody() const { return FTabBody; }
  TTabSplitter* TabSplitter() const { return FTabSplitter; }

  // --- Buttons
  void SaveBtnClick();
  // The From row's button: the sender as a new contact of the address book.
  void AddContactBtnClick();
  void LoadExternalBtnClick();
  [[nodiscard]] bool SaveToFile(const QString& aFileName);

  // --- Overridden operations of the base
  void CheckParameters() override;
  bool CloseQuery(bool aMustClose) override;
  void UpdateTranslation() override;
  void SetFocusedComponent() override;
  void UpdateCfg() override;

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;
  void WndProc(TMessage& aMessage) override;
  void DoEnter() override;

 private:
  // The central service object's style is a visual style other than the default.
  bool Themed() const;
  // The rows' and picture's background: the style's panel colour, else white.
  TColor PanelColor() const;
  void CreateButtons();
  void CreateHeaderArea();
  void CreateContentArea();
  void CreateThread();
  void DestroyThread();
  void UpdateHeaderLayout();
  void UpdateButtonPanel();
  void ArrangeButtons();
  void UpdateButtonStates();
  void StartPendingParse();
  void ThreadReadyMsg();
  void ResourceProcessedMsg(bool aParsed);
  void OpenPendingURIMsg();
  void ClearContents();
  bool CopyThreadArticle();
  // The display (uMessageViewerDisplay.cpp).
  bool AddAttachmentPart(const mime::TMimePart& aPart, int aPosition);
  // A page for an attached message that sits aLevel messages deep.
  bool AddAttachedMsgAt(const mime::TMimePart& aAttachment, bool aCompressed, int aLevel);
  void SizeTabStrip();
  void ShowUserImage(const TBitmap* aBitmap);
  // The contact photo of aAddress, else the default picture.
  void ShowSenderPicture(const QString& aAddress);
  void UpdateAddContactButton();
  bool ReloadWithExternalLinks();
  void TabHeaderScrollPosChanged();
  void TabSplitterChange();

  std::unique_ptr<TMessageViewerThread> FThread;
  // Guards FStream, FMessage, FPendingURI, FPendingAction, FInitializing and
  // every call into the worker thread; taken before the thread's own lock.
  // FMessage is replaced on the main thread only, which may read it without
  // this lock; never held while the body loads a document (the fetching threads
  // take it in CopyCIDToStream).
  TCriticalSectionWrapper MessageCS;
  QByteArray FStream;
  std::unique_ptr<TArticle> FMessage;
  std::unique_ptr<TBitmap> FUserIcon;
  int FSignatureID = 0;
  bool FLoadedExternalLinks = false;
  QString FPendingURI;
  int FPendingAction = 0;
  bool FInitializing = true;
  int FNestingLevel = 0;
  bool FUpdatingTabScroll = false;
  // What the owner asked for before the controls existed (a page sets up its
  // panel first); applied when they are made.
  bool FWantedVisible[kViewerButtonCount] = {true, true, true, true, true, true, true, false};
  bool FToWanted = true;
  bool FNewsgroupsWanted = true;
  // The attachment rows' parts; they live as long as their rows.
  std::vector<std::unique_ptr<TMessageAttachmentItem>> FAttachmentItems;

  TScrollBoxEx* FHeaderInfoSbx = nullptr;
  TEditChildPanel* FToChildPnl = nullptr;
  TEditChildPanel* FFromChildPnl = nullptr;
  TEditChildPanel* FSubjectChildPnl = nullptr;
  TEditChildPanel* FDateChildPnl = nullptr;
  TEditChildPanel* FNewsGroupChildPnl = nullptr;
  TListViewChildPanel* FAttachmentsChildPnl = nullptr;
  TMemoChildPanel* FRawHeadersChildPnl = nullptr;
  TPanel* FHeaderInfoPanel = nullptr;
  TPanel* FImagePanel = nullptr;
  TImage* FImage = nullptr;
  TPanel* FButtonPanel = nullptr;
  TGripSplitter* FGripSplitter = nullptr;
  TPanelEx* FMessageContentPanel = nullptr;
  TViewerTabHeader* FTabHeader = nullptr;
  TViewerTabBody* FTabBody = nullptr;
  TTabSplitter* FTabSplitter = nullptr;
  TSpeedButton* FButtons[kViewerButtonCount] = {};
};

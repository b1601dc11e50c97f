/*
 * Runs the e-mail composer tab: it shows the recipients as rows of a virtual list, edits them in
 * one movable edit box with contact suggestions, and carries them into and out of the message
 * record. User actions change FAddresses first, and RefreshAddressList then makes the list box
 * follow. Account loading goes through the composer's thread and contact lookups through the
 * download manager; their answers arrive as messages that WndProc passes to the matching method.
 * ArticleInfoCS guards the record and EmailConfigListCS the accounts; where a method here takes
 * both, EmailConfigListCS comes first.
 */
#include "editors/composers/uEmailMsgEditorPanel.h"

#include <QBuffer>
#include <QTimer>
#include <exception>

#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uBrowserTabPages.h"
#include "editors/composers/uComposerTexts.h"
#include "editors/composers/uComposersLog.h"
#include "editors/composers/uContactSelector.h"
#include "editors/composers/uEmailMsgEditorThread.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "editors/uArticleInfo.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFileExtensions.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "mail/uArticle.h"
#include "mail/uEmailPostResourceElement.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Colors.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/HeaderControl.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uDownloadManager.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uHeaderControlEx.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/uDrawText.h"

namespace {

// Positions in the translation table. Slot reads the table at the moment of the call, so
// UpdateTranslation has to fetch each caption again after a language change.
constexpr int kAddressesSlot = 93;
constexpr int kEmailSlot = 108;
constexpr int kNameSlot = 104;
constexpr int kSearchSlot = 1152;
constexpr int kSendingSlot = 1852;
constexpr int kMessageNameSlot = 48;
constexpr int kSentNotFiledTitleSlot = 324;
constexpr int kSentNotFiledSlot = 317;

// Layout at 96 dots per inch.
constexpr int kTypeColumnWidth = 100;
constexpr int kEmailColumnWidth = 400;
constexpr int kNameColumnWidth = 250;
constexpr int kHeaderHeight = 16;
// Rows the address panel has room for; ArrangeControls turns this into the panel's height.
constexpr int kAddressLines = 4;
// Leaving the edit box starts this interval. A click on the suggestion list within it is taken by
// AcceptAddressEdit, which stops the timer again through HideACList.
constexpr int kMouseExitMs = 200;
// Searching the contacts starts with the third typed character.
constexpr int kMinSearchLength = 3;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TEmailMsgEditorPanel::TEmailMsgEditorPanel(TComponent* AOwner) : TInternetMsgEditorPanel(AOwner) {}

// The thread was given a pointer to this panel, so it must be gone before the members are
// destroyed. After DestroyObjects the reset finds nothing left to do.
TEmailMsgEditorPanel::~TEmailMsgEditorPanel() {
  if (FMouseExitTimer != nullptr) FMouseExitTimer->stop();
  FThread.reset();
}

// The qualified call goes straight to the TTabContentsPanel version and cannot come back here; the
// cast is there because this override is const.
qint32 TEmailMsgEditorPanel::PageID() const { return const_cast<TEmailMsgEditorPanel*>(this)->TTabContentsPanel::PageID(); }

// --- Creation ------------------------------------------------------------------

void TEmailMsgEditorPanel::CreateObjects() {
  TInternetMsgEditorPanel::CreateObjects();
  FAddresses.EnsureEmptyLastItem();
  RefreshAddressList();
  HideACList();
  // A QTimer repeats by default, so this one keeps ticking until HideACList or the teardown stops
  // it.
  FMouseExitTimer = new QTimer(Widget());
  FMouseExitTimer->setInterval(kMouseExitMs);
  QObject::connect(FMouseExitTimer, &QTimer::timeout, Widget(), [this] { MouseExitTick(); });
  // The thread gets its download manager before Start, so it never runs without the one this panel
  // has at that moment.
  FThread = std::make_unique<TEmailMsgEditorThread>(this);
  FThreadID = FThread->ThreadID();
  FThread->SetDownloadManager(DownloadManager());
  FThread->Start();
  SetProgressTitle(Slot(kSendingSlot));
}

void TEmailMsgEditorPanel::DestroyObjects() {
  // Timer and thread end first, because both can still call into the panel while its addresses and
  // the inherited objects are being taken down.
  if (FMouseExitTimer != nullptr) FMouseExitTimer->stop();
  FThread.reset();
  FThreadID = 0;
  FAddresses.Clear();
  TInternetMsgEditorPanel::DestroyObjects();
}

void TEmailMsgEditorPanel::SetDownloadManager(TDownloadManager* aValue) {
  TInternetMsgEditorPanel::SetDownloadManager(aValue);
  // Before CreateObjects there is no thread to tell; CreateObjects then hands over the current
  // manager itself.
  if (FThread) FThread->SetDownloadManager(aValue);
}

bool TEmailMsgEditorPanel::CreateEditorControls() {
  FPopupMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  // Adds one radio item to the type menu. The field is a plain pointer for later access, taken
  // before the move gives the item to the menu, which owns it from then on.
  auto AddType = [this](TMenuItemEx*& aField, int aType) {
    auto Item = std::make_unique<TMenuItemEx>(FPopupMenu);
    Item->SetCaption(Slot(AddressTypeSlot(aType)));
    Item->SetRadioItem(true);
    // aType is captured by value because the handler runs long after the lambda's arguments are
    // gone. The row it changes is FAddressIdx, which AddressListMouseUp sets before it opens the
    // menu.
    Item->OnClick = [this, aType](TObject*) {
      FAddresses.SetAddressItemType(FAddressIdx, aType);
      RefreshAddressList();
    };
    aField = Item.get();
    FPopupMenu->Items().Add(std::move(Item));
  };
  AddType(FToMI, kAddressTo);
  AddType(FCCMI, kAddressCC);
  AddType(FBCCMI, kAddressBCC);
  // The marks are worked out at each opening from the entry itself. If FAddressIdx points at no
  // entry, none of the three is checked.
  FPopupMenu->OnPopup = [this](TObject*) {
    TEmailHeaderLbxItem Item;
    const bool Exists = FAddresses.GetAddressItem(FAddressIdx, Item);
    FToMI->SetChecked(Exists && Item.ItemType == kAddressTo);
    FCCMI->SetChecked(Exists && Item.ItemType == kAddressCC);
    FBCCMI->SetChecked(Exists && Item.ItemType == kAddressBCC);
  };

  FAddressLbl = TComponent::CreateOwned<TLabel>(*FInfoPanel);
  FAddressLbl->SetParent(FInfoPanel);
  FAddressLbl->SetAutoSize(true);
  FAddressLbl->SetCaption(Slot(kAddressesSlot));
  FAddressPnl = TComponent::CreateOwned<TPanel>(*FInfoPanel);
  FAddressPnl->SetParent(FInfoPanel);
  FAddressPnl->SetColor(clWhite);
  FAddressPnl->SetShowCaption(false);
  FAddressPnl->SetDoubleBuffered(true);
  FAddressHC = TComponent::CreateOwned<THeaderControlEx>(*FAddressPnl);
  FAddressHC->SetParent(FAddressPnl);
  FAddressHC->SetAlign(alTop);
  FAddressHC->SetHeight(Scaled(kHeaderHeight));
  FAddressHC->AddSection(QString(), Scaled(kTypeColumnWidth));
  FAddressHC->AddSection(Slot(kEmailSlot), Scaled(kEmailColumnWidth));
  FAddressHC->AddSection(Slot(kNameSlot), Scaled(kNameColumnWidth));
  FAddressLbx = TComponent::CreateOwned<TListBoxEx>(*FAddressPnl);
  FAddressLbx->SetParent(FAddressPnl);
  FAddressLbx->SetAlign(alClient);
  // The list box stores no strings of its own: RefreshAddressList gives it a count, OnData
  // supplies the address of a row, and DrawAddressRow paints all three columns.
  FAddressLbx->SetStyle(lbVirtualOwnerDraw);
  FAddressLbx->SetHideSelection(true);
  FAddressLbx->SetShowFocusRect(false);
  FAddressLbx->SetCustomDrawItem(true);
  FAddressLbx->SetTabStop(true);
  // At 96 dots per inch a row is 22 pixels high, so the four rows of the panel take 88.
  FAddressLbx->SetItemHeight(std::max(Scaled(16) + 6, Scaled(16)));
  FAddressLbx->OnData = [this](TWinControl*, int aIndex, QString& aData) {
    TEmailHeaderLbxItem Item;
    aData = FAddresses.GetAddressItem(aIndex, Item) ? Item.eMail : QString();
  };
  FAddressLbx->OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState, unsigned) {
    DrawAddressRow(aIndex, aRect);
  };
  FAddressLbx->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int aX, int aY) { AddressListMouseUp(aX, aY); };
  FAddressLbx->OnKeyPress = [this](TObject*, QChar& aKey) {
    // With no row selected the index is -1, which BeginAddressEdit takes as the last row. Enter
    // therefore starts a new address when nothing is selected.
    FAddressIdx = FAddressLbx->ItemIndex();
    if (aKey == QChar(13)) {
      BeginAddressEdit(FAddressIdx, true);
      aKey = QChar(0);
    }
  };
  FAddressLbx->OnEnter = [this](TObject*) {
    if (FAddressLbx->Count() > 0 && FAddressLbx->ItemIndex() < 0) FAddressLbx->SetItemIndex(0);
    FAddressLbx->Invalidate();
  };
  // The edit box was placed over the cell of one row, so it cannot stay where it is once the rows
  // move under it.
  FAddressLbx->OnScroll = [this](TObject*) { HideAddressEdit(false); };
  FAddressEdt = TComponent::CreateOwned<TEdit>(*FAddressLbx);
  FAddressEdt->SetParent(FAddressLbx);
  FAddressEdt->SetVisible(false);
  FAddressEdt->SetEnabled(false);
  FAddressEdt->SetBorderStyle(bsNone);
  FAddressEdt->OnChange = [this](TObject*) { AddressEdtChange(); };
  FAddressEdt->OnKeyDown = [this](TObject*, int& aKey, TShiftState) {
    // Escape closes the box without a commit, so the entry keeps its old text. FAddressIdx still
    // knows the row, which is selected again because BeginAddressEdit had removed the selection.
    if (aKey == win::VK_ESCAPE) {
      HideAddressEdit(true);
      FAddressLbx->SetFocus();
      FAddressLbx->SetItemIndex(FAddressIdx);
      aKey = 0;
    } else if ((aKey == win::VK_UP || aKey == win::VK_DOWN) && ACVisible()) {
      // The arrow keys move the selection in the suggestion list while the focus stays in the edit
      // box. A step past either end is ignored: with three rows, Down on row 2 gives 3 and nothing
      // moves.
      const int Row = FAddressACLbx->ItemIndex() + (aKey == win::VK_UP ? -1 : 1);
      if (Row >= 0 && Row < FAddressACLbx->Count()) FAddressACLbx->SetItemIndex(Row);
      aKey = 0;
    }
  };
  FAddressEdt->OnKeyPress = [this](TObject*, QChar& aKey) {
    if (aKey == QChar(13) && AcceptAddressEdit()) aKey = QChar(0);
    // Escape was already dealt with on key down; its character is swallowed here so that the edit
    // control does not handle it too.
    if (aKey == QChar(27)) aKey = QChar(0);
  };
  FAddressEdt->OnExit = [this](TObject*) {
    // The text is kept now, but the commit waits for the timer: the focus may have gone to the
    // suggestion list, whose click still has to replace this text.
    FAddressEdtNewText = FAddressEdt->Text().trimmed();
    if (FMouseExitTimer != nullptr) FMouseExitTimer->start();
  };
  FAddressACLbx = TComponent::CreateOwned<TListBoxEx>(*FInfoPanel);
  FAddressACLbx->SetParent(FInfoPanel);
  FAddressACLbx->SetVisible(false);
  FAddressACLbx->SetEnabled(false);
  FAddressACLbx->SetTabStop(false);
  FAddressACLbx->SetShowFocusRect(false);
  FAddressACLbx->OnClick = [this](TObject*) {
    (void)AcceptAddressEdit();
    HideACList();
  };
  FAddressACLbx->OnExit = [this](TObject*) { HideACList(); };
  FSearchBtn = TComponent::CreateOwned<TSpeedButton>(*FInfoPanel);
  FSearchBtn->SetParent(FInfoPanel);
  FSearchBtn->SetBounds(0, 0, Scaled(23), Scaled(22));
  FSearchBtn->SetFlat(true);
  FSearchBtn->SetShowHint(true);
  FSearchBtn->SetHint(Slot(kSearchSlot));
  FSearchBtn->OnClick = [this](TObject*) { SearchBtnClick(); };
  // The sender and subject fields are used only after the inherited part has run, and a failure
  // there ends the creation.
  if (!TInternetMsgEditorPanel::CreateEditorControls()) return false;
  FFromCb->SetTabStop(true);
  FSubjectEdt->SetTabStop(true);
  return true;
}

void TEmailMsgEditorPanel::LoadStatusImages() {
  TInternetMsgEditorPanel::LoadStatusImages();
  // Without the image library the buttons stay usable, just without these pictures.
  if (GlobalImgLibrary == nullptr) return;
  if (FSearchBtn != nullptr) (void)GlobalImgLibrary->LoadImage(194, FSearchBtn, clBtnFace, true, 16, 16);
  if (FSendBtn != nullptr) (void)GlobalImgLibrary->LoadImage(77, FSendBtn, clBtnFace, true, 16, 16);
}

// --- Layout ----------------------------------------------------------------------

void TEmailMsgEditorPanel::ArrangeControls() {
  // A resize can arrive before the controls exist; nothing is laid out until then.
  if (!FCompCreated || FAddressPnl == nullptr) return;
  const int Width = FInfoPanel->Width();
  // The button is placed first because the address panel ends to its left. At 96 dots per inch and
  // a width of 700 the button starts at 674, so the panel runs from 100 with a width of 674 - 3 -
  // 100 = 571.
  FSearchBtn->SetBounds(Width - Scaled(26), Scaled(3), FSearchBtn->Width(), FSearchBtn->Height());
  const int Rows = FAddressLbx->ItemHeight() * kAddressLines;
  FAddressPnl->SetBounds(Scaled(kTypeColumnWidth), Scaled(3),
                         std::max(0, FSearchBtn->Left() - Scaled(3) - Scaled(kTypeColumnWidth)),
                         Rows + FAddressHC->Height() + 2);
  FAddressLbl->SetBounds(Scaled(6), FAddressPnl->Top() + FAddressHC->Height() + Scaled(3), FAddressLbl->Width(),
                         FAddressLbl->Height());
  // The inherited layout comes last because GetHeaderTop depends on the panel bounds just set.
  TInternetMsgEditorPanel::ArrangeControls();
}

int TEmailMsgEditorPanel::GetHeaderTop() {
  // The first free position below the address panel. At 96 dots per inch the panel is 88 + 16 + 2
  // = 106 high and starts at 3, so this gives 3 + 106 + 3 = 112.
  return FAddressPnl != nullptr ? FAddressPnl->Top() + FAddressPnl->Height() + Scaled(3) : Scaled(3);
}

// --- Opening -----------------------------------------------------------------------

bool TEmailMsgEditorPanel::CopyFromMessage(const TArticle* aMessage, int aMessageID, int aVCardID,
                                           int aEditorAction, const QString& aAddress) {
  // Resets the record and fills it for one editor action. Without the lock or a download manager
  // the old record stays untouched; a later failure, such as a missing message or an unknown
  // action, returns false with the record already reset.
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || DownloadManager() == nullptr) return false;
  if (!FArticleInfo) FArticleInfo = std::make_unique<TArticleInfo>();
  TArticleInfo& Info = *FArticleInfo;
  Info.Initialize();
  Info.CreateAttachments();
  Info.EditorAction = aEditorAction;
  Info.ID = aMessageID;
  if (aVCardID > 0) {
    SetVCardID(aVCardID);
    RequestVCard();
  }
  switch (aEditorAction) {
    // A new message needs no source, so aMessage may be null here; aAddress becomes the sender.
    case kEditorActionNew: Info.FromAddress = aAddress; return true;
    case kEditorActionEdit: return aMessage != nullptr && aMessage->CopyToInfo(Info, true);
    case kEditorActionReply:
    case kEditorActionForward: {
      if (aMessage == nullptr || !aMessage->CopyToInfo(Info, false)) return false;
      const bool Forward = aEditorAction == kEditorActionForward;
      // The body that CopyToInfo brought along is dropped for a forward, since SetForwardInfo gets
      // the lines to quote as an argument of its own.
      if (Forward) {
        Info.Text.clear();
        Info.HTML.clear();
      }
      // Replies and forwards have separate settings with the same meaning: 1 attaches the original
      // message compressed, 2 attaches it as plain .eml, and another value attaches nothing.
      const int Option =
          Forward ? DownloadManager()->EmailForwardOptions() : DownloadManager()->EmailReplyOptions();
      const QString Name = Slot(kMessageNameSlot);
      auto AttachPlain = [&] {
        QByteArray Text = aMessage->SaveAllToStream();
        // QBuffer works directly on the byte array it is given, so Text has to live as long as the
        // stream that reads it.
        QBuffer Stream(&Text);
        if (Stream.open(QIODevice::ReadOnly))
          Info.AddAttachment(&Stream, Name + QStringLiteral(".eml"),
                             GetMimeTypeFromExtension(QStringLiteral(".eml"), QStringLiteral("message/rfc822")));
      };
      if (Option == 1) {
        QByteArray Compressed;
        if (aMessage->SaveToCompressedStream(Compressed)) {
          QBuffer Stream(&Compressed);
          if (Stream.open(QIODevice::ReadOnly))
            Info.AddAttachment(&Stream, Name + QStringLiteral(".zleml"),
                               GetMimeTypeFromExtension(QStringLiteral(".zleml"),
                                                        QStringLiteral("application/octet-stream")));
        } else {
          // When compression fails the message is still attached, in its plain form, rather than
          // left out.
          AttachPlain();
        }
      } else if (Option == 2) {
        AttachPlain();
      }
      return true;
    }
    default: return false;
  }
}

// Expects the record that CopyFromMessage made; without it, or before the controls exist, nothing
// happens. The new empty recipient list has to be in place before ShowArticleInfo, which would
// otherwise turn the copied recipients into rows.
void TEmailMsgEditorPanel::SetForwardInfo(const QStringList& aStrings, const QString& aAddress,
                                          int aSignatureID) {
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || !FCompCreated || !FArticleInfo) return;
  // Unlike a reply, a forward goes to nobody yet.
  FArticleInfo->CreateRecipients();
  QuoteAnsweredMessage(aStrings, aAddress, aSignatureID);
  FArticleInfo->Subject = ForwardSubject(FArticleInfo->Subject);
  ShowArticleInfo();
}

// Turns the record into a new message with the link's fields. FUseDefaultCfg makes AccountsLoaded
// apply the default account afterwards, because a link names no sender.
void TEmailMsgEditorPanel::SetMailToURI(const QString& aURI) {
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || !FArticleInfo) return;
  TArticleInfo& Info = *FArticleInfo;
  Info.EditorAction = kEditorActionNew;
  FUseDefaultCfg = true;
  FEmailTo = aURI;
  const TMailToFields Fields = ParseMailToURI(aURI);
  // Recipients already in the record are kept and the link's addresses are added after them; a
  // list is created only when there is none.
  if (Info.Recipients() == nullptr) Info.CreateRecipients();
  auto Add = [&](const QStringList& aAddresses, TRecipientKind aKind) {
    for (const QString& Address : aAddresses) {
      auto Item = std::make_unique<TRecipientItem>();
      Item->SetAddress(Address);
      Item->SetKind(aKind);
      // release gives the item up to the list, so the unique_ptr must not delete it as well.
      Info.Recipients()->Add(Item.release());
    }
  };
  Add(Fields.To, TRecipientKind::rkTo);
  Add(Fields.CC, TRecipientKind::rkCC);
  // The flags tell a field that is missing from one that is empty: a missing subject or body
  // leaves the record's text alone, an empty one clears it.
  if (Fields.HasSubject) Info.Subject = Fields.Subject;
  if (Fields.HasBody) Info.Text = Fields.Body;
  ShowArticleInfo();
}

void TEmailMsgEditorPanel::CheckParameters() {
  // Only the last parameter is looked at, and only once: marking the parameters as used keeps a
  // later ThreadReady from adding the same recipients again. A parameter with another scheme is
  // left unmarked.
  if (UsedParameters() || ParameterCount() < 1) return;
  const QString Parameter = RemoveQuotes(Parameters(ParameterCount() - 1));
  TURI URI;
  URI.SetURI(Parameter);
  if (URI.SchemeStr().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0) return;
  SetMailToURI(URI.URI());
  SetUsedParameters(true);
}

void TEmailMsgEditorPanel::GetEmailConfig() {
  {
    // Asks the thread for the accounts once. The request waits until the panel has left its
    // initial status and the record has an action, because AccountsLoaded decides by that action
    // what to fill in. The inner block ends the lock before the cursor and the tabs are updated.
    const TCSGuard Guard(&ArticleInfoCS);
    if (Guard && FArticleInfo && Status() != kPanelStatusInitialising && FArticleInfo->EditorAction != 0 &&
        !FDefCfgMsgSent) {
      AddTask(kTaskAccounts);
      static_cast<void>(SendPanelThreadMessage(MSGEDITOR_LOAD_ACCOUNTS_MSG, 0, 0));
      FDefCfgMsgSent = true;
    }
  }
  SetScreenCursor();
  RefreshTabs();
}

void TEmailMsgEditorPanel::ApplyDefaultAccount() {
  // Set by SetMailToURI; without it the sender chosen elsewhere is not overwritten.
  if (!FUseDefaultCfg) return;
  const TCSGuard ConfigGuard(&EmailConfigListCS);
  if (!ConfigGuard) return;
  const TEmailConfig* Default = nullptr;
  // The search runs from the end, so if several accounts are marked as default the last one wins:
  // with accounts 1 and 2 marked, account 2 is taken.
  for (int I = FEmailConfigList.Count() - 1; I >= 0 && Default == nullptr; --I)
    if (FEmailConfigList[I]->DefaultCfg) Default = FEmailConfigList[I];
  if (Default == nullptr) return;
  FConfigID = Default->ID;
  const TCSGuard Guard(&ArticleInfoCS);
  if (!Guard || !FArticleInfo) return;
  // Contact card, address and signature are taken over one by one; a zero ID or an empty address
  // means the account has none, and the record keeps its value.
  if (Default->VCardID > 0) {
    SetVCardID(Default->VCardID);
    RequestVCard();
  }
  if (!Default->Address.isEmpty()) {
    FArticleInfo->FromAddress = Default->Address;
    FFromCb->SetText(Default->Address);
    FOldFrom = Default->Address;
  }
  if (Default->SignatureID > 0) {
    FArticleInfo->SignatureID = Default->SignatureID;
    FMsgEditorPnl->SetSelectedSignatureID(Default->SignatureID);
  }
}

// --- The record ---------------------------------------------------------------------

void TEmailMsgEditorPanel::ShowArticleInfo() {
  // AddRecipients appends to the rows that are there, so the record's recipients join them rather
  // than replace them.
  if (FCompCreated && FArticleInfo && FArticleInfo->Recipients() != nullptr) {
    FAddresses.AddRecipients(*FArticleInfo);
    // Filling the rows from the record is not a change by the user, so it must not make
    // IsMessageModified ask about unsaved work.
    FAddresses.SetModified(false);
    RefreshAddressList();
  }
  TInternetMsgEditorPanel::ShowArticleInfo();
}

// The way back from ShowArticleInfo: the inherited part writes its fields first, then the rows are
// copied into the record's recipients.
void TEmailMsgEditorPanel::UpdateArticleInfo(bool aUpdateDate) {
  TInternetMsgEditorPanel::UpdateArticleInfo(aUpdateDate);
  if (!FCompCreated || !FArticleInfo) return;
  // Every kind reaches the record: CC into the header, BCC only into the
  // envelope and the stored copy.
  FAddresses.CopyToRecipients(*FArticleInfo);
}

bool TEmailMsgEditorPanel::CopyToRscElement(TEmailPostResourceElement& aRscElement) {
  const TCSGuard Guard(&ArticleInfoCS);
  return Guard && FArticleInfo && aRscElement.CopyFromInfo(*FArticleInfo, false);
}

bool TEmailMsgEditorPanel::CopyToArticle(TArticle& aArticle, qint32& aArticleInfoID, qint32& aSignatureID,
                                         QString& aSaveFileName, QString& aURI) {
  return CopyRecordToArticle(aArticle, aArticleInfoID, aSignatureID, aSaveFileName, aURI, false);
}

// FConfigID shares the lock of the account list because ApplyDefaultAccount picks the account and
// sets the ID in one locked step. 0 is returned when the lock cannot be taken.
qint32 TEmailMsgEditorPanel::ConfigID() {
  const TCSGuard Guard(&EmailConfigListCS);
  return Guard ? FConfigID : 0;
}

void TEmailMsgEditorPanel::SetConfigID(qint32 aValue) {
  const TCSGuard Guard(&EmailConfigListCS);
  if (Guard) FConfigID = aValue;
}

bool TEmailMsgEditorPanel::CanSend() { return TInternetMsgEditorPanel::CanSend() && HasAddressItems(); }

bool TEmailMsgEditorPanel::IsMessageModified() {
  // The rows live outside the inherited editor and carry their own flag, so both have to be asked.
  return TInternetMsgEditorPanel::IsMessageModified() || FAddresses.Modified();
}

int TEmailMsgEditorPanel::GetModifiedQuestionCode() { return kComposerErrorModified; }

// --- Commands ------------------------------------------------------------------------

void TEmailMsgEditorPanel::FinishPendingEdit() {
  // Text still in the open edit box is not part of FAddresses yet. Accepting it here lets whatever
  // follows see the recipient the user has just typed.
  if (AddressEdtVisible()) (void)AcceptAddressEdit();
}

QString TEmailMsgEditorPanel::GetErrorText(int aCode) { return EmailComposerErrorText(aCode); }

QString TEmailMsgEditorPanel::GetErrorTitle(int aCode) { return EmailComposerErrorTitle(aCode); }

// --- The thread's answers ---------------------------------------------------------------

void TEmailMsgEditorPanel::ThreadReady() {
  ArrangeControls();
  ResetStatus();
  // The link is read before GetEmailConfig, because SetMailToURI sets the editor action without
  // which no accounts are requested.
  if (DefaultTask() == 2) CheckParameters();
  // A request made before the thread listened is made again.
  if (FDefCfgMsgSent && !FAccountsAnswered) FDefCfgMsgSent = false;
  GetEmailConfig();
}

void TEmailMsgEditorPanel::AccountsLoaded() {
  FAccountsAnswered = true;
  switch (EditorAction()) {
    case kEditorActionNew:
      // The sender box is filled before ApplyDefaultAccount, which then puts the default address
      // into it.
      FillFromCombo(FUseDefaultCfg);
      ApplyDefaultAccount();
      break;
    case kEditorActionEdit: FillFromCombo(false); break;
    case kEditorActionReply:
    case kEditorActionForward:
      FillFromCombo(false);
      TakeAccountReplyTo();
      break;
    default: break;
  }
  // The task is removed after the sender is settled, and the tabs are refreshed after that so that
  // they show the finished state.
  RemoveTask(kTaskAccounts);
  RefreshTabs();
  SetScreenCursor();
}

void TEmailMsgEditorPanel::TakeAccountReplyTo() {
  const TCSGuard ConfigGuard(&EmailConfigListCS);
  if (!ConfigGuard) return;
  // Looks for the account whose ID is FConfigID and copies its reply address into the record. If
  // no account matches, the record keeps the reply address it has.
  for (int I = 0; I < FEmailConfigList.Count(); ++I) {
    const TEmailConfig* Account = FEmailConfigList[I];
    if (Account->ID != FConfigID) continue;
    const TCSGuard Guard(&ArticleInfoCS);
    if (Guard && FArticleInfo) FArticleInfo->ReplyTo = Account->Replyto;
    return;
  }
}

void TEmailMsgEditorPanel::Sent() {
  SendingDone();
  // The message lists are updated while the panel still sits in its tab body; closing the page
  // comes last.
  RequestUpdatePanelHeaders();
  ClosePage();
}

void TEmailMsgEditorPanel::RequestUpdatePanelHeaders() {
  // The sent or stored message shows in the e-mail tabs' Sent, Drafts or
  // Templates list.
  if (TPageTabBody* Body = EnclosingBody()) Body->UpdatePanelHeaders(false);
}

void TEmailMsgEditorPanel::Saved(win::WPARAM aClose, win::LPARAM aKind) {
  // aKind tells which kind of save has finished. The other tabs are told only if that task was
  // really pending; the refresh below happens either way.
  if (RemoveSavedTask(aKind)) {
    // Other composer tabs of the same stored message learn of the change.
    if (auto* Page = dynamic_cast<TEmailMsgEditorTabPage*>(ParentBrowserPage())) Page->UpdateMessageTabs(MessageID());
  }
  RefreshTabs();
  SetScreenCursor();
  RequestUpdatePanelHeaders();
  if (aClose != 0) ClosePage();
}

void TEmailMsgEditorPanel::ThreadError(int aCode) {
  // A failure removes just the task it belongs to, so a draft that could not be saved does not end
  // a send in progress. Only an account failure clears all of them.
  switch (aCode) {
    case kComposerErrorQueue:
    case kComposerErrorRefused:
    case kComposerErrorStopped:
    case kComposerErrorNotFiled: RemoveTask(kTaskSend); break;
    case kComposerErrorDraft: RemoveTask(kTaskSaveDraft); break;
    case kComposerErrorTemplate: RemoveTask(kTaskSaveTemplate); break;
    case kComposerErrorFile: RemoveTask(kTaskSaveFile); break;
    case kComposerErrorAccount: ClearTasks(); break;
    default: break;
  }
  HideProgressPanel();
  RefreshTabs();
  SetScreenCursor();
  // A stopped send needs no error message; the task and the progress panel have been cleared
  // above.
  if (aCode == kComposerErrorStopped) return;
  if (aCode == kComposerErrorNotFiled) {
    // Sent, so the tab closes; the user only learns that Sent lacks the copy.
    ShowWarningMsg(Slot(kSentNotFiledTitleSlot), Slot(kSentNotFiledSlot));
    ClosePage();
    return;
  }
  ShowTaskError(aCode);
}

// --- The address rows -----------------------------------------------------------------

void TEmailMsgEditorPanel::RefreshAddressList() {
  // To be called after a change to FAddresses. The count has to match because rows are fetched by
  // index, and the repaint is needed even with an equal count, since the list box does not notice
  // a changed text.
  if (FAddressLbx == nullptr) return;
  FAddressLbx->SetCount(FAddresses.Count());
  if (FAddressIdx >= 0 && FAddressIdx < FAddressLbx->Count()) FAddressLbx->SetItemIndex(FAddressIdx);
  FAddressLbx->Invalidate();
}

bool TEmailMsgEditorPanel::ACVisible() const { return FAddressACLbx != nullptr && FAddressACLbx->Visible(); }

bool TEmailMsgEditorPanel::AddressEdtVisible() const { return FAddressEdt != nullptr && FAddressEdt->Visible(); }

void TEmailMsgEditorPanel::AddressListMouseUp(int aX, int aY) {
  if (FAddressLbx == nullptr || FAddressLbx->Count() == 0) return;
  const int RowHeight = std::max(1, FAddressLbx->ItemHeight());
  // A click in the type column opens the type menu under the row; elsewhere it starts an edit.
  if (aX < Scaled(kTypeColumnWidth)) {
    // The clamp lets a click below the rows take the last one: with two rows of 22 pixels, y = 80
    // gives 3, which becomes 1.
    FAddressIdx = std::clamp(aY / RowHeight, 0, FAddressLbx->Count() - 1);
    const TRect Row = FAddressLbx->ItemRect(FAddressIdx);
    const QPoint Global = FAddressLbx->Widget()->mapToGlobal(QPoint(Row.Left, Row.Bottom));
    FPopupMenu->Popup(Global.x(), Global.y());
    return;
  }
  (void)CommitAddressEdit();
  // The commit above has to come first, because BeginAddressEdit overwrites the row number and
  // both texts the commit works from.
  const int Row = FAddressLbx->ItemAtPos(TPoint{aX, aY});
  // Anything left of the name column edits the address; without a third column the address is the
  // only choice.
  const THeaderSection* Name = FAddressHC->SectionCount() > 2 ? FAddressHC->Section(2) : nullptr;
  BeginAddressEdit(Row, Name == nullptr || aX < Name->Left());
}

// Moves the single edit box over one cell and loads it with that cell's text. FAddressIdx,
// FEditingEmail and the two texts set here are what CommitAddressEdit later uses.
void TEmailMsgEditorPanel::BeginAddressEdit(int aRow, bool aEmailColumn) {
  if (FAddressEdt == nullptr || FAddressLbx == nullptr || FAddressHC->SectionCount() < 2) return;
  // A negative row stands for the last one, which EnsureEmptyLastItem keeps free for a new
  // address.
  const int Row = aRow < 0 ? FAddressLbx->Count() - 1 : aRow;
  FAddressIdx = Row;
  TEmailHeaderLbxItem Item;
  if (!FAddresses.GetAddressItem(Row, Item)) return;
  FEditingEmail = aEmailColumn;
  const QString Text = aEmailColumn ? Item.eMail : Item.Name;
  // Both texts start out equal, so leaving the box without typing counts as no change.
  FAddressEdtOldText = Text;
  FAddressEdtNewText = Text;
  const THeaderSection* Section = FAddressHC->Section(aEmailColumn ? 1 : 2);
  const TRect Cell = FAddressLbx->ItemRect(Row);
  // One pixel is left free on each side, which keeps the line at the bottom of the row visible: a
  // cell 400 wide and 22 high gets a box of 398 by 20.
  FAddressEdt->SetBounds(Section->Left() + 1, Cell.Top + 1, Section->Width() - 2, Cell.Bottom - Cell.Top - 2);
  FAddressLbx->SetItemIndex(-1);
  // The flag keeps AddressEdtChange from taking this text for typing and starting a contact
  // search.
  FHidingAddressEdit = true;
  FAddressEdt->SetText(Text);
  FHidingAddressEdit = false;
  FAddressEdt->SetEnabled(true);
  FAddressEdt->SetVisible(true);
  if (Showing() && FAddressEdt->CanFocus()) FAddressEdt->SetFocus();
  FAddressEdt->SelectAll();
}

// Works from the stored texts and not from the box, so callers must have FAddressEdtNewText up to
// date. It needs a visible box, must therefore run before HideAddressEdit, and does not close the
// box itself.
bool TEmailMsgEditorPanel::CommitAddressEdit() {
  if (FHidingAddressEdit || FAddressEdt == nullptr || !FAddressEdt->Visible()) return false;
  return FAddresses.CommitEdit(FAddressIdx, FEditingEmail, FAddressEdtOldText, FAddressEdtNewText);
}

bool TEmailMsgEditorPanel::AcceptAddressEdit() {
  // Row 0 of the suggestions repeats the typed text, so only a higher index is a choice. Index 2
  // takes the second contact found; index 0 falls through to the text in the box.
  if (ACVisible() && FAddressACLbx->ItemIndex() > 0) {
    const QString Chosen = FAddressACLbx->Items().value(FAddressACLbx->ItemIndex()).trimmed();
    FHidingAddressEdit = true;
    FAddressEdt->SetText(Chosen);
    FHidingAddressEdit = false;
    FAddressEdtNewText = Chosen;
  } else if (FAddressEdt != nullptr) {
    FAddressEdtNewText = FAddressEdt->Text().trimmed();
  }
  (void)CommitAddressEdit();
  // The box is closed after the commit because closing clears the texts. HideACList follows, since
  // hiding a focused box can fire its OnExit and start the timer that HideACList stops.
  HideAddressEdit(true);
  HideACList();
  // The empty entry is added before the request, so that the array sent to the contacts database,
  // whose answer replaces the rows, already ends with it.
  FAddresses.EnsureEmptyLastItem();
  RequestAddressResolution();
  if (FAddressLbx != nullptr && FAddressLbx->CanFocus()) FAddressLbx->SetFocus();
  RefreshAddressList();
  return true;
}

// With aClearTexts false the two stored texts survive while the box itself is emptied and hidden.
// FHidingAddressEdit stays set meanwhile, so that neither the change event nor a commit acts on
// the emptied box.
void TEmailMsgEditorPanel::HideAddressEdit(bool aClearTexts) {
  if (FAddressEdt == nullptr) return;
  FHidingAddressEdit = true;
  if (aClearTexts) {
    FAddressEdtOldText.clear();
    FAddressEdtNewText.clear();
  }
  FAddressEdt->SetText(QString());
  FAddressEdt->SetEnabled(false);
  FAddressEdt->SetVisible(false);
  FHidingAddressEdit = false;
}

void TEmailMsgEditorPanel::AddressEdtChange() {
  if (FHidingAddressEdit || !AddressEdtVisible()) return;
  FAddressEdtNewText = FAddressEdt->Text().trimmed();
  // Two characters close the list again, a third starts the search. The length is that of the
  // trimmed text, so blanks around it do not count.
  if (FAddressEdtNewText.size() < kMinSearchLength) {
    HideACList();
    return;
  }
  if (TDownloadManager* Manager = DownloadManager()) {
    SetStatus(kPanelStatusBusy);
    // The answer comes later through SearchDone, which needs to know which text was searched last.
    FACSearchStr = FAddressEdtNewText;
    Manager->Contacts_SearchACData(Handle(), FAddressEdtNewText, FEditingEmail);
  }
}

void TEmailMsgEditorPanel::SearchDone(bool aSuccess) {
  TDownloadManager* Manager = DownloadManager();
  if (aSuccess && Manager != nullptr) {
    TContactACData Results;
    // Results for an older text than the last one searched are not shown.
    Results.SearchStr = FACSearchStr;
    // The results are written straight into the two member lists through these pointers, so both
    // are emptied before the copy.
    Results.NameSL = &FACNames;
    Results.eMailSL = &FACEmails;
    FACNames.clear();
    FACEmails.clear();
    Manager->Contacts_CopyACData(Results);
    FAddressACLbx->SetItems({});
    // The box may have been closed while the search ran; its results are then of no use and the
    // list is hidden.
    if (!FACNames.isEmpty() && !FACEmails.isEmpty() && AddressEdtVisible()) {
      // The typed text goes first, which is why AcceptAddressEdit treats index 0 as no choice. Two
      // contacts found therefore make three rows.
      QStringList Rows{FAddressEdt->Text()};
      Rows.append(FEditingEmail ? FACEmails : FACNames);
      FAddressACLbx->SetItems(Rows);
      ShowACList();
    } else {
      HideACList();
    }
  } else {
    HideACList();
  }
  // The panel turns idle only if no task is pending, since a load, send or save still needs the
  // busy status.
  if (Tasks() == 0) SetStatus(kPanelStatusIdle);
  SetScreenCursor();
  RefreshTabs();
}

void TEmailMsgEditorPanel::ShowACList() {
  // A list that is already open stays where it is; SearchDone has just changed its rows.
  if (!AddressEdtVisible() || FAddressACLbx == nullptr || FAddressACLbx->Visible()) return;
  // The edit box sits in the list box, which sits in the address panel, while the suggestions sit
  // beside that panel. The offsets are added up to get from one to the other: 100 + 0 + 101 = 201
  // at the default widths.
  const int Left = FAddressPnl->Left() + FAddressLbx->Left() + FAddressEdt->Left();
  const int Top = FAddressPnl->Top() + FAddressLbx->Top() + 1 + FAddressEdt->Top() + FAddressEdt->Height() + 1;
  const int RowHeight = std::max(FAddressACLbx->ItemHeight(), Scaled(16) + 4);
  FAddressACLbx->SetBounds(Left, Top, FAddressEdt->Width(), RowHeight * 3);
  // The typed text is preselected, so Enter keeps it unless the user moves down to a contact.
  FAddressACLbx->SetItemIndex(0);
  FAddressACLbx->SetVisible(true);
  FAddressACLbx->SetEnabled(true);
}

void TEmailMsgEditorPanel::HideACList() {
  if (FAddressACLbx != nullptr && FAddressACLbx->Visible()) {
    FAddressACLbx->SetTabStop(false);
    FAddressACLbx->SetEnabled(false);
    FAddressACLbx->SetVisible(false);
    FAddressACLbx->SetItems({});
  }
  // The timer is stopped even when the list was hidden already, because MouseExitTick relies on
  // this call to keep from repeating.
  if (FMouseExitTimer != nullptr) FMouseExitTimer->stop();
}

void TEmailMsgEditorPanel::RequestAddressResolution() {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  // The lock is held from copying the rows to handing them over. The mutex is recursive, so Items
  // can take it again on this thread.
  const std::lock_guard Guard(FAddresses.AddressArrayCS);
  SetStatus(kPanelStatusBusy);
  Manager->Contacts_UpdateAddressArray(Handle(), FAddresses.Items());
}

void TEmailMsgEditorPanel::AddressesResolved(bool aSuccess) {
  TDownloadManager* Manager = DownloadManager();
  if (aSuccess && Manager != nullptr) {
    // Fetching the answer and replacing the rows happen under one lock, so no other thread sees a
    // state in between.
    const std::lock_guard Guard(FAddresses.AddressArrayCS);
    TEmailHeaderLbxItemArray Resolved;
    Manager->Contacts_CopyAddressArray(Resolved);
    // An empty answer does not wipe out the recipients.
    if (!Resolved.isEmpty()) FAddresses.SetItems(Resolved);
  }
  RefreshAddressList();
  if (Tasks() == 0) SetStatus(kPanelStatusIdle);
  SetScreenCursor();
  RefreshTabs();
}

void TEmailMsgEditorPanel::MouseExitTick() {
  // While the panel is hidden or disabled the timer is left running, so the pending edit is tried
  // again 200 ms later.
  if (!Showing() || !Enabled()) return;
  HideACList();
  // Ends here when the box is closed or its text did not change; an unchanged box stays open.
  // Unlike AcceptAddressEdit, the steps below leave the focus alone, because the user has moved
  // elsewhere.
  if (!CommitAddressEdit()) return;
  HideAddressEdit(true);
  FAddresses.EnsureEmptyLastItem();
  RequestAddressResolution();
  RefreshAddressList();
}

void TEmailMsgEditorPanel::SearchBtnClick() {
  HideAddressEdit(false);
  TContactSelectorLauncher Launcher;
  if (!Launcher.Execute(GetParentForm(this))) return;
  QStringList Names, Emails;
  int Type = 0;
  // Type starts at 0, and a selection that leaves it at 0 names no recipient kind, so nothing is
  // added.
  if (!Launcher.CopyToEmails(Names, Emails, Type) || Type == 0) return;
  FAddresses.AddAddresses(Names, Emails, Type);
  FAddresses.EnsureEmptyLastItem();
  RefreshAddressList();
}

void TEmailMsgEditorPanel::DrawAddressRow(int aIndex, const TRect& aRect) {
  // Held until the method returns, so the whole row is painted under one lock.
  TCanvasLock Lock(FAddressLbx->Canvas());
  TCanvas& Canvas = FAddressLbx->Canvas();
  Canvas.Brush().Color = clWindow;
  Canvas.Brush().Style = bsSolid;
  Canvas.FillRect(aRect);
  TEmailHeaderLbxItem Item;
  const bool Exists = FAddresses.GetAddressItem(aIndex, Item);
  // A row without an entry is drawn as an empty To row rather than left blank.
  const int TypeSlot = Exists ? AddressTypeSlot(Item.ItemType) : AddressTypeSlot(kAddressTo);
  Canvas.Font().Assign(FAddressLbx->Font());
  Canvas.Font().SetColor(clMenuText);
  Canvas.Brush().Style = bsClear;
  const gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_NOPREFIX | gfx::DT_VCENTER | gfx::DT_LEFT;
  // Gives the rectangle of a column, starting one pixel inside it. For the address column at 100
  // with a width of 400 the text runs from 101 to 499.
  auto Cell = [&](int aSection, int aRight) {
    const THeaderSection* Section = FAddressHC->Section(aSection);
    return TRect{aRect.Left + Section->Left() + 1, aRect.Top, aRight, aRect.Bottom};
  };
  if (FAddressHC->SectionCount() >= 3) {
    const THeaderSection* Type = FAddressHC->Section(0);
    // The type text stops 19 pixels before the end of its column at 96 dots per inch, at 81 of
    // 100.
    if (TypeSlot != 0) DrawTextTransparent(Canvas.Handle(), Slot(TypeSlot), Cell(0, Type->Right() - Scaled(16) - 3), Format);
    DrawTextTransparent(Canvas.Handle(), Item.eMail, Cell(1, FAddressHC->Section(1)->Right() - 1), Format);
    DrawTextTransparent(Canvas.Handle(), Item.Name, Cell(2, aRect.Right - 1), Format);
  }
  // The line is painted last so that no text covers it. The system colour is resolved to RGB first
  // because the lightening works on the channels; a channel of 109 becomes 109 + 178 - 70 = 217.
  Canvas.Brush().Color = AddressRowLineColor(ColorToRGB(clGrayText));
  Canvas.Brush().Style = bsSolid;
  Canvas.FillRect(TRect{aRect.Left, aRect.Bottom - 1, aRect.Right, aRect.Bottom});
}

// --- Texts, focus and messages ------------------------------------------------------------

void TEmailMsgEditorPanel::UpdateTranslation() {
  TInternetMsgEditorPanel::UpdateTranslation();
  // The language can change before the controls exist, hence the checks. The first column has no
  // title and needs no update.
  if (FToMI != nullptr) FToMI->SetCaption(Slot(AddressTypeSlot(kAddressTo)));
  if (FCCMI != nullptr) FCCMI->SetCaption(Slot(AddressTypeSlot(kAddressCC)));
  if (FBCCMI != nullptr) FBCCMI->SetCaption(Slot(AddressTypeSlot(kAddressBCC)));
  if (FAddressLbl != nullptr) FAddressLbl->SetCaption(Slot(kAddressesSlot));
  if (FSearchBtn != nullptr) FSearchBtn->SetHint(Slot(kSearchSlot));
  SetProgressTitle(Slot(kSendingSlot));
  if (FAddressHC != nullptr && FAddressHC->SectionCount() > 2) {
    FAddressHC->Section(1)->SetText(Slot(kEmailSlot));
    FAddressHC->Section(2)->SetText(Slot(kNameSlot));
  }
}

void TEmailMsgEditorPanel::SetFocusedComponent() {
  if (FAddressLbx != nullptr && Showing() && FAddressLbx->CanFocus()) FAddressLbx->SetFocus();
}

// Messages of the composer thread and the contacts database end here; the rest goes to the
// inherited handler. An exception from one of these handlers is logged and the message counts as
// handled, while one from the inherited handler is not caught here.
void TEmailMsgEditorPanel::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case MSGEDITOR_THREAD_READY_MSG: ThreadReady(); return;
      case MSGEDITOR_ACCOUNTS_LOADED_MSG: AccountsLoaded(); return;
      case MSGEDITOR_SENT_MSG: Sent(); return;
      case MSGEDITOR_SAVED_MSG: Saved(aMessage.WParam, aMessage.LParam); return;
      case MSGEDITOR_ERROR_MSG: ThreadError(static_cast<int>(aMessage.WParam)); return;
      case CONTACTSDB_SEARCH_AC_DONE_MSG: SearchDone(aMessage.WParam != 0); return;
      case CONTACTSDB_UPDATE_ADDRESSES_DONE_MSG: AddressesResolved(aMessage.WParam != 0); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcComposers) << "the e-mail composer could not handle message" << aMessage.Msg << ":" << E.what();
    return;
  }
  TInternetMsgEditorPanel::WndProc(aMessage);
}

// --- Registration ---------------------------------------------------------------------------

TTabContentsPanel* CreateEmailMsgEditorPanel(TBrowserTabPage& aPage) {
  // The page becomes the owner, so the caller must not delete the returned panel.
  return TComponent::CreateOwned<TEmailMsgEditorPanel>(aPage);
}

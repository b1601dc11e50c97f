// What the mail, news and composer pages add to the standard page: closing
// tells the client panel's message viewer first, and the composers keep the
// address they were opened for and ask before a changed message goes.
#include <exception>

#include "ui/pages/uPagesLog.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPagePanelAccess.h"

namespace {
// Runs ahead of the base RemovePageID, while the panel can still be asked for. A std::exception
// from the panel is logged and swallowed here, so a failing viewer does not keep the page from
// being removed.
void TellClosing(const TBrowserTabPage& aPage) {
  try {
    if (auto* Client = PanelAs<IMessageClientPanel>(aPage)) Client->SetClosingTab();
  } catch (const std::exception& E) {
    qCWarning(lcPages, "message page: its viewer could not be told of the close: %s", E.what());
  }
}

// Shared by the mail and news pages. Unlike TellClosing it catches nothing, so an exception from
// the panel reaches the caller, and the id is handed on unchecked.
void PassUpdate(const TBrowserTabPage& aPage, int aMessageID) {
  if (auto* Client = PanelAs<IMessageClientPanel>(aPage)) Client->UpdateMessage(aMessageID);
}
}  // namespace

bool TEmailTabPage::RemovePageID(int aPageID) {
  TellClosing(*this);
  return TBrowserTabPage::RemovePageID(aPageID);
}

void TEmailTabPage::UpdateMessage(int aMessageID) { PassUpdate(*this, aMessageID); }

void TEmailTabPage::UpdateHeaders(bool aUpdateFolders) {
  if (auto* Reader = PanelAs<IEmailReaderPanel>(*this)) Reader->UpdateHeaders(aUpdateFolders);
}

// The page keeps no address itself: each call asks the panel, and the result is empty when the
// panel is missing or has no address of its own.
QString TNNTPTabPage::URI() { return PanelAddress(*this); }

bool TNNTPTabPage::OpenURI(const QString& aURI) { return PanelOpenURI(*this, aURI); }

bool TNNTPTabPage::RemovePageID(int aPageID) {
  TellClosing(*this);
  return TBrowserTabPage::RemovePageID(aPageID);
}

void TNNTPTabPage::UpdateArticle(int aMessageID) { PassUpdate(*this, aMessageID); }

void TNNTPTabPage::UpdateLocalFolders(bool aUpdateHeadersOnly) {
  if (auto* Reader = PanelAs<INewsReaderPanel>(*this)) Reader->UpdateLocalFolders(aUpdateHeadersOnly);
}

void TNNTPTabPage::UpdateSignatures() {
  if (auto* Reader = PanelAs<INewsReaderPanel>(*this)) Reader->UpdateSignatures();
}

// --- Composers

TComposerTabPage::TComposerTabPage(TComponent* AOwner, int aFamilyType) : TBrowserTabPage(AOwner, aFamilyType) {}

TComposerTabPage::~TComposerTabPage() = default;

// The lock is made before the base creates its objects, so that a URI() or SetURI() call during
// that work already finds it.
void TComposerTabPage::CreateObjects() {
  URICS = std::make_unique<std::mutex>();
  TBrowserTabPage::CreateObjects();
}

// The base result is held in Freed because the lock has to outlive the base's teardown and can
// only be dropped afterwards.
bool TComposerTabPage::DestroyComponents() {
  const bool Freed = TBrowserTabPage::DestroyComponents();
  // Not before the panel: nothing reads the address once the lock is gone.
  URICS.reset();
  return Freed;
}

// No lock means the page is not created yet or already taken down; the answer is then empty, even
// if FURI still holds text. The copy returned is made while the lock is held.
QString TComposerTabPage::URI() {
  if (!URICS) return {};
  const std::lock_guard Lock(*URICS);
  return FURI;
}

// Without the lock the new address is dropped, not stored for later. The panel is called with the
// lock held, and std::mutex is not recursive, so the panel's SetURI must not call this page's
// URI() or SetURI() in turn.
void TComposerTabPage::SetURI(const QString& aValue) {
  if (!URICS) return;
  const std::lock_guard Lock(*URICS);
  FURI = aValue;
  if (auto* Composer = PanelAs<IComposerPanel>(*this)) Composer->SetURI(aValue);
}

// The base is asked in every case, but its answer counts only when the panel throws. A forced
// close returns true before the panel is reached, so the user gets no question; an unforced one
// without a composer panel is refused.
bool TComposerTabPage::CanClosePageID(int aPageID, bool aMustClose) {
  const bool First = TBrowserTabPage::CanClosePageID(aPageID, aMustClose);
  if (aMustClose) return true;
  auto* Composer = PanelAs<IComposerPanel>(*this);
  if (Composer == nullptr) return false;
  try {
    return Composer->CanClose();
  } catch (const std::exception& E) {
    qCWarning(lcPages, "composer page: the composer could not be asked: %s", E.what());
    return First;
  }
}

void TComposerTabPage::UpdateLanguagesSubMenu() {
  if (auto* Composer = PanelAs<IComposerPanel>(*this)) Composer->UpdateLanguagesSubMenu();
}

// Ids of 0 and below are ignored, so only a positive id reaches the tab body, and only if the page
// has one.
void TNNTPMsgEditorTabPage::UpdateArticleTabs(int aMessageID) {
  if (aMessageID <= 0) return;
  if (TPageTabBody* Owner = Body()) Owner->UpdateArticleTabs(aMessageID);
}

void TEmailMsgEditorTabPage::UpdateMessageTabs(int aMessageID) {
  if (aMessageID <= 0) return;
  if (TPageTabBody* Owner = Body()) Owner->UpdateMessageTabs(aMessageID);
}

namespace {
// The interface is looked for on the page's panel, not on the page. The methods below keep nothing
// themselves, so a call made before the panel exists is lost.
IEmailComposerPage* ComposerOf(const TBrowserTabPage& aPage) { return PanelAs<IEmailComposerPage>(aPage); }
INNTPComposerPage* NewsComposerOf(const TBrowserTabPage& aPage) { return PanelAs<INNTPComposerPage>(aPage); }
}  // namespace

void TNNTPMsgEditorTabPage::SetEditorAction(int aAction) {
  if (auto* Composer = NewsComposerOf(*this)) Composer->SetEditorAction(aAction);
}

void TNNTPMsgEditorTabPage::SetSignatureID(int aSignatureID) {
  if (auto* Composer = NewsComposerOf(*this)) Composer->SetSignatureID(aSignatureID);
}

void TNNTPMsgEditorTabPage::UpdateSelectedSignatureID() {
  if (auto* Composer = NewsComposerOf(*this)) Composer->UpdateSelectedSignatureID();
}

// False means either that no news composer was found or that the composer itself reported false;
// callers cannot tell these apart.
bool TNNTPMsgEditorTabPage::CopyFromArticle(const TArticle* aArticle, const QString& aURI, const QString& aMessageID,
                                            int aEditorAction, int aID) {
  auto* Composer = NewsComposerOf(*this);
  return Composer != nullptr && Composer->CopyFromArticle(aArticle, aURI, aMessageID, aEditorAction, aID);
}

void TNNTPMsgEditorTabPage::SetTextFromArticleInfo(int aSignatureID) {
  if (auto* Composer = NewsComposerOf(*this)) Composer->SetTextFromArticleInfo(aSignatureID);
}

void TNNTPMsgEditorTabPage::SetReplyText(const QStringList& aStrings, const QString& aAddress, int aSignatureID) {
  if (auto* Composer = NewsComposerOf(*this)) Composer->SetReplyText(aStrings, aAddress, aSignatureID);
}

void TEmailMsgEditorTabPage::SetMailToURI(const QString& aURI) {
  if (auto* Composer = ComposerOf(*this)) Composer->SetMailToURI(aURI);
}

void TEmailMsgEditorTabPage::SetMessageConfig(int aConfigID) {
  if (auto* Composer = ComposerOf(*this)) Composer->SetMessageConfig(aConfigID);
}

// The null test comes first in the && expression, so without a composer the result is false and
// aMessage is never touched.
bool TEmailMsgEditorTabPage::CopyFromMessage(const TArticle* aMessage, int aMessageID, int aVCardID,
                                             int aEditorAction, const QString& aAddress) {
  auto* Composer = ComposerOf(*this);
  return Composer != nullptr && Composer->CopyFromMessage(aMessage, aMessageID, aVCardID, aEditorAction, aAddress);
}

void TEmailMsgEditorTabPage::SetTextFromArticleInfo(int aSignatureID) {
  if (auto* Composer = ComposerOf(*this)) Composer->SetTextFromArticleInfo(aSignatureID);
}

void TEmailMsgEditorTabPage::SetReplyText(const QStringList& aStrings, const QString& aAddress, int aSignatureID) {
  if (auto* Composer = ComposerOf(*this)) Composer->SetReplyText(aStrings, aAddress, aSignatureID);
}

void TEmailMsgEditorTabPage::SetForwardInfo(const QStringList& aStrings, const QString& aAddress,
                                            int aSignatureID) {
  if (auto* Composer = ComposerOf(*this)) Composer->SetForwardInfo(aStrings, aAddress, aSignatureID);
}

// Returns nothing, so a caller gets no sign when there was no composer to read the settings into.
void TEmailMsgEditorTabPage::GetEmailConfig() {
  if (auto* Composer = ComposerOf(*this)) Composer->GetEmailConfig();
}

// The dialog's list pages: the start-up pages and URL-scheme rules on working
// copies, the content-type actions in the central object's own list, and the
// Accept-Language list.
#include <algorithm>

#include "foundation/uURIChecks.h"
#include "foundation/uMessageBoxes.h"
#include "i18n/uLanguageCodes.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/FrameControls.h"
#include "service/manager/uContentTypeActionCalls.h"
#include "service/manager/uHTTPConfigDlgCalls.h"
#include "storage/settings/uProtocolList.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uStringGridEx.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "web/common/uContentTypeEditor.h"
#include "web/common/uHTTPConfigDlg.h"
#include "web/common/uProtocolEditor.h"
#include "web/common/uWebDialogLook.h"

namespace {

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

QString ActionText(const QString& aAction) {
  switch (aAction.toInt()) {
    case 1:
      return T(585);
    case 2:
      return T(586);
    case 3:
      return T(587);
    default:
      return T(588);
  }
}

// The start-up address box: OK only while the text is a full address.
bool AskStartupAddress(TCustomForm& aOwner, const QString& aText, QString& aResult) {
  TDoubleInputBoxViewer Box;
  Box.SetFormCaption(T(1636));
  Box.SetLabel1(T(388));
  Box.SetShowSecondInput(false);
  Box.SetText1(aText);
  Box.OnCheckValue1 = [](TObject*, const QString& aValue, bool& aResult) { aResult = IsFullURI(aValue); };
  if (!Box.Execute(&aOwner)) return false;
  aResult = NormalizedStartupAddress(Box.ResultStr1());
  return !aResult.isEmpty();
}

}  // namespace

QString NormalizedStartupAddress(const QString& aText) {
  QString Address = aText.trimmed();
  const int Colon = Address.indexOf(u':');
  if (Colon <= 0) return Address;
  int HostStart = Colon + 1;
  if (Address.mid(HostStart, 2) == QStringLiteral("//")) HostStart += 2;
  int HostEnd = HostStart;
  while (HostEnd < Address.size() && !QStringLiteral("/?#").contains(Address[HostEnd])) ++HostEnd;
  // The user name and password before "@" keep their case.
  const int At = Address.lastIndexOf(u'@', HostEnd - 1);
  const int HostFrom = At >= HostStart ? At + 1 : HostStart;
  return Address.left(Colon).toLower() + Address.mid(Colon, HostFrom - Colon) +
         Address.mid(HostFrom, HostEnd - HostFrom).toLower() + Address.mid(HostEnd);
}

// --- Start-up pages

void THTTPConfigDlg::LoadStartupPages() {
  QStringList List;
  if (!FCalls || !FCalls->CopyStartupPagesToList(List)) return;
  List.sort();
  StartupPagesLb->SetVisible(false);
  StartupPagesLb->SetItems(List);
  StartupPagesLb->SetVisible(true);
}

void THTTPConfigDlg::AddStartupBtnClick(TObject*) {
  QString Address;
  if (!AskStartupAddress(*this, QString(), Address) || StartupPagesLb->Items().contains(Address)) return;
  QStringList Items = StartupPagesLb->Items();
  Items << Address;
  Items.sort();
  StartupPagesLb->SetItems(Items);
  FModifiedStartupPages = true;
}

void THTTPConfigDlg::EditStartupBtnClick(TObject*) {
  const int Index = StartupPagesLb->ItemIndex();
  if (Index < 0 || Index >= StartupPagesLb->Count()) return;
  QString Address;
  if (!AskStartupAddress(*this, StartupPagesLb->Items()[Index], Address) ||
      StartupPagesLb->Items().contains(Address))
    return;
  QStringList Items = StartupPagesLb->Items();
  Items[Index] = Address;
  Items.sort();
  StartupPagesLb->SetItems(Items);
  FModifiedStartupPages = true;
}

void THTTPConfigDlg::RemoveStartupBtnClick(TObject*) {
  QStringList Items = StartupPagesLb->Items();
  for (int I = Items.size() - 1; I >= 0; --I)
    if (StartupPagesLb->Selected(I)) Items.removeAt(I);
  StartupPagesLb->SetItems(Items);
  FModifiedStartupPages = true;
}

// --- URL-scheme rules

void THTTPConfigDlg::CreateProtocolList() {
  const std::lock_guard Lock(ProtocolListCS);
  FProtocolList = std::make_unique<TProtocolList>();
}

void THTTPConfigDlg::DestroyProtocolList() {
  const std::lock_guard Lock(ProtocolListCS);
  if (FProtocolList) FProtocolList->ClearAndFree();
  FProtocolList.reset();
}

bool THTTPConfigDlg::LoadProtocols() {
  const std::lock_guard Lock(ProtocolListCS);
  return FCalls && FCalls->CopyToProtocolList(FProtocolList);
}

void THTTPConfigDlg::SaveProtocols() {
  const std::lock_guard Lock(ProtocolListCS);
  if (FModifiedProtList && FCalls) static_cast<void>(FCalls->SaveProtocolList(FProtocolList.get()));
}

bool THTTPConfigDlg::CopyWorkingProtocols(TProtocolList& aList) {
  const std::lock_guard Lock(ProtocolListCS);
  return aList.CopyFrom(FProtocolList.get());
}

int THTTPConfigDlg::GetProtocolCount() {
  const std::lock_guard Lock(ProtocolListCS);
  return FProtocolList ? FProtocolList->Count() : 0;
}

void THTTPConfigDlg::RefreshProtocolList() {
  ProtocolsLb->SetCount(GetProtocolCount());
  if (ProtocolsLb->Visible()) ProtocolsLb->Invalidate();
}

void THTTPConfigDlg::GetProtocolTexts(int aIndex, QString& aScheme, QString& aPath, QString& aAction) {
  const std::lock_guard Lock(ProtocolListCS);
  aScheme.clear();
  aPath.clear();
  aAction.clear();
  if (!FProtocolList || aIndex < 0 || aIndex >= FProtocolList->Count()) return;
  const TProtocolItem& Item = *(*FProtocolList)[aIndex];
  aScheme = Item.SchemeStr();
  aPath = Item.Path.isEmpty() ? T(873) : Item.Path;
  switch (Item.Action) {
    case kProtocolActionProgram:
      aAction = QStringLiteral("Quillmere");
      break;
    case kProtocolActionApplication:
      aAction = T(1046);
      break;
    default:
      aAction = T(1982);
  }
}

int THTTPConfigDlg::SearchProtocol(const QString& aText) {
  const std::lock_guard Lock(ProtocolListCS);
  return FProtocolList ? FProtocolList->SearchScheme(aText) : -1;
}

bool THTTPConfigDlg::AddProtocol(const TProtocolItem& aItem) {
  bool Added = false;
  {
    const std::lock_guard Lock(ProtocolListCS);
    if (FProtocolList && FProtocolList->SearchScheme(aItem.Scheme, aItem.SchemeStr()) < 0 &&
        FProtocolList->AddItem(aItem.ID, aItem.Scheme, aItem.Action, aItem.Path, aItem.SchemeStr())) {
      FProtocolList->SortList();
      Added = true;
    }
  }
  RefreshProtocolList();
  return Added;
}

bool THTTPConfigDlg::GetProtocol(int aIndex, TProtocolItem& aItem) {
  const std::lock_guard Lock(ProtocolListCS);
  return FProtocolList && aIndex >= 0 && aIndex < FProtocolList->Count() &&
         aItem.CopyFromItem((*FProtocolList)[aIndex]);
}

bool THTTPConfigDlg::UpdateProtocol(int aIndex, const TProtocolItem& aItem) {
  bool Updated = false;
  {
    const std::lock_guard Lock(ProtocolListCS);
    if (FProtocolList && aIndex >= 0 && aIndex < FProtocolList->Count()) {
      const int Match = FProtocolList->SearchScheme(aItem.Scheme, aItem.SchemeStr());
      Updated = (Match < 0 || Match == aIndex) && (*FProtocolList)[aIndex]->CopyFromItem(&aItem);
    }
  }
  RefreshProtocolList();
  return Updated;
}

bool THTTPConfigDlg::DeleteProtocol(int aIndex) {
  bool Deleted = false;
  {
    const std::lock_guard Lock(ProtocolListCS);
    if (FProtocolList && aIndex >= 0 && aIndex < FProtocolList->Count()) {
      const std::unique_ptr<TProtocolItem> Removed((*FProtocolList)[aIndex]);
      FProtocolList->Delete(aIndex);
      Deleted = true;
    }
  }
  RefreshProtocolList();
  return Deleted;
}

void THTTPConfigDlg::AddProtocolBtnClick(TObject*) {
  TProtocolEditorFrmLauncher Editor;
  if (!Editor.Execute(this)) return;
  TProtocolItem Item;
  if (!Editor.CopyToProtocol(&Item)) return;
  if (AddProtocol(Item))
    FModifiedProtList = true;
  else
    ShowErrorMessage(Handle(), Caption(), T(1106));
}

void THTTPConfigDlg::EditProtocolBtnClick(TObject*) {
  const int Index = ProtocolsLb->ItemIndex();
  TProtocolItem Item;
  if (!GetProtocol(Index, Item)) return;
  TProtocolEditorFrmLauncher Editor;
  if (!Editor.CopyFromProtocol(&Item)) return;
  Editor.IsEditing = true;
  if (!Editor.Execute(this) || !Editor.CopyToProtocol(&Item)) return;
  if (UpdateProtocol(Index, Item))
    FModifiedProtList = true;
  else
    ShowErrorMessage(Handle(), Caption(), T(1106));
}

void THTTPConfigDlg::RemoveProtocolBtnClick(TObject*) {
  if (DeleteProtocol(ProtocolsLb->ItemIndex())) FModifiedProtList = true;
}

void THTTPConfigDlg::DrawProtocolItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction,
                                      bool aFromDrawItem) {
  if ((aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) == 0) return;
  QString Scheme;
  QString Path;
  QString Action;
  GetProtocolTexts(aIndex, Scheme, Path, Action);
  const TWebRowColors Colors =
      DrawWebRowBackground(*ProtocolsLb, aRect, WebRowSelected(*ProtocolsLb, aIndex, aState), UseThemes());
  const int Third = (aRect.Right - aRect.Left) / 3;
  DrawWebRowText(*ProtocolsLb, Scheme, TRect{aRect.Left + 1, aRect.Top + 1, aRect.Left + Third - 1, aRect.Bottom - 1},
                 Colors.Text, gfx::DT_LEFT, true);
  DrawWebRowText(*ProtocolsLb, Action, TRect{aRect.Left + Third + 1, aRect.Top, aRect.Right - 1, aRect.Bottom},
                 Colors.Secondary, gfx::DT_LEFT);
  if (!aFromDrawItem && ProtocolsLb->ShowFocusRect() && (aAction & win::ODA_FOCUS) != 0 && (aState & odFocused) != 0 && (aState & odNoFocusRect) == 0)
    static_cast<void>(gfx::DrawFocusRect(ProtocolsLb->Canvas().Handle(), aRect));
}

// --- Content types

void THTTPConfigDlg::FillMimeTypeGrid(const QStringList& aNames, const QStringList& aActions) {
  MimeTypeSG->SetVisible(false);
  MimeTypeSG->SetRowCount(std::max(2, static_cast<int>(aNames.size()) + 1));
  MimeTypeSG->SetCells(0, 0, T(104));
  MimeTypeSG->SetCells(1, 0, T(794));
  MimeTypeSG->SetCells(0, 1, QString());
  MimeTypeSG->SetCells(1, 1, QString());
  for (int I = 0; I < aNames.size(); ++I) {
    MimeTypeSG->SetCells(0, I + 1, aNames[I]);
    MimeTypeSG->SetCells(1, I + 1, ActionText(I < aActions.size() ? aActions[I] : QString()));
  }
  MimeTypeSG->SetVisible(true);
}

void THTTPConfigDlg::LoadMimeTypes() {
  QStringList Names;
  QStringList Actions;
  if (IContentTypeActionCalls* Calls = ContentTypes(); Calls != nullptr && Calls->CopyContentTypeActions(Names, Actions))
    FillMimeTypeGrid(Names, Actions);
  UpdateMimeTypeButtons();
}

void THTTPConfigDlg::UpdateMimeTypeButtons() {
  IContentTypeActionCalls* Calls = ContentTypes();
  const int Entry = MimeTypeSG->Row() - 1;
  const bool Valid = Calls != nullptr && Entry >= 0 && Entry < Calls->ContentTypeActionListCount();
  EditMimeTypeBtn->SetEnabled(Valid);
  RemoveMimeTypeBtn->SetEnabled(Valid);
}

void THTTPConfigDlg::MimeTypeSGClick(TObject*) { UpdateMimeTypeButtons(); }

void THTTPConfigDlg::MimeTypeSGDblClick(TObject* Sender) { EditMimeTypeBtnClick(Sender); }

void THTTPConfigDlg::AddMimeTypeBtnClick(TObject*) {
  TContentTypeEditorFormLauncher Editor;
  if (Editor.CreateContentType(this)) LoadMimeTypes();
}

void THTTPConfigDlg::EditMimeTypeBtnClick(TObject*) {
  TContentTypeEditorFormLauncher Editor;
  if (!Editor.EditContentType(MimeTypeSG->Row() - 1, this)) return;
  if (IContentTypeActionCalls* Calls = ContentTypes(); Calls != nullptr && Editor.NameChanged())
    static_cast<void>(Calls->SortContentTypeAction());
  LoadMimeTypes();
}

void THTTPConfigDlg::RemoveMimeTypeBtnClick(TObject*) {
  IContentTypeActionCalls* Calls = ContentTypes();
  if (Calls == nullptr || !Calls->DeleteContentTypeAction(MimeTypeSG->Row() - 1)) return;
  LoadMimeTypes();
}

void THTTPConfigDlg::SearchBtnClick(TObject*) {
  const QString Text = SearchEdt->Text().toLower();
  if (Text.isEmpty()) return;
  for (int Row = MimeTypeSG->Row() + 1; Row < MimeTypeSG->RowCount(); ++Row) {
    if (!MimeTypeSG->Cells(0, Row).contains(Text)) continue;
    MimeTypeSG->SetCurrent(0, Row);
    MimeTypeSG->SetTopRow(Row);
    UpdateMimeTypeButtons();
    return;
  }
}

// --- Languages

void THTTPConfigDlg::LoadLanguages(const QString& aAcceptLanguage) {
  LanguageLbx->Clear();
  const QStringList Lines = QString(aAcceptLanguage).replace(u',', u'\r').split(u'\r');
  for (const QString& Line : Lines) {
    const QString Tag = Line.trimmed().section(u';', 0, 0).trimmed();
    if (Tag.isEmpty()) continue;
    if (const int Index = FLanguageCodes->SearchLanguageCode(Tag, false); Index >= 0) AddLanguage(Index);
  }
}

QString THTTPConfigDlg::SavedLanguages() const {
  QStringList Tags;
  for (const QString& Item : LanguageLbx->Items())
    if (!Item.trimmed().isEmpty()) Tags << Item.trimmed();
  return Tags.join(u',');
}

void THTTPConfigDlg::AddLanguage(int aIndex) {
  const QString Tag = FLanguageCodes->GetLanguageCode(aIndex);
  if (!Tag.isEmpty() && !LanguageLbx->Items().contains(Tag)) LanguageLbx->AddItem(Tag);
}

int THTTPConfigDlg::GetSelectedLanguageIdx() const {
  for (int I = LanguageLbx->Count() - 1; I >= 0; --I)
    if (LanguageLbx->Selected(I)) return I;
  return LanguageLbx->ItemIndex();
}

void THTTPConfigDlg::AddLanguageBtnClick(TObject*) { AddLanguage(LanguageNameCmb->ItemIndex()); }

void THTTPConfigDlg::RemoveLanguageBtnClick(TObject*) {
  const int Index = GetSelectedLanguageIdx();
  if (Index < 0) return;
  QStringList Items = LanguageLbx->Items();
  Items.removeAt(Index);
  LanguageLbx->SetItems(Items);
}

void THTTPConfigDlg::UpLanguageBtnClick(TObject*) {
  const int Index = GetSelectedLanguageIdx();
  if (Index <= 0) return;
  QStringList Items = LanguageLbx->Items();
  Items.swapItemsAt(Index, Index - 1);
  LanguageLbx->SetItems(Items);
  LanguageLbx->SetItemIndex(Index - 1);
}

void THTTPConfigDlg::DownLanguageBtnClick(TObject*) {
  const int Index = GetSelectedLanguageIdx();
  if (Index < 0 || Index >= LanguageLbx->Count() - 1) return;
  QStringList Items = LanguageLbx->Items();
  Items.swapItemsAt(Index, Index + 1);
  LanguageLbx->SetItems(Items);
  LanguageLbx->SetItemIndex(Index + 1);
}

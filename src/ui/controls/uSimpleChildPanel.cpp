/*
 * Builds labelled rows for text, single-line values and attachments, and writes attachments to
 * disk. Controls appear only when CreateControls runs; each override calls the base first, then
 * puts its value controls on the shared background panel. Until then text setters do nothing,
 * while the background colour and the button's visibility are kept in fields and applied on
 * creation. Saving runs from a menu item through the folder dialog to SaveAttachmentPart, which
 * settles the file name and creates the file.
 */
#include "ui/controls/uSimpleChildPanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "foundation/uFileNames.h"
#include "platform/vcl/ShellApi.h"
#include "ui/controls/uUiLog.h"

namespace {

// Sizes at 96 dots per inch.
constexpr int kRowHeight = 23;
constexpr int kRowMargin = 2;
constexpr int kLabelLeft = 2;
constexpr int kLabelWidth = 80;
constexpr int kValueWidth = 300;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kEditHeight = 21;
constexpr int kIconSize = 16;

// A file name takes at most 255 bytes here; the rest leaves room for " (n)".
constexpr int kMaxNameBytes = 240;
// Files named "name (n).ext" tried before giving up.
constexpr int kMaxNameTries = 10000;

int S(int aValue) { return ScaleToScreen(aValue); }

// The base name cut to kMaxNameBytes of UTF-8, the extension kept when it is
// short.
QString FitName(const QString& aName) {
  // The limit is in UTF-8 bytes, not characters, so a name in a non-Latin script reaches it with
  // fewer characters.
  if (aName.toUtf8().size() <= kMaxNameBytes) return aName;
  const qsizetype Dot = aName.lastIndexOf(u'.');
  // A dot at position 0 starts no extension, so ".profile" is all base. An extension of more than
  // 16 UTF-16 units, dot included, is treated as part of the base and may be cut.
  QString Extension = Dot > 0 && aName.size() - Dot <= 16 ? aName.mid(Dot) : QString();
  QString Base = aName.left(aName.size() - Extension.size());
  // A base of 300 ASCII letters with ".pdf" is cut to 236 letters, 240 bytes in all. The kept
  // extension takes at most 48 bytes, so the loop always reaches the limit before the base runs
  // out.
  while (!Base.isEmpty() && (Base + Extension).toUtf8().size() > kMaxNameBytes) {
    Base.chop(1);
    // Chopping one unit may remove just the low half of a surrogate pair; the high half left
    // behind must go too, or the name would hold an invalid character.
    if (!Base.isEmpty() && Base.back().isHighSurrogate()) Base.chop(1);
  }
  return Base + Extension;
}

// The name an attachment may be saved under in the chosen folder.
QString SafeAttachmentName(const QString& aFileName) {
  QString Base = aFileName;
  // Both separators count on every platform, so "C:\docs\a.txt" is reduced to "a.txt" even where a
  // backslash is an ordinary character. A name without a separator is kept whole, as lastIndexOf
  // then gives -1 and the cut starts at 0.
  Base.replace(u'\\', u'/');
  Base = Base.mid(Base.lastIndexOf(u'/') + 1);
  Base = SanitizeFileName(Base).trimmed();
  if (Base.isEmpty() || Base == QLatin1String(".") || Base == QLatin1String("..")) Base = QStringLiteral("attachment");
  return FitName(Base);
}

}  // namespace

bool SaveAttachmentPart(IAttachmentPart& aPart, const QString& aFolder, QString& aSavedPath) {
  const QFileInfo Folder(aFolder);
  if (aFolder.isEmpty() || !Folder.isDir()) return false;
  // The folder is resolved to its real path first, because the check in the loop compares each
  // candidate's parent folder with this exact string.
  const QString Root = Folder.canonicalFilePath();
  const QString Name = SafeAttachmentName(aPart.FileName());
  // The number goes before the last extension: "report.pdf" becomes "report (1).pdf", and
  // "a.tar.gz" becomes "a.tar (1).gz".
  const qsizetype Dot = Name.lastIndexOf(u'.');
  const QString Extension = Dot > 0 ? Name.mid(Dot) : QString();
  const QString Base = Name.left(Name.size() - Extension.size());
  // Number 0 tries the plain name, then 1 to 10000 follow. The longest suffix, " (10000)", adds 8
  // bytes, so a 240-byte name grows to 248 and stays below 255.
  for (int Number = 0; Number <= kMaxNameTries; ++Number) {
    const QString Candidate =
        Root + u'/' + (Number == 0 ? Name : Base + QStringLiteral(" (%1)").arg(Number) + Extension);
    // The name holds no separator, so the file lies directly in the folder;
    // NewOnly refuses anything already there, a link included.
    if (QFileInfo(Candidate).absolutePath() != Root) return false;
    QFile File(Candidate);
    if (!File.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      // exists() follows links and is false for a dangling one, hence the separate isSymLink test.
      // Only a taken name moves on to the next number; another cause, such as a folder without
      // write access, ends the search at once.
      if (QFileInfo(Candidate).exists() || QFileInfo(Candidate).isSymLink()) continue;
      return false;
    }
    if (!aPart.SaveToStream(File)) {
      // Removes the partly written file, so a failed save leaves nothing under this name.
      // aSavedPath is written only on success.
      File.remove();
      return false;
    }
    aSavedPath = Candidate;
    return true;
  }
  return false;
}

// --- TSimpleChildPanel

void TSimpleChildPanel::CreateControls() {
  FBackgroundPnl = TComponent::CreateOwned<TPanelEx>(*this);
  FBackgroundPnl->SetParent(this);
  FBackgroundPnl->SetTabStop(false);
  FBackgroundPnl->SetDoubleBuffered(true);
  FBackgroundPnl->SetAlign(alClient);
  if (FBkgColor != clNone) FBackgroundPnl->SetColor(FBkgColor);
  FNameLbl = TComponent::CreateOwned<TLabel>(*FBackgroundPnl);
  FNameLbl->SetParent(FBackgroundPnl);
  FNameLbl->SetAutoSize(false);
  FNameLbl->SetCaption(QString());
  FNameLbl->SetBounds(S(kLabelLeft), S(kRowMargin), S(kLabelWidth), S(kRowHeight));
}

QString TSimpleChildPanel::PanelName() const { return FNameLbl ? FNameLbl->Caption() : QString(); }

void TSimpleChildPanel::SetPanelName(const QString& aValue) {
  if (FNameLbl) FNameLbl->SetCaption(aValue);
}

void TSimpleChildPanel::DoSetPanelHeight(int aValue) {
  // Unscaled, 3 rows give 3 x 23 + 2 = 71 pixels, and GetPanelHeight turns 71 back into (71 - 2) /
  // 23 = 3. For a height of 0 its division truncates -2 / 23 to 0.
  SetHeight(aValue <= 0 ? 0 : S(aValue * kRowHeight + kRowMargin));
}

int TSimpleChildPanel::GetPanelHeight() const { return (Height() - S(kRowMargin)) / S(kRowHeight); }

void TSimpleChildPanel::DoSetBkgColor(TColor aValue) {
  FBkgColor = aValue;
  if (FBackgroundPnl) FBackgroundPnl->SetColor(aValue);
  Invalidate();
}

// --- TMemoChildPanel

void TMemoChildPanel::CreateControls() {
  TSimpleChildPanel::CreateControls();
  if (FNameLbl == nullptr) return;
  FValueMem = TComponent::CreateOwned<TMemo>(*this);
  FValueMem->SetParent(FBackgroundPnl);
  FValueMem->SetBounds(FNameLbl->Left() + FNameLbl->Width() + S(kRowMargin), S(kRowMargin), S(kValueWidth),
                       S(kRowHeight));
  FValueMem->SetScrollBars(ssNone);
  FValueMem->SetBorderStyle(bsNone);
  FValueMem->SetTabStop(false);
  FValueMem->SetDoubleBuffered(false);
  if (FBkgColor != clNone) FValueMem->SetColor(FBkgColor);
}

// May run before CreateControls, since the row gets its width first; the null checks cover that.
// Unscaled, the memo starts at 2 + 80 + 2 = 84, so a row 500 wide gives it 500 - 84 - 2 = 414.
void TMemoChildPanel::Resize() {
  TSimpleChildPanel::Resize();
  // The background fills the row.
  if (FValueMem && FBackgroundPnl)
    FValueMem->SetBounds(FValueMem->Left(), FValueMem->Top(), Width() - FValueMem->Left() - S(kRowMargin),
                         Height() - FValueMem->Top());
}

void TMemoChildPanel::SetPanelValue(const QString& aValue) {
  if (FValueMem) FValueMem->SetText(aValue);
}

void TMemoChildPanel::SetStrings(const QStringList& aStringList) {
  if (FValueMem) FValueMem->SetLines(aStringList);
}

void TMemoChildPanel::SetShowScrollBars(bool aValue) {
  if (FValueMem) FValueMem->SetScrollBars(aValue ? ssBoth : ssNone);
}

void TMemoChildPanel::DoSetBkgColor(TColor aValue) {
  TSimpleChildPanel::DoSetBkgColor(aValue);
  if (FValueMem) FValueMem->SetColor(aValue);
}

// --- TEditChildPanel

void TEditChildPanel::CreateControls() {
  TSimpleChildPanel::CreateControls();
  if (FNameLbl == nullptr) return;
  FValueEdt = TComponent::CreateOwned<TEdit>(*this);
  FValueEdt->SetParent(FBackgroundPnl);
  FValueEdt->SetBounds(FNameLbl->Left() + FNameLbl->Width() + S(kRowMargin), S(kRowMargin), S(kValueWidth),
                       S(kEditHeight));
  FValueEdt->SetReadOnly(true);
  FValueEdt->SetBorderStyle(bsNone);
  FValueEdt->SetTabStop(false);
  FValueEdt->SetDoubleBuffered(false);
  if (FBkgColor != clNone) FValueEdt->SetColor(FBkgColor);
  FValueBtn = TComponent::CreateOwned<TSpeedButton>(*this);
  FValueBtn->SetParent(FBackgroundPnl);
  FValueBtn->SetFlat(true);
  FValueBtn->SetBounds(FValueEdt->Left() + FValueEdt->Width() + S(kRowMargin), S(kRowMargin), S(kButtonWidth),
                       S(kButtonHeight));
  FValueBtn->SetShowHint(true);
  FValueBtn->SetVisible(FShowButton);
  // The handler is looked up at click time, so OnValueBtnClick may be assigned after creation. It
  // receives the row as sender, not the button.
  FValueBtn->OnClick = [this](TObject*) {
    if (OnValueBtnClick) OnValueBtnClick(this);
  };
}

void TEditChildPanel::Resize() {
  TSimpleChildPanel::Resize();
  LayoutControls();
}

// Places the button at the right edge, centred in height, and gives the edit what is left.
// Unscaled, in a row 400 wide the button starts at 400 - 23 - 2 = 375 and the edit, starting at
// 84, is 375 - 84 - 2 = 289 wide; without the button it gets 314.
void TEditChildPanel::LayoutControls() {
  if (FValueEdt == nullptr || FValueBtn == nullptr || FBackgroundPnl == nullptr) return;
  int Limit = Width();
  if (FShowButton) {
    FValueBtn->SetBounds(Width() - FValueBtn->Width() - S(kRowMargin), (Height() - FValueBtn->Height()) / 2,
                         FValueBtn->Width(), FValueBtn->Height());
    Limit = FValueBtn->Left();
  }
  FValueEdt->SetWidth(Limit - FValueEdt->Left() - S(kRowMargin));
}

void TEditChildPanel::SetPanelValue(const QString& aValue) {
  if (FValueEdt) FValueEdt->SetText(aValue);
}

void TEditChildPanel::SetShowButton(bool aValue) {
  FShowButton = aValue;
  if (FValueBtn) FValueBtn->SetVisible(aValue);
  // The edit takes over the button's space or gives it back, so the row is laid out again here
  // without waiting for a resize.
  LayoutControls();
}

void TEditChildPanel::SetValueBtnBitmap(TBitmap& aBitmap) {
  if (FValueBtn == nullptr) return;
  FValueBtn->SetGlyph(aBitmap);
  FValueBtn->SetNumGlyphs(2);
}

void TEditChildPanel::SetButtonHint(const QString& aValue) {
  if (FValueBtn) FValueBtn->SetHint(aValue);
}

// Hides the button as well as clearing the text, so whoever refills the row has to call
// SetShowButton again.
void TEditChildPanel::Reset() {
  SetPanelValue(QString());
  SetShowButton(false);
}

void TEditChildPanel::DoSetPanelHeight(int aValue) {
  // The unit is the edit's own height, so the result depends on whether the edit exists yet. With
  // an edit 21 high and unscaled margins, 2 rows give 2 + 42 = 44, which GetPanelHeight reads back
  // as 2.
  const int Line = FValueEdt ? FValueEdt->Height() : S(kRowHeight);
  SetHeight(S(kRowMargin) + aValue * Line);
}

int TEditChildPanel::GetPanelHeight() const {
  const int Line = FValueEdt ? FValueEdt->Height() : S(kRowHeight);
  return Line > 0 ? (Height() - S(kRowMargin)) / Line : 0;
}

void TEditChildPanel::DoSetBkgColor(TColor aValue) {
  TSimpleChildPanel::DoSetBkgColor(aValue);
  if (FValueEdt) FValueEdt->SetColor(aValue);
}

// --- TListViewChildPanel

void TListViewChildPanel::CreateControls() {
  TSimpleChildPanel::CreateControls();
  if (FNameLbl == nullptr) return;
  FAttachmentMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  auto Save = TComponent::Create<TMenuItemEx>();
  Save->OnClick = [this](TObject*) { SaveAttachment(); };
  // The menu takes the item over by move; the field keeps a plain pointer for the caption
  // accessors and must not outlive the menu.
  FSaveAttachmentMI = static_cast<TMenuItemEx*>(FAttachmentMenu->Items().Add(std::move(Save)));
  auto SaveAll = TComponent::Create<TMenuItemEx>();
  SaveAll->OnClick = [this](TObject*) { SaveAllAttachments(); };
  FSaveAllAttachmentsMI = static_cast<TMenuItemEx*>(FAttachmentMenu->Items().Add(std::move(SaveAll)));
  FAttachmentImageList = TComponent::CreateOwned<TImageList>(*this);
  // Set before any icon is added, as AddAttachmentItem asks for icons of this list's width.
  FAttachmentImageList->SetSize(S(kIconSize), S(kIconSize));
  FAttachmentsLV = TComponent::CreateOwned<TListView>(*this);
  FAttachmentsLV->SetParent(FBackgroundPnl);
  FAttachmentsLV->SetBounds(FNameLbl->Left() + FNameLbl->Width() + S(kRowMargin), S(kRowMargin), S(kValueWidth),
                            FAttachmentsLV->Height());
  FAttachmentsLV->SetSmallImages(FAttachmentImageList);
  FAttachmentsLV->SetReadOnly(true);
  FAttachmentsLV->SetPopupMenu(FAttachmentMenu);
  FAttachmentsLV->SetHideSelection(false);
  FAttachmentsLV->SetTabStop(false);
  FAttachmentsLV->SetDoubleBuffered(true);
  FDirectorySelector = TComponent::CreateOwned<TDirectorySelector>(*this);
}

void TListViewChildPanel::Resize() {
  TSimpleChildPanel::Resize();
  if (FAttachmentsLV && FBackgroundPnl)
    FAttachmentsLV->SetBounds(FAttachmentsLV->Left(), FAttachmentsLV->Top(),
                              Width() - FAttachmentsLV->Left() - S(kRowMargin), Height() - FAttachmentsLV->Top());
}

QString TListViewChildPanel::DownloadsDir() const { return FDirectorySelector ? FDirectorySelector->InitialDir() : QString(); }

void TListViewChildPanel::SetDownloadsDir(const QString& aValue) {
  if (FDirectorySelector) FDirectorySelector->SetInitialDir(aValue);
}

QString TListViewChildPanel::DownloadsCaption() const {
  return FDirectorySelector ? FDirectorySelector->Caption() : QString();
}

void TListViewChildPanel::SetDownloadsCaption(const QString& aValue) {
  if (FDirectorySelector) FDirectorySelector->SetCaption(aValue);
}

QString TListViewChildPanel::SaveAttCaption() const { return FSaveAttachmentMI ? FSaveAttachmentMI->Caption() : QString(); }

void TListViewChildPanel::SetSaveAttCaption(const QString& aValue) {
  if (FSaveAttachmentMI) FSaveAttachmentMI->SetCaption(aValue);
}

QString TListViewChildPanel::SaveAllAttCaption() const {
  return FSaveAllAttachmentsMI ? FSaveAllAttachmentsMI->Caption() : QString();
}

void TListViewChildPanel::SetSaveAllAttCaption(const QString& aValue) {
  if (FSaveAllAttachmentsMI) FSaveAllAttachmentsMI->SetCaption(aValue);
}

void TListViewChildPanel::AddAttachmentItem(IAttachmentPart* aPart, const QString& aFileName, const QString& aFileExt) {
  if (aPart == nullptr || FAttachmentsLV == nullptr || !aPart->ContentID().isEmpty()) return;
  TListItem* Row = FAttachmentsLV->AddItem();
  Row->SetCaption(aFileName);
  const int Icon = FAttachmentImageList->Add(SmallFileIcon(aFileExt, FAttachmentImageList->Width()));
  // If the icon could not be added, the row falls back to the list's first picture.
  Row->SetImageIndex(Icon >= 0 ? Icon : 0);
  // The row borrows the part. The save commands cast this pointer straight back to
  // IAttachmentPart, so exactly that type must be stored here.
  Row->SetData(aPart);
}

void TListViewChildPanel::Reset() {
  // The rows hold borrowed part pointers, so they have to be cleared before the parts are
  // destroyed.
  if (FAttachmentsLV) FAttachmentsLV->ClearItems();
}

void TListViewChildPanel::SaveAttachment() {
  if (FAttachmentsLV == nullptr || FDirectorySelector == nullptr) return;
  for (int Index = FAttachmentsLV->ItemCount() - 1; Index >= 0; --Index) {
    TListItem* Row = FAttachmentsLV->Item(Index);
    // Saves the focused row only, whatever else is selected. Without a focused row the folder
    // dialog never opens.
    if (!Row->Focused()) continue;
    if (!FDirectorySelector->Execute()) return;
    QString Saved;
    if (!SaveAttachmentPart(*static_cast<IAttachmentPart*>(Row->Data()), FDirectorySelector->SelectedDir(), Saved))
      qCWarning(lcUi) << "an attachment could not be saved into" << FDirectorySelector->SelectedDir();
    return;
  }
}

void TListViewChildPanel::SaveAllAttachments() {
  if (FAttachmentsLV == nullptr || FDirectorySelector == nullptr || FAttachmentsLV->ItemCount() == 0) return;
  if (!FDirectorySelector->Execute()) return;
  // One chosen folder serves all rows, and a part that fails is logged without stopping the
  // others. Going from last to first, if two rows are both named "a.txt" in an empty folder, the
  // lower one gets that name and the upper one "a (1).txt".
  for (int Index = FAttachmentsLV->ItemCount() - 1; Index >= 0; --Index) {
    QString Saved;
    auto* Part = static_cast<IAttachmentPart*>(FAttachmentsLV->Item(Index)->Data());
    if (!SaveAttachmentPart(*Part, FDirectorySelector->SelectedDir(), Saved))
      qCWarning(lcUi) << "an attachment could not be saved into" << FDirectorySelector->SelectedDir();
  }
}

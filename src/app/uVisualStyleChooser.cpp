/*
 * Runs the modal dialog in which the user picks a visual style and an icon set, and manages the
 * icon sets, which are folders of numbered PNG files. The launcher at the end creates the form,
 * gives it the manager and itself, and calls AfterCreation to fill the lists before showing it.
 * The two choices are kept in FVisualStyleName and FImageStyleName and go back to the launcher
 * when OK is clicked, while changes to set folders reach the disk at once, whatever button closes
 * the dialog. Actions that add, remove or rename a set then refill the combo box, select a set,
 * apply it and update the buttons, in that order. FUpdating keeps the apply steps quiet while the
 * lists are being filled.
 */
#include "app/uVisualStyleChooser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/uAppLog.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFileNames.h"
#include "foundation/uProfileFolders.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StyleManager.h"
#include "platform/vcl/StyleServices.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uManagerWindows.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uVisualStylePreview.h"
#include "ui/controls/uZipPackages.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "ui/tabs/uSidePageStrip.h"

namespace {

// The dialog's client area and parts, at 96 dots per inch.
constexpr int kClientWidth = 611;
constexpr int kClientHeight = 444;
constexpr int kTabWidth = 180;
constexpr int kTabHeight = 28;
constexpr int kButtonPanelHeight = 45;
constexpr int kIconSide = 32;
constexpr int kGlyphSide = 16;
constexpr int kSpeedButtonSide = 26;
// Translation slots.
constexpr int kSlotName = 104;
constexpr int kSlotCancel = 186;
constexpr int kSlotOk = 187;
constexpr int kSlotSavingImage = 398;
constexpr int kSlotFileExists = 399;
constexpr int kSlotReplace = 400;
constexpr int kSlotPngFiles = 696;
constexpr int kSlotImages = 868;
constexpr int kSlotSave = 1164;
constexpr int kSlotOpen = 1212;
constexpr int kSlotExport = 1213;
constexpr int kSlotImport = 1214;
constexpr int kSlotDisabled = 1398;
constexpr int kSlotChangeAppearance = 1730;
constexpr int kSlotPreviewUnavailable = 1732;
constexpr int kSlotVisualStyles = 1733;
constexpr int kSlotSelected = 1734;
constexpr int kSlotHot = 1735;
constexpr int kSlotNormal = 1736;
constexpr int kSlotPressed = 1737;
constexpr int kSlotToolButton = 1738;
constexpr int kSlotFirstMenu = 1739;  // to 1742
constexpr int kSlotNewImageSet = 1745;
constexpr int kSlotDeleteQuestion = 1746;
constexpr int kSlotDeleteImageSet = 1747;
constexpr int kSlotZipFiles = 1748;
constexpr int kSlotRenameImageSet = 1749;
// The speed buttons' icons.
constexpr int kIconOpen = 111;
constexpr int kIconSave = 190;
constexpr int kIconNew = 4;
constexpr int kIconDelete = 178;
constexpr int kIconImport = 207;
constexpr int kIconExport = 208;
constexpr int kIconRename = 156;
// An icon file in a package: a picture of a few hundred pixels at most. A
// larger entry is no icon and is not read.
constexpr qint64 kMaxPackageIconSize = 4 * 1024 * 1024;
// Taken when the settings name no next style; if the list lacks it too, the first style in the
// list is selected.
constexpr const char* kDefaultVisualStyle = "Onyx Blue";
// These sets can be chosen and exported, but not renamed, deleted or given new icons.
constexpr const char* kBuiltInSets[] = {"Fugue", "FatCow"};
// The second page of the tab header.
constexpr int kImagesPageIndex = 1;

QString Text(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// The dialog picks the page that opens: its pages never select themselves.
class TChooserTabBody final : public TGenericTabBody {
 public:
  using TGenericTabBody::TGenericTabBody;
  // The flag is cleared on the page the base class returns, which may be null.
  TTabPage* AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) override {
    TTabPage* Page = TGenericTabBody::AddPage(aPageType, aSwitchToNewPage, aTask, aHidden);
    if (Page != nullptr) Page->SetSwitchToThisPage(false);
    return Page;
  }
};

// Pads with zeros to three digits: 7 gives "007" and 121 stays "121". The result is both the
// caption in the list and the base name of the icon's file, so the two must keep the same form.
QString IconName(int aNumber) { return QStringLiteral("%1").arg(aNumber, 3, 10, QLatin1Char('0')); }

// Digits, the first of which may be a sign: the number; nullopt otherwise.
std::optional<int> SignedNumber(const QString& aText) {
  if (aText.isEmpty()) return std::nullopt;
  for (qsizetype I = 0; I < aText.size(); ++I) {
    const QChar C = aText[I];
    // A sign counts only in front of something else: "+12" passes, while a lone "-" is refused
    // here.
    const bool Sign = I == 0 && (C == QLatin1Char('+') || C == QLatin1Char('-')) && aText.size() > 1;
    if (!Sign && !C.isDigit()) return std::nullopt;
  }
  bool Ok = false;
  // Digits alone do not make an int: "99999999999" passes the loop, and the conversion then
  // reports that it does not fit.
  const int Value = aText.toInt(&Ok);
  return Ok ? std::optional<int>(Value) : std::nullopt;
}

// The set's folder lies directly in the icon-set folder.
bool DirectlyInside(QString aFolder, const QString& aRoot) {
  while (aFolder.endsWith(QLatin1Char('/'))) aFolder.chop(1);
  // Trailing slashes had to go first, because the path part of "/icons/Mine/" is "/icons/Mine" and
  // not "/icons". Only the parent is resolved, so a set that is itself a symbolic link is judged
  // by where the link lies. A root that does not exist resolves to an empty string, and the test
  // for that keeps two empty paths from counting as equal.
  const QString Root = QFileInfo(aRoot).canonicalFilePath();
  const QString Parent = QFileInfo(QFileInfo(aFolder).absolutePath()).canonicalFilePath();
  return !Root.isEmpty() && Root == Parent;
}

// The folder and everything in it; a symbolic link goes itself, never what it
// points to.
bool RemoveSetFolder(const QString& aFolder) {
  // With an error code remove_all reports failure instead of throwing. A folder that is already
  // gone is no error and counts as removed. On failure part of the contents may be gone already.
  std::error_code Error;
  std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(aFolder).toStdString()), Error);
  return !Error;
}

}  // namespace

// --- The dialog

TVisualStyleChooser::TVisualStyleChooser(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("Change appearance"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetColor(clBtnFace);
  SetBounds(0, 0, kClientWidth, kClientHeight);
  // The dialog has a library of its own, so trying out a set switches this one and not
  // GlobalImgLibrary, which supplies the speed buttons' glyphs.
  FImgLoader = std::make_unique<TImgLibrary>();
  FImgLoader->AfterConstruction();
  BuildControls();
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);
  // The size has to be set before AfterCreation first fills the list, because AddBlankImage takes
  // its measures from it.
  ImageLst->SetSize(ScaleToScreen(kIconSide), ScaleToScreen(kIconSide));

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

// From here on ApplyStyleSelection and ApplyImageSetSelection return without touching the
// controls.
TVisualStyleChooser::~TVisualStyleChooser() { FDestroying = true; }

void TVisualStyleChooser::BuildControls() {
  const TOkCancelBar Buttons = MakeOkCancelBar(*this, kButtonPanelHeight, TPadding{10, 9, 10, 9}, 100);
  ButtonPnl = Buttons.Panel;
  OKBtn = Buttons.OKBtn;
  CancelBtn = Buttons.CancelBtn;
  OKBtn->OnClick = [this](TObject* Sender) { OKBtnClick(Sender); };

  // The factory makes the strip's body a TChooserTabBody, so that adding the pages below does not
  // decide which one opens.
  const TSidePageStrip Strip = MakeSidePageStrip(*this, kTabWidth, kTabWidth, kTabHeight, [](TCustomForm& aForm) {
    return static_cast<TGenericTabBody*>(TComponent::CreateOwned<TChooserTabBody>(aForm));
  });
  GenericTabHeader1 = Strip.Header;
  GenericTabBody1 = Strip.Body;
  const auto AddTab = [&Strip](const QString& aCaption) { return AddSidePage(Strip, aCaption); };
  // The order of these two calls fixes the page indexes: the styles are page 0 and the images page
  // 1, which AfterCreation and kImagesPageIndex count on.
  VisualStylesTp = AddTab(QStringLiteral("Visual styles"));
  ImagesTp = AddTab(QStringLiteral("Images"));

  VisualStylesCbx = TComponent::CreateOwned<TComboBox>(*this);
  VisualStylesCbx->SetParent(VisualStylesTp);
  VisualStylesCbx->SetStyle(csDropDownList);
  VisualStylesCbx->SetMargins(TMargins{10, 10, 10, 6});
  VisualStylesCbx->SetAlignWithMargins(true);
  VisualStylesCbx->SetAlign(alTop);
  VisualStylesCbx->OnChange = [this](TObject* Sender) { VisualStylesCbxChange(Sender); };
  VisualStylePreview1 = TComponent::CreateOwned<TVisualStylePreview>(*this);
  VisualStylePreview1->SetParent(VisualStylesTp);
  VisualStylePreview1->SetMargins(TMargins{10, 4, 10, 10});
  VisualStylePreview1->SetAlignWithMargins(true);
  VisualStylePreview1->SetAlign(alClient);
  BuildImagesPage();
}

TSpeedButton* TVisualStyleChooser::AddSpeedButton(TWinControl& aParent, int aLeft) {
  auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
  Button->SetParent(&aParent);
  Button->SetBounds(aLeft, 6, kSpeedButtonSide, kSpeedButtonSide);
  Button->SetFlat(true);
  Button->SetShowHint(true);
  return Button;
}

void TVisualStyleChooser::BuildImagesPage() {
  auto* Bar = TComponent::CreateOwned<TPanel>(*this);
  Bar->SetParent(ImagesTp);
  Bar->SetShowCaption(false);
  Bar->SetParentColor(true);
  Bar->SetHeight(38);
  Bar->SetAlign(alTop);
  ImagesCbx = TComponent::CreateOwned<TComboBox>(*this);
  ImagesCbx->SetParent(Bar);
  ImagesCbx->SetStyle(csDropDownList);
  ImagesCbx->SetBounds(10, 8, 190, 22);
  ImagesCbx->OnChange = [this](TObject* Sender) { ImagesCbxChange(Sender); };
  // The combo box ends at 10 + 190 = 200, and the buttons start 8 further on. Each takes 26 plus a
  // gap of 2, so they stand at 208, 236, 264 and so on up to 376. The loop fills the member
  // pointers through their addresses and must run before the handlers are assigned below.
  int Left = 208;
  for (TSpeedButton** Button : {&OpenPkgBtn, &SavePkgBtn, &RenamePkgBtn, &AddImgDirBtn, &RemoveImgDirBtn,
                                &ImportImgBtn, &ExportImgBtn}) {
    *Button = AddSpeedButton(*Bar, Left);
    Left += kSpeedButtonSide + 2;
  }
  OpenPkgBtn->OnClick = [this](TObject* Sender) { OpenPkgBtnClick(Sender); };
  SavePkgBtn->OnClick = [this](TObject* Sender) { SavePkgBtnClick(Sender); };
  RenamePkgBtn->OnClick = [this](TObject* Sender) { RenamePkgBtnClick(Sender); };
  AddImgDirBtn->OnClick = [this](TObject* Sender) { AddImgDirBtnClick(Sender); };
  RemoveImgDirBtn->OnClick = [this](TObject* Sender) { RemoveImgDirBtnClick(Sender); };
  ImportImgBtn->OnClick = [this](TObject* Sender) { ImportImgBtnClick(Sender); };
  ExportImgBtn->OnClick = [this](TObject* Sender) { ExportImgBtnClick(Sender); };

  ImageLst = TComponent::CreateOwned<TImageList>(*this);
  ImagesLv = TComponent::CreateOwned<TListView>(*this);
  ImagesLv->SetParent(ImagesTp);
  ImagesLv->SetMargins(TMargins{10, 0, 10, 10});
  ImagesLv->SetAlignWithMargins(true);
  ImagesLv->SetAlign(alClient);
  ImagesLv->SetViewStyle(vsIcon);
  // The list stores no items of its own: SelectImageSet tells it how many there are, and it asks
  // ImagesLvData for the caption and picture of each one it needs.
  ImagesLv->SetOwnerData(true);
  ImagesLv->SetReadOnly(true);
  ImagesLv->SetHideSelection(false);
  ImagesLv->SetLargeImages(ImageLst);
  ImagesLv->OnData = [this](TObject*, TListItem* Item) { ImagesLvData(Item); };
  // Item i uses image i + 1, so showing items up to 9 needs images 0 to 10, which is 11 of them:
  // the end index plus 2.
  ImagesLv->OnDataHint = [this](TObject*, int, int aEndIndex) { FillImageList(aEndIndex + 2); };
  ImagesLv->OnDataFind = [](TObject*, const QString& aText, int, bool, int& aIndex) { aIndex = FindIconItem(aText); };
  ImagesLv->OnClick = [this](TObject* Sender) { ImagesLvClick(Sender); };
}

// Runs one step of the dialog and turns a standard exception into a log line that names the step,
// so a failed action ends there and the dialog stays open. What the step did before the exception
// is not undone. A return inside a step leaves that step only, and the caller goes on after Guard.
template <class TStep>
void TVisualStyleChooser::Guard(const char* aWhat, TStep&& aStep) {
  try {
    aStep();
  } catch (const std::exception& E) {
    qCWarning(lcApp, "appearance dialog: %s failed: %s", aWhat, E.what());
  }
}

void TVisualStyleChooser::AfterCreation() {
  // The dialog's window exists from here on: its questions need an owner.
  Handle();
  TChildFormEx::AfterCreation();
  // Which page opens: the styles only where the program has some to offer.
  const bool Styles = AreStylesEnabled() && StyleServices()->Enabled() && StyleNames().size() > 1;
  // Without styles to choose from the dialog opens on the images, though the styles page is still
  // there.
  const int Page = Styles ? 0 : kImagesPageIndex;
  // The strip counts its first tab as selected from the start: the page is
  // brought up either way.
  if (GenericTabHeader1->LastSelectIdx() == Page)
    GenericTabHeader1->RefreshAll();
  else
    GenericTabHeader1->ShowPageIndex(Page);
  // Without a manager there are no settings to read: the lists stay empty, and the handlers that
  // work on files return at once.
  if (FDestroying || FManager == nullptr) return;
  Guard("filling the lists", [this] {
    const bool DefaultStyle = ManagerSettings(FManager)->DefaultStyle();
    GenericTabHeader1->SetCanUseThemes(AreStylesEnabled() && !DefaultStyle);
    VisualStylePreview1->SetWhiteBackground(DefaultStyle);
    QStringList Names;
    ManagerWindows(FManager)->CopyStylesToList(Names);
    Names.sort();
    // While this is set, a change event raised by filling the combo box cannot choose a style. The
    // selection is applied once, after the flag is cleared.
    FUpdating = true;
    VisualStylesCbx->BeginItemsUpdate();
    for (const QString& Name : Names) VisualStylesCbx->AddItem(Name);
    VisualStylesCbx->EndItemsUpdate();
    QString Next = ManagerSettings(FManager)->NextVisualStyleName();
    if (Next.isEmpty()) Next = QString::fromLatin1(kDefaultVisualStyle);
    const int Found = static_cast<int>(VisualStylesCbx->Items().indexOf(Next));
    // A style that is not in the list gives way to the first one, and an empty list gets no
    // selection.
    VisualStylesCbx->SetItemIndex(Found >= 0 ? Found : (VisualStylesCbx->ItemCount() > 0 ? 0 : -1));
    FUpdating = false;
    ApplyStyleSelection();
    // The order matters: SelectImageSet looks the name up in the filled combo box,
    // ApplyImageSetSelection reads the entry it selected, and UpdateButtons judges the result.
    FillImagesCbx();
    SelectImageSet(ManagerSettings(FManager)->NextImageStyleName());
    ApplyImageSetSelection();
    UpdateButtons();
  });
}

void TVisualStyleChooser::FormShow(TObject*) {
  GenericTabHeader1->TrimAndDraw();
  SetCaption(Text(kSlotChangeAppearance));
  OKBtn->SetCaption(Text(kSlotOk));
  CancelBtn->SetCaption(Text(kSlotCancel));
  VisualStylesTp->SetTabCaption(Text(kSlotVisualStyles));
  ImagesTp->SetTabCaption(Text(kSlotImages));
  TVisualStylePreview::TCaptions Captions;
  Captions.Unavailable = Text(kSlotPreviewUnavailable);
  Captions.Selected = Text(kSlotSelected);
  Captions.Hot = Text(kSlotHot);
  Captions.Normal = Text(kSlotNormal);
  Captions.Disabled = Text(kSlotDisabled);
  Captions.Pressed = Text(kSlotPressed);
  Captions.Button = Text(kSlotToolButton);
  // The four menu captions lie in consecutive slots: index 0 reads 1739 and index 3 reads 1742.
  for (int I = 0; I < 4; ++I) Captions.Menus[static_cast<std::size_t>(I)] = Text(kSlotFirstMenu + I);
  VisualStylePreview1->SetCaptions(Captions);
  // The buttons' glyphs over the face they are drawn on.
  const TColor Face = FManager == nullptr || ManagerSettings(FManager)->DefaultStyle() ? clBtnFace
                      : AreStylesEnabled()                           ? TCustomUxTheme::GetToolBtnBkgColor()
                                                                     : clBtnFace;
  // Each button is paired with its icon number and the slot of its hint, in that order.
  const std::pair<TSpeedButton*, std::pair<int, int>> Glyphs[] = {
      {OpenPkgBtn, {kIconOpen, kSlotOpen}},           {SavePkgBtn, {kIconSave, kSlotSave}},
      {AddImgDirBtn, {kIconNew, kSlotNewImageSet}},   {RemoveImgDirBtn, {kIconDelete, kSlotDeleteImageSet}},
      {ImportImgBtn, {kIconImport, kSlotImport}},     {ExportImgBtn, {kIconExport, kSlotExport}},
      {RenamePkgBtn, {kIconRename, kSlotRenameImageSet}},
  };
  for (const auto& [Button, Parts] : Glyphs) {
    if (GlobalImgLibrary != nullptr) GlobalImgLibrary->LoadImage(Parts.first, Button, Face, false, kGlyphSide, kGlyphSide);
    Button->SetHint(Text(Parts.second));
  }
}

void TVisualStyleChooser::FormClose(TObject*, TCloseAction& aAction) {
  // The link is cut on both sides, so neither the launcher nor the form reaches for the other
  // after closing.
  if (FViewer != nullptr) FViewer->SetDialog(nullptr);
  FViewer = nullptr;
  aAction = caFree;
}

void TVisualStyleChooser::OKBtnClick(TObject*) {
  // Both names are handed over even when the user changed nothing: the launcher's result tells
  // that OK was clicked, not that something differs. The image set's name is empty if no set could
  // be selected.
  if (FViewer != nullptr) FViewer->SetResult(FVisualStyleName, FImageStyleName);
}

// --- The visual style

void TVisualStyleChooser::VisualStylesCbxChange(TObject*) { ApplyStyleSelection(); }

void TVisualStyleChooser::ApplyStyleSelection() {
  // This runs both from the combo box's change event and directly from AfterCreation, once the
  // list is filled.
  if (FDestroying || FUpdating) return;
  const int Index = VisualStylesCbx->ItemIndex();
  const QString Chosen = Index >= 0 ? VisualStylesCbx->ItemText(Index) : QString();
  // No selection counts as the system style. The choice is kept under that style's name, but the
  // preview is given an empty style name for it.
  if (Chosen.isEmpty() || Chosen == QLatin1String(kSystemStyleName)) {
    FVisualStyleName = QString::fromLatin1(kSystemStyleName);
    VisualStylePreview1->SetCaption(FVisualStyleName);
    VisualStylePreview1->SetStyleName(QString());
    return;
  }
  // Choosing the current style again leaves the preview as it is.
  if (Chosen == FVisualStyleName) return;
  FVisualStyleName = Chosen;
  VisualStylePreview1->SetCaption(Chosen);
  VisualStylePreview1->SetStyleName(Chosen);
  VisualStylePreview1->Repaint();
}

// --- The image sets

QString TVisualStyleChooser::ImageSetFolder(const QString& aSetName) {
  // No separator is put between the two parts, so the root has to end in a slash. Without a root
  // the result is empty, as the set's name alone would be a relative path.
  const QString Root = ImgResourcesFolder();
  return Root.isEmpty() ? QString() : Root + aSetName + QLatin1Char('/');
}

QString TVisualStyleChooser::SafeSetName(const QString& aName) {
  // A name that cleaning would change is refused rather than changed: what the
  // user sees is what the folder is called, and the icon library reads any
  // other set name as the default set.
  const QString Name = aName.trimmed();
  // The dot names mean the icon-set folder itself and its parent, so they are refused whatever the
  // cleaning makes of them. Blanks around a name are dropped and not refused: " Mine " gives
  // "Mine". Callers take an empty result as a refusal.
  if (SanitizeFileName(Name) != Name || Name == QLatin1String(".") || Name == QLatin1String("..")) return {};
  return Name;
}

// Returns the icon number of a package entry, or 0 for an entry to skip. The name must be three
// characters and ".png" in either case, with no folder part: "007.PNG" gives 7, while "7.png",
// "sub/007.png" and "000.png" all give 0.
int TVisualStyleChooser::PackageIconNumber(const QString& aEntryName) {
  if (aEntryName.contains(QLatin1Char('/')) || aEntryName.contains(QLatin1Char('\\'))) return 0;
  if (!aEntryName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return 0;
  const QString Base = aEntryName.left(aEntryName.size() - 4);
  if (Base.size() != 3) return 0;
  const std::optional<int> Number = SignedNumber(Base);
  return Number && *Number >= 1 && *Number <= kIconCount ? *Number : 0;
}

// Finds the item for a number typed into the list. Items count from 0 and icons from 1, so "1"
// finds item 0. A number past the end finds the last item, and zero, a negative number or other
// text finds none.
int TVisualStyleChooser::FindIconItem(const QString& aText) {
  const std::optional<int> Number = SignedNumber(aText);
  if (!Number) return -1;
  const int Index = std::min(*Number - 1, kIconCount - 1);
  return Index < 0 ? -1 : Index;
}

// The comparison is exact, including case. Renaming a set checks the new name against the same
// list without regard to case.
bool TVisualStyleChooser::BuiltInSet(const QString& aName) const {
  return std::any_of(std::begin(kBuiltInSets), std::end(kBuiltInSets),
                     [&](const char* aBuiltIn) { return aName == QLatin1String(aBuiltIn); });
}

QString TVisualStyleChooser::SelectedSet() const {
  const int Index = ImagesCbx->ItemIndex();
  return Index >= 0 ? ImagesCbx->ItemText(Index) : QString();
}

QString TVisualStyleChooser::SelectedIconName() const {
  const int Index = ImagesLv->ItemIndex();
  // Item 0 is icon "001". The empty result means that no icon is selected, and callers test for it
  // before they build a file name.
  return Index >= 0 ? IconName(Index + 1) : QString();
}

QString TVisualStyleChooser::DownloadsDir() const {
  return FManager != nullptr ? ManagerSettings(FManager)->DownloadsDir() : QString();
}

void TVisualStyleChooser::FillImagesCbx() {
  // The folder is read again each time, so the list follows what is on disk. The items are made
  // anew, which is why each caller goes on to SelectImageSet.
  const QString Root = ImgResourcesFolder();
  ImagesCbx->BeginItemsUpdate();
  ImagesCbx->ClearItems();
  if (!Root.isEmpty()) {
    const QStringList Entries = QDir(Root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                     QDir::Name);
    for (const QString& Entry : Entries) ImagesCbx->AddItem(Entry);
  }
  ImagesCbx->EndItemsUpdate();
}

void TVisualStyleChooser::AddBlankImage() {
  // The list's background shows through: the image is empty.
  QImage Blank(ImageLst->Width(), ImageLst->Height(), QImage::Format_ARGB32);
  Blank.fill(Qt::transparent);
  ImageLst->Add(Blank);
}

// Drops the pictures loaded so far and puts a blank at index 0, which no item uses. With it there,
// an image's index equals its icon's number, and FillImageList starts again with icon 1.
void TVisualStyleChooser::ResetImageList() {
  ImageLst->Clear();
  AddBlankImage();
}

void TVisualStyleChooser::FillImageList(int aCount) {
  // Image i + 1 is icon i + 1: an icon that cannot be loaded leaves a blank
  // in its place, so the indexes stay aligned.
  const int Wanted = std::min(aCount, kIconCount + 1);
  // The number of images present is also the number of the next icon to load. With 5 images,
  // indexes 0 to 4, the next is icon 5. Images are only appended, so reaching a far item first
  // loads all those before it. The cap is one more than the icon count because of the blank at
  // index 0.
  while (ImageLst->Count() < Wanted) {
    if (!FImgLoader->LoadImageAndStretch(ImageLst->Count(), ImageLst)) AddBlankImage();
  }
}

// Brings the combo box, the image loader and the list to the named set, or to the default set for
// an empty name. It does not touch FImageStyleName, so callers run ApplyImageSetSelection next,
// when FUpdating is off again.
void TVisualStyleChooser::SelectImageSet(QString aName) {
  FUpdating = true;
  if (aName.isEmpty()) aName = GetDefaultIconSet();
  ImagesLv->SetColor(TCustomUxTheme::GetListViewBkgColor());
  ResetImageList();
  // A set that is no longer there gives way to the first one listed. If the combo box is empty the
  // index stays -1 and the loader is given the requested name itself.
  int Index = static_cast<int>(ImagesCbx->Items().indexOf(aName));
  if (Index < 0 && ImagesCbx->ItemCount() > 0) Index = 0;
  ImagesCbx->SetItemIndex(Index);
  FImgLoader->SetLibraryName(Index >= 0 ? ImagesCbx->ItemText(Index) : aName);
  ImagesLv->SetItemsCount(kIconCount);
  FUpdating = false;
}

void TVisualStyleChooser::ApplyImageSetSelection() {
  if (FDestroying || FUpdating || !FImgLoader) return;
  const QString Set = SelectedSet();
  // When the set is already the chosen one there is nothing to do. With no set selected the
  // earlier choice stays.
  if (Set.isEmpty() || Set == FImageStyleName) return;
  FImageStyleName = Set;
  // The loader is switched before the pictures are dropped, so that those loaded from now on come
  // from the new set. Invalidate then makes the list ask for its visible items again.
  FImgLoader->SetLibraryName(Set);
  ResetImageList();
  ImagesLv->Invalidate();
}

void TVisualStyleChooser::ImagesCbxChange(TObject*) {
  ApplyImageSetSelection();
  UpdateButtons();
}

void TVisualStyleChooser::ImagesLvData(TListItem* aItem) {
  if (aItem == nullptr) return;
  const int Index = aItem->Index();
  aItem->SetCaption(IconName(Index + 1));
  // The image must exist before its index is handed out. Item 4 is captioned "005" and uses image
  // 5, so six images are needed, 0 to 5.
  FillImageList(Index + 2);
  aItem->SetImageIndex(Index + 1);
}

void TVisualStyleChooser::ImagesLvClick(TObject*) {
  ImagesLv->Invalidate();
  // Importing and exporting depend on which icon is selected, so a click may switch their buttons.
  UpdateButtons();
}

void TVisualStyleChooser::UpdateButtons() {
  const QString Set = SelectedSet();
  const bool BuiltIn = BuiltInSet(Set);
  // This asks for ImageStyleName, while the dialog opens on NextImageStyleName. A set chosen as
  // the next one but not equal to the current one can therefore be deleted.
  const bool InUse = FManager != nullptr && Set == ManagerSettings(FManager)->ImageStyleName();
  const bool IconChosen = ImagesLv->ItemIndex() >= 0;
  OpenPkgBtn->SetEnabled(true);
  SavePkgBtn->SetEnabled(true);
  AddImgDirBtn->SetEnabled(true);
  // The click handlers for renaming, deleting and importing test their conditions again, so these
  // states are a guide for the user and not the sole barrier.
  RenamePkgBtn->SetEnabled(!Set.isEmpty() && !BuiltIn);
  RemoveImgDirBtn->SetEnabled(!Set.isEmpty() && !BuiltIn && !InUse);
  ImportImgBtn->SetEnabled(!Set.isEmpty() && !BuiltIn && IconChosen);
  // Exporting reads and changes nothing in the set, so built-in sets are allowed. The set's own
  // folder must hold the file.
  ExportImgBtn->SetEnabled(IconChosen && QFileInfo::exists(ImageSetFolder(Set) + SelectedIconName() +
                                                           QStringLiteral(".png")));
}

bool TVisualStyleChooser::AskReplace() {
  return ShowQuestionMsg(Text(kSlotSavingImage),
                         Text(kSlotFileExists) + QStringLiteral("\r\n\r\n") + Text(kSlotReplace));
}

// --- Packages

void TVisualStyleChooser::OpenPkgBtnClick(TObject*) {
  if (FManager == nullptr) return;
  Guard("importing a package", [this] {
    TOpenDialog Dialog(nullptr);
    Dialog.SetFilter(Text(kSlotZipFiles) + QStringLiteral("|*.zip"));
    Dialog.SetDefaultExt(QStringLiteral("zip"));
    Dialog.SetInitialDir(DownloadsDir());
    if (!Dialog.Execute(Handle()) || !QFileInfo::exists(Dialog.FileName())) return;
    // The package's file name, cleaned: it is no name the user typed.
    const QString Base = SafeSetName(SanitizeFileName(QFileInfo(Dialog.FileName()).completeBaseName()));
    const QString Root = ImgResourcesFolder();
    if (Base.isEmpty() || Root.isEmpty()) return;
    // An existing set is never overwritten: if "Mine" is taken, the package goes to "Mine(1)",
    // then "Mine(2)", until a name is free.
    QString Name = Base;
    for (int Counter = 1; QFileInfo::exists(Root + Name); ++Counter)
      Name = Base + QStringLiteral("(%1)").arg(Counter);
    const QString Folder = ImageSetFolder(Name);
    TZipPackageReader Package;
    if (!Package.Open(Dialog.FileName())) return;
    int Taken = 0;
    for (int I = 0; I < Package.EntryCount(); ++I) {
      const QString Entry = Package.EntryName(I);
      const int Number = PackageIconNumber(Entry);
      if (Number == 0) continue;
      QByteArray Data;
      // An entry that cannot be read or is too large is skipped, and the rest of the package is
      // still imported.
      if (!Package.ReadEntry(I, kMaxPackageIconSize, Data)) continue;
      // The folder is made when the first icon has been read, so a package without icons leaves no
      // empty set behind. The check on its place follows mkpath, because a root that does not
      // exist yet has no canonical path to compare with.
      if (Taken == 0 && (!QDir().mkpath(Folder) || !DirectlyInside(Folder, Root))) return;
      // The icon library looks for lower-case ".png" names.
      QFile Icon(Folder + Entry.left(3) + QStringLiteral(".png"));
      // An icon counts when all its bytes were written; a short write does not.
      if (Icon.open(QIODevice::WriteOnly | QIODevice::Truncate) && Icon.write(Data) == Data.size()) ++Taken;
    }
    if (Taken == 0) return;
    FillImagesCbx();
    SelectImageSet(Name);
    ApplyImageSetSelection();
    UpdateButtons();
  });
}

void TVisualStyleChooser::SavePkgBtnClick(TObject*) {
  if (FManager == nullptr) return;
  Guard("exporting a package", [this] {
    const QString Set = SelectedSet();
    if (Set.isEmpty()) return;
    TSaveDialog Dialog(nullptr);
    Dialog.SetFilter(Text(kSlotZipFiles) + QStringLiteral("|*.zip"));
    Dialog.SetDefaultExt(QStringLiteral("zip"));
    Dialog.SetFileName(Set);
    Dialog.SetInitialDir(DownloadsDir());
    if (!Dialog.Execute(Handle()) || Dialog.FileName().isEmpty()) return;
    if (QFileInfo::exists(Dialog.FileName()) && !AskReplace()) return;
    TZipPackageWriter Package;
    if (!Package.Create(Dialog.FileName())) return;
    const QString Folder = ImageSetFolder(Set);
    // Icons the set lacks are passed over. The files go in under bare names such as "007.png", the
    // form PackageIconNumber accepts, so an exported package can be opened again.
    for (int Number = 1; Number <= kIconCount; ++Number) {
      const QString File = IconName(Number) + QStringLiteral(".png");
      if (QFileInfo::exists(Folder + File) && !Package.AddFile(File, Folder + File)) return;
    }
    if (!Package.Close()) qCWarning(lcApp, "appearance dialog: the package could not be written");
  });
}

// --- The set folders

void TVisualStyleChooser::AddImgDirBtnClick(TObject*) {
  if (FManager == nullptr) return;
  Guard("making a set", [this] {
    TDoubleInputBoxViewer Input;
    Input.SetFormCaption(Text(kSlotNewImageSet));
    Input.SetLabel1(Text(kSlotName));
    Input.SetShowSecondInput(false);
    if (!Input.Execute(this)) return;
    const QString Name = SafeSetName(Input.ResultStr1());
    const QString Root = ImgResourcesFolder();
    if (Name.isEmpty() || Root.isEmpty() || QFileInfo::exists(Root + Name)) return;
    // The check on disk may tell upper from lower case. This one does not, so "mine" cannot be
    // made beside a listed "Mine".
    for (const QString& Existing : ImagesCbx->Items())
      if (Existing.compare(Name, Qt::CaseInsensitive) == 0) return;
    const QString Folder = ImageSetFolder(Name);
    if (!QDir().mkpath(Folder) || !DirectlyInside(Folder, Root)) return;
    FillImagesCbx();
    SelectImageSet(Name);
    ApplyImageSetSelection();
    UpdateButtons();
  });
}

void TVisualStyleChooser::RemoveImgDirBtnClick(TObject*) {
  if (FManager == nullptr) return;
  Guard("deleting a set", [this] {
    const QString Set = SelectedSet();
    // The set in use is not deleted, nor is a built-in one, even if the button's state were out of
    // date.
    if (Set.isEmpty() || BuiltInSet(Set) || Set == ManagerSettings(FManager)->ImageStyleName()) return;
    if (!ShowQuestionMsg(Text(kSlotDeleteImageSet), Text(kSlotDeleteQuestion))) return;
    const QString Root = ImgResourcesFolder();
    // Built without the trailing slash that ImageSetFolder adds: for a symbolic link, a path
    // ending in a slash means the folder it points to, and the removal must take the link itself.
    const QString Folder = Root + Set;
    // The name comes from a folder listing and not from SafeSetName, so it is checked before
    // anything is deleted.
    if (Root.isEmpty() || SafeSetName(Set) != Set || !DirectlyInside(Folder, Root)) return;
    if (!RemoveSetFolder(Folder)) return;
    FillImagesCbx();
    // If the deleted set was the next one, it is no longer listed and SelectImageSet falls back to
    // the first entry.
    SelectImageSet(ManagerSettings(FManager)->NextImageStyleName());
    ApplyImageSetSelection();
    UpdateButtons();
  });
}

void TVisualStyleChooser::RenamePkgBtnClick(TObject*) {
  if (FManager == nullptr) return;
  Guard("renaming a set", [this] {
    const QString Set = SelectedSet();
    if (Set.isEmpty() || BuiltInSet(Set)) return;
    TDoubleInputBoxViewer Input;
    Input.SetFormCaption(Text(kSlotRenameImageSet));
    Input.SetLabel1(Text(kSlotName));
    Input.SetText1(Set);
    Input.SetShowSecondInput(false);
    if (!Input.Execute(this)) return;
    const QString Name = SafeSetName(Input.ResultStr1());
    const QString Root = ImgResourcesFolder();
    // A new name that differs from the old one in case alone counts as no change and is refused.
    if (Name.isEmpty() || Root.isEmpty() || Name.compare(Set, Qt::CaseInsensitive) == 0) return;
    // Built-in names are refused in any case, even when no folder of that name exists at the
    // moment.
    for (const char* BuiltIn : kBuiltInSets)
      if (Name.compare(QLatin1String(BuiltIn), Qt::CaseInsensitive) == 0) return;
    if (QFileInfo::exists(Root + Name) || !DirectlyInside(Root + Set, Root)) return;
    if (!QDir(Root).rename(Set, Name)) return;
    FillImagesCbx();
    SelectImageSet(Name);
    ApplyImageSetSelection();
    UpdateButtons();
  });
}

// --- Single icons

void TVisualStyleChooser::ImportImgBtnClick(TObject*) {
  if (FManager == nullptr) return;
  Guard("replacing an icon", [this] {
    const QString Set = SelectedSet();
    const QString Icon = SelectedIconName();
    if (Set.isEmpty() || BuiltInSet(Set) || Icon.isEmpty()) return;
    TOpenDialog Dialog(nullptr);
    Dialog.SetFilter(Text(kSlotPngFiles) + QStringLiteral("|*.png"));
    Dialog.SetDefaultExt(QStringLiteral("png"));
    Dialog.SetInitialDir(DownloadsDir());
    if (!Dialog.Execute(Handle()) || !QFileInfo::exists(Dialog.FileName())) return;
    const QString Target = ImageSetFolder(Set) + Icon + QStringLiteral(".png");
    // QFile::copy does not overwrite, so the old icon has to be removed first. A set that lacks
    // this icon simply gains it.
    if (QFileInfo::exists(Target) && !QFile::remove(Target)) return;
    if (!QFile::copy(Dialog.FileName(), Target)) return;
    // The image list still holds the old picture. It is dropped as a whole and loaded again, since
    // FillImageList can only append.
    ResetImageList();
    ImagesLv->Invalidate();
    UpdateButtons();
  });
}

void TVisualStyleChooser::ExportImgBtnClick(TObject*) {
  if (FManager == nullptr) return;
  Guard("saving an icon", [this] {
    const QString Icon = SelectedIconName();
    const QString Source = ImageSetFolder(SelectedSet()) + Icon + QStringLiteral(".png");
    // The set may lack the selected icon, because the list shows an item for each number whether
    // or not its file exists.
    if (Icon.isEmpty() || !QFileInfo::exists(Source)) return;
    TSaveDialog Dialog(nullptr);
    Dialog.SetFilter(Text(kSlotPngFiles) + QStringLiteral("|*.png"));
    Dialog.SetDefaultExt(QStringLiteral("png"));
    Dialog.SetFileName(Icon + QStringLiteral(".png"));
    Dialog.SetInitialDir(DownloadsDir());
    if (!Dialog.Execute(Handle()) || Dialog.FileName().isEmpty()) return;
    if (QFileInfo::exists(Dialog.FileName())) {
      // The old file is removed once the user agrees, because the copy below would fail on an
      // existing one.
      if (!AskReplace() || !QFile::remove(Dialog.FileName())) return;
    }
    QFile::copy(Source, Dialog.FileName());
  });
}

// --- The launcher

TVisualStyleChooserViewer::~TVisualStyleChooserViewer() {
  // Keeps a dialog that outlives its launcher from reporting a result to it.
  if (FDialog != nullptr) FDialog->SetViewer(nullptr);
}

// Called by the dialog when OK is clicked. Setting FResultOk here is what makes Execute return
// true; any other way of closing leaves it false.
void TVisualStyleChooserViewer::SetResult(const QString& aVisualStyleName, const QString& aImageStyleName) {
  FVisualStyleName = aVisualStyleName;
  FImageStyleName = aImageStyleName;
  FResultOk = true;
}

bool TVisualStyleChooserViewer::Execute(TDownloadManager* aDownloadManager) {
  // Cleared first, so that a launcher used twice does not report the OK of an earlier run.
  FResultOk = false;
  if (aDownloadManager == nullptr) return false;
  std::unique_ptr<TVisualStyleChooser> Form;
  TApplication* App = Application();
  Form = std::make_unique<TVisualStyleChooser>(App != nullptr ? App->MainForm() : nullptr);
  Form->AfterConstruction();
  FDialog = Form.get();
  // The launcher and the manager must be set before AfterCreation, which fills the lists only when
  // it has a manager.
  Form->SetViewer(this);
  Form->SetManager(aDownloadManager);
  Form->AfterCreation();
  // If the active window is not a form of this program, the cast gives null and the dialog gets no
  // popup parent.
  Form->SetPopupParent(dynamic_cast<TCustomForm*>(TWinControl::FindControl(ManagerWindows(aDownloadManager)->ActiveFormHandle())));
  Form->ShowModal();
  FDialog = nullptr;
  return FResultOk;
}

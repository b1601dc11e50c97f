// The dialog's sixteen pages: their controls, places and handlers. The texts
// come with the translation.
#include "platform/vcl/Grids.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uDirectorySelector.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uMaskEditEx.h"
#include "ui/controls/uStringGridEx.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/common/uHTTPConfigDlg.h"
#include "web/common/uWebDialogLook.h"

namespace {

// The field column for every helper call that names no aFieldLeft. The cache and downloads pages
// also add to it to place a button behind a field.
constexpr int kFieldLeft = 190;
// The step from row to row: a 22 pixel field and a 6 pixel gap. Row 2 of a page that starts at 12
// lies at 12 + 56 = 68.
constexpr int kRow = 28;

// Gives a new control two separate ties: aForm owns it, while aParent shows it and is the origin
// for aLeft and aTop. A control in a group box moves with the box but belongs to the dialog.
template <typename T>
T* Put(TCustomForm& aForm, TWinControl& aParent, int aLeft, int aTop, int aWidth, int aHeight) {
  auto* Control = TComponent::CreateOwned<T>(aForm);
  Control->SetParent(&aParent);
  Control->SetBounds(aLeft, aTop, aWidth, aHeight);
  return Control;
}

// A label at the left and its drop-down list at the field column.
TComboBox* LabelledList(TCustomForm& aForm, TWinControl& aParent, int aTop, TLabel*& aLabel, int aWidth = 220,
                        int aLeft = 12, int aFieldLeft = kFieldLeft) {
  // The label takes the room before the field less an 8 pixel gap, 190 - 12 - 8 = 170 with the
  // defaults, and sits 4 pixels lower to line up with the 22 pixel box. aLabel is an output, so
  // callers pass the dialog's own label field.
  aLabel = Put<TLabel>(aForm, aParent, aLeft, aTop + 4, aFieldLeft - aLeft - 8, 16);
  auto* Box = Put<TComboBox>(aForm, aParent, aFieldLeft, aTop, aWidth, 22);
  Box->SetStyle(csDropDownList);
  return Box;
}

TEdit* LabelledEdit(TCustomForm& aForm, TWinControl& aParent, int aTop, TLabel*& aLabel, int aWidth = 300,
                    int aLeft = 12, int aFieldLeft = kFieldLeft) {
  aLabel = Put<TLabel>(aForm, aParent, aLeft, aTop + 4, aFieldLeft - aLeft - 8, 16);
  return Put<TEdit>(aForm, aParent, aFieldLeft, aTop, aWidth, 22);
}

// The layout of LabelledList for a number field of fixed width 80. aValue has to lie within the
// limits set just before it, as 3 lies within 1 to 600 for the timeout.
TSpinEdit* LabelledSpin(TCustomForm& aForm, TWinControl& aParent, int aTop, TLabel*& aLabel, int aMin, int aMax,
                        int aValue, int aLeft = 12, int aFieldLeft = kFieldLeft) {
  aLabel = Put<TLabel>(aForm, aParent, aLeft, aTop + 4, aFieldLeft - aLeft - 8, 16);
  auto* Spin = Put<TSpinEdit>(aForm, aParent, aFieldLeft, aTop, 80, 22);
  Spin->SetMinValue(aMin);
  Spin->SetMaxValue(aMax);
  Spin->SetValue(aValue);
  return Spin;
}

// The alignment is cleared before the bounds are set, because an aligned control takes its place
// from its parent and would not keep the position given here.
TSpeedButton* ToolButton(TCustomForm& aForm, TWinControl& aParent, int aLeft, int aTop) {
  auto* Button = MakeWebToolButton(aForm, aParent, QString());
  Button->SetAlign(alNone);
  Button->SetBounds(aLeft, aTop, 23, 22);
  return Button;
}

}  // namespace

// The steps depend on each other: the pages come first because the builders index into Pages, then
// the builders fill the control pointers, and the key filter comes last because it copies those
// pointers as they are at that moment.
void THTTPConfigDlg::BuildPages() {
  // The loop variable refers to the pointer itself, so each slot is filled in place. The order of
  // creation fixes the numbers used below: the Mime types are Pages[1] and the languages Pages[3],
  // though BuildListPages fills both last.
  for (TGenericTabPage*& Page : Pages) Page = AddPage();
  DirectorySelector1 = TComponent::CreateOwned<TDirectorySelector>(*this);
  OpenDialog1 = TComponent::CreateOwned<TOpenDialog>(*this);
  BuildGeneralPages();
  BuildNetworkPages();
  BuildContentPages();
  BuildBrowsingPages();
  BuildListPages();
  // Enter and Escape never reach these boxes' texts.
  FilterEnterEscape({HomePageEdt, SearchEdt, UserAgentEdt, ProxyServerEdt, ProxyUsernameEdt, ProxyPasswordEdt,
                     DownloadsDirEdt, EDMEdt, ParametersEdt, LeftMarginEdt, TopMarginEdt, RightMarginEdt,
                     BottomMarginEdt});
}

// General, fonts, images and certificates.
void THTTPConfigDlg::BuildGeneralPages() {
  TWinControl& General = *Pages[0];
  HomePageEdt = LabelledEdit(*this, General, 12, HomePageLbl);
  SearchEngineCmb = LabelledList(*this, General, 12 + kRow, SearchEngineLbl);
  RenderingEngCb = LabelledList(*this, General, 12 + 2 * kRow, RenderingEngLbl, 300);
  // Shares its handler with the user agent list that BuildNetworkPages creates later. The handler
  // is only stored here, and the captured dialog owns the list that calls it.
  RenderingEngCb->OnChange = [this](TObject* Sender) { UserAgentCmbChange(Sender); };
  EnableSearchSuggestionServiceChk = Put<TCheckBox>(*this, General, 12, 12 + 3 * kRow + 4, 480, 20);
  KeepTrayBarIconRunningChk = Put<TCheckBox>(*this, General, 12, 12 + 4 * kRow + 4, 480, 20);
  DefaultProgramsBtn = Put<TButton>(*this, General, 12, 12 + 6 * kRow, 300, 25);
  DefaultProgramsBtn->OnClick = [this](TObject* Sender) { DefaultProgramsBtnClick(Sender); };
  SPADBtn = Put<TButton>(*this, General, 12, 12 + 7 * kRow + 4, 300, 25);
  SPADBtn->OnClick = [this](TObject* Sender) { SPADBtnClick(Sender); };
  // The desktop has no program-access window to open.
  SPADBtn->SetVisible(false);

  TWinControl& Fonts = *Pages[2];
  // The loop writes each new list through the address of its field, since the fields hold no
  // control yet. The place in the table sets both the row and the label, so moving an entry means
  // moving its caption in FontLbls too.
  TComboBox** FontCombos[] = {&DefaultFontCmb,     &SerifFamilyCmb,  &SansserifFamilyCmb,
                              &CursiveFamilyCmb,   &FantasyFamilyCmb, &MonospaceFamilyCmb,
                              &ShelldlgFontCmb,    &Shelldlg2FontCmb, &SimbolFontCmb};
  for (int I = 0; I < 9; ++I) *FontCombos[I] = LabelledList(*this, Fonts, 12 + I * kRow, FontLbls[I], 260);
  MinimumFontSizeCmb = LabelledList(*this, Fonts, 12 + 9 * kRow + 8, MinimumFontSizeLbl, 100);

  TWinControl& Images = *Pages[4];
  ImageGrp = Put<TGroupBox>(*this, Images, 12, 8, 500, 76);
  UseInternalRbt = Put<TRadioButton>(*this, *ImageGrp, 16, 22, 460, 20);
  UseGDIRbt = Put<TRadioButton>(*this, *ImageGrp, 16, 46, 460, 20);
  PrintBackgroundChk = Put<TCheckBox>(*this, Images, 12, 96, 480, 20);
  // LoadValues and SaveValues use item 0 for no custom value and item n for entry n - 1 of
  // kPixelsPerInch, so the texts of this list must follow that order.
  PPICb = LabelledList(*this, Images, 128, PPILbl, 100);

  TWinControl& Certificates = *Pages[5];
  CertificateManagerBtn = Put<TButton>(*this, Certificates, 12, 12, 220, 25);
  CertificateManagerBtn->OnClick = [this](TObject* Sender) { CertificateManagerBtnClick(Sender); };
  // The desktop keeps no certificate store with a manager of its own.
  CertificateManagerBtn->SetVisible(false);
}

// Network, cache, downloads and cookies.
void THTTPConfigDlg::BuildNetworkPages() {
  TWinControl& Network = *Pages[6];
  HTTPGrp = Put<TGroupBox>(*this, Network, 8, 4, 520, 168);
  SendRefererChk = Put<TCheckBox>(*this, *HTTPGrp, 12, 20, 240, 20);
  SendDoNotTrackChk = Put<TCheckBox>(*this, *HTTPGrp, 260, 20, 250, 20);
  ConnectionsPerHostSpn = LabelledSpin(*this, *HTTPGrp, 46, ConnectionsPerHostLbl, 1, 99, 1);
  // Shows a thousandth of the stored ReadTimeOut: 3 here is saved as 3000.
  TimeoutSpn = LabelledSpin(*this, *HTTPGrp, 46 + kRow, TimeoutLbl, 1, 600, 3);
  UserAgentCmb = LabelledList(*this, *HTTPGrp, 46 + 2 * kRow, UserAgentLbl, 120);
  UserAgentCmb->OnChange = [this](TObject* Sender) { UserAgentCmbChange(Sender); };
  UserAgentEdt = Put<TEdit>(*this, *HTTPGrp, 12, 46 + 3 * kRow, 496, 22);
  ProxyGrp = Put<TGroupBox>(*this, Network, 8, 178, 520, 192);
  UseProxySettingsChk = Put<TCheckBox>(*this, *ProxyGrp, 12, 20, 240, 20);
  ProxyBasicAuthChk = Put<TCheckBox>(*this, *ProxyGrp, 260, 20, 250, 20);
  ProxyServerEdt = LabelledEdit(*this, *ProxyGrp, 46, ProxyServerLbl, 200, 12, 120);
  // Shares the row of the server name, whose field ends at 120 + 200 = 320. Five characters are
  // enough for the top value 65535.
  ProxyPortSpn = LabelledSpin(*this, *ProxyGrp, 46, ProxyPortLbl, 0, 65535, 0, 330, 390);
  ProxyPortSpn->SetMaxLength(5);
  ProxyUsernameEdt = LabelledEdit(*this, *ProxyGrp, 46 + kRow, ProxyUsernameLbl, 200, 12, 120);
  ProxyPasswordEdt = LabelledEdit(*this, *ProxyGrp, 46 + 2 * kRow, ProxyPasswordLbl, 200, 12, 120);
  // Only the display is masked; Text still returns the real password, which SaveValues reads.
  ProxyPasswordEdt->SetPasswordChar(u'*');
  ProxyTypeCmb = LabelledList(*this, *ProxyGrp, 46 + 3 * kRow, ProxyTypeLbl, 380, 12, 120);

  TWinControl& Cache = *Pages[7];
  CacheSizeCmb = LabelledList(*this, Cache, 12, CacheSizeLbl, 120);
  // The list ends at kFieldLeft + 120 and the button follows after 6 pixels. A wider list needs a
  // larger offset, here and in the next row.
  DeleteBtn = ToolButton(*this, Cache, kFieldLeft + 126, 12);
  DeleteBtn->OnClick = [this](TObject* Sender) { DeleteBtnClick(Sender); };
  MaxHistoryLongevityCmb = LabelledList(*this, Cache, 12 + kRow, MaxHistoryLongevityLbl, 120);
  ClearBrowsingHistoryBtn = ToolButton(*this, Cache, kFieldLeft + 126, 12 + kRow);
  ClearBrowsingHistoryBtn->OnClick = [this](TObject* Sender) { ClearBrowsingHistoryBtnClick(Sender); };
  AutomaticCacheClearCmb = LabelledList(*this, Cache, 12 + 2 * kRow, AutomaticCacheClearLbl, 120);
  HistoryDepthCmb = LabelledList(*this, Cache, 12 + 3 * kRow, HistoryDepthLbl, 120);
  // Hidden and disabled, yet still in use: LoadValues selects the stored depth in this list and
  // SaveValues reads it back. Without the list and its items the depth would not survive an OK.
  HistoryDepthLbl->SetVisible(false);
  HistoryDepthCmb->SetVisible(false);
  HistoryDepthCmb->SetEnabled(false);

  TWinControl& Downloads = *Pages[8];
  DownloadsDirEdt = LabelledEdit(*this, Downloads, 12, DownloadsDirLbl, 290);
  DownloadsDirEdt->SetReadOnly(true);
  SelectDirBtn = ToolButton(*this, Downloads, kFieldLeft + 294, 12);
  SelectDirBtn->OnClick = [this](TObject* Sender) { SelectDirBtnClick(Sender); };
  AskForDownloadDirChk = Put<TCheckBox>(*this, Downloads, 12, 12 + kRow + 4, 480, 20);
  ShowDownloadFormChk = Put<TCheckBox>(*this, Downloads, 12, 12 + 2 * kRow + 4, 480, 20);
  EDMGb = Put<TGroupBox>(*this, Downloads, 8, 12 + 3 * kRow + 8, 520, 128);
  UseEDMChk = Put<TCheckBox>(*this, *EDMGb, 12, 20, 480, 20);
  UseEDMChk->OnClick = [this](TObject* Sender) { UseEDMChkClick(Sender); };
  EDMEdt = LabelledEdit(*this, *EDMGb, 46, EDMLbl, 280, 12, 120);
  EDMEdt->SetReadOnly(true);
  SelectEDMBtn = ToolButton(*this, *EDMGb, 404, 46);
  SelectEDMBtn->OnClick = [this](TObject* Sender) { SelectEDMBtnClick(Sender); };
  ParametersEdt = LabelledEdit(*this, *EDMGb, 46 + kRow, ParametersLbl, 180, 12, 120);
  // A starting text only, since LoadValues puts the stored parameters in its place.
  ParametersEdt->SetText(QStringLiteral("%s"));
  URLParamLbl = Put<TLabel>(*this, *EDMGb, 306, 50 + kRow, 200, 16);

  TWinControl& Cookies = *Pages[9];
  AllowCookiesChk = Put<TCheckBox>(*this, Cookies, 12, 16, 480, 20);
  Allow3rdPtyCookiesChk = Put<TCheckBox>(*this, Cookies, 12, 16 + kRow, 480, 20);
  CookieLifetimeCmb = LabelledList(*this, Cookies, 12 + 2 * kRow, CookieLifetimeLbl, 120);
  ShowCookiesBtn = Put<TButton>(*this, Cookies, 12, 12 + 4 * kRow, 180, 25);
  ShowCookiesBtn->OnClick = [this](TObject* Sender) { ShowCookiesBtnClick(Sender); };
  DeleteCookiesBtn = Put<TButton>(*this, Cookies, 200, 12 + 4 * kRow, 180, 25);
  DeleteCookiesBtn->OnClick = [this](TObject* Sender) { DeleteCookiesBtnClick(Sender); };
}

// Printing, data base and security.
void THTTPConfigDlg::BuildContentPages() {
  TWinControl& Printing = *Pages[10];
  MarginsGrb = Put<TGroupBox>(*this, Printing, 8, 4, 520, 84);
  TMaskEditEx** Margins[] = {&LeftMarginEdt, &TopMarginEdt, &RightMarginEdt, &BottomMarginEdt};
  // Lays the margins out two by two: I % 2 gives the column and I / 2 the row. I = 3 lands at Left
  // 268 and Top 50. The edits get their mask in LoadMargins, because it depends on the measuring
  // system.
  for (int I = 0; I < 4; ++I) {
    const int Left = 12 + (I % 2) * 256;
    const int Top = 22 + (I / 2) * kRow;
    MarginLbls[I] = Put<TLabel>(*this, *MarginsGrb, Left, Top + 4, 90, 16);
    *Margins[I] = Put<TMaskEditEx>(*this, *MarginsGrb, Left + 100, Top, 80, 22);
  }
  TitleCmb = LabelledList(*this, Printing, 100, TitleLbl, 160);
  TimeCmb = LabelledList(*this, Printing, 100 + kRow, TimeLbl, 160);
  PageNumberCmb = LabelledList(*this, Printing, 100 + 2 * kRow, PageNumberLbl, 160);

  TWinControl& DataBase = *Pages[11];
  TButton** Checks[] = {&CheckBtn, &CookiesCheckBtn, &BookmarksCheckBtn, &PhishtankCheckBtn};
  for (int I = 0; I < 4; ++I) *Checks[I] = Put<TButton>(*this, DataBase, 12, 12 + I * 34, 260, 28);
  CheckBtn->OnClick = [this](TObject* Sender) { CheckBtnClick(Sender); };
  CookiesCheckBtn->OnClick = [this](TObject* Sender) { CookiesCheckBtnClick(Sender); };
  BookmarksCheckBtn->OnClick = [this](TObject* Sender) { BookmarksCheckBtnClick(Sender); };
  PhishtankCheckBtn->OnClick = [this](TObject* Sender) { PhishtankCheckBtnClick(Sender); };

  TWinControl& Security = *Pages[12];
  PhishingGrp = Put<TGroupBox>(*this, Security, 8, 4, 520, 52);
  PhishTankChk = Put<TCheckBox>(*this, *PhishingGrp, 12, 22, 480, 20);
}

// Tabs and speed dial.
void THTTPConfigDlg::BuildBrowsingPages() {
  TWinControl& Tabs = *Pages[13];
  NewTabGrp = Put<TGroupBox>(*this, Tabs, 8, 4, 520, 48);
  // NewTabItem and NewTabSetting translate between a button's place in this row and the stored
  // value, so the order must not change without them.
  for (int I = 0; I < 3; ++I) NewTabItems[I] = Put<TRadioButton>(*this, *NewTabGrp, 12 + I * 168, 20, 160, 20);
  OnStartupGrp = Put<TGroupBox>(*this, Tabs, 8, 58, 520, 258);
  NewTabRbtn = Put<TRadioButton>(*this, *OnStartupGrp, 12, 20, 480, 20);
  LeftOffRbtn = Put<TRadioButton>(*this, *OnStartupGrp, 12, 44, 480, 20);
  SetOfPagesRbtn = Put<TRadioButton>(*this, *OnStartupGrp, 12, 68, 480, 20);
  StartupPagesLb = Put<TListBox>(*this, *OnStartupGrp, 32, 94, 440, 154);
  // Extended selection adds ranges with Shift and single picks with Ctrl, and it has an effect
  // only while multiple selection is on.
  StartupPagesLb->SetMultiSelect(true);
  StartupPagesLb->SetExtendedSelect(true);
  StartupPagesLb->OnDblClick = [this](TObject* Sender) { EditStartupBtnClick(Sender); };
  AddStartupBtn = ToolButton(*this, *OnStartupGrp, 480, 94);
  RemoveStartupBtn = ToolButton(*this, *OnStartupGrp, 480, 120);
  EditStartupBtn = ToolButton(*this, *OnStartupGrp, 480, 146);
  AddStartupBtn->OnClick = [this](TObject* Sender) { AddStartupBtnClick(Sender); };
  RemoveStartupBtn->OnClick = [this](TObject* Sender) { RemoveStartupBtnClick(Sender); };
  EditStartupBtn->OnClick = [this](TObject* Sender) { EditStartupBtnClick(Sender); };
  CloseAppWithoutQuestionsChk = Put<TCheckBox>(*this, Tabs, 12, 326, 500, 20);

  TWinControl& SpeedDial = *Pages[14];
  BackgroundGbx = Put<TGroupBox>(*this, SpeedDial, 8, 4, 520, 150);
  DefaultBkgRbtn = Put<TRadioButton>(*this, *BackgroundGbx, 12, 20, 160, 20);
  ColorBkgRbt = Put<TRadioButton>(*this, *BackgroundGbx, 12, 46, 160, 20);
  ColorBkgCbx = Put<TColorComboBox>(*this, *BackgroundGbx, 180, 44, 160, 22);
  ColorBkgCbx->SetSelected(clWhite);
  ImageBkgRbtn = Put<TRadioButton>(*this, *BackgroundGbx, 12, 72, 160, 20);
  ImageBkgEdt = Put<TEdit>(*this, *BackgroundGbx, 180, 70, 290, 22);
  ImageBkgEdt->SetReadOnly(true);
  ImageBkgBtn = ToolButton(*this, *BackgroundGbx, 476, 70);
  StretchBkgImgChk = Put<TCheckBox>(*this, *BackgroundGbx, 180, 98, 110, 20);
  ProportionalBkgImgChk = Put<TCheckBox>(*this, *BackgroundGbx, 290, 98, 110, 20);
  CenterBkgImgChk = Put<TCheckBox>(*this, *BackgroundGbx, 400, 98, 110, 20);
  DefaultBkgRbtn->OnClick = [this](TObject* Sender) { DefaultBkgRbtnClick(Sender); };
  ColorBkgRbt->OnClick = [this](TObject* Sender) { ColorBkgRbtClick(Sender); };
  ImageBkgRbtn->OnClick = [this](TObject* Sender) { ImageBkgRbtnClick(Sender); };
  ImageBkgBtn->OnClick = [this](TObject* Sender) { ImageBkgBtnClick(Sender); };
  EntryGbx = Put<TGroupBox>(*this, SpeedDial, 8, 160, 520, 112);
  // The helpers build plain combo boxes only, so this row is placed by hand with their measures:
  // the label is 4 pixels lower and 120 - 12 - 8 = 100 wide.
  EntriesColorCbx = Put<TColorComboBox>(*this, *EntryGbx, 120, 20, 130, 22);
  EntriesColorLbl = Put<TLabel>(*this, *EntryGbx, 12, 24, 100, 16);
  EntriesColorCbx->SetSelected(clSilver);
  TransparencyEdt = LabelledSpin(*this, *EntryGbx, 20, TransparencyLbl, 0, 255, 120, 270, 390);
  EntriesRowsCbx = LabelledList(*this, *EntryGbx, 20 + kRow, EntriesRowsLbl, 60, 12, 120);
  EntriesColumnsCbx = LabelledList(*this, *EntryGbx, 20 + kRow, EntriesColumnsLbl, 60, 270, 390);
  // Both lists hold the numbers 1 to 10, so an index is its number less one, and LoadValues and
  // SaveValues count on this. They are filled before a selection is made: index 2 then shows 3
  // rows and index 5 shows 6 columns.
  for (TComboBox* Box : {EntriesRowsCbx, EntriesColumnsCbx})
    for (int I = 1; I <= 10; ++I) Box->AddItem(QString::number(I));
  EntriesRowsCbx->SetItemIndex(2);
  EntriesColumnsCbx->SetItemIndex(5);
  // LoadValues lets the index go up to 3 for the quality and up to 2 for the size, so the texts
  // have to supply four and three items.
  ImgQualityCbx = LabelledList(*this, *EntryGbx, 20 + 2 * kRow, ImgQualityLbl, 110, 12, 120);
  SizeCbx = LabelledList(*this, *EntryGbx, 20 + 2 * kRow, SizeLbl, 110, 270, 390);
}

// Mime types, languages and links.
void THTTPConfigDlg::BuildListPages() {
  TWinControl& MimeTypes = *Pages[1];
  MimeTypeSG = Put<TStringGridEx>(*this, MimeTypes, 8, 8, 490, 330);
  // The grid starts with a header and one empty row, because a grid has to keep at least one row
  // that is not fixed.
  MimeTypeSG->SetColCount(2);
  MimeTypeSG->SetFixedCols(0);
  MimeTypeSG->SetFixedRows(1);
  MimeTypeSG->SetRowCount(2);
  // Adds to the options the grid already has; assigning goRowSelect alone would drop the others.
  MimeTypeSG->SetOptions(MimeTypeSG->Options() | goRowSelect);
  MimeTypeSG->OnClick = [this](TObject* Sender) { MimeTypeSGClick(Sender); };
  MimeTypeSG->OnDblClick = [this](TObject* Sender) { MimeTypeSGDblClick(Sender); };
  MimeTypeSG->OnResize = [this](TObject* Sender) { FormResize(Sender); };
  AddMimeTypeBtn = ToolButton(*this, MimeTypes, 504, 8);
  RemoveMimeTypeBtn = ToolButton(*this, MimeTypes, 504, 34);
  EditMimeTypeBtn = ToolButton(*this, MimeTypes, 504, 60);
  // There is no entry to remove or edit until LoadValues fills the grid.
  RemoveMimeTypeBtn->SetEnabled(false);
  EditMimeTypeBtn->SetEnabled(false);
  AddMimeTypeBtn->OnClick = [this](TObject* Sender) { AddMimeTypeBtnClick(Sender); };
  RemoveMimeTypeBtn->OnClick = [this](TObject* Sender) { RemoveMimeTypeBtnClick(Sender); };
  EditMimeTypeBtn->OnClick = [this](TObject* Sender) { EditMimeTypeBtnClick(Sender); };
  SearchEdt = Put<TEdit>(*this, MimeTypes, 8, 346, 460, 22);
  SearchBtn = ToolButton(*this, MimeTypes, 474, 346);
  SearchBtn->OnClick = [this](TObject* Sender) { SearchBtnClick(Sender); };

  TWinControl& Languages = *Pages[3];
  LanguageLbx = Put<TListBox>(*this, Languages, 8, 8, 490, 330);
  LanguageNameCmb = Put<TComboBox>(*this, Languages, 8, 346, 460, 22);
  LanguageNameCmb->SetStyle(csDropDownList);
  AddLanguageBtn = ToolButton(*this, Languages, 474, 346);
  RemoveLanguageBtn = ToolButton(*this, Languages, 504, 8);
  UpLanguageBtn = ToolButton(*this, Languages, 504, 34);
  DownLanguageBtn = ToolButton(*this, Languages, 504, 60);
  AddLanguageBtn->OnClick = [this](TObject* Sender) { AddLanguageBtnClick(Sender); };
  RemoveLanguageBtn->OnClick = [this](TObject* Sender) { RemoveLanguageBtnClick(Sender); };
  UpLanguageBtn->OnClick = [this](TObject* Sender) { UpLanguageBtnClick(Sender); };
  DownLanguageBtn->OnClick = [this](TObject* Sender) { DownLanguageBtnClick(Sender); };

  TWinControl& Links = *Pages[15];
  ProtocolsLb = Put<TListBoxEx>(*this, Links, 8, 8, 490, 360);
  // A virtual list stores no strings: it knows a count and asks for each item's text, painting and
  // search through the events below, so these must stay connected. All items share the one height
  // set here.
  ProtocolsLb->SetStyle(lbVirtualOwnerDraw);
  ProtocolsLb->SetItemHeight(19);
  // GetProtocolTexts delivers three texts at once, but the list box takes one, so only the first
  // goes out through Data, and Path and Action are dropped.
  ProtocolsLb->OnData = [this](TWinControl*, int Index, QString& Data) {
    QString Path;
    QString Action;
    GetProtocolTexts(Index, Data, Path, Action);
  };
  ProtocolsLb->OnDataFind = [this](TWinControl*, const QString& Text) { return SearchProtocol(Text); };
  // Both paint events end in DrawProtocolItem. This one is not told why it has to paint, so it
  // asks for a full draw, while the custom event below passes on the action it received.
  ProtocolsLb->OnDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State) {
    DrawProtocolItem(Index, Rect, State, win::ODA_DRAWENTIRE, true);
  };
  ProtocolsLb->SetCustomDrawItem(true);
  ProtocolsLb->OnCustomDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State,
                                         unsigned Action) { DrawProtocolItem(Index, Rect, State, Action, false); };
  ProtocolsLb->OnDblClick = [this](TObject* Sender) { EditProtocolBtnClick(Sender); };
  AddProtocolBtn = ToolButton(*this, Links, 504, 8);
  RemoveProtocolBtn = ToolButton(*this, Links, 504, 34);
  EditProtocolBtn = ToolButton(*this, Links, 504, 60);
  AddProtocolBtn->OnClick = [this](TObject* Sender) { AddProtocolBtnClick(Sender); };
  RemoveProtocolBtn->OnClick = [this](TObject* Sender) { RemoveProtocolBtnClick(Sender); };
  EditProtocolBtn->OnClick = [this](TObject* Sender) { EditProtocolBtnClick(Sender); };
}

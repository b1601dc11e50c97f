#include "web/common/uHTTPConfigDlg.h"

#include <QFileInfo>
#include <exception>

#include "foundation/uCertificates.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uDownloadManagers.h"
#include "foundation/uFileNames.h"
#include "foundation/uLocaleInfo.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uUserAgents.h"
#include "foundation/uWindowsVersion.h"
#include "i18n/uLanguageCodes.h"
#include "i18n/uTranslations.h"
#include "service/manager/uContentTypeActionCalls.h"
#include "service/manager/uHTTPConfigDlgCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/settings/uProtocolList.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uDirectorySelector.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uMaskEditEx.h"
#include "ui/controls/uStringGridEx.h"
#include "ui/dialogs/uDefaultPrograms.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/common/uCookiesViewer.h"
#include "web/common/uWebCommonLog.h"

namespace {

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Refills a list from slots, keeping the selected index unless aReset.
void FillSlots(TComboBox& aBox, std::initializer_list<int> aSlots, bool aReset = false) {
  const int Index = aBox.ItemIndex();
  aBox.ClearItems();
  for (const int Slot : aSlots) aBox.AddItem(T(Slot));
  aBox.SetItemIndex(aReset ? 0 : Index);
}

void FillTexts(TComboBox& aBox, const QStringList& aTexts) {
  const int Index = aBox.ItemIndex();
  aBox.ClearItems();
  for (const QString& Text : aTexts) aBox.AddItem(Text);
  aBox.SetItemIndex(Index);
}

QString Group(int aSlot) { return u' ' + T(aSlot) + u' '; }

}  // namespace

THTTPConfigDlg::THTTPConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx)
    : TWebConfigDlg(AOwner, aDefaultPage, aTabIdx,
                    TWebConfigDlgFrame{.ClientWidth = 730,
                                       .ClientHeight = 470,
                                       .BarHeight = 34,
                                       .BarPadding = TPadding{8, 4, 8, 5},
                                       .StripWidth = kWebConfigTabWidth,  // as wide as its tabs
                                       .BorderStyle = bsDialog}) {
  BuildPages();
  // OK closes the dialog itself once the settings pass and are stored.
  OKBtn->SetModalResult(mrNone);
  OnResize = [this](TObject* Sender) { FormResize(Sender); };
}

THTTPConfigDlg::~THTTPConfigDlg() { DestroyProtocolList(); }

IBrowserSettingsCalls* THTTPConfigDlg::SettingsCalls() { return FCalls; }

void THTTPConfigDlg::AfterConstruction() {
  TWebConfigDlg::AfterConstruction();
  if (FCalls == nullptr) {
    FOwnCalls = CreateHTTPConfigDlgCalls(DownloadManager());
    FCalls = FOwnCalls.get();
  }
  CreateProtocolList();
  FillFontCombos();
  FLanguageCodes = std::make_unique<TLanguageCodeList>();
  QStringList Descriptions;
  if (FLanguageCodes->GetAllLanguageDescriptions(&Descriptions))
    for (const QString& Description : Descriptions) LanguageNameCmb->AddItem(Description);
  LanguageNameCmb->SetItemIndex(0);
  UserAgentCmb->AddItem(T(873));
  UserAgentCmb->AddItem(T(1046));
}

void THTTPConfigDlg::FillFontCombos() {
  QStringList Faces;
  if (const auto Service = DialogService()) static_cast<void>(Service->EnumerateFontFaces(Faces));
  for (TComboBox* Box : {DefaultFontCmb, SerifFamilyCmb, SansserifFamilyCmb, CursiveFamilyCmb, FantasyFamilyCmb,
                         MonospaceFamilyCmb, ShelldlgFontCmb, Shelldlg2FontCmb, SimbolFontCmb})
    for (const QString& Face : Faces) Box->AddItem(Face);
}

void THTTPConfigDlg::UpdateTranslation() {
  SetCaption(T(1024));
  constexpr int kPageSlots[kHTTPConfigPageCount] = {780, 862, 867, 863, 868, 864, 865, 866,
                                                    869, 773, 870, 782, 1346, 1640, 1630, 1981};
  for (int I = 0; I < kHTTPConfigPageCount; ++I) Pages[I]->SetTabCaption(T(kPageSlots[I]));
  OKBtn->SetCaption(T(187));
  CancelBtn->SetCaption(T(186));
  HomePageLbl->SetCaption(T(871));
  SearchEngineLbl->SetCaption(T(1343));
  RenderingEngLbl->SetCaption(T(1491));
  EnableSearchSuggestionServiceChk->SetCaption(T(1587));
  KeepTrayBarIconRunningChk->SetCaption(T(2019));
  DefaultProgramsBtn->SetCaption(T(1255));
  SPADBtn->SetCaption(T(1254));
  AddMimeTypeBtn->SetHint(T(1204));
  RemoveMimeTypeBtn->SetHint(T(1205));
  EditMimeTypeBtn->SetHint(T(1206));
  SearchBtn->SetHint(T(1340));
  for (int I = 0; I < 9; ++I) FontLbls[I]->SetCaption(T(874 + I));
  MinimumFontSizeLbl->SetCaption(T(883));
  AddLanguageBtn->SetHint(T(1207));
  RemoveLanguageBtn->SetHint(T(1208));
  UpLanguageBtn->SetHint(T(1183));
  DownLanguageBtn->SetHint(T(1184));
  ImageGrp->SetCaption(Group(884));
  UseInternalRbt->SetCaption(T(885));
  UseGDIRbt->SetCaption(T(886));
  PrintBackgroundChk->SetCaption(T(887));
  PPILbl->SetCaption(T(888));
  CertificateManagerBtn->SetCaption(T(889));
  HTTPGrp->SetCaption(Group(642));
  SendRefererChk->SetCaption(T(890));
  SendDoNotTrackChk->SetCaption(T(891));
  ConnectionsPerHostLbl->SetCaption(T(893));
  TimeoutLbl->SetCaption(T(1098));
  UserAgentLbl->SetCaption(T(892));
  ProxyGrp->SetCaption(Group(855));
  UseProxySettingsChk->SetCaption(T(894));
  ProxyBasicAuthChk->SetCaption(T(895));
  ProxyServerLbl->SetCaption(T(90));
  ProxyPortLbl->SetCaption(T(793));
  ProxyUsernameLbl->SetCaption(T(802));
  ProxyPasswordLbl->SetCaption(T(803));
  ProxyTypeLbl->SetCaption(T(775));
  CacheSizeLbl->SetCaption(T(896));
  MaxHistoryLongevityLbl->SetCaption(T(897));
  AutomaticCacheClearLbl->SetCaption(T(898));
  DeleteBtn->SetHint(T(899));
  ClearBrowsingHistoryBtn->SetHint(T(900));
  DownloadsDirLbl->SetCaption(T(913));
  SelectDirBtn->SetHint(T(0));
  AskForDownloadDirChk->SetCaption(T(914));
  ShowDownloadFormChk->SetCaption(T(915));
  EDMGb->SetCaption(Group(1753));
  UseEDMChk->SetCaption(T(1752));
  EDMLbl->SetCaption(T(1755));
  SelectEDMBtn->SetHint(T(1754));
  ParametersLbl->SetCaption(T(1756));
  URLParamLbl->SetCaption(QStringLiteral("(%s = URL)"));
  AllowCookiesChk->SetCaption(T(916));
  Allow3rdPtyCookiesChk->SetCaption(T(917));
  CookieLifetimeLbl->SetCaption(T(918));
  ShowCookiesBtn->SetCaption(T(919));
  DeleteCookiesBtn->SetCaption(T(920));
  const QString Unit = IsMetricSystem() ? T(1033) : T(1034);
  MarginsGrb->SetCaption(u' ' + T(932) + QStringLiteral(" (") + Unit + QStringLiteral(") "));
  TMaskEditEx* Margins[] = {LeftMarginEdt, TopMarginEdt, RightMarginEdt, BottomMarginEdt};
  for (int I = 0; I < 4; ++I) {
    MarginLbls[I]->SetCaption(T(933 + I));
    Margins[I]->SetHint(Unit);
    Margins[I]->SetShowHint(true);
  }
  TitleLbl->SetCaption(T(113));
  TimeLbl->SetCaption(T(937));
  PageNumberLbl->SetCaption(T(938));
  CheckBtn->SetCaption(T(946));
  CookiesCheckBtn->SetCaption(T(947));
  BookmarksCheckBtn->SetCaption(T(948));
  PhishtankCheckBtn->SetCaption(T(1370));
  PhishingGrp->SetCaption(Group(1347));
  PhishTankChk->SetCaption(T(1348));
  NewTabGrp->SetCaption(Group(1631));
  NewTabItems[0]->SetCaption(T(871));
  NewTabItems[1]->SetCaption(T(1629));
  NewTabItems[2]->SetCaption(T(1630));
  OnStartupGrp->SetCaption(Group(1636));
  NewTabRbtn->SetCaption(T(1631));
  LeftOffRbtn->SetCaption(T(1637));
  SetOfPagesRbtn->SetCaption(T(1638));
  AddStartupBtn->SetHint(T(1641));
  RemoveStartupBtn->SetHint(T(1642));
  EditStartupBtn->SetHint(T(1643));
  CloseAppWithoutQuestionsChk->SetCaption(T(1792));
  BackgroundGbx->SetCaption(Group(1802));
  DefaultBkgRbtn->SetCaption(T(873));
  ColorBkgRbt->SetCaption(T(786));
  ImageBkgRbtn->SetCaption(T(954));
  ImageBkgBtn->SetHint(T(1882));
  StretchBkgImgChk->SetCaption(T(1803));
  ProportionalBkgImgChk->SetCaption(T(1804));
  CenterBkgImgChk->SetCaption(T(1805));
  EntryGbx->SetCaption(Group(1633));
  EntriesColorLbl->SetCaption(T(786));
  EntriesRowsLbl->SetCaption(T(1801));
  EntriesColumnsLbl->SetCaption(T(1800));
  TransparencyLbl->SetCaption(T(1806));
  ImgQualityLbl->SetCaption(T(1810));
  SizeLbl->SetCaption(T(123));
  AddProtocolBtn->SetHint(T(1209));
  RemoveProtocolBtn->SetHint(T(1210));
  EditProtocolBtn->SetHint(T(1211));
  if (FLanguageCodes) FLanguageCodes->UpdateTranslation();
  FillTranslatedLists();
}

void THTTPConfigDlg::FillTranslatedLists() {
  FillTexts(*SearchEngineCmb, {QStringLiteral("Quillmere web search"), QStringLiteral("Google"),
                               QStringLiteral("Bing"), QStringLiteral("Yandex"), QStringLiteral("Baidu"),
                               QStringLiteral("Yahoo"), QStringLiteral("DuckDuckGo"), QStringLiteral("StartPage"),
                               QStringLiteral("Qwant")});
  FillTexts(*RenderingEngCb, {QStringLiteral("Quillmere"), QStringLiteral("Trident (IE)"),
                              QStringLiteral("Blink (Chromium Embedded Framework)"),
                              QStringLiteral("Blink (WebView2 Runtime)")});
  QStringList Sizes{T(111)};
  for (int I = 7; I <= 20; ++I) Sizes << QString::number(I);
  FillTexts(*MinimumFontSizeCmb, Sizes);
  MinimumFontSizeCmb->SetItemIndex(0);
  FillTexts(*PPICb, {T(873), QStringLiteral("48"), QStringLiteral("72"), QStringLiteral("96"), QStringLiteral("150"),
                     QStringLiteral("192"), QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200"),
                     QStringLiteral("2400")});
  PPICb->SetItemIndex(0);
  const int Agent = UserAgentCmb->ItemIndex();
  UserAgentCmb->ClearItems();
  UserAgentCmb->AddItem(T(873));
  UserAgentCmb->AddItem(T(1046));
  UserAgentCmb->SetItemIndex(Agent);
  FillSlots(*ProxyTypeCmb, {856, 857, 858, 859, 860, 861});
  QStringList CacheSizes{T(111)};
  for (int MiB = 8; MiB <= 512; MiB *= 2) CacheSizes << QString::number(MiB) + QStringLiteral(" MiB");
  FillTexts(*CacheSizeCmb, CacheSizes);
  FillSlots(*MaxHistoryLongevityCmb, {111, 901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911});
  FillSlots(*AutomaticCacheClearCmb, {912, 901, 902, 908, 911});
  FillTexts(*HistoryDepthCmb, {T(111), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                               QStringLiteral("20")});
  FillSlots(*CookieLifetimeCmb, {111, 921, 922, 923, 924, 925, 926, 927, 928, 929, 930, 931, 873});
  for (TComboBox* Box : {TitleCmb, TimeCmb, PageNumberCmb}) FillSlots(*Box, {939, 940, 941, 942, 943, 944, 945});
  FillSlots(*ImgQualityCbx, {1811, 873, 1812, 1813});
  FillSlots(*SizeCbx, {1814, 1815, 1816});
  const int Language = LanguageNameCmb->ItemIndex();
  if (FLanguageCodes && LanguageNameCmb->ItemCount() > 0) {
    QStringList Descriptions;
    if (FLanguageCodes->GetAllLanguageDescriptions(&Descriptions)) FillTexts(*LanguageNameCmb, Descriptions);
    LanguageNameCmb->SetItemIndex(Language);
  }
}

void THTTPConfigDlg::AfterCreation() {
  TWebConfigDlg::AfterCreation();
  if (FCalls && LoadProtocols()) RefreshProtocolList();
}

void THTTPConfigDlg::LoadButtonImages() {
  LoadGlyphs({{4, {AddMimeTypeBtn, AddLanguageBtn, AddStartupBtn, AddProtocolBtn}},
              {178, {RemoveMimeTypeBtn, RemoveLanguageBtn, RemoveStartupBtn, RemoveProtocolBtn}},
              {156, {EditMimeTypeBtn, EditStartupBtn, EditProtocolBtn}},
              {194, {SearchBtn}},
              {72, {UpLanguageBtn}},
              {53, {DownLanguageBtn}},
              {31, {DeleteBtn, ClearBrowsingHistoryBtn}},
              {111, {SelectDirBtn, SelectEDMBtn, ImageBkgBtn}}});
}

void THTTPConfigDlg::FormShow(TObject* Sender) {
  DefaultProgramsBtn->SetVisible(IsWindowsVistaOrNewer() && !IsWindows8OrNewer());
  TWebConfigDlg::FormShow(Sender);
  FormResize(this);
}

void THTTPConfigDlg::FormResize(TObject*) {
  const int Ppi = GetScreenPixelsPerInch() > 0 ? GetScreenPixelsPerInch() : 96;
  const int Second = 50 * Ppi / 96;
  MimeTypeSG->SetColWidths(1, Second);
  MimeTypeSG->SetColWidths(0, std::max(0, MimeTypeSG->AvailableWidth() - Second - 1));
}

void THTTPConfigDlg::OKBtnClick(TObject* Sender) {
  if (PrintingPositionsClash()) {
    // Every edit stays for the user to correct the positions.
    ShowErrorMessage(Handle(), Caption(), T(45));
    return;
  }
  // Settings that could not be stored are not reported to the launcher as stored.
  try {
    TWebConfigDlg::OKBtnClick(Sender);
  } catch (const std::exception& E) {
    qCWarning(lcWebCommon, "web settings: the settings could not be stored: %s", E.what());
  }
  SetModalResult(mrOk);
}

bool THTTPConfigDlg::PrintingPositionsClash() const {
  const int Title = TitleCmb->ItemIndex();
  const int Time = TimeCmb->ItemIndex();
  const int PageNumber = PageNumberCmb->ItemIndex();
  return (Title > 0 && (Title == Time || Title == PageNumber)) || (Time > 0 && Time == PageNumber);
}

void THTTPConfigDlg::UpdateUserAgentEdit() {
  const bool Default = UserAgentCmb->ItemIndex() == 0;
  UserAgentEdt->SetReadOnly(Default);
  UserAgentEdt->SetEnabled(!Default);
}

void THTTPConfigDlg::UserAgentCmbChange(TObject*) {
  if (UserAgentCmb->ItemIndex() == 0) UserAgentEdt->SetText(GetUserAgent(0));
  UpdateUserAgentEdit();
}

void THTTPConfigDlg::UpdateEDMControls() {
  const bool Use = UseEDMChk->Checked();
  for (TWinControl* Control : std::initializer_list<TWinControl*>{EDMLbl, EDMEdt, SelectEDMBtn, ParametersLbl,
                                                                   ParametersEdt, URLParamLbl})
    Control->SetEnabled(Use);
}

void THTTPConfigDlg::UseEDMChkClick(TObject*) { UpdateEDMControls(); }

void THTTPConfigDlg::SelectDirBtnClick(TObject*) {
  DirectorySelector1->SetInitialDir(DownloadsDirEdt->Text());
  DirectorySelector1->SetCaption(SelectDirBtn->Hint());
  if (DirectorySelector1->Execute()) DownloadsDirEdt->SetText(DirectorySelector1->SelectedDir());
}

void THTTPConfigDlg::SelectEDMBtnClick(TObject*) {
  // Programs on this desktop carry no extension to filter by.
  OpenDialog1->SetFilter(T(1755) + QStringLiteral("|*"));
  OpenDialog1->SetDefaultExt(QString());
  OpenDialog1->SetInitialDir(GetProgramFilesFolder());
  OpenDialog1->SetFileName(QString());
  if (!OpenDialog1->Execute(Handle()) || !QFileInfo::exists(OpenDialog1->FileName())) return;
  EDMEdt->SetText(OpenDialog1->FileName());
  ParametersEdt->SetText(GetDownloadManagerParams(QFileInfo(OpenDialog1->FileName()).fileName()));
}

void THTTPConfigDlg::ImageBkgBtnClick(TObject*) {
  OpenDialog1->SetFilter(T(1302) + QStringLiteral("|*.jpg;*.jpeg;*.png;*.bmp|"));
  OpenDialog1->SetDefaultExt(QString());
  OpenDialog1->SetInitialDir(GetMyPicturesFolder());
  OpenDialog1->SetFileName(QString());
  if (OpenDialog1->Execute(Handle()) && QFileInfo::exists(OpenDialog1->FileName()))
    ImageBkgEdt->SetText(OpenDialog1->FileName());
}

void THTTPConfigDlg::KeepOneBackground(TRadioButton* aChecked) {
  if (!aChecked->Checked() || FUpdatingValues) return;
  for (TRadioButton* Button : {DefaultBkgRbtn, ColorBkgRbt, ImageBkgRbtn})
    if (Button != aChecked) Button->SetChecked(false);
}

void THTTPConfigDlg::DefaultBkgRbtnClick(TObject*) { KeepOneBackground(DefaultBkgRbtn); }
void THTTPConfigDlg::ColorBkgRbtClick(TObject*) { KeepOneBackground(ColorBkgRbt); }
void THTTPConfigDlg::ImageBkgRbtnClick(TObject*) { KeepOneBackground(ImageBkgRbtn); }

void THTTPConfigDlg::DefaultProgramsBtnClick(TObject*) {
  static_cast<void>(LaunchDefaultProgramsUI(QStringLiteral("Quillmere")));
}

// Hidden: the desktop has no program-access window.
void THTTPConfigDlg::SPADBtnClick(TObject*) {}

// Hidden: there is no system certificate manager to open.
void THTTPConfigDlg::CertificateManagerBtnClick(TObject*) { static_cast<void>(ShowCertificateManager(Handle())); }

void THTTPConfigDlg::ShowCookiesBtnClick(TObject*) {
  TCookiesFormViewer Viewer;
  static_cast<void>(Viewer.Execute(this));
}

int THTTPConfigDlg::NewTabItemIndex() const {
  for (int I = 0; I < 3; ++I)
    if (NewTabItems[I]->Checked()) return I;
  return -1;
}

void THTTPConfigDlg::SetNewTabItemIndex(int aIndex) {
  for (int I = 0; I < 3; ++I) NewTabItems[I]->SetChecked(I == aIndex);
}

IContentTypeActionCalls* THTTPConfigDlg::ContentTypes() const { return ContentTypeActionCalls(DownloadManager()); }

/*
 * Builds and runs the modal About dialog, with a logo and OK button on the right and scrolling
 * credits on the left. The constructor lays everything out for 96 dots per inch with English
 * captions, AfterCreation loads the logo, and FormShow swaps in the translated wording and the
 * current year. The viewer's Execute drives these steps in order and blocks until the dialog
 * closes. A clicked link leaves its tag with the viewer and then closes the dialog through the OK
 * button. Viewer and form point at each other, and whichever goes first clears the other's
 * pointer.
 */
#include "app/uAboutFrm.h"

#include <QDate>
#include <algorithm>
#include <exception>
#include <memory>

#include "app/uAppLog.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ScrollBox.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"

namespace {

// Item numbers in the translation table, looked up through Text each time the form is shown.
constexpr int kSlotAbout = 1253;
constexpr int kSlotWebPage = 1278;
constexpr int kSlotThirdParty = 1293;
constexpr int kSlotLicense = 1294;
constexpr int kSlotThanks = 1635;
constexpr int kSlotTranslator = 1646;
constexpr int kSlotOk = 187;
// The product's web page.
constexpr int kWebPageTag = 1000;
// The rows: the bullets at x 5, the names at 17, the licences at 200 and the
// one "Details" at 267, a row every 18 pixels (at 96 dots per inch).
constexpr int kBulletX = 5;
constexpr int kNameX = 17;
constexpr int kLicenceX = 200;
constexpr int kDetailsX = 267;
constexpr int kRowHeight = 18;
// The least room between a name and its licence link.
constexpr int kColumnGap = 8;
// The column of the logo and the OK button.
constexpr int kColumnWidth = 150;
// The notice as the form carries it; FormShow puts in the current year.
constexpr const char* kNotice = "Copyright \u00A9 2010-%1 the Quillmere developers";
// The names that the wording of these rows leaves to us.
constexpr const char* kTranslator = "The Quillmere team";
constexpr const char* kStyleVendor = "Quillmere style palettes";

// The credited rows: caption, name tag, licence tag (0: none), licence caption
// translated, "Details" tag (0: none).
struct TCreditRow {
  const char* Caption;
  // Tags identify links, not row positions: 8 is skipped. A licence tag is its name tag plus 100
  // and a details tag plus 200, so row 6 has 6, 106 and 206. They must stay distinct, from
  // kWebPageTag too, because the viewer receives nothing but the tag.
  int NameTag;
  int LicenceTag;
  // False keeps the English caption the constructor gave the link.
  bool TranslatedLicence;
  int DetailsTag;
};
constexpr TCreditRow kCredits[] = {
    {"Indy.Sockets (VCL)", 1, 101, true, 0},
    {"SQLite", 2, 102, true, 0},
    {"OpenSSL", 3, 103, true, 0},
    {"Hunspell", 4, 104, true, 0},
    {"Fugue and Diagona Icons", 5, 105, true, 0},
    {"Chromium Embedded Framework", 6, 106, true, 206},
    {"PhishTank", 7, 107, true, 0},
    {"Yandex Safe Browsing", 9, 109, true, 0},
    {"AdAway", 10, 110, true, 0},
    {"VCL Style Utils", 11, 111, true, 0},
    {"FatCow Icons", 12, 112, true, 0},
    {kStyleVendor, 13, 0, false, 0},
    {"Tor project", 14, 114, false, 0},
    {"Virtual-TreeView project", 15, 115, false, 0},
    {"Microsoft Edge WebView2 runtime", 16, 116, false, 0},
};

QString Text(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TAboutFrm::TAboutFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("About"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetStayOnTop(true);
  SetColor(clBtnFace);
  SetBounds(0, 0, 556, 294);

  LogoImg = TComponent::CreateOwned<TImage>(*this);
  LogoImg->SetParent(this);
  LogoImg->SetBounds(556 - kColumnWidth, 0, kColumnWidth, kColumnWidth);
  LogoImg->SetTransparent(true);
  LogoImg->SetCenter(true);
  OkBtn = TComponent::CreateOwned<TButton>(*this);
  OkBtn->SetParent(this);
  // The 25 pixels on either side centre the 100 wide button in the 150 wide column.
  OkBtn->SetBounds(556 - kColumnWidth + 25, 294 - 40, 100, 28);
  OkBtn->SetCaption(QStringLiteral("Ok"));
  OkBtn->SetDefault(true);
  // This result ends the modal loop, and LinkClick relies on it to close the dialog.
  OkBtn->SetModalResult(mrOk);

  AppNameLbl = AddLabel(*this, QStringLiteral("Quillmere"), 12, 10);
  TFont Bold = AppNameLbl->Font();
  Bold.SetStyle(fsBold);
  Bold.SetHeight(-16);
  AppNameLbl->Font().Assign(Bold);
  AppNameLbl->AdjustBounds();
  CopyrightLbl = AddLabel(*this, QString::fromUtf8(kNotice).arg(2024), 12, 38);
  WebPageLbl = AddLink(*this, QStringLiteral("Web page"), kWebPageTag, 12, 58);

  ThirdPartySBx = TComponent::CreateOwned<TScrollBox>(*this);
  ThirdPartySBx->SetParent(this);
  // Leaves a margin of 12 on each side: the box ends at 394, the logo column starts at 406.
  ThirdPartySBx->SetBounds(12, 84, 556 - kColumnWidth - 24, 294 - 96);
  ThirdPartySBx->SetColor(clWindow);
  // Running top of the next row: 4, 22, 48, then 66 for the first credit. The fifteenth credit
  // lands at 318, beyond the box's height of 198, hence the scrolling.
  int Y = 4;
  std::vector<TLabel*> Names;
  std::vector<TLabel*> Columns;
  ThanksLbl = AddLabel(*ThirdPartySBx, QStringLiteral("Special thanks go to :"), kBulletX, Y);
  Y += kRowHeight;
  AddLabel(*ThirdPartySBx, QStringLiteral("\u25CF"), kBulletX, Y);
  TranslatorLbl = AddLabel(*ThirdPartySBx, QStringLiteral("%1 (translator)").arg(QLatin1String(kTranslator)), kNameX, Y);
  Y += kRowHeight + 8;
  ThirdPartyLbl = AddLabel(*ThirdPartySBx, QStringLiteral("Third party software and icons included :"), kBulletX, Y);
  Y += kRowHeight;
  for (const TCreditRow& Row : kCredits) {
    AddLabel(*ThirdPartySBx, QStringLiteral("\u25CF"), kBulletX, Y);
    Names.push_back(AddLink(*ThirdPartySBx, QString::fromUtf8(Row.Caption), Row.NameTag, kNameX, Y));
    if (Row.LicenceTag != 0) {
      TLabel* Licence = AddLink(*ThirdPartySBx, QStringLiteral("License"), Row.LicenceTag, kLicenceX, Y);
      Columns.push_back(Licence);
      if (Row.TranslatedLicence) FTranslatedLicenceLinks.push_back(Licence);
    }
    if (Row.DetailsTag != 0) Columns.push_back(AddLink(*ThirdPartySBx, QStringLiteral("Details"), Row.DetailsTag, kDetailsX, Y));
    Y += kRowHeight;
  }
  // The screen's font may write the names wider than the font the columns
  // were laid out for: the licence links then move right, all by the same.
  int Widest = 0;
  for (const TLabel* Name : Names) Widest = std::max(Widest, Name->Left() + Name->Width());
  // With the widest name ending at 210, the shift is 210 + 8 - 200 = 18, so licences move to 218
  // and "Details" to 285. A negative shift is ignored, so the columns never move left of their
  // design position.
  if (const int Shift = Widest + kColumnGap - kLicenceX; Shift > 0)
    for (TLabel* Link : Columns) Link->SetLeft(Link->Left() + Shift);
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

TAboutFrm::~TAboutFrm() {
  // The cursor belongs to the whole screen, and a form destroyed under the pointer may get no
  // mouse-leave to restore it. Other cursors are left alone.
  if (ScreenCursor() == crHandPoint) SetScreenCursor(crDefault);
}

TLabel* TAboutFrm::AddLabel(TWinControl& aParent, const QString& aCaption, int X, int Y) {
  // The form owns the label even when the scroll box is its parent.
  auto* Label = TComponent::CreateOwned<TLabel>(*this);
  Label->SetParent(&aParent);
  Label->SetLeft(X);
  Label->SetTop(Y);
  Label->SetCaption(aCaption);
  return Label;
}

TLabel* TAboutFrm::AddLink(TWinControl& aParent, const QString& aCaption, int aTag, int X, int Y) {
  TLabel* Link = AddLabel(aParent, aCaption, X, Y);
  Link->SetTag(aTag);
  TFont Font = Link->Font();
  Font.SetColor(clBlue);
  Font.SetStyle(fsUnderline);
  Link->Font().Assign(Font);
  // Refits the label once the underlined font is in place.
  Link->AdjustBounds();
  Link->OnClick = [this](TObject* Sender) { LinkClick(Sender); };
  Link->OnMouseEnter = [](TObject*) { SetScreenCursor(crHandPoint); };
  Link->OnMouseLeave = [](TObject*) { SetScreenCursor(crDefault); };
  FLinks.push_back(Link);
  return Link;
}

// Searches in creation order and gives null when no link carries the tag.
TLabel* TAboutFrm::LinkByTag(int aTag) const {
  for (TLabel* Link : FLinks)
    if (Link->Tag() == aTag) return Link;
  return nullptr;
}

void TAboutFrm::AfterCreation() {
  TChildFormEx::AfterCreation();
  // Without the image library the dialog still opens, just with no logo.
  if (GlobalImgLibrary == nullptr) return;
  // White behind the logo, or the panel colour of a style of the user's own.
  TDownloadManager* Manager = DownloadManager();
  const TColor Background = Manager != nullptr && !ManagerSettings(Manager)->DefaultStyle() && AreStylesEnabled()
                                ? TCustomUxTheme::GetPanelBkgColor()
                                : clWhite;
  GlobalImgLibrary->LoadResourceImage(QStringLiteral("LOGOBITMAP"), LogoImg, Background);
}

// Each new caption is followed by AdjustBounds, so that a longer translation widens its label.
void TAboutFrm::FormShow(TObject*) {
  AppNameLbl->SetCaption(GetAppNameAndVersion() + QStringLiteral(" (64 bits)"));
  AppNameLbl->AdjustBounds();
  CopyrightLbl->SetCaption(QString::fromUtf8(kNotice).arg(QDate::currentDate().year()));
  CopyrightLbl->AdjustBounds();
  SetCaption(Text(kSlotAbout) + QStringLiteral(" Quillmere"));
  WebPageLbl->SetCaption(Text(kSlotWebPage));
  WebPageLbl->AdjustBounds();
  ThirdPartyLbl->SetCaption(Text(kSlotThirdParty));
  ThirdPartyLbl->AdjustBounds();
  ThanksLbl->SetCaption(Text(kSlotThanks));
  ThanksLbl->AdjustBounds();
  OkBtn->SetCaption(Text(kSlotOk));
  for (TLabel* Licence : FTranslatedLicenceLinks) {
    Licence->SetCaption(Text(kSlotLicense));
    Licence->AdjustBounds();
  }
  TranslatorLbl->SetCaption(QLatin1String(kTranslator) + QStringLiteral(" (") + Text(kSlotTranslator) +
                            QLatin1Char(')'));
  TranslatorLbl->AdjustBounds();
  ThirdPartySBx->SetVertScrollPosition(0);
}

void TAboutFrm::LinkClick(TObject* aSender) {
  const auto* Link = dynamic_cast<const TLabel*>(aSender);
  // The tag has to be stored before the click below, because closing runs FormClose, which drops
  // the viewer.
  if (Link != nullptr && FViewer != nullptr) FViewer->SetShowWebPage(static_cast<int>(Link->Tag()));
  SetScreenCursor(crDefault);
  OkBtn->PerformClick();
}

void TAboutFrm::FormClose(TObject*, TCloseAction& aAction) {
  // Both directions are cut here, so a viewer destroyed later no longer reaches for this form.
  if (FViewer != nullptr) FViewer->SetDialog(nullptr);
  FViewer = nullptr;
  aAction = caFree;
}

TAboutFrmViewer::~TAboutFrmViewer() {
  // Covers a viewer that goes while its dialog is still open: the form then finds null and skips
  // its calls.
  if (FDialog != nullptr) FDialog->SetViewer(nullptr);
}

bool TAboutFrmViewer::Execute(TCustomForm* aParentForm) {
  // Zero means no link was clicked; it also wipes the choice of an earlier run.
  FShowWebPage = 0;
  std::unique_ptr<TAboutFrm> Form;
  TApplication* App = Application();
  Form = std::make_unique<TAboutFrm>(App != nullptr ? App->MainForm() : nullptr);
  Form->AfterConstruction();
  FDialog = Form.get();
  // Has to precede ShowModal, or a clicked link would have nowhere to leave its tag.
  Form->SetViewer(this);
  Form->SetPopupParent(aParentForm);
  Form->AfterCreation();
  Form->ShowModal();
  // The form is destroyed on return, so the pointer must not outlive this call. The result is true
  // however the dialog was closed; the link choice is in FShowWebPage.
  FDialog = nullptr;
  return true;
}

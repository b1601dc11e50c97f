/*
 * Builds the settings dialog from its pages, connects the controls to their handlers and decides
 * which object the settings come from. The constructor creates the pages first, then every page's
 * controls, and wires them last, because each step uses the pointers set by the one before. The
 * lock for the URL-scheme rules follows in AfterConstruction and the working copy of the rules in
 * AfterCreation. The rule list stores no rows of its own: its events fetch text and drawing from
 * that copy by index. FUpdatingValues keeps the background buttons from reacting while it is set.
 */
#include "web/trident/uTridentConfigDlg.h"

#include <QFileInfo>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uDownloadManagers.h"
#include "foundation/uFileNames.h"
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "service/manager/uBrowserConfigCalls.h"
#include "storage/settings/uProtocolList.h"

namespace {

constexpr int kClientHeight = 520;
constexpr int kSlotImageFiles = 1302;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TTridentConfigDlg::TTridentConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx)
    : TWebConfigDlg(AOwner, aDefaultPage, aTabIdx, TWebConfigDlgFrame{.ClientHeight = kClientHeight}) {
  // The pages are handed over by the address of their pointers, which are null until this call
  // fills them. The Create methods below use them as parents, so this has to come first.
  AddPages({&GeneralTp, &NetworkTp, &DataBaseTp, &SecurityTp, &TabsTp, &SpeedDialTp, &LinksTp});
  OpenDialog1 = TComponent::CreateOwned<TOpenDialog>(*this);

  CreateGeneralPage();
  CreateNetworkPage();
  CreateDataBasePage();
  CreateSecurityPage();
  CreateTabsPage();
  CreateSpeedDialPage();
  CreateLinksPage();
  // Has to follow all the Create methods, since it dereferences the controls they make.
  WireHandlers();
}

// The rules are cleared while their lock still exists, and only then is the lock marked. The test
// covers a dialog destroyed before AfterConstruction made the lock.
TTridentConfigDlg::~TTridentConfigDlg() {
  ClearProtocolList();
  if (ProtocolListCS) ProtocolListCS->MarkDestroyed();
}

// Gives null when the dialog was opened by a viewer of another kind, so callers have to test the
// result.
TTridentConfigDlgLauncher* TTridentConfigDlg::ConfigDlgViewer() const {
  return dynamic_cast<TTridentConfigDlgLauncher*>(Viewer());
}

void TTridentConfigDlg::AfterConstruction() {
  TWebConfigDlg::AfterConstruction();
  // Rules() passes this pointer on, so until here the rule methods would work with a null lock.
  // AfterCreation, which copies the rules, relies on it.
  ProtocolListCS = std::make_unique<TCriticalSectionWrapper>();
  UserAgentCmb->BeginItemsUpdate();
  UserAgentCmb->ClearItems();
  // The order matters: UpdateUserAgentEdit takes item 0 for the default user agent and any other
  // index for the user's own.
  UserAgentCmb->AddItem(T(873));
  UserAgentCmb->AddItem(T(1046));
  UserAgentCmb->EndItemsUpdate();
}

void TTridentConfigDlg::AfterCreation() {
  TWebConfigDlg::AfterCreation();
  // The working copy of the rules is the program's: none without it.
  if (DownloadManager() != nullptr && CopyProtocolList()) RefreshProtocolsLb();
}

void TTridentConfigDlg::LoadButtonImages() {
  LoadGlyphs({{31, {ClearBrowsingHistoryBtn}},
              {4, {AddStartupBtn, AddProtocolBtn}},
              {178, {RemoveStartupBtn, RemoveProtocolBtn}},
              {156, {EditStartupBtn, EditProtocolBtn}},
              {111, {ImageBkgBtn}}});
}

// An override wins on each call and stays owned by whoever set it; otherwise one object is made on
// first use and kept by the dialog. An override set after AfterCreation no longer affects the
// rules already copied there.
IBrowserSettingsCalls* TTridentConfigDlg::Calls() {
  if (FCallsOverride != nullptr) return FCallsOverride;
  if (!FCalls) FCalls = CreateBrowserConfigCalls(DownloadManager());
  return FCalls.get();
}

IBrowserSettingsCalls* TTridentConfigDlg::SettingsCalls() { return Calls(); }

void TTridentConfigDlg::WireHandlers() {
  // Wraps a member function in a closure on this dialog, so that the table below needs one line
  // per event.
  const auto Bind = [this](TNotifyEvent& aEvent, void (TTridentConfigDlg::*aHandler)(TObject*)) {
    aEvent = [this, aHandler](TObject* Sender) { (this->*aHandler)(Sender); };
  };
  Bind(UserAgentCmb->OnChange, &TTridentConfigDlg::UserAgentCmbChange);
  // Shares the user agent's handler, so changing the engine refreshes the user agent field too.
  Bind(RenderingEngCb->OnChange, &TTridentConfigDlg::UserAgentCmbChange);
  Bind(BookmarksCheckBtn->OnClick, &TTridentConfigDlg::BookmarksCheckBtnClick);
  Bind(PhishtankCheckBtn->OnClick, &TTridentConfigDlg::PhishtankCheckBtnClick);
  Bind(ClearBrowsingHistoryBtn->OnClick, &TTridentConfigDlg::ClearBrowsingHistoryBtnClick);
  Bind(AddStartupBtn->OnClick, &TTridentConfigDlg::AddStartupBtnClick);
  Bind(RemoveStartupBtn->OnClick, &TTridentConfigDlg::RemoveStartupBtnClick);
  Bind(EditStartupBtn->OnClick, &TTridentConfigDlg::EditStartupBtnClick);
  Bind(StartupPagesLb->OnDblClick, &TTridentConfigDlg::EditStartupBtnClick);
  Bind(DefaultBkgRbtn->OnClick, &TTridentConfigDlg::DefaultBkgRbtnClick);
  Bind(ColorBkgRbt->OnClick, &TTridentConfigDlg::ColorBkgRbtClick);
  Bind(ImageBkgRbtn->OnClick, &TTridentConfigDlg::ImageBkgRbtnClick);
  Bind(ImageBkgBtn->OnClick, &TTridentConfigDlg::ImageBkgBtnClick);
  Bind(AddProtocolBtn->OnClick, &TTridentConfigDlg::AddProtocolBtnClick);
  Bind(RemoveProtocolBtn->OnClick, &TTridentConfigDlg::RemoveProtocolBtnClick);
  Bind(EditProtocolBtn->OnClick, &TTridentConfigDlg::EditProtocolBtnClick);
  Bind(ProtocolsLb->OnDblClick, &TTridentConfigDlg::EditProtocolBtnClick);
  // Called for each row the list needs. A row whose rule cannot be fetched shows empty text.
  ProtocolsLb->OnData = [this](TWinControl*, int Index, QString& Data) {
    QString Action;
    if (!GetProtocolInfo(Index, Data, Action)) Data.clear();
  };
  ProtocolsLb->OnDataFind = [this](TWinControl*, const QString& FindString) { return SearchProtocol(FindString); };
  ProtocolsLb->OnDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State) {
    // A plain draw request has no action of its own, so one is supplied. Of the bits
    // DrawProtocolItem tests, 0x80000001 & 0x3 leaves 0x1, a full draw, and the selection is then
    // taken from the list's item index and not from State.
    DrawProtocolItem(Index, Rect, State, 0x80000001u);
  };
  ProtocolsLb->OnCustomDrawItem = [this](TWinControl*, int Index, const TRect& Rect, TOwnerDrawState State,
                                         unsigned Action) { DrawProtocolItem(Index, Rect, State, Action); };
  FilterEnterEscape({HomePageEdt, UserAgentEdt, ProxyServerEdt, ProxyUsernameEdt, ProxyPasswordEdt});
}

void TTridentConfigDlg::UserAgentCmbChange(TObject*) { UpdateUserAgentEdit(); }

// Leaving the default keeps its text in the field, so the user starts from a working string. An
// index of -1, with nothing chosen, counts as not default and leaves the field open.
void TTridentConfigDlg::UpdateUserAgentEdit() {
  const bool Default = UserAgentCmb->ItemIndex() == 0;
  if (Default) UserAgentEdt->SetText(GetUserAgent(UA_KIND_IE11));
  UserAgentEdt->SetReadOnly(Default);
  UserAgentEdt->SetEnabled(!Default);
}

// The three background buttons have different parents, so they do not switch each other off and
// each handler clears the other two. Testing Checked ends the chain: a button that is just being
// cleared returns at once.
void TTridentConfigDlg::DefaultBkgRbtnClick(TObject*) {
  if (FUpdatingValues || !DefaultBkgRbtn->Checked()) return;
  ColorBkgRbt->SetChecked(false);
  ImageBkgRbtn->SetChecked(false);
}

void TTridentConfigDlg::ColorBkgRbtClick(TObject*) {
  if (FUpdatingValues || !ColorBkgRbt->Checked()) return;
  DefaultBkgRbtn->SetChecked(false);
  ImageBkgRbtn->SetChecked(false);
}

void TTridentConfigDlg::ImageBkgRbtnClick(TObject*) {
  if (FUpdatingValues || !ImageBkgRbtn->Checked()) return;
  DefaultBkgRbtn->SetChecked(false);
  ColorBkgRbt->SetChecked(false);
}

void TTridentConfigDlg::ImageBkgBtnClick(TObject*) {
  OpenDialog1->SetFilter(T(kSlotImageFiles) + QStringLiteral("|*.jpg;*.jpeg;*.png;*.bmp|"));
  OpenDialog1->SetDefaultExt(QString());
  OpenDialog1->SetInitialDir(GetMyPicturesFolder());
  // Cancelling, or naming a file that does not exist, leaves the former picture in place. The path
  // is stored in absolute form, so it does not depend on the working directory.
  if (OpenDialog1->Execute(Handle()) && QFileInfo::exists(OpenDialog1->FileName()))
    ImageBkgEdt->SetText(QFileInfo(OpenDialog1->FileName()).absoluteFilePath());
}

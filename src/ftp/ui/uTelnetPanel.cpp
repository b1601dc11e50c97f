#include "ftp/ui/uTelnetPanel.h"

#include <QFile>
#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "foundation/uDisplayMetrics.h"
#include "ftp/ui/uTelnetConfigDlg.h"
#include "ftp/ui/uTelnetConnectFrm.h"
#include "ftp/uFTPLog.h"
#include "ftp/uTelnetMessages.h"
#include "ftp/uTelnetTerminal.h"
#include "ftp/uTelnetThread.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/EditMemo.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uMainDataModuleLink.h"

namespace {

// Translation slots.
constexpr int kSlotNewTab = 66;
constexpr int kSlotDisconnected = 120;
constexpr int kSlotSend = 192;
constexpr int kSlotSavingCaption = 398;
constexpr int kSlotFileExists = 399;
constexpr int kSlotReplace = 400;
constexpr int kSlotNetworkError = 1044;
constexpr int kSlotConnect = 1138;
constexpr int kSlotConfiguration = 1155;
constexpr int kSlotSave = 1164;
constexpr int kSlotConnectError = 1259;
constexpr int kSlotDisconnectError = 1260;
constexpr int kSlotTextFiles = 1261;
// Icons of the icon library.
constexpr int kIconSend = 122;
constexpr int kIconSave = 190;
constexpr int kIconConfiguration = 41;
constexpr int kIconConnect = 42;

constexpr unsigned kTaskSend = 0;
constexpr unsigned kTaskConnect = 1;
constexpr unsigned kTaskDisconnect = 2;
constexpr int kPendingOpenURI = 2;
// The page's default tasks after the thread is ready.
constexpr int kDefaultTaskPending = 1;
constexpr int kDefaultTaskParameters = 2;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

int Scaled(int aPixels) { return aPixels * GetScreenPixelsPerInch() / 96; }

TSpeedButton* MakeButton(TComponent& aOwner, TWinControl* aParent, int aLeft, int aTop) {
  auto* Button = TComponent::CreateOwned<TSpeedButton>(aOwner);
  Button->SetParent(aParent);
  Button->SetBounds(Scaled(aLeft), Scaled(aTop), Scaled(23), Scaled(22));
  Button->SetFlat(true);
  Button->SetShowHint(true);
  return Button;
}

}  // namespace

TTelnetPanel::TTelnetPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

TTelnetPanel::~TTelnetPanel() {
  // The base's destructor reaches only its own part.
  StopTelnetThread();
}

// --- Building -------------------------------------------------------------------------

void TTelnetPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  try {
    CreateButtonPanel();
    CreateCommandPanel();
    FMemo = TComponent::CreateOwned<TEditMemo>(*this);
    FMemo->SetParent(this);
    FMemo->SetAlign(alClient);
    FMemo->SetScrollBars(ssBoth);
    FMemo->SetTabOrder(1);
    QPlainTextEdit* Editor = FMemo->Editor();
    Editor->setReadOnly(true);
    Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    Editor->setFrameShape(QFrame::NoFrame);
  } catch (const std::exception& E) {
    qCWarning(lcFtp) << "the Telnet tab's controls could not be made:" << E.what();
  }
  UpdateCfg();
  StartTelnetThread();
  EnableButtons();
}

void TTelnetPanel::CreateButtonPanel() {
  FButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FButtonPnl->SetParent(this);
  FButtonPnl->SetAlign(alTop);
  FButtonPnl->SetHeight(Scaled(28));
  FButtonPnl->SetShowCaption(false);
  FButtonPnl->SetParentColor(true);
  FButtonPnl->SetTabStop(false);
  FButtonPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  FConnectBtn = MakeButton(*this, FButtonPnl, 3, 3);
  FConnectBtn->OnClick = [this](TObject* Sender) { ConnectBtnClick(Sender); };
  FSaveBtn = MakeButton(*this, FButtonPnl, 29, 3);
  FSaveBtn->OnClick = [this](TObject* Sender) { SaveBtnClick(Sender); };
  FConfigBtn = MakeButton(*this, FButtonPnl, 55, 3);
  FConfigBtn->OnClick = [this](TObject* Sender) { ConfigBtnClick(Sender); };
  UpdateTranslation();
}

void TTelnetPanel::CreateCommandPanel() {
  FCommandPnl = TComponent::CreateOwned<TPanel>(*this);
  FCommandPnl->SetParent(this);
  FCommandPnl->SetAlign(alBottom);
  FCommandPnl->SetHeight(Scaled(28));
  FCommandPnl->SetShowCaption(false);
  FCommandPnl->SetParentColor(true);
  FCommandPnl->SetTabStop(false);
  FCommandPnl->SetTabOrder(0);
  FCommandPnl->OnResize = [this](TObject*) { ArrangeCommandBar(); };
  FCommandPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  FCommandBtn = MakeButton(*this, FCommandPnl, 0, 2);
  FCommandBtn->SetHint(T(kSlotSend));
  FCommandBtn->OnClick = [this](TObject* Sender) { SendBtnClick(Sender); };
  FCommandCb = TComponent::CreateOwned<TComboBox>(*this);
  FCommandCb->SetParent(FCommandPnl);
  FCommandCb->SetStyle(csDropDown);
  FCommandCb->SetTabStop(true);
  FCommandCb->SetTabOrder(0);
  const auto KeyPress = [](TObject*, QChar& Key) {
    // Enter and Escape do their work in the key-up handler, not as text.
    if (Key == QChar(13) || Key == QChar(27)) Key = QChar();
  };
  const auto KeyUp = [this](TObject* Sender, int& Key, TShiftState Shift) { CommandCbKeyUp(Sender, Key, Shift); };
  FCommandCb->OnKeyPress = KeyPress;
  FCommandCb->OnKeyUp = KeyUp;
  // The typed text lives in the box's own edit, which gets the keys first.
  for (int I = 0; I < FCommandCb->ComponentCount(); ++I) {
    if (auto* Edit = dynamic_cast<TEdit*>(FCommandCb->Components(I))) {
      Edit->OnKeyPress = KeyPress;
      Edit->OnKeyUp = KeyUp;
    }
  }
  ArrangeCommandBar();
}

void TTelnetPanel::ArrangeCommandBar() {
  if (FCommandPnl == nullptr || FCommandBtn == nullptr || FCommandCb == nullptr) return;
  const int Width = FCommandPnl->Width();
  FCommandBtn->SetLeft(Width - Scaled(26));
  FCommandCb->SetBounds(Scaled(3), Scaled(3), std::max(0, FCommandBtn->Left() - Scaled(6)), FCommandCb->Height());
}

void TTelnetPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  if (GlobalImgLibrary == nullptr) return;
  const std::pair<TSpeedButton*, int> kIcons[] = {
      {FCommandBtn, kIconSend}, {FSaveBtn, kIconSave}, {FConfigBtn, kIconConfiguration}, {FConnectBtn, kIconConnect}};
  for (const auto& [Button, Icon] : kIcons) {
    if (Button == nullptr) continue;
    TBitmap Glyph;
    if (GlobalImgLibrary->LoadImage(Icon, &Glyph, clBtnFace, true, 16, 16)) {
      Button->SetGlyph(Glyph);
      Button->SetNumGlyphs(2);
    }
  }
}

void TTelnetPanel::UpdateTranslation() {
  if (FConnectBtn != nullptr) FConnectBtn->SetHint(T(kSlotConnect));
  if (FSaveBtn != nullptr) FSaveBtn->SetHint(T(kSlotSave));
  if (FConfigBtn != nullptr) FConfigBtn->SetHint(T(kSlotConfiguration));
  if (FCommandBtn != nullptr) FCommandBtn->SetHint(T(kSlotSend));
}

void TTelnetPanel::UpdateCfg() {
  TDownloadManager* Manager = DownloadManager();
  if (FMemo != nullptr && Manager != nullptr) {
    QPlainTextEdit* Editor = FMemo->Editor();
    QFont Font(Manager->TelnetFontName());
    Font.setPointSize(std::max(1, Manager->TelnetFontSize()));
    const int Style = Manager->TelnetFontStyle();
    Font.setBold((Style & 1) != 0);
    Font.setItalic((Style & 2) != 0);
    Font.setUnderline((Style & 4) != 0);
    Font.setStrikeOut((Style & 16) != 0);
    Editor->setFont(Font);
    QPalette Colors = Editor->palette();
    const auto ToQColor = [](int aColor) {
      // Stored as Windows colours: red in the low byte.
      return QColor(aColor & 0xFF, (aColor >> 8) & 0xFF, (aColor >> 16) & 0xFF);
    };
    Colors.setColor(QPalette::Text, ToQColor(Manager->TelnetFontColor()));
    Colors.setColor(QPalette::Base, ToQColor(Manager->TelnetBackgroundColor()));
    Editor->setPalette(Colors);
  }
  const int CacheSize = Manager != nullptr ? Manager->TelnetCacheSize() : 0;
  if (TrimTelnetLines(FLines, CacheSize)) ShowLines();
}

// --- The thread -------------------------------------------------------------------------

void TTelnetPanel::StartTelnetThread() {
  FThread = std::make_unique<TTelnetThread>(this);
  FThreadID = FThread->ThreadID();
  FThread->Start();
}

void TTelnetPanel::StopTelnetThread() {
  if (!FThread) return;
  FThread->Terminate();
  static_cast<void>(PostToThread(TELNET_DISCONNECT_MSG, 0));
  static_cast<void>(PostToThread(win::WM_QUIT, 0));
  FThread->StopTelnet();
  FThread->WaitFor();
  FThread.reset();
}

void TTelnetPanel::DestroyObjects() {
  StopTelnetThread();
  TTabContentsPanel::DestroyObjects();
}

bool TTelnetPanel::PostToThread(win::UINT aMsg, win::WPARAM aWParam) {
  return FThread && win::PostThreadMessage(FThread->ThreadID(), aMsg, aWParam, 0);
}

// --- The thread's calls ---------------------------------------------------------------

bool TTelnetPanel::GetConnectionInfo(TTelnetServerInfo& aInfo) {
  aInfo = ConnectionInfo();
  return true;
}

bool TTelnetPanel::GetCommand(QString& aCommand) {
  const std::lock_guard<std::mutex> Lock(CommandCS);
  aCommand = FCommand;
  return true;
}

bool TTelnetPanel::AppendDataString(const QString& aText) {
  const std::lock_guard<std::mutex> Lock(DataStringsCS);
  FDataString += aText;
  return true;
}

QString TTelnetPanel::TakeDataString() {
  const std::lock_guard<std::mutex> Lock(DataStringsCS);
  QString Result;
  Result.swap(FDataString);
  return Result;
}

TTelnetServerInfo TTelnetPanel::ConnectionInfo() {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  return FConnectionInfo;
}

void TTelnetPanel::SetConnectionInfo(const TTelnetServerInfo& aValue) {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  FConnectionInfo = aValue;
}

QString TTelnetPanel::PendingURI() {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  return FPendingURI;
}

void TTelnetPanel::SetPendingURI(const QString& aValue) {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  FPendingURI = aValue;
  if (aValue.isEmpty()) FPendingAction = 0;
}

bool TTelnetPanel::Initializing() {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  return FInitializing;
}

// --- Status -----------------------------------------------------------------------------

QString TTelnetPanel::URI() { return FThread ? FThread->URI() : QString(); }

QString TTelnetPanel::GetTabCaption(int) {
  switch (FTelnetStatus) {
    case TELNET_STATUS_RESOLVING:
    case TELNET_STATUS_CONNECTING:
    case TELNET_STATUS_CONNECTED:
    case TELNET_STATUS_DISCONNECTING: return ConnectionInfo().Address;
    case TELNET_STATUS_DISCONNECTED:
    case TELNET_STATUS_OTHER: return T(kSlotDisconnected);
    default: return T(kSlotNewTab);
  }
}

void TTelnetPanel::SetTelnetStatusFromOrdinal(int aOrdinal) {
  // Ordinals 0 to 8 move to 1 to 9; anything else is 10.
  FTelnetStatus = aOrdinal >= 0 && aOrdinal <= 8 ? aOrdinal + 1 : TELNET_STATUS_OTHER;
}

void TTelnetPanel::IncludeTask(int aBit) {
  if (aBit >= 0 && aBit <= 7) FTasks |= 1u << aBit;
  SetStatus(kPanelStatusBusy);
  RefreshTabs();
  SetScreenCursor();
}

void TTelnetPanel::ExcludeTask(int aBit) {
  if (aBit >= 0 && aBit <= 7) FTasks &= ~(1u << aBit);
  if (FTasks == 0) SetStatus(kPanelStatusIdle);
  RefreshTabs();
  EnableButtons();
  SetScreenCursor();
}

void TTelnetPanel::ResetStatusKeepBusy() {
  SetStatus(FTasks == 0 ? kPanelStatusIdle : kPanelStatusBusy);
  EnableButtons();
  RefreshTabs();
  SetScreenCursor();
}

void TTelnetPanel::EnableButtons() {
  const bool Idle = Status() == kPanelStatusIdle;
  if (FButtonPnl != nullptr) FButtonPnl->SetEnabled(Idle);
  for (TSpeedButton* Button : {FConnectBtn, FSaveBtn, FConfigBtn, FCommandBtn})
    if (Button != nullptr) Button->SetEnabled(Idle);
}

// --- Messages ---------------------------------------------------------------------------

void TTelnetPanel::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case TELNET_THREAD_READY_MSG:
        ResetStatusKeepBusy();
        switch (DefaultTask()) {
          case kDefaultTaskPending: ProcessPendingAction(); break;
          case kDefaultTaskParameters: CheckParameters(); break;
          default: {
            const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
            FInitializing = false;
            // An address that came meanwhile opens now, whatever the page's task.
            if (FPendingAction == kPendingOpenURI) {
              FPendingAction = 0;
              win::PostMessage(Handle(), TELNET_OPEN_PENDING_URI_MSG, 0, 0);
            }
            break;
          }
        }
        return;
      case TELNET_CONNECT_DONE_MSG:
        if (aMessage.WParam == 0) {
          FTelnetStatus = TELNET_STATUS_NONE;
          ShowErrorMsg(T(kSlotNetworkError), T(kSlotConnectError));
        }
        ExcludeTask(kTaskConnect);
        return;
      case TELNET_DISCONNECT_DONE_MSG:
        if (aMessage.WParam == 0) {
          FTelnetStatus = TELNET_STATUS_NONE;
          ShowErrorMsg(T(kSlotNetworkError), T(kSlotDisconnectError));
        }
        SetPendingURI(QString());
        ExcludeTask(kTaskDisconnect);
        return;
      case TELNET_SEND_DONE_MSG: {
        {
          const std::lock_guard<std::mutex> Lock(CommandCS);
          FCommand.clear();
        }
        ExcludeTask(kTaskSend);
        return;
      }
      case TELNET_STATUS_MSG:
        SetTelnetStatusFromOrdinal(static_cast<int>(aMessage.WParam));
        // Kept as the tab always did: a closed connection leaves an empty terminal.
        if (aMessage.WParam == 4) ClearTerminal();
        RefreshTabs();
        EnableButtons();
        SetScreenCursor();
        return;
      case TELNET_DATA_MSG:
        if (FMemo != nullptr) AppendData(TakeDataString());
        return;
      case TELNET_CONNECTED_MSG:
        RefreshTabs();
        EnableButtons();
        SetScreenCursor();
        return;
      case TELNET_DISCONNECTED_MSG:
        SetPendingURI(QString());
        ExcludeTask(kTaskDisconnect);
        return;
      case TELNET_OPEN_PENDING_URI_MSG:
        OpenTelnetAddress(PendingURI());
        SetPendingURI(QString());
        return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcFtp) << "the Telnet tab failed on message" << aMessage.Msg << ":" << E.what();
    return;
  }
  TTabContentsPanel::WndProc(aMessage);
}

// --- Addresses --------------------------------------------------------------------------

bool TTelnetPanel::OpenURI(const QString& aURI, bool) {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  FPendingURI = aURI;
  if (!FInitializing) return win::PostMessage(Handle(), TELNET_OPEN_PENDING_URI_MSG, 0, 0);
  FPendingAction = kPendingOpenURI;
  return true;
}

void TTelnetPanel::ProcessPendingAction() {
  const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
  FInitializing = false;
  if (WaitingDestruction()) return;
  if (FPendingAction == kPendingOpenURI) win::PostMessage(Handle(), TELNET_OPEN_PENDING_URI_MSG, 0, 0);
  FPendingAction = 0;
}

void TTelnetPanel::CheckParameters() {
  if (WaitingDestruction()) return;
  {
    const std::lock_guard<std::mutex> Lock(ConnectionInfoCS);
    FInitializing = false;
  }
  if (UsedParameters() || ParameterCount() == 0) return;
  QString Text = Parameters(ParameterCount() - 1);
  if (Text.size() >= 2 && ((Text.startsWith(QLatin1Char('"')) && Text.endsWith(QLatin1Char('"'))) ||
                           (Text.startsWith(QLatin1Char('\'')) && Text.endsWith(QLatin1Char('\'')))))
    Text = Text.mid(1, Text.size() - 2);
  if (OpenURI(Text, false)) SetUsedParameters(true);
}

void TTelnetPanel::OpenTelnetAddress(const QString& aText) {
  if (WaitingDestruction() || aText.isEmpty()) return;
  TTelnetServerInfo Info;
  if (!ParseTelnetAddress(aText, Info)) return;
  SetConnectionInfo(Info);
  IncludeTask(kTaskConnect);
  static_cast<void>(PostToThread(TELNET_CONNECT_MSG, 0));
}

// --- The user's commands ----------------------------------------------------------------

void TTelnetPanel::ConnectBtnClick(TObject*) {
  switch (FTelnetStatus) {
    case TELNET_STATUS_NONE:
    case TELNET_STATUS_DISCONNECTED:
    case 9:
    case TELNET_STATUS_OTHER: {
      TConnectFrmViewer Viewer;
      if (!Viewer.Execute(GetParentForm(this))) return;
      SetConnectionInfo(Viewer.ConnectionInfo());
      IncludeTask(kTaskConnect);
      static_cast<void>(PostToThread(TELNET_CONNECT_MSG, 0));
      return;
    }
    default:
      IncludeTask(kTaskDisconnect);
      static_cast<void>(PostToThread(TELNET_DISCONNECT_MSG, 0));
      return;
  }
}

void TTelnetPanel::SendBtnClick(TObject*) {
  if (FCommandCb == nullptr) return;
  const QString Text = FCommandCb->Text();
  {
    const std::lock_guard<std::mutex> Lock(CommandCS);
    FCommand = Text + QLatin1Char('\r');
  }
  if (!Text.isEmpty()) {
    FCommandCb->AddItem(Text);
    FCommandCb->SetText(QString());
  }
  IncludeTask(kTaskSend);
  static_cast<void>(PostToThread(TELNET_SEND_MSG, 0));
}

void TTelnetPanel::CommandCbKeyUp(TObject*, int& Key, TShiftState) {
  if (Key == win::VK_RETURN && FCommandBtn != nullptr && FCommandBtn->Enabled()) FCommandBtn->Click();
}

void TTelnetPanel::SaveBtnClick(TObject*) {
  TSaveDialog Dialog(nullptr);
  Dialog.SetFilter(T(kSlotTextFiles) + QStringLiteral("|*") + QStringLiteral(".txt"));
  Dialog.SetDefaultExt(QStringLiteral("txt"));
  if (TDownloadManager* Manager = DownloadManager()) Dialog.SetInitialDir(Manager->DownloadsDir());
  TCustomForm* Form = GetParentForm(this);
  if (!Dialog.Execute(Form != nullptr ? Form->Handle() : 0) || Dialog.FileName().isEmpty()) return;
  const QString FileName = Dialog.FileName();
  if (QFile::exists(FileName) &&
      !ShowQuestionMsg(T(kSlotSavingCaption), T(kSlotFileExists) + QStringLiteral("\r\n\r\n") + T(kSlotReplace)))
    return;
  QFile File(FileName);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    qCWarning(lcFtp).noquote() << "the Telnet session could not be saved to" << FileName << ":" << File.errorString();
    return;
  }
  for (const QString& Line : FLines) File.write((Line + QStringLiteral("\r\n")).toUtf8());
}

void TTelnetPanel::ConfigBtnClick(TObject*) {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  TTelnetConfigDlgViewer Viewer;
  Viewer.FFontName = Manager->TelnetFontName();
  Viewer.FFontSize = Manager->TelnetFontSize();
  Viewer.FFontStyle = Manager->TelnetFontStyle();
  Viewer.FFontColor = Manager->TelnetFontColor();
  Viewer.FBackgroundColor = Manager->TelnetBackgroundColor();
  Viewer.FCacheSize = Manager->TelnetCacheSize();
  if (!Viewer.Execute(GetParentForm(this), false, Manager)) return;
  Manager->SetTelnetFontName(Viewer.FFontName);
  Manager->SetTelnetFontSize(Viewer.FFontSize);
  Manager->SetTelnetFontColor(Viewer.FFontColor);
  Manager->SetTelnetFontStyle(Viewer.FFontStyle);
  Manager->SetTelnetBackgroundColor(Viewer.FBackgroundColor);
  Manager->SetTelnetCacheSize(Viewer.FCacheSize);
  // Every Telnet tab shows the new look, this one included.
  auto* Module = dynamic_cast<IMainDataModuleForm*>(Application() ? Application()->MainForm() : nullptr);
  if (Module != nullptr && Module->MainDataModule() != nullptr) {
    Module->MainDataModule()->UpdateAllCfg();
  } else {
    UpdateCfg();
  }
}

void TTelnetPanel::SetFocusedComponent() {
  if (Showing() && FCommandCb != nullptr && FCommandCb->CanFocus()) FCommandCb->SetFocus();
}

// --- The terminal -----------------------------------------------------------------------

void TTelnetPanel::AppendData(const QString& aText) {
  AppendTelnetData(FLines, aText);
  if (TDownloadManager* Manager = DownloadManager()) static_cast<void>(TrimTelnetLines(FLines, Manager->TelnetCacheSize()));
  ShowLines();
}

void TTelnetPanel::ShowLines() {
  if (FMemo == nullptr) return;
  QPlainTextEdit* Editor = FMemo->Editor();
  Editor->setUpdatesEnabled(false);
  Editor->setPlainText(FLines.join(QLatin1Char('\n')));
  Editor->moveCursor(QTextCursor::End);
  Editor->ensureCursorVisible();
  Editor->setUpdatesEnabled(true);
}

void TTelnetPanel::ClearTerminal() {
  FLines.clear();
  ShowLines();
}

// --- Registration -----------------------------------------------------------------------

TTabContentsPanel* CreateTelnetPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<TTelnetPanel>(aPage); }

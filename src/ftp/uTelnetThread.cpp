#include "ftp/uTelnetThread.h"

#include <exception>

#include "foundation/uURI.h"
#include "ftp/uFTPLog.h"
#include "ftp/uTelnetMessages.h"
#include "ftp/uTelnetThreadPanel.h"
#include "platform/net/TelnetClient.h"
#include "platform/win/Messages.h"

namespace {

// The scheme list's number of "telnet".
constexpr int kDefaultTelnetPort = 23;

}  // namespace

TTelnetThread::TTelnetThread(ITelnetThreadPanel* aControl)
    : TBaseThread(true),
      FWinControl(aControl),
      FCompHandle(aControl != nullptr ? aControl->Handle() : 0),
      FStatus(THREAD_STATUS_INITIALIZING),
      FTelnet(std::make_unique<net::TTelnetClient>()) {
  net::TTelnetEvents& Events = FTelnet->Events();
  Events.Status = [this](int aStatus) {
    static_cast<void>(PostToPanel(TELNET_STATUS_MSG, static_cast<win::WPARAM>(aStatus), 0));
  };
  Events.Connected = [this] {
    FConnected.store(true);
    static_cast<void>(PostToPanel(TELNET_CONNECTED_MSG, 0, 0));
  };
  Events.Disconnected = [this] {
    FConnected.store(false);
    static_cast<void>(PostToPanel(TELNET_DISCONNECTED_MSG, 0, 0));
  };
  Events.DataAvailable = [this](const QByteArray& aBytes) { TelnetDataAvailable(aBytes); };
}

TTelnetThread::~TTelnetThread() {
  if (Started() && !Finished()) {
    Terminate();
    StopTelnet();
    static_cast<void>(win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0));
    WaitFor();
  }
  // Closes an open connection; its events post nothing once terminated.
  FTelnet.reset();
}

void TTelnetThread::BeforeTerminate() { FWinControl.store(nullptr); }

void TTelnetThread::StopTelnet() { FTelnet->Abort(); }

ITelnetThreadPanel* TTelnetThread::Panel() const { return Terminated() ? nullptr : FWinControl.load(); }

bool TTelnetThread::PostToPanel(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return false;
  ITelnetThreadPanel* Tab = FWinControl.load();
  win::HWND Window = Tab != nullptr ? Tab->Handle() : 0;
  if (Window == 0) Window = FCompHandle;
  return Window != 0 && win::PostMessage(Window, aMsg, aWParam, aLParam);
}

QString TTelnetThread::BytesToText(const QByteArray& aBytes) {
  QString Text;
  Text.reserve(aBytes.size());
  for (const char Byte : aBytes) {
    const auto Code = static_cast<unsigned char>(Byte);
    Text.append(Code > 0x7F ? QChar(QChar::ReplacementCharacter) : QChar(Code));
  }
  return Text;
}

QString TTelnetThread::MakeURI(const QString& aHost, int aPort) {
  TURI Address;
  Address.SetScheme(kSchemeTelnet);
  Address.SetHost(aHost.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(aHost) : aHost);
  if (aPort != kDefaultTelnetPort) Address.SetPort(aPort);
  return Address.URI();
}

QString TTelnetThread::URI() const {
  if (!FConnected.load()) return QString();
  const std::lock_guard<std::mutex> Lock(FURICS);
  return MakeURI(FURIHost, FURIPort);
}

void TTelnetThread::Execute() {
  win::MSG Msg{};
  static_cast<void>(win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE));
  FStatus.store(THREAD_STATUS_IDLE);
  static_cast<void>(PostToPanel(TELNET_THREAD_READY_MSG, 0, 0));
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Terminated()) break;
    try {
      switch (Msg.message) {
        case TELNET_CONNECT_MSG: ConnectToServer(); break;
        case TELNET_DISCONNECT_MSG: DisconnectFromServer(); break;
        case TELNET_SEND_MSG: SendCommand(); break;
        default: break;
      }
    } catch (const std::exception& E) {
      qCWarning(lcFtp) << "the Telnet thread failed on message" << Msg.message << ":" << E.what();
    }
    win::DispatchMessage(Msg);
  }
}

void TTelnetThread::ConnectToServer() {
  bool Result = false;
  ITelnetThreadPanel* Tab = Panel();
  TTelnetServerInfo Info;
  if (Tab != nullptr && Tab->GetConnectionInfo(Info)) {
    FTelnet->Host = Info.Address;
    FTelnet->Port = Info.Port;
    // The address is kept for URI once the connected event says it is open.
    {
      const std::lock_guard<std::mutex> Lock(FURICS);
      FURIHost = Info.Address;
      FURIPort = Info.Port;
    }
    FConnected.store(false);
    const net::TNetResult Connected = FTelnet->Connect();
    Result = Connected.Ok();
    if (!Result) qCInfo(lcFtp).noquote() << "Telnet connect failed:" << Connected.Message;
  }
  static_cast<void>(PostToPanel(TELNET_CONNECT_DONE_MSG, Result ? 1 : 0, 0));
}

void TTelnetThread::DisconnectFromServer() {
  // Telnet has nothing to say before closing, so the tell-the-peer flag changes nothing.
  const bool Result = FTelnet->Disconnect().Ok();
  static_cast<void>(PostToPanel(TELNET_DISCONNECT_DONE_MSG, Result ? 1 : 0, 0));
}

void TTelnetThread::SendCommand() {
  bool Result = false;
  ITelnetThreadPanel* Tab = Panel();
  QString Command;
  if (Tab != nullptr && FTelnet->Connected() && Tab->GetCommand(Command)) Result = FTelnet->SendString(Command).Ok();
  static_cast<void>(PostToPanel(TELNET_SEND_DONE_MSG, Result ? 1 : 0, 0));
}

void TTelnetThread::TelnetDataAvailable(const QByteArray& aBytes) {
  ITelnetThreadPanel* Tab = Panel();
  if (Tab == nullptr) return;
  if (Tab->AppendDataString(BytesToText(aBytes))) static_cast<void>(PostToPanel(TELNET_DATA_MSG, 0, 0));
}

#include "nettools/ui/uDNSPanel.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "ui/pages/uBrowserTabPage.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr int kSlotCaption = 54;
constexpr int kSlotError = 408;
constexpr int kSlotServer = 90;
// resolv.conf is a few lines; a bigger file is not read further.
constexpr qint64 kMaxResolvConf = 64 * 1024;

int Scaled(int aPixels) { return aPixels * GetScreenPixelsPerInch() / 96; }

bool IsDNSServerName(const QString& aServer) {
  static const QRegularExpression Name(QStringLiteral("^[A-Za-z0-9.-]{1,253}$"));
  return Name.match(aServer).hasMatch();
}

}  // namespace

QString ResolvConfNameServer(const QByteArray& aText) {
  static const QRegularExpression IPv4(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
  for (const QByteArray& Line : aText.split('\n')) {
    const QList<QByteArray> Words = Line.simplified().split(' ');
    if (Words.size() < 2 || Words[0] != "nameserver") continue;
    const QString Address = QString::fromLatin1(Words[1]);
    // The look-up speaks to IPv4 servers only.
    if (IPv4.match(Address).hasMatch()) return Address;
  }
  return {};
}

QString SystemDNSServer(TDownloadManager* aManager) {
  QFile File(QStringLiteral("/etc/resolv.conf"));
  if (File.open(QIODevice::ReadOnly)) {
    const QString Server = ResolvConfNameServer(File.read(kMaxResolvConf));
    if (!Server.isEmpty()) return Server;
  }
  QStringList Servers;
  if (aManager != nullptr && aManager->CopyDNSServers(Servers) && !Servers.isEmpty()) return Servers.first();
  return {};
}

TDNSPanel::TDNSPanel(TComponent* AOwner) : TDomainQueryPanel(AOwner, kSlotCaption, kSlotError) {}

TDNSPanel::~TDNSPanel() { DestroyObjects(); }

void TDNSPanel::CreateToolBoxes() {
  const int Left = ToolBoxesLeft();
  FServerLbl = TComponent::CreateOwned<TLabel>(*this);
  FServerLbl->SetParent(BarPnl());
  FServerLbl->SetBounds(Left, Scaled(8), Scaled(50), Scaled(16));
  FServerEdt = TComponent::CreateOwned<TEdit>(*this);
  FServerEdt->SetParent(BarPnl());
  FServerEdt->SetBounds(Left + Scaled(54), Scaled(4), Scaled(130), Scaled(22));
  FServerEdt->SetTabStop(true);
  FServerEdt->SetText(SystemDNSServer(DownloadManager()));
  UpdateToolTranslation();
}

void TDNSPanel::UpdateToolTranslation() {
  if (FServerLbl != nullptr) FServerLbl->SetCaption(GlobalTranslations().GetItem(kSlotServer));
}

QString TDNSPanel::Server() const { return FServerEdt != nullptr ? FServerEdt->Text().trimmed() : QString(); }

void TDNSPanel::SetServer(const QString& aServer) {
  if (FServerEdt != nullptr) FServerEdt->SetText(aServer.trimmed());
}

bool TDNSPanel::QueryAddress(const QString& aDomain, QString& aAddress, QString& aError) {
  QString Server = this->Server();
  if (Server.isEmpty()) Server = SystemDNSServer(DownloadManager());
  if (Server.isEmpty()) {
    aError = QStringLiteral("no DNS server is set");
    return false;
  }
  const QString Ace = AsciiQueryName(aDomain);
  if (Ace.isEmpty()) {
    aError = QStringLiteral("\"%1\" is no domain name").arg(aDomain);
    return false;
  }
  // The server box is the user's text: it may only name a host.
  if (!IsDNSServerName(Server)) {
    aError = QStringLiteral("\"%1\" is no DNS server").arg(Server);
    return false;
  }
  // The fetch asks the address's host, the DNS server, about its last path segment.
  TURI Address;
  Address.SetScheme(kSchemeDns);
  Address.SetHost(Server);
  Address.SetPort(FServerPort);
  Address.SetPath(QLatin1Char('/') + Ace);
  aAddress = Address.URI();
  return !aAddress.isEmpty();
}

TTabContentsPanel* CreateDNSPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<TDNSPanel>(aPage); }

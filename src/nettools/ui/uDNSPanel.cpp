#include "nettools/ui/uDNSPanel.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include "app/uBrowserTabPage.h"
#include "app/uPageTypes.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "resources/elements/uDNSResolver.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr int kSlotCaption = 54;
constexpr int kSlotError = 408;
constexpr int kSlotServer = 90;
// resolv.conf is a few lines; a bigger file is not read further.
constexpr qint64 kMaxResolvConf = 64 * 1024;

int Scaled(int aPixels) { return aPixels * GetScreenPixelsPerInch() / 96; }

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

bool TDNSPanel::PrepareQuery(TDomainQuery& aQuery, QString& aError) {
  aQuery.Server = Server();
  if (aQuery.Server.isEmpty()) aQuery.Server = SystemDNSServer(DownloadManager());
  if (aQuery.Server.isEmpty()) {
    aError = QStringLiteral("no DNS server is set");
    return false;
  }
  const QString Ace = QString::fromLatin1(QUrl::toAce(aQuery.Domain));
  if (Ace.isEmpty()) {
    aError = QStringLiteral("\"%1\" is no domain name").arg(aQuery.Domain);
    return false;
  }
  aQuery.Domain = Ace;
  aQuery.Port = FServerPort;
  return true;
}

bool TDNSPanel::RunQuery(const TDomainQuery& aQuery, QString& aPage, QString& aError) {
  TDNSResolver Resolver;
  Resolver.SetPort(aQuery.Port);
  // The time-out covers each try; a look-up makes one query per record kind.
  Resolver.Settings().TimeoutMs = aQuery.TimeoutMs;
  Resolver.Settings().Attempts = 1;
  Resolver.Stopped() = [this] { return FAborted.load(); };
  QBuffer Page;
  Page.open(QIODevice::WriteOnly);
  if (!Resolver.QueryDomain(aQuery.Domain, aQuery.Server, &Page)) {
    aError = FAborted.load() ? QStringLiteral("the query was stopped")
                             : QStringLiteral("%1: %2").arg(aQuery.Server, Resolver.LastError());
    return false;
  }
  aPage = QString::fromUtf8(Page.data());
  return true;
}

void RegisterDNSPanel() {
  RegisterTabPanelFactory(kPageTypeDNS, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
    return TComponent::CreateOwned<TDNSPanel>(aPage);
  });
}

namespace {
// The program links this library whole, so the DNS page finds its panel.
const bool kDNSPanelRegistered = (RegisterDNSPanel(), true);
}  // namespace

#include "nettools/ui/uWhoIsPanel.h"

#include <QRegularExpression>

#include "ui/pages/uBrowserTabPage.h"
#include "resources/elements/uWhois.h"

namespace {

constexpr int kSlotCaption = 52;
constexpr int kSlotError = 407;

}  // namespace

// The last label picks the server: "example.co.uk" gives "uk.whois-servers.net". Four dotted
// groups of digits count as an address without a range check, and a colon marks IPv6. A name that
// ends in a dot has an empty last label and so gets no server, which QueryAddress reports as an
// error.
QString WhoisServerFor(const QString& aDomain) {
  static const QRegularExpression IPv4(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
  if (IPv4.match(aDomain).hasMatch() || aDomain.contains(QLatin1Char(':'))) return QStringLiteral("whois.arin.net");
  const QString Tld = aDomain.section(QLatin1Char('.'), -1).toLower();
  return Tld.isEmpty() ? QString() : Tld + QStringLiteral(".whois-servers.net");
}

TWhoIsPanel::TWhoIsPanel(TComponent* AOwner)
    : TDomainQueryPanel(AOwner, kSlotCaption, kSlotError), FPort(TWhois::kDefaultPort) {}

// Runs here because virtual calls made from a base destructor no longer reach this class.
TWhoIsPanel::~TWhoIsPanel() { DestroyObjects(); }

void TWhoIsPanel::SetServer(const QString& aHost, int aPort) {
  FServer = aHost;
  FPort = aPort;
}

bool TWhoIsPanel::QueryAddress(const QString& aDomain, QString& aAddress, QString& aError) {
  // Registries know a domain by its ASCII form.
  const QString Ace = AsciiQueryName(aDomain);
  if (Ace.isEmpty()) {
    aError = QStringLiteral("\"%1\" is no domain name").arg(aDomain);
    return false;
  }
  const QString Server = FServer.isEmpty() ? WhoisServerFor(Ace) : FServer;
  if (Server.isEmpty()) {
    aError = QStringLiteral("no WHOIS server is known for \"%1\"").arg(Ace);
    return false;
  }
  // The fetch asks the address's host for its last path segment.
  aAddress = QStringLiteral("whois://%1:%2/%3").arg(Server).arg(FPort).arg(Ace);
  return true;
}

TTabContentsPanel* CreateWhoIsPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<TWhoIsPanel>(aPage); }

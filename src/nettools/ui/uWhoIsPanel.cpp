#include "nettools/ui/uWhoIsPanel.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QUrl>

#include "app/uBrowserTabPage.h"
#include "app/uPageTypes.h"
#include "resources/elements/uWhois.h"

namespace {

constexpr int kSlotCaption = 52;
constexpr int kSlotError = 407;

}  // namespace

QString WhoisServerFor(const QString& aDomain) {
  static const QRegularExpression IPv4(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
  if (IPv4.match(aDomain).hasMatch() || aDomain.contains(QLatin1Char(':'))) return QStringLiteral("whois.arin.net");
  const QString Tld = aDomain.section(QLatin1Char('.'), -1).toLower();
  return Tld.isEmpty() ? QString() : Tld + QStringLiteral(".whois-servers.net");
}

TWhoIsPanel::TWhoIsPanel(TComponent* AOwner)
    : TDomainQueryPanel(AOwner, kSlotCaption, kSlotError), FPort(TWhois::kDefaultPort) {}

TWhoIsPanel::~TWhoIsPanel() { DestroyObjects(); }

void TWhoIsPanel::SetServer(const QString& aHost, int aPort) {
  FServer = aHost;
  FPort = aPort;
}

bool TWhoIsPanel::PrepareQuery(TDomainQuery& aQuery, QString& aError) {
  // Registries know a domain by its ASCII form.
  const QString Ace = QString::fromLatin1(QUrl::toAce(aQuery.Domain));
  if (Ace.isEmpty()) {
    aError = QStringLiteral("\"%1\" is no domain name").arg(aQuery.Domain);
    return false;
  }
  aQuery.Domain = Ace;
  aQuery.Server = FServer.isEmpty() ? WhoisServerFor(Ace) : FServer;
  aQuery.Port = FPort;
  if (aQuery.Server.isEmpty()) {
    aError = QStringLiteral("no WHOIS server is known for \"%1\"").arg(aQuery.Domain);
    return false;
  }
  FWhois = std::make_unique<TWhois>();
  FWhois->SetHost(aQuery.Server);
  FWhois->SetPort(aQuery.Port);
  FWhois->Settings().ConnectTimeoutMs = aQuery.TimeoutMs;
  FWhois->Settings().ReadTimeoutMs = aQuery.TimeoutMs;
  FWhois->Work() = [this](net::TWorkDirection, qint64) { return !FAborted.load(); };
  return true;
}

bool TWhoIsPanel::RunQuery(const TDomainQuery& aQuery, QString& aPage, QString& aError) {
  QBuffer Answer;
  Answer.open(QIODevice::WriteOnly);
  if (!FWhois->WhoIs(aQuery.Domain, &Answer)) {
    aError = FAborted.load() ? QStringLiteral("the query was stopped")
                             : QStringLiteral("%1: %2").arg(aQuery.Server, FWhois->LastError());
    return false;
  }
  if (Answer.data().trimmed().isEmpty()) {
    aError = QStringLiteral("%1 sent no answer").arg(aQuery.Server);
    return false;
  }
  aPage = WhoisAnswerPage(aQuery.Domain, Answer.data());
  return true;
}

void TWhoIsPanel::AbortQuery() {
  if (FWhois) FWhois->Abort();
}

void RegisterWhoIsPanel() {
  RegisterTabPanelFactory(kPageTypeWhois, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
    return TComponent::CreateOwned<TWhoIsPanel>(aPage);
  });
}

namespace {
// The program links this library whole, so the Whois page finds its panel.
const bool kWhoIsPanelRegistered = (RegisterWhoIsPanel(), true);
}  // namespace

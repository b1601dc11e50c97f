#pragma once
// The Whois tab's panel: asks the registry's WHOIS server about the domain in the
// box, follows the registry's referral to the registrar's server, and shows both
// answers as text with their links. Main thread, except RunQuery.
#include <QString>
#include <memory>

#include "nettools/ui/uDomainQueryPanel.h"

class TWhois;

class TWhoIsPanel final : public TDomainQueryPanel {
 public:
  explicit TWhoIsPanel(TComponent* AOwner);
  ~TWhoIsPanel() override;

  // The server asked first; empty (the default) picks the registry of the domain's
  // top-level domain. The port moves only for tests.
  void SetServer(const QString& aHost, int aPort);

 protected:
  bool PrepareQuery(TDomainQuery& aQuery, QString& aError) override;
  bool RunQuery(const TDomainQuery& aQuery, QString& aPage, QString& aError) override;
  void AbortQuery() override;

 private:
  QString FServer;
  int FPort;
  // Made before the query thread starts and freed after it ended; Abort may be
  // called from the main thread meanwhile.
  std::unique_ptr<TWhois> FWhois;
};

// The WHOIS server of a domain's registry: the name the whois-servers.net zone keeps
// for its top-level domain; the regional registry of the Americas for an address.
QString WhoisServerFor(const QString& aDomain);

// Registers the Whois tab's panel with the tab pages (page type 5).
void RegisterWhoIsPanel();

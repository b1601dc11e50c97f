#pragma once
// The Whois tab's panel: asks the registry's WHOIS server about the domain in the
// box through the central object, whose fetch follows the registry's referral to
// the registrar's server, and shows both answers as text with their links. Main
// thread only.
#include <QString>

#include "nettools/ui/uDomainQueryPanel.h"

class TBrowserTabPage;

class TWhoIsPanel final : public TDomainQueryPanel {
 public:
  explicit TWhoIsPanel(TComponent* AOwner);
  ~TWhoIsPanel() override;

  // The server asked first; empty (the default) picks the registry of the domain's
  // top-level domain. The port moves only for tests.
  void SetServer(const QString& aHost, int aPort);

 protected:
  bool QueryAddress(const QString& aDomain, QString& aAddress, QString& aError) override;

 private:
  QString FServer;
  int FPort;
};

// The WHOIS server of a domain's registry: the name the whois-servers.net zone keeps
// for its top-level domain; the regional registry of the Americas for an address.
QString WhoisServerFor(const QString& aDomain);

// Makes the Whois tab's panel (page type 5) for aPage (owner and parent); the program's
// panel table names it.
TTabContentsPanel* CreateWhoIsPanel(TBrowserTabPage& aPage);

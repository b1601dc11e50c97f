#pragma once
// The known providers as data: their mail domains (in the order EmailProvider
// tries them) and their three servers.
#include <QStringView>
#include <span>

#include "foundation/uEnums.h"

struct TEmailProviderDomain {
  QStringView Domain;
  TEmailProvider Provider;
};

struct TEmailProviderHosts {
  TEmailProvider Provider;
  QStringView POP3Host;
  QStringView IMAPHost;
  QStringView SMTPHost;
  int SMTPPort;
  int SMTPUseTLS;
};

std::span<const TEmailProviderDomain> EmailProviderDomains();
std::span<const TEmailProviderHosts> EmailProviderHosts();

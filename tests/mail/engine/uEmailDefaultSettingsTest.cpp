// The provider table: every domain to its provider and the provider's three servers.
#include <gtest/gtest.h>

#include "mail/uEmailDefaultSettings.h"
#include "mail/uEmailProviderTable.h"

namespace {

// What differs between providers. The POP3 and IMAP ports and TLS modes are the same for all of
// them, so the test gives those as constants: 995 and 993, both with implicit TLS.
struct TProviderRow {
  const char* Domain;
  TEmailProvider Provider;
  const char* POP3Host;
  const char* IMAPHost;
  const char* SMTPHost;
  int SMTPPort;
  int SMTPUseTLS;
};

using enum TEmailProvider;

// One row for each domain, not for each provider: outlook.com, hotmail.com and live.com repeat the
// same servers. The row count, 1 + 3 + 2 + 5 = 11, is itself compared with the size of the
// provider table, so a domain added there needs a row here.
const TProviderRow kRows[] = {
    {"gmail.com", GMail, "pop.gmail.com", "imap.gmail.com", "smtp.gmail.com", 587, EMAIL_USETLS_STARTTLS_OFFER},
    {"outlook.com", Outlook, "outlook.office365.com", "outlook.office365.com", "smtp.office365.com", 587,
     EMAIL_USETLS_STARTTLS_OFFER},
    {"hotmail.com", Outlook, "outlook.office365.com", "outlook.office365.com", "smtp.office365.com", 587,
     EMAIL_USETLS_STARTTLS_OFFER},
    {"live.com", Outlook, "outlook.office365.com", "outlook.office365.com", "smtp.office365.com", 587,
     EMAIL_USETLS_STARTTLS_OFFER},
    {"yahoo.com", Yahoo, "pop.mail.yahoo.com", "imap.mail.yahoo.com", "smtp.mail.yahoo.com", 465,
     EMAIL_USETLS_IMPLICIT},
    {"ymail.com", Yahoo, "pop.mail.yahoo.com", "imap.mail.yahoo.com", "smtp.mail.yahoo.com", 465,
     EMAIL_USETLS_IMPLICIT},
    // The port-465 server that was once given STARTTLS: TLS from the first byte.
    {"mail.ru", MailRu, "pop.mail.ru", "imap.mail.ru", "smtp.mail.ru", 465, EMAIL_USETLS_IMPLICIT},
    {"yandex.ru", Yandex, "pop.yandex.ru", "imap.yandex.ru", "smtp.yandex.ru", 465, EMAIL_USETLS_IMPLICIT},
    {"gmx.com", GMX, "pop.gmx.com", "imap.gmx.com", "mail.gmx.com", 465, EMAIL_USETLS_IMPLICIT},
    {"inbox.lv", Inbox, "pop3.inbox.lv", "imap.inbox.lv", "mail.inbox.lv", 465, EMAIL_USETLS_IMPLICIT},
    {"aol.com", AOL, "pop.aol.com", "imap.aol.com", "smtp.aol.com", 465, EMAIL_USETLS_IMPLICIT},
};

// Checks a whole server record. The log-in mode is user and password for every server, yet both of
// those fields must come back empty: the defaults describe a provider, not an account.
void ExpectServer(const TEmailServerConfig& aServer, const char* aHost, int aPort, int aAccType, int aUseTLS) {
  EXPECT_EQ(aServer.host, QString::fromLatin1(aHost));
  EXPECT_EQ(aServer.port, aPort);
  EXPECT_EQ(aServer.acctype, aAccType);
  EXPECT_EQ(aServer.secauth, EMAIL_SECAUTH_USER_PASSWORD);
  EXPECT_EQ(aServer.usetls, aUseTLS);
  EXPECT_TRUE(aServer.user.isEmpty());
  EXPECT_TRUE(aServer.password.isEmpty());
}

TEST(EmailDefaultSettingsTest, EveryDomainGivesItsProviderAndItsThreeServers) {
  for (const TProviderRow& Row : kRows) {
    SCOPED_TRACE(Row.Domain);
    const TEmailProvider Provider = TEmailDefaultSettings::EmailProvider(QString::fromLatin1(Row.Domain));
    // Ends the test at a wrong provider, since the checks below would then compare another
    // provider's hosts. For gmail.com they go on to expect ports 995, 993 and 587.
    ASSERT_EQ(Provider, Row.Provider);
    ExpectServer(TEmailDefaultSettings::POP3Settings(Provider), Row.POP3Host, 995, EMAIL_ACCTYPE_POP3,
                 EMAIL_USETLS_IMPLICIT);
    ExpectServer(TEmailDefaultSettings::IMAPSettings(Provider), Row.IMAPHost, 993, EMAIL_ACCTYPE_IMAP,
                 EMAIL_USETLS_IMPLICIT);
    ExpectServer(TEmailDefaultSettings::SMTPSettings(Provider), Row.SMTPHost, Row.SMTPPort, EMAIL_ACCTYPE_SMTP,
                 Row.SMTPUseTLS);
  }
  // The table holds these domains and no others: one for GMail, three for
  // Outlook, two for Yahoo and one for each of the five others.
  EXPECT_EQ(EmailProviderDomains().size(), std::size(kRows));
}

// The look-up neither folds case nor trims nor falls back to a parent domain: mail.gmail.com is
// Unknown although gmail.com is in the table. A caller has to pass the domain trimmed and in lower
// case.
TEST(EmailDefaultSettingsTest, OnlyTheExactLowerCaseDomainIsKnown) {
  for (const char* Domain :
       {"GMAIL.COM", " gmail.com", "gmail.com ", "Yahoo.com", "mail.gmail.com", "", "example.org"}) {
    SCOPED_TRACE(Domain);
    EXPECT_EQ(TEmailDefaultSettings::EmailProvider(QString::fromLatin1(Domain)), Unknown);
  }
}

TEST(EmailDefaultSettingsTest, UnknownAndOutOfRangeProvidersGetTheDefaultsWithoutAHost) {
  // The value 42 names no provider; it must end in the same defaults as Unknown.
  for (const TEmailProvider Provider : {Unknown, static_cast<TEmailProvider>(42)}) {
    ExpectServer(TEmailDefaultSettings::POP3Settings(Provider), "", 995, EMAIL_ACCTYPE_POP3, EMAIL_USETLS_IMPLICIT);
    ExpectServer(TEmailDefaultSettings::IMAPSettings(Provider), "", 993, EMAIL_ACCTYPE_IMAP, EMAIL_USETLS_IMPLICIT);
    // Without a provider SMTP gets 465 with implicit TLS, not the 587 with STARTTLS of GMail and
    // Outlook.
    ExpectServer(TEmailDefaultSettings::SMTPSettings(Provider), "", 465, EMAIL_ACCTYPE_SMTP, EMAIL_USETLS_IMPLICIT);
  }
}

}  // namespace

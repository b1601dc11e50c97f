// The providers' public server settings. Only SMTP differs between them: port 465
// is TLS from the first byte; 587 is STARTTLS (mode 3, which the transport
// requires like mode 2, so the password never goes out in clear).
#include "mail/uEmailProviderTable.h"

#include "foundation/uEmailConfig.h"

namespace {

using enum TEmailProvider;

// GMail, the three Outlook domains, the two Yahoo ones, then MailRu, Yandex, GMX,
// Inbox and AOL: the order in which a domain is tried.
constexpr TEmailProviderDomain kDomains[] = {
    {u"gmail.com", GMail}, {u"outlook.com", Outlook}, {u"hotmail.com", Outlook}, {u"live.com", Outlook},
    {u"yahoo.com", Yahoo}, {u"ymail.com", Yahoo},     {u"mail.ru", MailRu},      {u"yandex.ru", Yandex},
    {u"gmx.com", GMX},     {u"inbox.lv", Inbox},      {u"aol.com", AOL},
};

constexpr TEmailProviderHosts kHosts[] = {
    {Yahoo, u"pop.mail.yahoo.com", u"imap.mail.yahoo.com", u"smtp.mail.yahoo.com", 465, EMAIL_USETLS_IMPLICIT},
    // Port 465 speaks TLS from the start: STARTTLS there would never connect.
    {MailRu, u"pop.mail.ru", u"imap.mail.ru", u"smtp.mail.ru", 465, EMAIL_USETLS_IMPLICIT},
    {Yandex, u"pop.yandex.ru", u"imap.yandex.ru", u"smtp.yandex.ru", 465, EMAIL_USETLS_IMPLICIT},
    {GMX, u"pop.gmx.com", u"imap.gmx.com", u"mail.gmx.com", 465, EMAIL_USETLS_IMPLICIT},
    {Inbox, u"pop3.inbox.lv", u"imap.inbox.lv", u"mail.inbox.lv", 465, EMAIL_USETLS_IMPLICIT},
    {AOL, u"pop.aol.com", u"imap.aol.com", u"smtp.aol.com", 465, EMAIL_USETLS_IMPLICIT},
    {GMail, u"pop.gmail.com", u"imap.gmail.com", u"smtp.gmail.com", 587, EMAIL_USETLS_STARTTLS_OFFER},
    {Outlook, u"outlook.office365.com", u"outlook.office365.com", u"smtp.office365.com", 587,
     EMAIL_USETLS_STARTTLS_OFFER},
};

}  // namespace

std::span<const TEmailProviderDomain> EmailProviderDomains() { return kDomains; }
std::span<const TEmailProviderHosts> EmailProviderHosts() { return kHosts; }

#pragma once
// What the account form and the new-account wizard agree on: the default ports
// of the security choices, how a port box is read, and how the authentication
// lists' positions map onto the stored log-in codes (IMAP has no APOP, so its
// list is one shorter; the outgoing list starts with "None").
#include <QString>

namespace emailcfg {

// Positions of the account type and TLS/SSL lists.
constexpr int kTypePOP3 = 0;
constexpr int kTypeIMAP = 1;
constexpr int kTlsSSL = 1;

// POP3 110 (995 with SSL), IMAP 143 (993 with SSL), 110 for any other type;
// the STARTTLS choices keep the plain port.
int IncomingDefaultPort(int aTypeIndex, int aTlsIndex);
// 25, or 465 with SSL.
int OutgoingDefaultPort(int aTlsIndex);
// The port stored for a box: its number when it is decimal digits only, shorter
// than 10 characters and from 1 to 65535, else aDefault.
int PortToStore(const QString& aText, int aDefault);
// Whether a box holds an integer (optional sign and digits) from 1 to 65535.
bool PortTextValid(const QString& aText);
// The integer a box holds (optional sign and digits); 0 for any other text.
int PortTextValue(const QString& aText);

// IMAP list: 0 plain text, 1 CRAM-MD5, 2 LOGIN; codes 0, 2, 3. APOP and any
// other code show as plain text.
int ImapIndexOfSecAuth(int aCode);
int SecAuthOfImapIndex(int aIndex);
// Outgoing list: 0 none, 1 plain text, 2 CRAM-MD5, 3 LOGIN; codes 4, 0, 2, 3.
// -1 for a code the list does not hold.
int OutgoingIndexOfSecAuth(int aCode);
// aFallback for no selection.
int SecAuthOfOutgoingIndex(int aIndex, int aFallback);

// The translation slots of the lists, in list order.
inline constexpr int kTlsSlots[] = {812, 813, 814, 815};
inline constexpr int kPopAuthSlots[] = {816, 817, 818, 819};
inline constexpr int kImapAuthSlots[] = {816, 818, 819};
inline constexpr int kOutAuthSlots[] = {111, 816, 818, 819};

}  // namespace emailcfg

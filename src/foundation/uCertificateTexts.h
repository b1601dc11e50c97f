#pragma once
// The user's texts for the outcome of a certificate check, and for the certificate
// status bits the Chromium runtime reports for a page, from the translation slots.
// An unknown value gives an empty text; nothing here fails.
#include <QString>
#include <QStringList>

// The text of one error bit; empty for 0, for several bits at once and for a bit
// without a text.
QString GetCertTrustErrorText(quint32 aErrorStatus);
// The text of one CERT_VERIFY_* status other than CERT_VERIFY_OK.
QString GetCertVerifyErrorText(quint32 aCustomError);
// The self-signed text when the information bits are exactly CERT_TRUST_IS_SELF_SIGNED.
QString GetCertInfoStatusText(quint32 aInfoStatus);

// The question put to the user about a certificate that is not accepted outright:
// the problem, then the reasons that have a text, then whether to go on.
QString GetCertWarningText(quint32 aErrorStatus, quint32 aInfoStatus, quint32 aCustomError);

// One line per known bit of the Chromium status ("title: description"), appended
// to aLines; the unknown-error line when no known bit is set.
void GetCEFCertStatusLines(int aCertStatus, QStringList& aLines);
// Those lines, each ended by a carriage return and a line feed.
QString GetCEFCertStatusText(int aCertStatus);

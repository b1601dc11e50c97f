#pragma once
// Addresses as the user is shown them. A page picks its own address, so what the
// address box, the status bar, the lists and the certificate questions show must
// not let it pose as another site: the user information ("bank.example@") is left
// out, and a label of an international host is shown in Unicode only when it
// cannot pass for another name (ICU's spoof checker: one script, or Latin with the
// Chinese, Japanese or Korean scripts; no whole label that reads as Latin unless
// the top-level label is of its script), else in its "xn--" form. These texts are
// for the eye only: comparisons and storage keep the address as it came.
#include <QString>

// The host name, label by label as above; a label that cannot be converted at all
// is shown percent-encoded, never as its Unicode look.
QString DisplayedHost(const QString& aHost);
// The address with its authority as above: no user information, the host as
// DisplayedHost gives it, the port and everything after the authority unchanged.
// A text without an authority ("about:blank", "mailto:") comes back unchanged; an
// address wrapped in another scheme ("view-source:http://…") is treated inside.
QString DisplayedAddress(const QString& aAddress);

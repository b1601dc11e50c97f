#pragma once
// What the Telnet tab's terminal does with text, apart from the control that
// shows it: received blocks are split into lines at CR LF pairs, every other
// control character is dropped, the oldest lines go beyond the cache size, and
// telnet addresses become a host and port.
#include <QString>
#include <QStringList>

#include "foundation/uTransferRecords.h"

// Appends aText to aLines (the last line is the current one; an empty list gets
// one). Only a CR LF inside aText breaks a line: a lone CR or LF, TAB, BS, BEL
// and ESC are dropped (what follows an ESC stays as text), and a CR ending one
// block with the LF starting the next make no break.
void AppendTelnetData(QStringList& aLines, const QString& aText);
// Drops first lines until at most aCacheSize remain; nothing for a size of 0 or
// less. True when a line was dropped.
bool TrimTelnetLines(QStringList& aLines, int aCacheSize);
// A telnet address ("telnet://host[:port]"): the host as parsed and the port, 23
// when none or 0 is given; user, password, path, query and fragment are
// ignored. False for another scheme or without a host.
bool ParseTelnetAddress(const QString& aText, TTelnetServerInfo& aInfo);

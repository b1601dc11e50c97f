#pragma once
// What a post left on the news server, read back over a plain loopback socket
// as any reader would, independent of the program's own news engine.
#include <QByteArray>

// The server's highest article number of aGroup; -1 when it could not be asked.
int ServerHigh(int aPort, const QByteArray& aGroup);
// Article aNumber of aGroup, head and body with LF line ends and dots
// unstuffed; empty when the server has no such article.
QByteArray ServerArticle(int aPort, const QByteArray& aGroup, int aNumber);

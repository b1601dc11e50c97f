"""An IMAP server on 127.0.0.1 that answers a FETCH with 100 MB of short untagged
FETCH lines before its tagged reply, as a hostile server could; every other
command gets a plain answer. One connection at a time; port on the command line.
With "once" after the port only the first FETCH is flooded: later ones get one
small message as their answer."""
import socket
import sys

FLOOD_BYTES = 100 * 1024 * 1024
LINE = b"* 1 FETCH (FLAGS (\\Seen))\r\n"


MESSAGE = b"From: a@example.org\r\nSubject: after the flood\r\n\r\nbody\r\n"
FETCHED = (b"* 1 FETCH (UID 1 FLAGS (\\Seen) INTERNALDATE \"01-Jan-2024 00:00:00 +0000\" BODY[] {%d}\r\n"
           % len(MESSAGE)) + MESSAGE + b")\r\n"


def serve(connection, once):
    global flooded
    reader = connection.makefile("rb")
    connection.sendall(b"* OK [CAPABILITY IMAP4rev1 AUTH=PLAIN] flood ready\r\n")
    for line in reader:
        parts = line.split()
        if len(parts) < 2:
            continue
        tag, verb = parts[0], parts[1].upper()
        if verb == b"LOGOUT":
            connection.sendall(b"* BYE\r\n" + tag + b" OK bye\r\n")
            return
        if verb in (b"SELECT", b"EXAMINE"):
            # Once it has flooded, the mailbox has moved on (UIDNEXT), as after a delivery.
            uidnext = b"3" if flooded else b"2"
            connection.sendall(b"* FLAGS (\\Seen)\r\n* 1 EXISTS\r\n* 1 RECENT\r\n* OK [UIDVALIDITY 7] v\r\n"
                               b"* OK [UIDNEXT " + uidnext + b"] n\r\n" + tag + b" OK [READ-WRITE] done\r\n")
        elif verb in (b"FETCH", b"UID") and once and flooded:
            connection.sendall(FETCHED + tag + b" OK fetched\r\n")
        elif verb in (b"FETCH", b"UID"):
            flooded = True
            block = LINE * 4096
            for _ in range(FLOOD_BYTES // len(block)):
                connection.sendall(block)
            connection.sendall(tag + b" OK fetched\r\n")
        elif verb == b"CAPABILITY":
            connection.sendall(b"* CAPABILITY IMAP4rev1 AUTH=PLAIN\r\n" + tag + b" OK done\r\n")
        else:
            connection.sendall(tag + b" OK done\r\n")


listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", int(sys.argv[1])))
listener.listen(4)
once = sys.argv[2:] == ["once"]
flooded = False
while True:
    connection, _ = listener.accept()
    try:
        serve(connection, once)
    except OSError:
        pass
    finally:
        connection.close()

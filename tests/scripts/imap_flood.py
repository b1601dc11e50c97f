"""An IMAP server on 127.0.0.1 that answers a FETCH with 100 MB of short untagged
FETCH lines before its tagged reply, as a hostile server could; every other
command gets a plain answer. One connection at a time; port on the command line."""
import socket
import sys

FLOOD_BYTES = 100 * 1024 * 1024
LINE = b"* 1 FETCH (FLAGS (\\Seen))\r\n"


def serve(connection):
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
            connection.sendall(b"* 1 EXISTS\r\n* OK [UIDVALIDITY 7] v\r\n" + tag + b" OK [READ-WRITE] done\r\n")
        elif verb in (b"FETCH", b"UID"):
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
while True:
    connection, _ = listener.accept()
    try:
        serve(connection)
    except OSError:
        pass
    finally:
        connection.close()

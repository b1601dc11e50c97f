"""PGP/MIME (RFC 3156) for the mail tests, over gpg with a key of the test's own.

  pgp_mime.py make HOME OUT   makes a key in the empty folder HOME and writes a
                              signed multipart message to OUT
  pgp_mime.py verify HOME EML checks the signature of the signed multipart in EML
                              over the bytes of its first part, as they stand"""
import re
import subprocess
import sys


def gpg(home, *args, data=None):
    return subprocess.run(["gpg", "--homedir", home, "--batch", "--yes", "--pinentry-mode", "loopback",
                           "--passphrase", ""] + list(args), input=data, capture_output=True, check=True).stdout


def make(home, out):
    gpg(home, "--quick-gen-key", "Quill Test <signer@example.org>", "ed25519", "sign", "never")
    part = (b"Content-Type: text/plain; charset=us-ascii; format=flowed\r\n"
            b"Content-Description: the signed text\r\n"
            b"Content-Transfer-Encoding: 7bit\r\n\r\n"
            b"This text is signed.\r\nFrom here to the end.\r\n")
    signature = gpg(home, "--armor", "--detach-sign", "--digest-algo", "SHA256", data=part)
    boundary = b"signed-boundary-42"
    message = (b"From: Signer <signer@example.org>\r\nTo: reader@example.org\r\nSubject: Signed\r\n"
               b"Message-ID: <signed1@example.org>\r\nDate: Mon, 06 May 2024 07:08:09 +0000\r\nMIME-Version: 1.0\r\n"
               b"Content-Type: multipart/signed; micalg=pgp-sha256;\r\n protocol=\"application/pgp-signature\";"
               b" boundary=\"" + boundary + b"\"\r\n\r\nThis is an OpenPGP/MIME signed message.\r\n"
               b"--" + boundary + b"\r\n" + part + b"\r\n--" + boundary + b"\r\n"
               b"Content-Type: application/pgp-signature; name=\"signature.asc\"\r\n"
               b"Content-Description: OpenPGP digital signature\r\n\r\n" + signature.replace(b"\r\n", b"\n")
               .replace(b"\n", b"\r\n") + b"\r\n--" + boundary + b"--\r\n")
    with open(out, "wb") as handle:
        handle.write(message)


def verify(home, path):
    with open(path, "rb") as handle:
        text = handle.read()
    found = re.search(rb'boundary="?([^";\r\n]+)"?', text)
    if not found:
        sys.exit("no boundary")
    delimiter = b"\r\n--" + found.group(1)
    pieces = text.split(delimiter)
    # pieces[0] ends with the first delimiter's line start; the signed part is the
    # text after that delimiter line up to the next delimiter (its CR LF excluded).
    first = pieces[1].split(b"\r\n", 1)[1]
    signature = pieces[2].split(b"\r\n\r\n", 1)[1]
    signed = home + "/signed.bin"
    detached = home + "/signed.asc"
    with open(signed, "wb") as handle:
        handle.write(first)
    with open(detached, "wb") as handle:
        handle.write(signature)
    subprocess.run(["gpg", "--homedir", home, "--batch", "--verify", detached, signed], check=True)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3])
    else:
        verify(sys.argv[2], sys.argv[3])

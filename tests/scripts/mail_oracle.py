"""Reads every message file named on the command line with Python's email package
and prints, as one JSON line each, what a mail reader must show of it: the decoded
subject, the sender's address and name, the text body and the attachments.

Parts are told apart as the mail client tells them: a leaf part is an attachment
when it is marked so, names a file, or is not text; the text body is the first
other leaf that is not HTML. A multipart whose boundary never occurs is read as
text, as mail readers keep it. A message/rfc822 part is one attachment.
Attachment sizes count each line end as one byte."""
import email
import email.policy
import email.utils
import json
import sys


def leaves(part):
    if part.get_content_maintype() == "multipart" and isinstance(part.get_payload(), list):
        for child in part.get_payload():
            yield from leaves(child)
    else:
        yield part


def is_attachment(part):
    if part.get_content_maintype() == "multipart":
        return False
    return (part.get_content_disposition() == "attachment" or part.get_filename() is not None
            or part.get_content_maintype() != "text")


def text_of(part):
    try:
        return part.get_content()
    except Exception:
        payload = part.get_payload(decode=True) or b""
        return payload.decode(part.get_content_charset() or "utf-8", "replace")


def raw_sender(path):
    """The From field as it stands, read with the compatible policy that keeps comments."""
    with open(path, "rb") as handle:
        raw = email.message_from_binary_file(handle, policy=email.policy.compat32)["from"]
    return str(raw or "")


def sender(message, path):
    """The first sender's address and name; the null address "<>" is no address, and
    a name given as a comment ("a@b (Name)") is the name, as readers show it."""
    try:
        addresses = message["from"].addresses if message["from"] is not None else ()
    except Exception:
        return "", ""
    if not addresses:
        return "", ""
    address = addresses[0].addr_spec
    name = addresses[0].display_name or email.utils.parseaddr(raw_sender(path))[0]
    return ("" if address == "<>" else address), name


for path in sys.argv[1:]:
    with open(path, "rb") as handle:
        message = email.message_from_binary_file(handle, policy=email.policy.default)
    text = None
    attachments = []
    for part in leaves(message):
        if is_attachment(part):
            # Line ends as LF: Python reads CR LF lines of an unencoded part as LF.
            payload = (part.get_payload(decode=True) or b"").replace(b"\r\n", b"\n")
            size = -1 if part.get_content_maintype() == "message" else len(payload)
            attachments.append([part.get_filename() or "", size])
        elif text is None and part.get_content_subtype() != "html":
            text = text_of(part)
    address, name = sender(message, path)
    print(json.dumps({
        "subject": " ".join(str(message["subject"] or "").split()),
        "address": address,
        "name": name,
        "text": text,
        "attachments": attachments,
    }))

"""Reads every message file named on the command line with Python's email package
and prints what a mail program sees of each as one JSON line: decoded headers, the
part structure, decoded bodies and attachment names and sizes."""
import email
import email.policy
import json
import sys

for path in sys.argv[1:]:
    with open(path, "rb") as handle:
        message = email.message_from_binary_file(handle, policy=email.policy.default)
    plain = message.get_body(preferencelist=("plain",))
    html = message.get_body(preferencelist=("html",))
    attachments = []
    for part in message.iter_attachments():
        attachments.append([part.get_filename() or "", len(part.get_payload(decode=True) or b"")])
    print(json.dumps({
        "subject": str(message["subject"] or ""),
        "from": str(message["from"] or ""),
        "bcc": str(message["bcc"] or ""),
        "structure": [part.get_content_type() for part in message.walk()],
        "plain": plain.get_content() if plain is not None else None,
        "html": html.get_content() if html is not None else None,
        "attachments": attachments,
        "defects": len(message.defects),
    }))

# Reads .vcf files with python3-vobject, quoted-printable vCard 2.1 lines included, as
# a phone's address book would. One line per property whose value is a text: its name,
# a tab and the value as vobject decodes it. Exit code 1 when vobject cannot parse a file.
import sys

import vobject

for path in sys.argv[1:]:
    try:
        with open(path, encoding='utf-8-sig', newline='') as f:
            for card in vobject.readComponents(f, validate=False, allowQP=True):
                for child in card.getChildren():
                    if isinstance(child.value, str):
                        print(child.name + '\t' + child.value)
    except Exception as e:  # vobject raises ParseError and a few others
        print(path + ': ' + type(e).__name__ + ': ' + str(e), file=sys.stderr)
        sys.exit(1)

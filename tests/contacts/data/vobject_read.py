# Reads .vcf files with python3-vobject, as another address book would. For each file
# a line "== FILE", then one line per card: its formatted name, a tab, and the names of
# its properties in order. Exit code 1 when vobject cannot parse a file.
import sys

import vobject

for path in sys.argv[1:]:
    print('== ' + path)
    try:
        with open(path, encoding='utf-8-sig', newline='') as f:
            for card in vobject.readComponents(f, validate=False):
                names = [child.name for child in card.getChildren()]
                fn = card.fn.value if hasattr(card, 'fn') else ''
                print(fn + '\t' + ','.join(names))
    except Exception as e:  # vobject raises ParseError and a few others
        print(path + ': ' + type(e).__name__ + ': ' + str(e), file=sys.stderr)
        sys.exit(1)

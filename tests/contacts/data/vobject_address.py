# Reads .vcf files with python3-vobject and prints, for each card, its formatted name
# and its first address's street, city and postal code, tab-separated. Exit code 1 when
# vobject cannot parse a file.
import sys

import vobject

for path in sys.argv[1:]:
    try:
        with open(path, encoding='utf-8-sig', newline='') as f:
            for card in vobject.readComponents(f, validate=False):
                adr = card.adr.value
                print('\t'.join([card.fn.value, adr.street, adr.city, adr.code]))
    except Exception as e:  # vobject raises ParseError and a few others
        print(path + ': ' + type(e).__name__ + ': ' + str(e), file=sys.stderr)
        sys.exit(1)

# Made once with Debian's python3-vobject 0.9.6.1 by the script beside this file:
/usr/bin/python3 make_vobject_cards.py > vobject-export.vcf

# Writes vobject-export.vcf: cards built with python3-vobject and serialised by it.
# Run once as: /usr/bin/python3 make_vobject_cards.py > vobject-export.vcf
import base64
import sys

import vobject

cards = []

c = vobject.vCard()
c.add('n').value = vobject.vcard.Name(family='Lindqvist', given='Aurora', additional='Maj', prefix='Ms.', suffix='')
c.add('fn').value = 'Aurora Lindqvist'
email = c.add('email')
email.value = 'aurora@example.se'
email.type_param = 'INTERNET'
work = c.add('email')
work.value = 'a.lindqvist@fjord.example'
work.type_paramlist = ['INTERNET', 'WORK', 'PREF']
tel = c.add('tel')
tel.value = '+46 8 555 010 00'
tel.type_paramlist = ['WORK', 'VOICE']
adr = c.add('adr')
adr.value = vobject.vcard.Address(street='Strandvägen 7, 3 tr', city='Stockholm', region='', code='114 56', country='Sweden')
adr.type_param = 'WORK'
c.add('org').value = ['Fjord Analytics AB', 'Data; Platform']
c.add('title').value = 'Chief cartographer'
c.add('note').value = 'Line one of a note.\nLine two, with ümlauts and a long tail that the producer folds at its own line width of seventy-five.'
c.add('bday').value = '1982-11-03'
c.add('geo').value = '59.3326;18.0649'
c.add('tz').value = '+01:00'
c.add('url').value = 'https://fjord.example/aurora'
c.add('uid').value = 'urn:uuid:6f1d9a2e-4b1c-4e8f-9d3a-2c5b7e0a1f44'
c.add('categories').value = ['clients', 'maps, charts']
photo = c.add('photo')
photo.encoding_param = 'b'
photo.type_param = 'PNG'
photo.value = base64.b64decode(
    'iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGP4z8DAwMDAxMDAwMDAAAANHQEDasKb6QAAAABJRU5ErkJggg==')
item = c.add('x-abrelatednames')
item.value = 'Tove'
item.group = 'item1'
label = c.add('x-ablabel')
label.value = '_$!<Sister>!$_'
label.group = 'item1'
cards.append(c)

c = vobject.vCard()
c.add('n').value = vobject.vcard.Name(family='Oduya', given='Kwabena')
c.add('fn').value = 'Kwabena Oduya'
c.add('email').value = 'kwabena@example.gh'
c.add('nickname').value = 'Kobby'
c.add('rev').value = '2023-04-05T06:07:08Z'
c.add('x-custom-field').value = 'kept as written; with a semicolon'
cards.append(c)

for card in cards:
    sys.stdout.write(card.serialize())

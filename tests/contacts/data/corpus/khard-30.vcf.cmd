# Made once with Debian's khard 0.18.0 from the template beside this file, with
# khard.conf (an address book folder "book"); the new contact's file was renamed:
khard -c khard.conf new -a book --vcard-version 3.0 -i khard-30.yaml

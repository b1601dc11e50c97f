# Made once with Debian's abook 0.6.1 (its "vCard 2" output: no VERSION line, bare
# parameters, text left unescaped) from the address book beside this file:
abook --convert --informat abook --infile abook-export.addressbook --outformat vcard --outfile abook-export.vcf

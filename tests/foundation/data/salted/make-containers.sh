#!/usr/bin/env bash
# Makes the fixed-salt containers the salted-cipher and stored-password tests read,
# with the openssl command-line tool alone. Run it from this folder; the output is
# committed, so the tests never depend on a random salt.
set -euo pipefail

# The pass phrase's secret: PBKDF2-HMAC-SHA256 over its UTF-16LE bytes, the
# program's fixed salt "Quillmere portable passwords", 10000 rounds, 32 bytes,
# written as lower-case hexadecimal.
secret() {
  local phrase_hex salt_hex
  phrase_hex=$(printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 | tr -d ' \n')
  salt_hex=$(printf '%s' 'Quillmere portable passwords' | od -An -tx1 | tr -d ' \n')
  openssl kdf -keylen 32 -kdfopt digest:SHA256 -kdfopt "hexpass:$phrase_hex" \
    -kdfopt "hexsalt:$salt_hex" -kdfopt iter:10000 PBKDF2 | tr -d ':\n' | tr 'A-F' 'a-f'
}

# container <text> <pass phrase> <salt> <file>: the text's UTF-16LE bytes in the
# salted container, as the program makes it. Given its salt with -S, openssl leaves
# the "Salted__" header out, so it is written here.
container() {
  {
    printf 'Salted__'
    printf "$(printf '%s' "$3" | sed 's/../\\x&/g')"
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE |
      openssl enc -aes-256-cbc -pbkdf2 -iter 1 -md sha256 -S "$3" -pass "pass:$(secret "$2")"
  } >"$4"
}

container 'secret' 'phrase' 0011223344556677 secret-under-phrase.bin
container 'pässwörd' 'old phrase' 8899AABBCCDDEEFF password-under-old-phrase.bin

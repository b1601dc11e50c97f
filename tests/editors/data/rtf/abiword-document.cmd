abiword --to=rtf -o abiword-document.rtf abiword-document.source.html   # AbiWord 3.0.5, Debian 12

pandoc -s -f markdown pandoc-document.source.md -t rtf -o pandoc-document.rtf   # pandoc 2.17.1.1, Debian 12

Written by hand in the vocabulary of the rich edit control: its bullets, alignment, sizes, colours and Unicode words.

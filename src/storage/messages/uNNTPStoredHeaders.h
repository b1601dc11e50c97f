#pragma once
// The order in which newsgroups.db gives a group's cached headers for a packed
// header order, so that rows stored since a reader's last read can be merged into
// its list and the list is what a whole read gives. Texts compare as SQLite's
// BINARY order does in this UTF-16 file: NULL first, then the stored bytes. A whole
// read walks articles_idx (subject, sender name, sender address, date, then the
// row id): as it is for no order and by subject, backwards by subject descending.
// By sender or date SQLite sorts that walk on the one column and leaves ties in
// the walk's order.
#include "foundation/uStoredNewsHeaders.h"

// aNewRows (in any order) merged into aHeaders (in aOrder's order); into an empty
// aHeaders, aNewRows is taken as it is: a whole read in the database's order.
// aNewRows is left empty.
void MergeStoredHeaders(TNNTPStoredHeaders& aHeaders, TNNTPStoredHeaders& aNewRows, int aOrder);

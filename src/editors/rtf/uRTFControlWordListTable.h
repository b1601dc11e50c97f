/*
 * Gives names to the tags that code tests by number, next to the declaration of the name table
 * they index. A tag is a position in that sorted table, so each constant must match its name's
 * place there. Adding or removing a name shifts the tags of all later names, and then these
 * constants, the word count and RTFDestinationWordTags must change together.
 */
#pragma once
// The RTF control-word vocabulary as it is compiled in, and the tags the reader
// and the passes test by number.

constexpr int kRTFControlWordCount = 1801;

// The names, in ascending ordinal order; the tag of a name is its position.
extern const char* const RTFControlWordNames[kRTFControlWordCount];

namespace RTFTag {
// The first position in the table; zwnj below holds the last, kRTFControlWordCount - 1.
constexpr int ab = 0;
constexpr int colortbl = 293;
constexpr int fonttbl = 542;
constexpr int pn = 1156;
constexpr int pntxtb = 1220;
constexpr int rtf = 1330;
constexpr int zwnj = 1800;
// Inserting a name ahead of this one would move it from 61 to 62, and ansicpg from 62 to 63.
constexpr int ansi = 61;
constexpr int ansicpg = 62;
constexpr int mac = 768;
constexpr int pc = 1073;
constexpr int pca = 1074;
constexpr int deff = 322;
constexpr int deflang = 324;
constexpr int deftab = 328;
constexpr int b = 88;
constexpr int i = 646;
constexpr int ul = 1712;
constexpr int ulnone = 1722;
constexpr int strike = 1479;
constexpr int f = 470;
constexpr int fs = 566;
constexpr int cf = 183;
constexpr int cb = 176;
constexpr int lang = 676;
constexpr int plain = 1151;
constexpr int pard = 1070;
constexpr int ql = 1282;
constexpr int qr = 1284;
constexpr int qj = 1280;
constexpr int qc = 1278;
constexpr int fi = 516;
constexpr int li = 705;
constexpr int ri = 1317;
constexpr int par = 1068;
constexpr int line = 707;
constexpr int page = 1063;
constexpr int sect = 1381;
constexpr int tab = 1502;
constexpr int bullet = 164;
constexpr int emdash = 458;
constexpr int endash = 461;
constexpr int lquote = 743;
constexpr int rquote = 1320;
constexpr int ldblquote = 684;
constexpr int rdblquote = 1298;
constexpr int u = 1709;
constexpr int uc = 1710;
constexpr int fnil = 538;
constexpr int froman = 563;
constexpr int fswiss = 568;
constexpr int fmodern = 534;
constexpr int fscript = 567;
constexpr int fdecor = 490;
constexpr int ftech = 569;
constexpr int fbidi = 481;
// Carries the character set that RTFCharsetRows maps to a code page, for example 204 to 1251.
constexpr int fcharset = 486;
// AddColorInfo joins the red, green and blue values into one colour entry.
constexpr int red = 1301;
constexpr int green = 611;
constexpr int blue = 115;
constexpr int pnlvlbody = 1194;
constexpr int pnlvlblt = 1193;
constexpr int pnlvlcont = 1195;
constexpr int pnql = 1201;
constexpr int pnqr = 1202;
constexpr int pnqc = 1200;
constexpr int cell = 181;
constexpr int row = 1319;
constexpr int intbl = 656;
constexpr int trowd = 1602;
}  // namespace RTFTag

// Generated once from the RTF destination-word list; this file is now the table itself.
#include "editors/rtf/uRTFDestinationWordsTable.h"

const short RTFDestinationWordTags[kRTFDestinationWordCount] = {
    24, 48, 49, 59, 71, 72,  // aftncn aftnsep aftnsepc annotation atnauthor atndate
    73, 74, 75, 76, 77, 78,  // atnicn atnid atnparent atnref atntime atrfend
    79, 86, 89, 109, 111, 113,  // atrfstart author background bkmkend bkmkstart blipuid
    165, 175, 292, 293, 299, 300,  // buptim category colorschememapping colortbl comment company
    305, 317, 318, 321, 326, 350,  // creatim datafield datastore defchp defpap do
    357, 360, 440, 454, 455, 474,  // doccomm docvar dptxbxtext ebcend ebcstart factoidname
    477, 485, 495, 496, 497, 498,  // falt fchars ffdeftext ffentrymcr ffexitmcr ffformat
    500, 502, 504, 511, 518, 519,  // ffhelptext ffl ffname ffstattext field file
    520, 527, 530, 531, 536, 540,  // filetbl fldinst fldrslt fldtype fname fontemb
    541, 542, 543, 544, 545, 546,  // fontfile fonttbl footer footerf footerl footerr
    548, 551, 572, 599, 600, 608,  // footnote formfield ftncn ftnsep ftnsepc g
    610, 613, 617, 618, 619, 620,  // generator gridtbl header headerf headerl headerr
    624, 625, 626, 627, 628, 635,  // hl hlfr hlinkbase hlloc hlsrc hsv
    639, 654, 671, 672, 681, 683,  // htmltag info keycode keywords latentstyles lchars
    694, 703, 704, 718, 721, 724,  // levelnumbers leveltext lfolevel linkval list listlevel
    725, 726, 730, 731, 735, 736,  // listname listoverride listoverridetable listpicture liststylename listtable
    738, 747, 769, 770, 772, 774,  // listtext lsdlockedexcept macc maccpr mailmerge maln
    775, 776, 783, 789, 790, 791,  // malnscr manager margpr mbar mbarpr mbasejc
    792, 793, 794, 795, 796, 802,  // mbegchr mborderbox mborderboxpr mbox mboxpr mchr
    803, 805, 806, 808, 809, 810,  // mcount mctrlpr md mdeg mdeghide mden
    811, 814, 815, 816, 817, 818,  // mdiff mdpr me mendchr meqarr meqarrpr
    819, 820, 821, 822, 823, 824,  // mf mfname mfpr mfunc mfuncpr mgroupchr
    825, 826, 827, 828, 829, 830,  // mgroupchrpr mgrow mhidebot mhideleft mhideright mhidetop
    831, 837, 838, 839, 840, 841,  // mhtmltag mlim mlimloc mlimlow mlimlowpr mlimupp
    842, 845, 846, 847, 849, 850,  // mlimupppr mm mmaddfieldname mmath mmathpict mmathpr
    852, 854, 855, 856, 857, 858,  // mmaxdist mmc mmcjc mmconnectstr mmconnectstrdata mmcpr
    859, 860, 879, 882, 889, 895,  // mmcs mmdatasource mmheadersource mmmailsubject mmodso mmodsofilter
    896, 900, 901, 902, 903, 904,  // mmodsofldmpdata mmodsomappedname mmodsoname mmodsorecipdata mmodsosort mmodsosrc
    905, 906, 907, 908, 909, 910,  // mmodsotable mmodsoudl mmodsoudldata mmodsouniquetag mmpr mmquery
    911, 914, 916, 917, 919, 921,  // mmr mnary mnarypr mnobreak mnum mobjdist
    922, 923, 924, 925, 926, 927,  // momath momathpara momathparapr mopemu mphant mphantpr
    928, 929, 932, 933, 934, 936,  // mplchide mpos mr mrad mradpr mrpr
    940, 941, 942, 945, 946, 947,  // msepchr mshow mshp mspre msprepr mssub
    948, 949, 950, 951, 952, 953,  // mssubpr mssubsup mssubsuppr mssup mssuppr mstrikebltr
    954, 955, 956, 958, 959, 960,  // mstrikeh mstriketlbr mstrikev msub msubhide msup
    961, 962, 963, 967, 969, 970,  // msuphide mtransp mtype mvertjc mvfmf mvfml
    972, 973, 976, 977, 978, 981,  // mvtof mvtol mzeroasc mzerodesc mzerowid nesttableprops
    983, 1002, 1021, 1025, 1030, 1031,  // nextfile nonesttables objalias objclass objdata object
    1038, 1043, 1046, 1052, 1054, 1055,  // objname objsect objtime oldcprops oldpprops oldsprops
    1056, 1057, 1058, 1065, 1071, 1072,  // oldtprops oleclsid operator panose password passwordhash
    1127, 1128, 1141, 1145, 1156, 1214,  // pgp pgptbl picprop pict pn pnseclvl
    1218, 1219, 1220, 1256, 1257, 1258,  // pntext pntxta pntxtb printim private propname
    1261, 1263, 1264, 1277, 1305, 1315,  // protend protstart protusertbl pxe result revtbl
    1316, 1323, 1338, 1425, 1437, 1438,  // revtim rsidtbl rxe shp shpgrp shpinst
    1442, 1444, 1446, 1454, 1461, 1477,  // shppict shprslt shptxt sn sp staticval
    1490, 1496, 1499, 1500, 1520, 1529,  // stylesheet subject sv svb tc template
    1530, 1535, 1708, 1711, 1733, 1737,  // themedata title txe ud upr userprops
    1761, 1764, 1774, 1775, 1777, 1779,  // wgrffmtfilter windowcaption writereservation writereservhash xe xform
    1781, 1783, 1784, 1785, 1787, 1788,  // xmlattrname xmlattrvalue xmlclose xmlname xmlnstbl xmlopen
};

// generated from tools/gen/usb_ids data (ZUZiUSBID.ini); edit the data and run tools/gen/usb_ids/generate.py, not this file
#pragma once

namespace vx::devices {

// The built-in "ZUZiUSBID" table, in the ini form a file beside the program replaces it with.
inline constexpr char kZUZiUSBIDIni[] = R"(; USB devices the program knows: [Vendors] names each vendor ID; a section per vendor ID
; gives, per product ID, the model, ";", the kind of equipment (0 various, 1 receipt
; printer, 2 label printer, 3 SAT/MFE) and ";", the protocol (for receipt printers the
; command set: 0 text, 1 ESC/POS Epson, 2 Bematech, 3 Daruma, 4 Vox, 5 Diebold, 6 Epson
; P2, 7 Custom, 8 Star, 9 ZJiang, 10 GPrinter, 11 Datecs, 12 Sunmi).
[Vendors]
0483=STMicroelectronics
04b8=Epson
0525=PLX Technology
067b=Prolific
0a5f=Zebra
0b1b=Bematech
0dd4=Custom
0fe6=Sospita
154f=Shandong New
1753=Gertec
1c8a=Shin Heung
1cbe=Texas Instruments
20d1=Dascom
23b8=Daruma
2d84=Zhuhai J-Speed
3036=Control iD
324f=Sunmi

[0483]
5742=Tec Toy,Q4;1;10
5743=Tanca,TP-550;1;10

[04b8]
0202=USB Controller;0;1
0e03=TM-T20;1;1
0e27=TM-T20X;1;1

[0525]
a4a7=Tanca, TS-1000;3;2

[067b]
2303=USB-to-Serial Comm Port;0

[0a5f]
00d3=GC420t;2;0

[0b1b]
0003=MP-4200 TH;1;0
0006=MP-5100 TH;1;2
0007=MP-2800 TH;1;1

[0dd4]
018e=Q3X;1;7
818e=Q3X;1;7

[0fe6]
811e=Tanca, TP-650;1;10

[154f]
1000=Elgin, L42;2;0
1300=Sunmi, NT210;1;0

[1753]
0b00=G250

[1c8a]
3001=Sweda, SI-300S;1;1
3002=Sweda, SI-300S;1;1

[1cbe]
0002=Dimep, D-Print 250;1;1

[20d1]
0700=Elgin, L42 PRO;2;0
7007=Elgin, I7;1;1
7008=Elgin, I9;1;1

[23b8]
0005=DR800;1;3

[2d84]
7589=Elgin, L42DT;2;0
71a9=Tanca, TLP-300;2;0

[3036]
0001=Print iD;1;1

[324f]
00d2=NT312;1;12
)";

}  // namespace vx::devices

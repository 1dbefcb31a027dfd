/*
 * Holds one configuration's drawing as constant tables and works out its routing points. Rows
 * refer to each other by number: a wire names the elements and ports it joins, a segment names its
 * wire, and an animation row names a wire of the datapath or of the control unit. The tables are
 * bundled into one object and handed to the base class, which walks them in order to write the
 * .rd, .uc and .ani files. Coordinates are literals, so moving an element means changing its row,
 * its segments and its label positions together; the routing points are computed from the element
 * rows.
 */
#include "CreaFichCLCAB.h"

#include "UCCableada.h"

namespace {

// Element rows: Numero, Tipo, Interior, Nombre, Dibujo, Descripcion, Left, Top,
// Width, Height, Entradas, Salidas, Controles, Ayuda, Origen, Destino, Bits, Presentacion.
// Wire rows: Numero, Nombre, Descripcion, Inicial, Bits, Grupo, origin (element, port,
// class), destination (element, port, class), Tipo, ClaseSenal, Presentacion,
// EtiOrientacion, EtiX, EtiY. Segment rows: Cable, X1, Y1, X2, Y2, Direccion, Flecha.
// Animation rows: Organizacion, Paso, CodOp, Cable, Modo.

const TDatosElemento ElementosRD[] = {
    {1, 4, 0, "IR", "IR", "Registro de Instruccion", 315, 50, 25, 50, 1, 7, 1, 2, "MI.out", "Varios", 32, 0},
    {2, 7, 0, "CONEXION", "", "Conexion Salida rs2 del IR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {3, 5, 0, "PC", "PC", "Contador de Programa", 165, 50, 25, 50, 1, 1, 1, 3, "SUMPCMUX", "MI.addr // SUMPC4.in1", 32,
     3},
    {4, 7, 0, "CONEXION", "", "Conexion Salida del PC", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {5, 3, 0, "MDRin", "MDR", "Datos de Memoria de Datos", 425, 350, 25, 50, 1, 1, 1, 4, "BRout2", "MD.in", 32, 4},
    {6, 3, 0, "DMAR", "DMAR", "Direccion de Memoria de Datos", 425, 265, 25, 50, 1, 1, 1, 5, "ALUout", "MD.addr", 32,
     3},
    {7, 2, 0, "Banco de Registros", "BR", "Registros Enteros (0..31) de 32 bits", 150, 195, 60, 60, 4, 2, 1, 22, "", "",
     32, 0},
    {8, 7, 0, "CONEXION", "", "Conexion Salida r1 del BR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {9, 7, 0, "CONEXION", "", "Conexion Salida r2 del BR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {10, 11, 0, "Evaluador de Cero", "EVAL", "Activa Señal si la entrada es cero", 325, 125, 25, 25, 1, 1, 0, 11, "",
     "", 32, 0},
    {11, 16, 0, "Unidad de Control Cableada", "UCCAB", "Activa Señales de Control segun el estado", 410, 40, 175, 80, 2,
     12, 0, 15, "", "", 32, 0},
    {12, 0, 0, "Memoria de Instrucciones", "MI", "Contiene el codigo del programa a ejecutar", 225, 50, 60, 60, 1, 1, 1,
     8, "", "", 32, 0},
    {13, 15, 0, "Adaptador de ALU", "ADAPALU", "Genera señal con operacion a realizar por la ALU", 275, 165, 15, 15, 2,
     1, 0, 12, "", "", 32, 0},
    {14, 14, 0, "SEX : Extensor de Signo", "ES", "Convierte un numero de 16 a 32 bits con signo", 250, 320, 15, 15, 1,
     1, 0, 13, "", "", 32, 0},
    {15, 7, 0, "CONEXION", "", "Conexion Salida del ES", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {16, 13, 0, "Multiplicador por 4", "SEX", "Multiplica por 4 el inmediato (para saltos)", 300, 320, 25, 15, 1, 1, 0,
     10, "", "", 32, 0},
    {17, 6, 0, "Multiplexor", "MUX", "Selecciona la entrada a la ALU", 250, 250, 25, 50, 2, 1, 1, 23, "", "", 32, 0},
    {18, 6, 0, "Multiplexor", "MUX", "Selecciona la entrada al sumador para PC", 40, 60, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
    {19, 12, 0, "Sumador", "SUM", "Incrementa en 4 el valor del PC", 100, 55, 40, 40, 2, 1, 1, 14, "", "", 32, 0},
    {20, 10, 0, "Unidad Aritmético Lógica", "ALU", "Realiza operaciones aritemtico-lógicas", 300, 190, 75, 75, 2, 1, 1,
     25, "", "", 32, 0},
    {21, 7, 0, "CONEXION", "", "Conexion Salida de la ALU", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {22, 1, 0, "Memoria de Datos", "MD", "Contiene Datos que utiliza el programa", 475, 300, 60, 60, 2, 1, 2, 7, "", "",
     32, 0},
    {23, 6, 0, "Multiplexor", "MUX", "Selecciona Contendido a escribir en BR", 560, 211, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
    {24, 6, 0, "Multiplexor", "MUX", "Selecciona el registro a escribir del BR", 50, 206, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
};

// Port class 1 is an output, 0 a data input and 2 a control input. A signal that splits goes
// through a CONEXION element: wire 14 runs from the ALU (20) to element 21, and wires 15 and 16
// leave outputs 1 and 2 of 21 for BRMUX and DMAR. Those three share Grupo 15, but an equal Grupo
// does not mean one signal: wires 18 to 23 all have 19 and cover both outputs of BR. Wire 45 has
// origin element 0, a number no row uses, so its fixed value 4 is given in Inicial.
const TDatosCable CablesRD[] = {
    {1, "ALUMUX.sc", "Señal de control del multiplexor que selecciona el segundo operando para la ALU", 0, 1, 1, 11, 1,
     1, 17, 1, 2, 1, 1, 6, 0, 262, 240},
    {2, "DIRMUX.sc", "Señal de control del multiplexor que selecciona el número de registro a escribir en BR", 0, 1, 2,
     11, 2, 1, 24, 1, 2, 1, 1, 6, 0, 62, 196},
    {3, "BRMUX.sc", "Señal de control del multiplexor que selecciona el valor a escribir en BR", 0, 1, 3, 11, 3, 1, 23,
     1, 2, 1, 1, 6, 0, 572, 201},
    {4, "SUMPCMUX.sc", "Señal de control del multiplexor que selecciona el valor a incrementar al PC", 0, 1, 4, 11, 4,
     1, 18, 1, 2, 1, 1, 6, 0, 52, 50},
    {5, "BR.wr", "Permiso de escritura en el Banco de Registros", 0, 1, 5, 11, 5, 1, 7, 1, 2, 1, 1, 6, 0, 180, 185},
    {6, "MDR.wr", "Permiso de escritura en el registro MDRin", 0, 1, 6, 11, 6, 1, 5, 1, 2, 1, 1, 6, 0, 437, 340},
    {7, "DMAR.wr", "Permiso de escritura en el registro DMAR", 0, 1, 7, 11, 7, 1, 6, 1, 2, 1, 1, 6, 0, 437, 255},
    {8, "IR.wr", "Permiso de escritura en el registro IR", 0, 1, 8, 11, 8, 1, 1, 1, 2, 1, 1, 6, 0, 327, 40},
    {9, "PC.wr", "Permiso de escritura en el registro PC", 0, 1, 9, 11, 9, 1, 3, 1, 2, 1, 1, 6, 0, 177, 40},
    {10, "MD.wr", "Permiso de escritura en la Memoria de Datos", 0, 1, 10, 11, 10, 1, 22, 2, 2, 1, 1, 6, 0, 515, 290},
    {11, "MD.rd", "Permiso de lectura en la Memoria de Datos", 0, 1, 11, 11, 11, 1, 22, 1, 2, 1, 1, 6, 0, 495, 290},
    {12, "MI.rd", "Permiso de lectura en la Memoria de Instrucciones", 0, 1, 12, 11, 12, 1, 12, 1, 2, 1, 1, 6, 0, 255,
     40},
    {13, "AdapALU.out -> ALU.op", "Tipo de operación a realizar por la ALU", 0, 4, 1, 13, 1, 1, 20, 1, 2, 1, 1, 6, 0,
     300, 172},
    {14, "ALU.out", "Resultado de la operacion de ALU", 0, 32, 15, 20, 1, 1, 21, 1, 0, 1, 0, 4, 0, 380, 227},
    {15, "ALU.out -> BRMUX.in0", "Resultado de la operacion de ALU", 0, 32, 15, 21, 1, 1, 23, 1, 0, 1, 0, 4, 0, -1, -1},
    {16, "ALU.out -> DMAR.in", "Resultado de la operacion de ALU", 0, 32, 15, 21, 2, 1, 6, 1, 0, 1, 0, 3, 0, -1, -1},
    {17, "ALUMUX.out -> ALU.in2", "Segundo operando de la operacion de ALU", 0, 32, 18, 17, 1, 1, 20, 2, 0, 1, 0, 4, 1,
     280, 275},
    {18, "BR.out1", "Valor del registro indicado por IR.rs1", 0, 32, 19, 7, 1, 1, 8, 1, 0, 1, 0, 4, 0, 227, 215},
    {19, "BR.out1 -> ALU.in1", "Valor del registro indicado por IR.rs1", 0, 32, 19, 8, 2, 1, 20, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {20, "BR.out1 -> EVAL.in", "Valor del registro indicado por IR.rs1", 0, 32, 19, 8, 1, 1, 10, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {21, "BR.out2", "Valor del registro indicado por IR.rs2", 0, 32, 19, 7, 2, 1, 9, 1, 0, 1, 0, 4, 0, 212, 240},
    {22, "BR.out2 -> ALUMUX.in0", "Valor del registro indicado por IR.rs2", 0, 32, 19, 9, 1, 1, 17, 1, 0, 1, 0, 4, 0,
     -1, -1},
    {23, "BR.out2 -> MDR.in", "Valor del registro indicado por IR.rs2", 0, 32, 19, 9, 2, 1, 5, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {24, "BRMUX.out -> BR.in", "Valor a escribir en el Banco de Registros", 0, 32, 25, 23, 1, 1, 7, 4, 0, 1, 0, 4, 1,
     114, 243},
    {25, "DIRMUX.out -> BR.dest", "Numero de registro a escribir en BR", 0, 5, 26, 24, 1, 1, 7, 3, 0, 1, 0, 3, 0, 80,
     231},
    {26, "DMAR.out -> MD.addr", "Direccion de Memoria a acceder", 0, 32, 27, 6, 1, 1, 22, 1, 0, 1, 0, 3, 0, 452, 290},
    {27, "ES.out", "Extensión a 32 bits con signo de IR.inme", 0, 32, 28, 14, 1, 1, 15, 1, 0, 1, 0, 4, 1, 267, 327},
    {28, "ES.out -> ALUMUX.in1", "Extensión a 32 bits con signo de IR.inme", 0, 32, 28, 15, 1, 1, 17, 2, 0, 1, 0, 4, 0,
     -1, -1},
    {29, "ES.out -> SEX.in", "Extensión a 32 bits con signo de IR.inme", 0, 32, 28, 15, 2, 1, 16, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {30, "EVAL.out -> UC.in2", "Evaluación para los saltos condicionales", 0, 1, 31, 10, 1, 1, 11, 2, 0, 1, 0, 6, 0,
     355, 137},
    {31, "IR.func[0..5] -> ADAPALU.in1", "Tipo de operación para instrucciones aritméticas", 0, 6, 1, 1, 2, 1, 13, 1, 0,
     1, 0, 6, 0, 256, 170},
    {32, "IR.co[0] -> ADAPALU.in2", "Bit de menor peso de IR.CO", 0, 1, 1, 1, 7, 1, 13, 2, 0, 1, 0, 6, 1, 256, 175},
    {33, "IR.rs1 -> BR.r1", "Numero de registro a leer indicado por IR.rs1", 0, 5, 32, 1, 3, 1, 7, 1, 0, 1, 0, 3, 0,
     131, 207},
    {34, "IR.rd -> DIRMUX.in0", "Numero de registro a escribir indicado por IR.rd", 0, 5, 32, 1, 5, 1, 24, 1, 0, 1, 0,
     3, 0, 31, 222},
    {35, "IR.inme -> ES.in", "Valor del inmediato indicado por IR.inme", 0, 16, 32, 1, 6, 1, 14, 1, 0, 1, 0, 4, 1, 231,
     327},
    {36, "IR.rs2", "Numero de registro indicado por IR.rs2", 0, 5, 32, 1, 4, 1, 2, 1, 0, 1, 0, 3, 0, -1, -1},
    {37, "IR.rs2 -> DIRMUX.in1", "Numero de registro a escribir indicado por IR.rs2", 0, 5, 32, 2, 1, 1, 24, 2, 0, 1, 0,
     3, 1, 31, 238},
    {38, "IR.rs2 -> BR.r2", "Numero de registro a leer indicado por IR.rs2", 0, 5, 32, 2, 2, 1, 7, 2, 0, 1, 0, 3, 0,
     111, 219},
    {39, "IR.co -> UC.in1", "Codigo de Operación", 0, 6, 38, 1, 1, 1, 11, 1, 0, 1, 0, 6, 0, 345, 56},
    {40, "MD.out -> BRMUX.in1", "Valor leido de la Memoria de Datos", 0, 32, 40, 22, 1, 1, 23, 2, 0, 1, 0, 4, 1, 540,
     330},
    {41, "MDR.out -> MD.in", "Valor a escribir en la Memoria de Datos", 0, 32, 41, 5, 1, 1, 22, 2, 0, 1, 0, 4, 1, 455,
     375},
    {42, "MI.out -> IR.in", "Siguiente Instrucción a ejecutar", 0, 32, 42, 12, 1, 1, 1, 1, 0, 1, 0, 0, 1, 287, 75},
    {43, "PC.out", "Valor contenido en el registro PC", 0, 32, 43, 3, 1, 1, 4, 1, 0, 1, 0, 3, 1, 195, 75},
    {44, "PC.out -> MI.addr", "Valor contenido en el registro PC", 0, 32, 43, 4, 2, 1, 12, 1, 0, 1, 0, 3, 0, -1, -1},
    {45, "4 -> SUMPCMUX.in0", "Señal fija con valor 4 para incrementar el PC", 4, 32, 45, 0, 0, 1, 18, 1, 0, 0, 0, 3, 0,
     -1, -1},
    {46, "PC.out -> SUMPC.in1", "Valor contenido en el registro PC", 0, 32, 43, 4, 1, 1, 19, 1, 0, 1, 0, 3, 0, -1, -1},
    {47, "SUMPCMUX.out -> SUMPC.in2", "Valor a incrementar al PC actual", 0, 32, 47, 18, 1, 1, 19, 2, 0, 1, 0, 3, 1, 70,
     85},
    {48, "SEX.out -> SUMPCMUX.in1", "Incremento del PC actual con valor extendido", 0, 32, 48, 16, 1, 1, 18, 2, 0, 1, 0,
     4, 1, 21, 92},
    {49, "SUMPC.out -> PC.in", "Valor a escribir en el registro PC", 0, 32, 49, 19, 1, 1, 3, 1, 0, 1, 0, 3, 1, 142, 75},
};

// End points follow the port rules of TCreaFich. Wire 24 leaves BRMUX at 560 + 25 = 585, 236 and,
// five segments later, enters BR at 149, 195 + 12 * 4 = 243, which is port 4 of 4; only its last
// segment has Flecha 1. Direccion is 0 for left, 1 for right, 2 for up and 3 for down, and must
// agree with the coordinates. Wires 1 to 12 are two separate stubs, one at the control unit with y
// = 40 + 6 * wire number and one above the target. A trailing name belongs to the wire that starts
// on that line.
const TDatosSegmento SegmentosRD[] = {
    {1, 585, 46, 595, 46, 1, 0},                                     // ALUMUX.sc
    {1, 262, 240, 262, 250, 3, 0},  {2, 585, 52, 595, 52, 1, 0},     // DIRMUX.sc
    {2, 62, 196, 62, 206, 3, 0},    {3, 585, 58, 595, 58, 1, 0},     // BRMUX.sc
    {3, 572, 201, 572, 211, 3, 0},  {4, 585, 64, 595, 64, 1, 0},     // SUMPCMUX.sc
    {4, 52, 50, 52, 60, 3, 0},      {5, 585, 70, 595, 70, 1, 0},     // BR.wr
    {5, 180, 185, 180, 195, 3, 0},  {6, 585, 76, 595, 76, 1, 0},     // MDR.wr
    {6, 437, 340, 437, 350, 3, 0},  {7, 585, 82, 595, 82, 1, 0},     // DMAR.wr
    {7, 437, 255, 437, 265, 3, 0},  {8, 585, 88, 595, 88, 1, 0},     // IR.wr
    {8, 327, 40, 327, 50, 3, 0},    {9, 585, 94, 595, 94, 1, 0},     // PC.wr
    {9, 177, 40, 177, 50, 3, 0},    {10, 585, 100, 595, 100, 1, 0},  // MD.wr
    {10, 515, 290, 515, 300, 3, 0}, {11, 585, 106, 595, 106, 1, 0},  // MD.rd
    {11, 495, 290, 495, 300, 3, 0}, {12, 585, 112, 595, 112, 1, 0},  // MI.rd
    {12, 255, 40, 255, 50, 3, 0},   {45, 19, 76, 39, 76, 1, 1},      // 4 -> SUMPCMUX.in0
    {13, 290, 172, 337, 172, 1, 0},                                  // AdapALU.out -> ALU.op
    {13, 337, 172, 337, 190, 3, 1}, {14, 375, 227, 395, 227, 1, 0},  // ALU.out
    {15, 395, 227, 559, 227, 1, 1},                                  // ALU.out -> BRMUX.in0
    {16, 395, 227, 395, 290, 3, 0},                                  // ALU.out -> DMAR.in
    {16, 395, 290, 424, 290, 1, 1}, {17, 275, 275, 287, 275, 1, 0},  // ALUMUX.out -> ALU.in2
    {17, 287, 275, 287, 240, 2, 0}, {17, 287, 240, 299, 240, 1, 1},
    {18, 210, 215, 225, 215, 1, 0},                                  // BR.out1
    {20, 225, 215, 225, 137, 2, 0},                                  // BR.out1 -> EVAL.in
    {20, 225, 137, 324, 137, 1, 1}, {19, 225, 215, 299, 215, 1, 1},  // BR.out1 -> ALU.in1
    {21, 210, 240, 225, 240, 1, 0},                                  // BR.out2
    {21, 225, 240, 225, 266, 3, 0}, {22, 225, 266, 249, 266, 1, 1},  // BR.out2 -> ALUMUX.in0
    {23, 225, 266, 225, 375, 3, 0},                                  // BR.out2 -> MDR.in
    {23, 225, 375, 424, 375, 1, 1}, {24, 585, 236, 610, 236, 1, 0},  // BRMUX.out -> BR.in
    {24, 610, 236, 610, 406, 3, 0}, {24, 610, 406, 109, 406, 0, 0},
    {24, 109, 406, 109, 243, 2, 0}, {24, 109, 243, 149, 243, 1, 1},
    {25, 75, 231, 149, 231, 1, 1},   // DIRMUX.out -> BR.dest
    {26, 450, 290, 460, 290, 1, 0},  // DMAR.out -> MD.addr
    {26, 460, 290, 460, 320, 3, 0}, {26, 460, 320, 474, 320, 1, 1},
    {27, 265, 327, 275, 327, 1, 0},  // ES.out
    {28, 275, 327, 275, 310, 2, 0},  // ES.out -> ALUMUX.in1
    {28, 275, 310, 240, 310, 0, 0}, {28, 240, 310, 240, 282, 2, 0},
    {28, 240, 282, 249, 282, 1, 1}, {29, 275, 327, 299, 327, 1, 1},  // ES.out -> SEX.in
    {30, 350, 137, 380, 137, 1, 0},                                  // EVAL.out -> UC.in2
    {30, 380, 137, 380, 110, 2, 0}, {30, 380, 110, 409, 110, 1, 0},
    {31, 340, 62, 360, 62, 1, 1},                                  // IR.func[0..5] -> ADAPALU.in1
    {31, 254, 170, 274, 170, 1, 1}, {32, 340, 92, 360, 92, 1, 1},  // IR.co[0] -> ADAPALU.in2
    {32, 254, 175, 274, 175, 1, 1}, {33, 340, 68, 360, 68, 1, 1},  // IR.rs1 -> BR.r1
    {33, 129, 207, 149, 207, 1, 1}, {36, 340, 74, 360, 74, 1, 1},  // IR.rs2
    {38, 109, 219, 149, 219, 1, 1},                                // IR.rs2 -> BR.r2
    {37, 29, 238, 49, 238, 1, 1},                                  // IR.rs2 -> DIRMUX.in1
    {34, 340, 80, 360, 80, 1, 1},                                  // IR.rd -> DIRMUX.in0
    {34, 29, 222, 49, 222, 1, 1},   {35, 340, 86, 360, 86, 1, 1},  // IR.inme -> ES.in
    {35, 229, 327, 249, 327, 1, 1}, {39, 340, 56, 409, 56, 1, 0},  // IR.co -> UC.in1
    {40, 535, 330, 547, 330, 1, 0},                                // MD.out -> BRMUX.in1
    {40, 547, 330, 547, 243, 2, 0}, {40, 547, 243, 559, 243, 1, 1},
    {41, 450, 375, 465, 375, 1, 0},  // MDR.out -> MD.in
    {41, 465, 375, 465, 340, 2, 0}, {41, 465, 340, 474, 340, 1, 1},
    {42, 285, 75, 314, 75, 1, 1},  // MI.out -> IR.in
    {43, 190, 75, 205, 75, 1, 0},  // PC.out
    {44, 205, 75, 224, 75, 1, 1},  // PC.out -> MI.addr
    {46, 205, 75, 205, 15, 2, 0},  // PC.out -> SUMPC.in1
    {46, 205, 15, 85, 15, 0, 0},    {46, 85, 15, 85, 68, 3, 0},
    {46, 85, 68, 99, 68, 1, 1},     {47, 65, 85, 99, 85, 1, 1},  // SUMPCMUX.out -> SUMPC.in2
    {49, 140, 75, 164, 75, 1, 1},                                // SUMPC.out -> PC.in
    {48, 325, 327, 345, 327, 1, 1},                              // SEX.out -> SUMPCMUX.in1
    {48, 19, 92, 39, 92, 1, 1},
};

// The inside of the control unit, which is element 11 of ElementosRD; these rows have Interior 1
// and their own numbering. The boxes with a size lie within 410 to 585 across and 40 to 120 down,
// the box of element 11. Extension rows stand for its ports and keep the port number in Controles:
// 1 and 2 for the inputs, 1 to 12 for the outputs. FS shares its right side, height and output
// count, so output 5 of FS is at 585, 40 + 6 * 5 = 70, exactly where the stub of datapath wire 5,
// BR.wr, begins.
const TDatosElemento ElementosUC[] = {
    {1, 8, 1, "EXTENSION DE ENTRADA para co", "", "", 0, 0, 0, 0, 1, 1, 1, 0, "", "", 32, 0},
    {2, 8, 1, "EXTENSION DE ENTRADA Para Eval.ouT", "", "", 0, 0, 0, 0, 1, 1, 2, 0, "", "", 32, 0},
    {3, 3, 1, "Registro de Estado", "RE", "Estado de la UC", 490, 40, 25, 50, 1, 1, 1, 15, "FTout", "FT.in2 // FS.in1",
     2, 3},
    {4, 7, 1, "CONEXION", "", "Conexion Salida del RE", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {5, 7, 1, "CONEXION", "", "Conexion Salida CO del IR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {6, 17, 1, "Función de Transición", "FT", "Cambio de estado de la U.C.", 430, 40, 30, 50, 2, 1, 0, 15, "", "", 32,
     0},
    {7, 18, 1, "Función de Salida", "FS", "Genera señales de salida de la U.C.", 545, 40, 40, 80, 3, 12, 0, 15, "", "",
     32, 0},
    {8, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 1, 0, "", "", 32, 0},
    {9, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 2, 0, "", "", 32, 0},
    {10, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 3, 0, "", "", 32, 0},
    {11, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 4, 0, "", "", 32, 0},
    {12, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 5, 0, "", "", 32, 0},
    {13, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 6, 0, "", "", 32, 0},
    {14, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 7, 0, "", "", 32, 0},
    {15, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 8, 0, "", "", 32, 0},
    {16, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 9, 0, "", "", 32, 0},
    {17, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 10, 0, "", "", 32, 0},
    {18, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 11, 0, "", "", 32, 0},
    {19, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 12, 0, "", "", 32, 0},
};

// Wires 10 to 21 take outputs 1 to 12 of FS to extension elements 8 to 19, in the same order as
// datapath wires 1 to 12, so wire n here continues as wire n - 9 there: 14 and 5 are both BR.wr.
// Reordering one table alone would break that match. On the input side, IR.co enters by element 1
// and splits at element 5 towards FT and FS, and EVAL.out enters by element 2. The state loops
// from FT through RE and element 4 back to FT. RE.wr has no origin element and Inicial 1.
const TDatosCable CablesUC[] = {
    {1, "RE.wr", "Permiso de Escritura de RE", 1, 1, 1, 0, 0, 1, 3, 1, 2, 0, 1, 6, 0, -1, -1},
    {2, "IR.co -> FT.in1", "Codigo de Operación", 0, 6, 38, 5, 1, 1, 6, 1, 0, 1, 0, 6, 0, -1, -1},
    {3, "IR.co -> FS.in2", "Codigo de Operación", 0, 6, 38, 5, 2, 1, 7, 2, 0, 1, 0, 6, 0, -1, -1},
    {4, "FT.out -> RE.in", "Estado Futuro de la Unidad de Control", 0, 2, 1, 6, 1, 1, 3, 1, 0, 1, 0, 6, 0, 465, 65},
    {5, "RE.out", "Estado Actual de la Unidad de Control", 0, 2, 1, 3, 1, 1, 4, 1, 0, 1, 0, 6, 0, 520, 65},
    {6, "RE.out -> FS.in1", "Estado Actual de la Unidad de Control", 0, 2, 1, 4, 2, 1, 7, 1, 0, 1, 0, 6, 0, -1, -1},
    {7, "RE.out -> FT.in2", "Estado Actual de la Unidad de Control", 0, 2, 1, 4, 1, 1, 6, 2, 0, 1, 0, 6, 0, -1, -1},
    {8, "IR.co -> FT.in1", "Codigo de Operación", 0, 6, 0, 1, 1, 1, 5, 1, 0, 1, 0, 6, 0, -1, -1},
    {9, "EVAL.out -> Fs.in3", "Evaluación para los saltos condicionales", 0, 1, 31, 2, 1, 1, 7, 3, 0, 1, 0, 6, 0, -1,
     -1},
    {10, "ALUMUX.sc", "Señal de Control de ALU-MUX", 0, 1, 0, 7, 1, 1, 8, 1, 0, 1, 0, 6, 0, -1, -1},
    {11, "DIRMUX.sc", "Señal de Control de BR (dir) - MUX", 0, 1, 0, 7, 2, 1, 9, 1, 0, 1, 0, 6, 0, -1, -1},
    {12, "BRMUX.sc", "Señal de Control de BR (dato) - MUX", 0, 1, 0, 7, 3, 1, 10, 1, 0, 1, 0, 6, 0, -1, -1},
    {13, "SUMPCMUX.sc", "Señal de Control de PC - MUX", 0, 1, 0, 7, 4, 1, 11, 1, 0, 1, 0, 6, 0, -1, -1},
    {14, "BR.wr", "Permiso de Escritura del Banco de Registros", 0, 1, 0, 7, 5, 1, 12, 1, 0, 1, 0, 6, 0, -1, -1},
    {15, "MDR.wr", "Permiso de Escritura de MDR", 0, 1, 0, 7, 6, 1, 13, 1, 0, 1, 0, 6, 0, -1, -1},
    {16, "DMAR.wr", "Permiso de Escritura de DMAR", 0, 1, 0, 7, 7, 1, 14, 1, 0, 1, 0, 6, 0, -1, -1},
    {17, "IR.wr", "Permiso de Escritura de IR", 0, 1, 0, 7, 8, 1, 15, 1, 0, 1, 0, 6, 0, -1, -1},
    {18, "PC.wr", "Permiso de Escritura de PC", 0, 1, 0, 7, 9, 1, 16, 1, 0, 1, 0, 6, 0, -1, -1},
    {19, "MD.wr", "Permiso de Escritura de la Memoria de Datos", 0, 1, 0, 7, 10, 1, 17, 1, 0, 1, 0, 6, 0, -1, -1},
    {20, "MD.rd", "Permiso de Lectura de la Memoria de Datos", 0, 1, 0, 7, 11, 1, 18, 1, 0, 1, 0, 6, 0, -1, -1},
    {21, "MI.rd", "Permiso de Lectura de la Memoria de Instrucciones", 0, 1, 0, 7, 12, 1, 19, 1, 0, 1, 0, 6, 0, -1, -1},
};

// Cable is looked up in the wire table that Organizacion selects: 9 is EVAL.out in the .uc rows
// but PC.wr in the .rd rows. A -1 in Paso or CodOp matches all of them. Step 0 is the fetch,
// common to all operations: PC.out to MI, MI.rd, then MI.out into IR with IR.wr. Operations 0, 4
// and 5 write PC in step 1 and have no .rd rows of their own in step 2; 35 and 43 write it in step
// 2. For 4 and 5, Modo separates the two PC increments: 3 for the constant on wire 45, 2 for the
// offset path 35, 27, 29, 48.
const TDatosAnimacion Animacion[] = {
    {1, -1, -1, 1, 0},  // .uc, paso todos, codop todos
    {1, -1, -1, 4, 0}, {1, -1, -1, 5, 0}, {1, -1, -1, 7, 0}, {1, -1, -1, 6, 0},
    {1, 1, -1, 2, 0},                      // .uc, paso 1, codop todos
    {1, 1, -1, 3, 0},  {1, 1, 4, 9, 0},    // .uc, paso 1, codop 4
    {1, 1, 5, 9, 0},                       // .uc, paso 1, codop 5
    {1, 2, -1, 2, 0},                      // .uc, paso 2, codop todos
    {1, 2, -1, 3, 0},  {0, 0, -1, 43, 0},  // .rd, paso 0, codop todos
    {0, 0, -1, 44, 0}, {0, 0, -1, 12, 0}, {0, 0, -1, 42, 0}, {0, 0, -1, 8, 0},
    {0, 1, -1, 39, 0},  // .rd, paso 1, codop todos
    {0, 1, 35, 19, 0},  // .rd, paso 1, codop 35
    {0, 1, 35, 32, 0}, {0, 1, 35, 13, 0}, {0, 1, 35, 35, 0}, {0, 1, 35, 27, 0},
    {0, 1, 35, 28, 0}, {0, 1, 35, 1, 0},  {0, 1, 35, 17, 0}, {0, 1, 35, 14, 0},
    {0, 1, 35, 16, 0}, {0, 1, 35, 7, 0},  {0, 1, 35, 33, 0}, {0, 1, 35, 18, 0},
    {0, 1, 43, 19, 0},  // .rd, paso 1, codop 43
    {0, 1, 43, 32, 0}, {0, 1, 43, 13, 0}, {0, 1, 43, 35, 0}, {0, 1, 43, 27, 0},
    {0, 1, 43, 28, 0}, {0, 1, 43, 1, 0},  {0, 1, 43, 17, 0}, {0, 1, 43, 14, 0},
    {0, 1, 43, 16, 0}, {0, 1, 43, 7, 0},  {0, 1, 43, 36, 0}, {0, 1, 43, 38, 0},
    {0, 1, 43, 21, 0}, {0, 1, 43, 23, 0}, {0, 1, 43, 6, 0},  {0, 1, 43, 33, 0},
    {0, 1, 43, 18, 0}, {0, 1, 0, 19, 0},  // .rd, paso 1, codop 0
    {0, 1, 0, 32, 0},  {0, 1, 0, 13, 0},  {0, 1, 0, 31, 0},  {0, 1, 0, 1, 0},
    {0, 1, 0, 17, 0},  {0, 1, 0, 14, 0},  {0, 1, 0, 15, 0},  {0, 1, 0, 36, 0},
    {0, 1, 0, 38, 0},  {0, 1, 0, 21, 0},  {0, 1, 0, 22, 0},  {0, 1, 0, 34, 0},
    {0, 1, 0, 2, 0},   {0, 1, 0, 25, 0},  {0, 1, 0, 3, 0},   {0, 1, 0, 24, 0},
    {0, 1, 0, 5, 0},   {0, 1, 0, 22, 0},  {0, 1, 0, 33, 0},  {0, 1, 0, 18, 0},
    {0, 1, 0, 45, 0},  {0, 1, 0, 43, 0},  {0, 1, 0, 46, 0},  {0, 1, 0, 47, 0},
    {0, 1, 0, 4, 0},   {0, 1, 0, 49, 0},  {0, 1, 0, 9, 0},   {0, 1, 4, 43, 0},  // .rd, paso 1, codop 4
    {0, 1, 4, 46, 0},  {0, 1, 4, 49, 0},  {0, 1, 4, 4, 0},   {0, 1, 4, 47, 0},
    {0, 1, 4, 9, 0},   {0, 1, 4, 30, 0},  {0, 1, 4, 20, 0},  {0, 1, 4, 33, 0},
    {0, 1, 4, 18, 0},  {0, 1, 4, 45, 3},  {0, 1, 4, 35, 2},  {0, 1, 4, 27, 2},
    {0, 1, 4, 29, 2},  {0, 1, 4, 48, 2},  {0, 1, 5, 43, 0},  // .rd, paso 1, codop 5
    {0, 1, 5, 46, 0},  {0, 1, 5, 49, 0},  {0, 1, 5, 4, 0},   {0, 1, 5, 47, 0},
    {0, 1, 5, 9, 0},   {0, 1, 5, 30, 0},  {0, 1, 5, 20, 0},  {0, 1, 5, 33, 0},
    {0, 1, 5, 18, 0},  {0, 1, 5, 45, 3},  {0, 1, 5, 35, 2},  {0, 1, 5, 27, 2},
    {0, 1, 5, 29, 2},  {0, 1, 5, 48, 2},  {0, 2, 35, 43, 0},  // .rd, paso 2, codop 35
    {0, 2, 35, 46, 0}, {0, 2, 35, 45, 0}, {0, 2, 35, 4, 0},  {0, 2, 35, 47, 0},
    {0, 2, 35, 49, 0}, {0, 2, 35, 9, 0},  {0, 2, 35, 39, 0}, {0, 2, 35, 26, 0},
    {0, 2, 35, 11, 0}, {0, 2, 35, 40, 0}, {0, 2, 35, 3, 0},  {0, 2, 35, 24, 0},
    {0, 2, 35, 36, 0}, {0, 2, 35, 37, 0}, {0, 2, 35, 2, 0},  {0, 2, 35, 25, 0},
    {0, 2, 35, 5, 0},  {0, 2, 43, 43, 0},  // .rd, paso 2, codop 43
    {0, 2, 43, 46, 0}, {0, 2, 43, 45, 0}, {0, 2, 43, 4, 0},  {0, 2, 43, 47, 0},
    {0, 2, 43, 49, 0}, {0, 2, 43, 9, 0},  {0, 2, 43, 39, 0}, {0, 2, 43, 26, 0},
    {0, 2, 43, 41, 0}, {0, 2, 43, 10, 0},
};

// Filled by position: datapath elements, wires and segments, then the same three for the control
// unit, then the animation. The two element tables have the same type, as do the two wire tables,
// so swapping a pair would still compile and put the wrong rows in each file. The control unit's
// segments are the one table not defined here.
const TTablasConfiguracion Tablas{ElementosRD,         CablesRD, SegmentosRD, ElementosUC, CablesUC,
                                  SegmentosUCCableada, Animacion};

// Finds a row by position, not by searching, so each table must list its elements from Numero 1
// upwards without gaps; Numero 7 is read from index 6. There is no range check: numero must lie
// between 1 and the table size, and 0 would index outside it. The span is passed by value, but the
// returned reference points into the table itself and stays valid.
const TDatosElemento& Elemento(std::span<const TDatosElemento> tabla, uint8_t numero) { return tabla[numero - 1]; }

}  // namespace

// Returns a reference to the one constant object that the generator is also built from, so a
// caller sees the same rows that go into the files.
const TTablasConfiguracion& TablasCLCab() { return Tablas; }

// Hands over the tables but computes no points. CalculaPuntos does that when CreaFicheroRD or
// CreaFicheroUC runs, so the points must not be relied on after construction alone or after
// writing only the .ani file.
TCreaFichCLCAB::TCreaFichCLCAB() : TCreaFich(Tablas) {}

// Computes where wires branch or change course, each from a port of an element box plus a fixed
// distance. It reads both element tables whichever file is being written, so the result is the
// same on each call. Nothing is written here and the segment rows do not use the points: after a
// box is moved, the points change with it but the matching segments must be edited by hand.
void TCreaFichCLCAB::CalculaPuntos() {
  const auto& ir = Elemento(ElementosRD, 1);
  const auto& pc = Elemento(ElementosRD, 3);
  const auto& br = Elemento(ElementosRD, 7);
  const auto& es = Elemento(ElementosRD, 14);
  const auto& mux = Elemento(ElementosRD, 17);
  const auto& alu = Elemento(ElementosRD, 20);
  const auto& re = Elemento(ElementosUC, 3);
  const auto& ft = Elemento(ElementosUC, 6);
  // Shifts a point sideways only, keeping the y of the port, so the stub from port to branch point
  // stays horizontal.
  auto mas = [](TPunto p, int32_t dx) { return TPunto{p.x + dx, p.y}; };
  // 165 + 25 + 15 = 205 and 50 + 25 = 75: the end of wire 43, where wires 44 and 46 begin.
  FPuntoPC = mas(PuertoDerecho(pc, 1, 1), 15);
  // Port 1 of 2 on a height of 60 lies 20 below the top, giving 225, 215, where BR.out1 splits
  // towards the ALU and the zero evaluator.
  FPuntoBR1 = mas(PuertoDerecho(br, 1, 2), 15);
  // The height of 15 halves to 7 in whole numbers, so the point is 275, 327, where wires 28 and 29
  // part.
  FPuntoES = mas(PuertoDerecho(es, 1, 1), 10);
  // Takes x from BR and y from the first input of the ALU multiplexer: 210 + 15 = 225 and 250 + 16
  // = 266. Wire 21 leaves BR at y 240 and drops to this height, so wire 22 can run straight into
  // the multiplexer while wire 23 goes on down to MDRin.
  FPuntoBR2 = {PuertoDerecho(br, 2, 2).x + 15, PuertoIzquierdo(mux, 1, 2).y};
  // Gives 395, 227, since 75 / 2 is 37: the end of wire 14, from which wire 15 goes right and wire
  // 16 down.
  FPuntoALU = mas(PuertoDerecho(alu, 1, 1), 20);
  // Port 4 of the seven outputs of IR is rs2. The spacing is 50 / 8 = 6, so y = 50 + 6 * 4 = 74
  // and the point 360, 74 is the end of the stub of wire 36.
  FPuntoIR = mas(PuertoDerecho(ir, 4, 7), 20);
  // Gives 530, 65, between RE and FS, where the current state splits into the wires back to FT and
  // on to FS.
  FPuntoRE = mas(PuertoDerecho(re, 1, 1), 15);
  // The distance is negative because this point lies before an input: 429 - 20 = 409 and 40 + 16 =
  // 56. That is also where datapath wire 39 brings IR.co to the edge of the control unit, so the
  // two drawings meet there.
  FPuntoCO = mas(PuertoIzquierdo(ft, 1, 2), -20);
}

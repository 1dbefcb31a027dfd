/*
 * Describes a datapath driven by a microprogrammed control unit as constant tables, and works out
 * the points where its wires branch. Elements are referred to by number from the wire rows, and
 * wires by number from the segment and animation rows, so renumbering one table means changing the
 * tables that point to it. The datapath tables are bundled with those of the control unit into one
 * object, which the constructor hands to the base class and an accessor exposes. CalculaPuntos
 * derives the branch points from element boxes plus fixed offsets, and these must agree with the
 * absolute coordinates in the segments.
 */
#include "CreaFichccmpr.h"

#include "UCMicroprogramada.h"

namespace {

// Element rows: Numero, Tipo, Interior, Nombre, Dibujo, Descripcion, Left, Top,
// Width, Height, Entradas, Salidas, Controles, Ayuda, Origen, Destino, Bits, Presentacion.
// Wire rows: Numero, Nombre, Descripcion, Inicial, Bits, Grupo, origin (element, port,
// class), destination (element, port, class), Tipo, ClaseSenal, Presentacion,
// EtiOrientacion, EtiX, EtiY. Segment rows: Cable, X1, Y1, X2, Y2, Direccion, Flecha.
// Animation rows: Organizacion, Paso, CodOp, Cable, Modo.

const TDatosElemento ElementosRD[] = {
    {1, 4, 0, "IR", "IR", "Registro de Instruccion", 315, 50, 25, 50, 1, 6, 1, 2, "MI.out", "Varios", 32, 0},
    {2, 7, 0, "CONEXION", "", "Conexion Salida rs2 del IR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {3, 5, 0, "PC", "PC", "Contador de Programa", 165, 50, 25, 50, 1, 1, 1, 3, "SUMPCMUX", "MI.addr // SUMPC4.in1", 32,
     3},
    {4, 7, 0, "CONEXION", "", "Conexion Salida del PC", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {5, 3, 0, "MDRin", "MDR", "Datos de Memoria de Datos", 420, 350, 25, 50, 1, 1, 1, 4, "BRout2", "MD.in", 32, 4},
    {6, 3, 0, "DMAR", "DMAR", "Direccion de Memoria de Datos", 420, 265, 25, 50, 1, 1, 1, 5, "ALUout", "MD.addr", 32,
     3},
    {7, 3, 0, "RA", "RA", "Salida r1 del Banco de Registros", 195, 160, 25, 50, 1, 1, 1, 16, "BRout1", "ALU.in1", 32,
     4},
    {8, 3, 0, "RB", "RB", "Entrada in2 a la ALU", 195, 250, 25, 50, 1, 1, 1, 19, "BRout2", "ALUmux.in0", 32, 4},
    {9, 3, 0, "RT", "RT", "Salida de la ALU", 420, 175, 25, 50, 1, 1, 1, 17, "ALUout", "BRMUX.in0", 32, 4},
    {10, 3, 0, "MDRout", "RMD", "Salida de la Memoria de Datos", 550, 300, 25, 50, 1, 1, 1, 18, "MDout", "BRMUX.in1",
     32, 4},
    {11, 2, 0, "Banco de Registros", "BR", "Registros Enteros (0..31) de 32 bits", 95, 205, 60, 60, 4, 2, 1, 22, "", "",
     32, 0},
    {12, 7, 0, "CONEXION", "", "Conexion Salida r1 del BR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {13, 7, 0, "CONEXION", "", "Conexion Salida r2 del BR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {14, 11, 0, "Evaluador de Cero", "EVAL", "Activa Señal si la entrada es cero", 325, 115, 25, 25, 1, 1, 0, 11, "",
     "", 32, 0},
    {15, 16, 0, "Unidad de Control µprogramada", "UCMPR", "Activa Señales de Control segun el estado", 390, 40, 200,
     100, 3, 18, 0, 28, "", "", 32, 0},
    {16, 0, 0, "Memoria de Instrucciones", "MI", "Contiene el codigo del programa a ejecutar", 225, 50, 60, 60, 1, 1, 1,
     8, "", "", 32, 0},
    {17, 14, 0, "SEX : Extensor de signo", "ES", "Convierte un numero de 16 a 32 bits con signo", 205, 340, 15, 15, 1,
     1, 1, 13, "", "", 32, 0},
    {18, 7, 0, "CONEXION", "", "Conexion Salida del ES", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {19, 13, 0, "Multiplicador por 4", "SEX", "Multiplica por 4 el inmediato (para saltos)", 260, 340, 25, 15, 1, 1, 0,
     10, "", "", 32, 0},
    {20, 6, 0, "Multiplexor", "MUX", "Selecciona la entrada a la ALU", 245, 250, 25, 50, 2, 1, 1, 23, "", "", 32, 0},
    {21, 6, 0, "Multiplexor", "MUX", "Selecciona la entrada al sumador para PC", 40, 60, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
    {22, 12, 0, "Sumador", "SUM", "Incrementa en 4 el valor del PC", 100, 55, 40, 40, 2, 1, 1, 14, "", "", 32, 0},
    {23, 10, 0, "Unidad Aritmético Lógica", "ALU", "Realiza operaciones aritemtico-lógicas", 300, 200, 75, 75, 2, 1, 1,
     25, "", "", 32, 0},
    {24, 7, 0, "CONEXION", "", "Conexion Salida de la ALU", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {25, 1, 0, "Memoria de Datos", "MD", "Contiene Datos que utiliza el programa", 470, 300, 60, 60, 2, 1, 2, 7, "", "",
     32, 0},
    {26, 6, 0, "Multiplexor", "MUX", "Selecciona Contendido a escribir en BR", 600, 221, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
    {27, 6, 0, "Multiplexor", "MUX", "Selecciona el registro a escribir del BR", 25, 216, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
};

// Rows are not strictly in number order: wire 18 comes before wire 17, so a wire can't be found by
// its position. Wires 1 to 18 leave the control unit, element 15, through the port of the same
// number and end in class 2; the others end in class 0. A value with two consumers passes through
// a CONEXION element: wire 19 runs from the ALU, 23, to element 24, then wire 20 goes to RT and
// wire 22 to DMAR. Wire 53 has origin element 0 and carries its constant 4 in Inicial. A label at
// -1, -1 has no position on the drawing.
const TDatosCable CablesRD[] = {
    {1, "ALUMUX.sc", "Señal de control del multiplexor que selecciona el segundo operando para la ALU", 0, 1, 1, 15, 1,
     1, 20, 1, 2, 1, 1, 6, 0, 257, 240},
    {2, "DIRMUX.sc", "Señal de control del multiplexor que selecciona el número de registro a escribir en BR", 0, 1, 2,
     15, 2, 1, 27, 1, 2, 1, 1, 6, 0, 37, 206},
    {3, "BRMUX.sc", "Señal de control del multiplexor que selecciona el valor a escribir en BR", 0, 1, 3, 15, 3, 1, 26,
     1, 2, 1, 1, 6, 0, 612, 211},
    {4, "SUMPCMUX.sc", "Señal de control del multiplexor que selecciona el valor a incrementar al PC", 0, 1, 4, 15, 4,
     1, 21, 1, 2, 1, 1, 6, 0, 52, 50},
    {5, "BR.wr", "Permiso de escritura en el Banco de Registros", 0, 1, 5, 15, 5, 1, 11, 1, 2, 1, 1, 6, 0, 125, 195},
    {6, "MDR.wr", "Permiso de escritura en el registro MDRin", 0, 1, 6, 15, 6, 1, 5, 1, 2, 1, 1, 6, 0, 432, 340},
    {7, "DMAR.wr", "Permiso de escritura en el registro DMAR", 0, 1, 7, 15, 7, 1, 6, 1, 2, 1, 1, 6, 0, 432, 255},
    {8, "IR.wr", "Permiso de escritura en el registro IR", 0, 1, 8, 15, 8, 1, 1, 1, 2, 1, 1, 6, 0, 327, 40},
    {9, "PC.wr", "Permiso de escritura en el registro PC", 0, 1, 9, 15, 9, 1, 3, 1, 2, 1, 1, 6, 0, 177, 40},
    {10, "MD.wr", "Permiso de escritura en la Memoria de Datos", 0, 1, 10, 15, 10, 1, 25, 2, 2, 1, 1, 6, 0, 510, 290},
    {11, "MD.rd", "Permiso de lectura en la Memoria de Datos", 0, 1, 11, 15, 11, 1, 25, 1, 2, 1, 1, 6, 0, 490, 290},
    {12, "MI.rd", "Permiso de lectura en la Memoria de Instrucciones", 0, 1, 12, 15, 12, 1, 16, 1, 2, 1, 1, 6, 0, 255,
     40},
    {13, "RA.wr", "Permiso de escritura en el registro RA", 0, 1, 13, 15, 13, 1, 7, 1, 2, 1, 1, 6, 0, 207, 150},
    {14, "RB.wr", "Permiso de escritura en el registro RB", 0, 1, 14, 15, 14, 1, 8, 1, 2, 1, 1, 6, 0, 207, 240},
    {15, "RT.wr", "Permiso de escritura en el registro RT", 0, 1, 15, 15, 15, 1, 9, 1, 2, 1, 1, 6, 0, 432, 165},
    {16, "RMD.wr", "Permiso de escritura en el registro MDRout", 0, 1, 16, 15, 16, 1, 10, 1, 2, 1, 1, 6, 0, 562, 290},
    {18, "ALU.op", "Tipo de operación a realizar por la ALU", 0, 4, 14, 15, 18, 1, 23, 1, 2, 1, 1, 6, 0, 337, 188},
    {17, "ES.ctr", "Tipo de extension a realizar por el SEX", 0, 2, 13, 15, 17, 1, 17, 1, 2, 1, 1, 6, 0, 212, 330},
    {19, "ALU.out", "Resultado de la operacion de ALU", 0, 32, 15, 23, 1, 1, 24, 1, 0, 1, 0, 4, 0, 380, 237},
    {20, "ALU.out -> RT.in", "Resultado de la operacion de ALU", 0, 32, 15, 24, 1, 1, 9, 1, 0, 1, 0, 4, 0, -1, -1},
    {21, "RT.out -> BRMUX.in0", "Resultado de la operacion de ALU", 0, 32, 21, 9, 1, 1, 26, 1, 0, 1, 0, 4, 0, 455, 200},
    {22, "ALU.out -> DMAR.in", "Resultado de la operacion de ALU", 0, 32, 15, 24, 2, 1, 6, 1, 0, 1, 0, 3, 0, -1, -1},
    {23, "ALUMUX.out -> ALU.in2", "Segundo operando de la operacion de ALU", 0, 32, 18, 20, 1, 1, 23, 2, 0, 1, 0, 4, 1,
     272, 275},
    {24, "BR.out1", "Valor del registro indicado por IR.rs1", 0, 32, 19, 11, 1, 1, 12, 1, 0, 1, 0, 4, 0, 157, 225},
    {25, "BR.out1 -> RA.in", "Valor del registro indicado por IR.rs1", 0, 32, 19, 12, 2, 1, 7, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {26, "RA.out -> ALU.in1", "Primer operando de la operacion de ALU", 0, 32, 26, 7, 1, 1, 23, 1, 0, 1, 0, 4, 0, 225,
     185},
    {27, "BR.out1 -> EVAL.in", "Valor del registro indicado por IR.rs1", 0, 32, 19, 12, 1, 1, 14, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {28, "BR.out2", "Valor del registro indicado por IR.rs2", 0, 32, 19, 11, 2, 1, 13, 1, 0, 1, 0, 4, 0, 157, 250},
    {29, "BR.out2 -> RB.in", "Valor del registro indicado por IR.rs2", 0, 32, 19, 13, 1, 1, 8, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {30, "RB.out -> ALUMUX.in0", "Valor del registro indicado por IR.rs2", 0, 32, 30, 8, 1, 1, 20, 1, 0, 1, 0, 4, 0,
     222, 266},
    {31, "BR.out2 -> MDR.in", "Valor del registro indicado por IR.rs2", 0, 32, 19, 13, 2, 1, 5, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {32, "BRMUX.out -> BR.in", "Valor a escribir en el Banco de Registros", 0, 32, 25, 26, 1, 1, 11, 4, 0, 1, 0, 4, 1,
     72, 253},
    {33, "DIRMUX.out -> BR.dest", "Numero de registro a escribir en BR", 0, 5, 26, 27, 1, 1, 11, 3, 0, 1, 0, 3, 1, 52,
     241},
    {34, "DMAR.out -> MD.addr", "Direccion de Memoria a acceder", 0, 32, 27, 6, 1, 1, 25, 1, 0, 1, 0, 3, 0, 447, 290},
    {35, "ES.out", "Extensión a 32 bits de IR.inme", 0, 32, 28, 17, 1, 1, 18, 1, 0, 1, 0, 4, 1, 222, 347},
    {36, "ES.out -> ALUMUX.in1", "Extensión a 32 bits de IR.inme", 0, 32, 28, 18, 1, 1, 20, 2, 0, 1, 0, 4, 0, -1, -1},
    {37, "ES.out -> SEX.in", "Extensión a 32 bits de IR.inme", 0, 32, 28, 18, 2, 1, 19, 1, 0, 1, 0, 4, 0, -1, -1},
    {38, "EVAL.out -> UC.in3", "Evaluación para los saltos condicionales", 0, 1, 31, 14, 1, 1, 15, 3, 0, 1, 0, 6, 0,
     355, 127},
    {39, "IR.rs1 -> BR.r1", "Numero de registro a leer indicado por IR.rs1", 0, 5, 32, 1, 3, 1, 11, 1, 0, 1, 0, 3, 0,
     76, 217},
    {40, "IR.rd -> DIRMUX.in0", "Numero de registro a escribir indicado por IR.rd", 0, 5, 32, 1, 5, 1, 27, 1, 0, 1, 0,
     3, 0, 6, 232},
    {41, "IR.inme -> ES.in", "Valor del inmediato indicado por IR.inme", 0, 16, 32, 1, 6, 1, 17, 1, 0, 1, 0, 4, 1, 186,
     347},
    {42, "IR.rs2", "Numero de registro indicado por IR.rs2", 0, 5, 32, 1, 4, 1, 2, 1, 0, 1, 0, 3, 0, -1, -1},
    {43, "IR.rs2 -> DIRMUX.in1", "Numero de registro a escribir indicado por IR.rs2", 0, 5, 32, 2, 1, 1, 27, 2, 0, 1, 0,
     3, 1, 6, 248},
    {44, "IR.rs2 -> BR.r2", "Numero de registro a leer indicado por IR.rs2", 0, 5, 32, 2, 2, 1, 11, 2, 0, 1, 0, 3, 0,
     56, 229},
    {45, "IR.co -> UC.in1", "Codigo de Operación", 0, 6, 38, 1, 1, 1, 15, 1, 0, 1, 0, 6, 0, 342, 57},
    {46, "IR.func[0..5] -> UC.in2", "Tipo de operación para instrucciones aritméticas", 0, 6, 39, 1, 2, 1, 15, 2, 0, 1,
     0, 6, 1, 345, 64},
    {47, "MD.out -> RMD.in", "Valor leido de la Memoria de Datos", 0, 32, 40, 25, 1, 1, 10, 1, 0, 1, 0, 4, 1, 532, 330},
    {48, "RMD.out -> BRMUX.in1", "Valor leido de la Memoria de Datos", 0, 32, 48, 10, 1, 1, 26, 2, 0, 1, 0, 4, 1, 580,
     325},
    {49, "MDR.out -> MD.in", "Valor a escribir en la Memoria de Datos", 0, 32, 41, 5, 1, 1, 25, 2, 0, 1, 0, 4, 1, 450,
     375},
    {50, "MI.out -> IR.in", "Siguiente Instrucción a ejecutar", 0, 32, 42, 16, 1, 1, 1, 1, 0, 1, 0, 0, 1, 287, 75},
    {51, "PC.out", "Valor contenido en el registro PC", 0, 32, 43, 3, 1, 1, 4, 1, 0, 1, 0, 3, 1, 195, 75},
    {52, "PC.out -> MI.addr", "Valor contenido en el registro PC", 0, 32, 43, 4, 2, 1, 16, 1, 0, 1, 0, 3, 0, -1, -1},
    {53, "4 -> SUMPCMUX.in0", "Señal fija con valor 4 para incrementar el PC", 4, 32, 45, 0, 0, 1, 21, 1, 0, 0, 0, 3, 0,
     -1, -1},
    {54, "PC.out -> SUMPC.in1", "Valor contenido en el registro PC", 0, 32, 43, 4, 1, 1, 22, 1, 0, 1, 0, 3, 0, -1, -1},
    {55, "SUMPCMUX.out -> SUMPC.in2", "Valor a incrementar al PC actual", 0, 32, 47, 21, 1, 1, 22, 2, 0, 1, 0, 3, 1, 70,
     85},
    {56, "SEX.out -> SUMPCMUX.in1", "Incremento del PC actual con valor extendido", 0, 32, 48, 19, 1, 1, 21, 2, 0, 1, 0,
     4, 1, 21, 92},
    {57, "SUMPC.out -> PC.in", "Valor a escribir en el registro PC", 0, 32, 49, 22, 1, 1, 3, 1, 0, 1, 0, 3, 0, 142, 75},
};

// Coordinates are absolute, so moving an element means editing its wire ends too: IR spans x 315
// to 340, its input stops at 314 and its outputs start at 340. Direccion must match the ends: 0
// left, 1 right, 2 for falling y, 3 for rising y. Segments of one wire need not touch: wire 39
// leaves IR at (340, 71) and reappears at (74, 217) before BR. Control stubs sit at y = 40 + 5 *
// wire, so wire 18 is at 130. A trailing comment names the wire that starts on that row, which may
// open with the previous wire's last segment.
const TDatosSegmento SegmentosRD[] = {
    {1, 590, 45, 600, 45, 1, 0},                                     // ALUMUX.sc
    {1, 257, 240, 257, 250, 3, 0},  {2, 590, 50, 600, 50, 1, 0},     // DIRMUX.sc
    {2, 37, 206, 37, 216, 3, 0},    {3, 590, 55, 600, 55, 1, 0},     // BRMUX.sc
    {3, 612, 211, 612, 221, 3, 0},  {4, 590, 60, 600, 60, 1, 0},     // SUMPCMUX.sc
    {4, 52, 50, 52, 60, 3, 0},      {5, 590, 65, 600, 65, 1, 0},     // BR.wr
    {5, 125, 195, 125, 205, 3, 0},  {6, 590, 70, 600, 70, 1, 0},     // MDR.wr
    {6, 432, 340, 432, 350, 3, 0},  {7, 590, 75, 600, 75, 1, 0},     // DMAR.wr
    {7, 432, 255, 432, 265, 3, 0},  {8, 590, 80, 600, 80, 1, 0},     // IR.wr
    {8, 327, 40, 327, 50, 3, 0},    {9, 590, 85, 600, 85, 1, 0},     // PC.wr
    {9, 177, 40, 177, 50, 3, 0},    {10, 590, 90, 600, 90, 1, 0},    // MD.wr
    {10, 510, 290, 510, 300, 3, 0}, {11, 590, 95, 600, 95, 1, 0},    // MD.rd
    {11, 490, 290, 490, 300, 3, 0}, {12, 590, 100, 600, 100, 1, 0},  // MI.rd
    {12, 255, 40, 255, 50, 3, 0},   {13, 590, 105, 600, 105, 1, 0},  // RA.wr
    {13, 207, 150, 207, 160, 3, 0}, {14, 590, 110, 600, 110, 1, 0},  // RB.wr
    {14, 207, 240, 207, 250, 3, 0}, {15, 590, 115, 600, 115, 1, 0},  // RT.wr
    {15, 432, 165, 432, 175, 3, 0}, {16, 590, 120, 600, 120, 1, 0},  // RMD.wr
    {16, 562, 290, 562, 300, 3, 0}, {18, 590, 130, 600, 130, 1, 0},  // ALU.op
    {18, 337, 188, 337, 208, 3, 0}, {17, 590, 125, 600, 125, 1, 0},  // ES.ctr
    {17, 212, 330, 212, 340, 3, 0}, {53, 19, 76, 39, 76, 1, 1},      // 4 -> SUMPCMUX.in0
    {19, 375, 237, 395, 237, 1, 0},                                  // ALU.out
    {20, 395, 237, 395, 200, 2, 0},                                  // ALU.out -> RT.in
    {20, 395, 200, 419, 200, 1, 1}, {21, 445, 200, 580, 200, 1, 0},  // RT.out -> BRMUX.in0
    {21, 580, 200, 580, 237, 3, 0}, {21, 580, 237, 599, 237, 1, 1},
    {22, 395, 237, 395, 290, 3, 0},                                  // ALU.out -> DMAR.in
    {22, 395, 290, 419, 290, 1, 1}, {23, 270, 275, 284, 275, 1, 0},  // ALUMUX.out -> ALU.in2
    {23, 284, 275, 284, 250, 2, 0}, {23, 284, 250, 299, 250, 1, 1},
    {24, 155, 225, 170, 225, 1, 0},                                  // BR.out1
    {24, 170, 225, 170, 185, 2, 0}, {27, 170, 185, 170, 127, 2, 0},  // BR.out1 -> EVAL.in
    {27, 170, 127, 324, 127, 1, 1}, {25, 170, 185, 194, 185, 1, 1},  // BR.out1 -> RA.in
    {26, 220, 185, 290, 185, 1, 0},                                  // RA.out -> ALU.in1
    {26, 290, 185, 290, 225, 3, 0}, {26, 290, 225, 299, 225, 1, 1},
    {28, 155, 250, 170, 250, 1, 0},                                  // BR.out2
    {28, 170, 250, 170, 275, 3, 0}, {29, 170, 275, 194, 275, 1, 1},  // BR.out2 -> RB.in
    {30, 220, 266, 244, 266, 1, 1},                                  // RB.out -> ALUMUX.in0
    {31, 170, 275, 170, 375, 3, 0},                                  // BR.out2 -> MDR.in
    {31, 170, 375, 419, 375, 1, 1}, {32, 625, 246, 650, 246, 1, 0},  // BRMUX.out -> BR.in
    {32, 650, 246, 650, 426, 3, 0}, {32, 650, 426, 69, 426, 0, 0},
    {32, 69, 426, 69, 253, 2, 0},   {32, 69, 253, 94, 253, 1, 1},
    {33, 50, 241, 94, 241, 1, 1},    // DIRMUX.out -> BR.dest
    {34, 445, 290, 455, 290, 1, 0},  // DMAR.out -> MD.addr
    {34, 455, 290, 455, 320, 3, 0}, {34, 455, 320, 469, 320, 1, 1},
    {35, 220, 347, 230, 347, 1, 0},                                  // ES.out
    {36, 230, 347, 230, 282, 2, 0},                                  // ES.out -> ALUMUX.in1
    {36, 230, 282, 244, 282, 1, 1}, {37, 230, 347, 259, 347, 1, 1},  // ES.out -> SEX.in
    {38, 350, 127, 370, 127, 1, 0},                                  // EVAL.out -> UC.in3
    {38, 370, 127, 370, 70, 2, 0},  {38, 370, 70, 389, 70, 1, 0},
    {39, 340, 71, 360, 71, 1, 1},                                  // IR.rs1 -> BR.r1
    {39, 74, 217, 94, 217, 1, 1},   {42, 340, 78, 360, 78, 1, 1},  // IR.rs2
    {44, 54, 229, 94, 229, 1, 1},                                  // IR.rs2 -> BR.r2
    {43, 4, 248, 24, 248, 1, 1},                                   // IR.rs2 -> DIRMUX.in1
    {40, 340, 85, 360, 85, 1, 1},                                  // IR.rd -> DIRMUX.in0
    {40, 4, 232, 24, 232, 1, 1},    {41, 340, 92, 360, 92, 1, 1},  // IR.inme -> ES.in
    {41, 184, 347, 204, 347, 1, 1}, {45, 340, 57, 389, 57, 1, 0},  // IR.co -> UC.in1
    {46, 340, 64, 389, 64, 1, 0},                                  // IR.func[0..5] -> UC.in2
    {47, 530, 330, 549, 330, 1, 1},                                // MD.out -> RMD.in
    {48, 575, 325, 590, 325, 1, 0},                                // RMD.out -> BRMUX.in1
    {48, 590, 325, 590, 253, 2, 0}, {48, 590, 253, 599, 253, 1, 1},
    {49, 445, 375, 460, 375, 1, 0},  // MDR.out -> MD.in
    {49, 460, 375, 460, 340, 2, 0}, {49, 460, 340, 469, 340, 1, 1},
    {50, 285, 75, 314, 75, 1, 1},  // MI.out -> IR.in
    {51, 190, 75, 205, 75, 1, 0},  // PC.out
    {52, 205, 75, 224, 75, 1, 1},  // PC.out -> MI.addr
    {54, 205, 75, 205, 15, 2, 0},  // PC.out -> SUMPC.in1
    {54, 205, 15, 85, 15, 0, 0},    {54, 85, 15, 85, 68, 3, 0},
    {54, 85, 68, 99, 68, 1, 1},     {55, 65, 85, 99, 85, 1, 1},  // SUMPCMUX.out -> SUMPC.in2
    {57, 140, 75, 164, 75, 1, 1},                                // SUMPC.out -> PC.in
    {56, 285, 347, 305, 347, 1, 1},                              // SEX.out -> SUMPCMUX.in1
    {56, 19, 92, 39, 92, 1, 1},
};

// The first column picks the wire table: 1 for the control unit, 0 for CablesRD, so wire 11 means
// different wires in each. A -1 matches every step or opcode. Steps 0 and 1 are shared; opcode 0
// then has four pairs, 2-3 to 8-9, with identical lists, so an edit to one belongs in all. Opcode
// 35 uses 10 to 12, opcode 43 uses 13 and 14. PC.wr, wire 9, appears in the last step of each
// sequence, not in step 0. For opcodes 4 and 5, step 15 feeds the PC adder with the constant 4,
// step 16 with the extended immediate times 4.
const TDatosAnimacion Animacion[] = {
    {1, -1, -1, 1, 0},  // .uc, paso todos, codop todos
    {1, -1, -1, 10, 0}, {1, -1, -1, 12, 0}, {1, -1, -1, 9, 0},  {1, -1, -1, 13, 0},
    {1, 0, -1, 11, 0},                                           // .uc, paso 0, codop todos
    {1, 0, -1, 8, 0},   {1, 0, -1, 7, 0},   {1, 1, -1, 5, 0},    // .uc, paso 1, codop todos
    {1, 2, 0, 11, 0},                                            // .uc, paso 2, codop 0
    {1, 2, 0, 8, 0},    {1, 2, 0, 7, 0},    {1, 3, 0, 6, 0},     // .uc, paso 3, codop 0
    {1, 4, 0, 11, 0},                                            // .uc, paso 4, codop 0
    {1, 4, 0, 8, 0},    {1, 4, 0, 7, 0},    {1, 5, 0, 6, 0},     // .uc, paso 5, codop 0
    {1, 6, 0, 11, 0},                                            // .uc, paso 6, codop 0
    {1, 6, 0, 8, 0},    {1, 6, 0, 7, 0},    {1, 7, 0, 6, 0},     // .uc, paso 7, codop 0
    {1, 8, 0, 11, 0},                                            // .uc, paso 8, codop 0
    {1, 8, 0, 8, 0},    {1, 8, 0, 7, 0},    {1, 9, 0, 6, 0},     // .uc, paso 9, codop 0
    {1, 10, 35, 11, 0},                                          // .uc, paso 10, codop 35
    {1, 10, 35, 8, 0},  {1, 10, 35, 7, 0},  {1, 11, 35, 11, 0},  // .uc, paso 11, codop 35
    {1, 11, 35, 8, 0},  {1, 11, 35, 7, 0},  {1, 12, 35, 6, 0},   // .uc, paso 12, codop 35
    {1, 13, 43, 11, 0},                                          // .uc, paso 13, codop 43
    {1, 13, 43, 8, 0},  {1, 13, 43, 7, 0},  {1, 14, 43, 6, 0},   // .uc, paso 14, codop 43
    {1, 15, 4, 6, 0},                                            // .uc, paso 15, codop 4
    {1, 15, 5, 6, 0},                                            // .uc, paso 15, codop 5
    {1, 16, 4, 6, 0},                                            // .uc, paso 16, codop 4
    {1, 16, 5, 6, 0},                                            // .uc, paso 16, codop 5
    {0, 0, -1, 51, 0},                                           // .rd, paso 0, codop todos
    {0, 0, -1, 52, 0},  {0, 0, -1, 12, 0},  {0, 0, -1, 50, 0},  {0, 0, -1, 8, 0},
    {0, 1, -1, 45, 0},  // .rd, paso 1, codop todos
    {0, 1, -1, 46, 0},  {0, 1, -1, 39, 0},  {0, 1, -1, 24, 0},  {0, 1, -1, 25, 0},
    {0, 1, -1, 13, 0},  {0, 1, -1, 27, 0},  {0, 1, -1, 38, 0},  {0, 1, -1, 42, 0},
    {0, 1, -1, 44, 0},  {0, 1, -1, 28, 0},  {0, 1, -1, 29, 0},  {0, 1, -1, 14, 0},
    {0, 2, 0, 26, 0},  // .rd, paso 2, codop 0
    {0, 2, 0, 30, 0},   {0, 2, 0, 1, 0},    {0, 2, 0, 23, 0},   {0, 2, 0, 18, 0},
    {0, 2, 0, 19, 0},   {0, 2, 0, 20, 0},   {0, 2, 0, 15, 0},   {0, 3, 0, 21, 0},  // .rd, paso 3, codop 0
    {0, 3, 0, 3, 0},    {0, 3, 0, 32, 0},   {0, 3, 0, 40, 0},   {0, 3, 0, 2, 0},
    {0, 3, 0, 33, 0},   {0, 3, 0, 5, 0},    {0, 3, 0, 53, 0},   {0, 3, 0, 51, 0},
    {0, 3, 0, 54, 0},   {0, 3, 0, 55, 0},   {0, 3, 0, 4, 0},    {0, 3, 0, 57, 0},
    {0, 3, 0, 9, 0},    {0, 4, 0, 26, 0},  // .rd, paso 4, codop 0
    {0, 4, 0, 30, 0},   {0, 4, 0, 1, 0},    {0, 4, 0, 23, 0},   {0, 4, 0, 18, 0},
    {0, 4, 0, 19, 0},   {0, 4, 0, 20, 0},   {0, 4, 0, 15, 0},   {0, 5, 0, 21, 0},  // .rd, paso 5, codop 0
    {0, 5, 0, 3, 0},    {0, 5, 0, 32, 0},   {0, 5, 0, 40, 0},   {0, 5, 0, 2, 0},
    {0, 5, 0, 33, 0},   {0, 5, 0, 5, 0},    {0, 5, 0, 53, 0},   {0, 5, 0, 51, 0},
    {0, 5, 0, 54, 0},   {0, 5, 0, 55, 0},   {0, 5, 0, 4, 0},    {0, 5, 0, 57, 0},
    {0, 5, 0, 9, 0},    {0, 6, 0, 26, 0},  // .rd, paso 6, codop 0
    {0, 6, 0, 30, 0},   {0, 6, 0, 1, 0},    {0, 6, 0, 23, 0},   {0, 6, 0, 18, 0},
    {0, 6, 0, 19, 0},   {0, 6, 0, 20, 0},   {0, 6, 0, 15, 0},   {0, 7, 0, 21, 0},  // .rd, paso 7, codop 0
    {0, 7, 0, 3, 0},    {0, 7, 0, 32, 0},   {0, 7, 0, 40, 0},   {0, 7, 0, 2, 0},
    {0, 7, 0, 33, 0},   {0, 7, 0, 5, 0},    {0, 7, 0, 53, 0},   {0, 7, 0, 51, 0},
    {0, 7, 0, 54, 0},   {0, 7, 0, 55, 0},   {0, 7, 0, 4, 0},    {0, 7, 0, 57, 0},
    {0, 7, 0, 9, 0},    {0, 8, 0, 26, 0},  // .rd, paso 8, codop 0
    {0, 8, 0, 30, 0},   {0, 8, 0, 1, 0},    {0, 8, 0, 23, 0},   {0, 8, 0, 18, 0},
    {0, 8, 0, 19, 0},   {0, 8, 0, 20, 0},   {0, 8, 0, 15, 0},   {0, 9, 0, 21, 0},  // .rd, paso 9, codop 0
    {0, 9, 0, 3, 0},    {0, 9, 0, 32, 0},   {0, 9, 0, 40, 0},   {0, 9, 0, 2, 0},
    {0, 9, 0, 33, 0},   {0, 9, 0, 5, 0},    {0, 9, 0, 53, 0},   {0, 9, 0, 51, 0},
    {0, 9, 0, 54, 0},   {0, 9, 0, 55, 0},   {0, 9, 0, 4, 0},    {0, 9, 0, 57, 0},
    {0, 9, 0, 9, 0},    {0, 10, 35, 26, 0},  // .rd, paso 10, codop 35
    {0, 10, 35, 41, 0}, {0, 10, 35, 17, 0}, {0, 10, 35, 35, 0}, {0, 10, 35, 36, 0},
    {0, 10, 35, 1, 0},  {0, 10, 35, 23, 0}, {0, 10, 35, 18, 0}, {0, 10, 35, 19, 0},
    {0, 10, 35, 19, 0}, {0, 10, 35, 22, 0}, {0, 10, 35, 7, 0},  {0, 11, 35, 34, 0},  // .rd, paso 11, codop 35
    {0, 11, 35, 11, 0}, {0, 11, 35, 47, 0}, {0, 11, 35, 16, 0}, {0, 12, 35, 51, 0},  // .rd, paso 12, codop 35
    {0, 12, 35, 54, 0}, {0, 12, 35, 53, 0}, {0, 12, 35, 4, 0},  {0, 12, 35, 55, 0},
    {0, 12, 35, 57, 0}, {0, 12, 35, 9, 0},  {0, 12, 35, 48, 0}, {0, 12, 35, 3, 0},
    {0, 12, 35, 32, 0}, {0, 12, 35, 42, 0}, {0, 12, 35, 43, 0}, {0, 12, 35, 2, 0},
    {0, 12, 35, 33, 0}, {0, 12, 35, 5, 0},  {0, 13, 43, 26, 0},  // .rd, paso 13, codop 43
    {0, 13, 43, 41, 0}, {0, 13, 43, 17, 0}, {0, 13, 43, 35, 0}, {0, 13, 43, 36, 0},
    {0, 13, 43, 1, 0},  {0, 13, 43, 23, 0}, {0, 13, 43, 18, 0}, {0, 13, 43, 19, 0},
    {0, 13, 43, 22, 0}, {0, 13, 43, 7, 0},  {0, 13, 43, 42, 0}, {0, 13, 43, 44, 0},
    {0, 13, 43, 28, 0}, {0, 13, 43, 31, 0}, {0, 13, 43, 6, 0},  {0, 14, 43, 51, 0},  // .rd, paso 14, codop 43
    {0, 14, 43, 54, 0}, {0, 14, 43, 53, 0}, {0, 14, 43, 4, 0},  {0, 14, 43, 55, 0},
    {0, 14, 43, 57, 0}, {0, 14, 43, 9, 0},  {0, 14, 43, 34, 0}, {0, 14, 43, 49, 0},
    {0, 14, 43, 10, 0}, {0, 15, 4, 51, 0},  // .rd, paso 15, codop 4
    {0, 15, 4, 54, 0},  {0, 15, 4, 57, 0},  {0, 15, 4, 53, 0},  {0, 15, 4, 4, 0},
    {0, 15, 4, 55, 0},  {0, 15, 4, 9, 0},   {0, 15, 5, 51, 0},  // .rd, paso 15, codop 5
    {0, 15, 5, 54, 0},  {0, 15, 5, 57, 0},  {0, 15, 5, 53, 0},  {0, 15, 5, 4, 0},
    {0, 15, 5, 55, 0},  {0, 15, 5, 9, 0},   {0, 16, 4, 51, 0},  // .rd, paso 16, codop 4
    {0, 16, 4, 54, 0},  {0, 16, 4, 41, 0},  {0, 16, 4, 17, 0},  {0, 16, 4, 35, 0},
    {0, 16, 4, 37, 0},  {0, 16, 4, 56, 0},  {0, 16, 4, 4, 0},   {0, 16, 4, 55, 0},
    {0, 16, 4, 57, 0},  {0, 16, 4, 9, 0},   {0, 16, 5, 51, 0},  // .rd, paso 16, codop 5
    {0, 16, 5, 54, 0},  {0, 16, 5, 41, 0},  {0, 16, 5, 17, 0},  {0, 16, 5, 35, 0},
    {0, 16, 5, 37, 0},  {0, 16, 5, 56, 0},  {0, 16, 5, 4, 0},   {0, 16, 5, 55, 0},
    {0, 16, 5, 57, 0},  {0, 16, 5, 9, 0},
};

// The initialisers are positional: elements, wires and segments of the datapath, the same three
// for the control unit, then the animation. Datapath and control unit tables of the same kind hold
// the same row type, so swapping them may still compile while every number in the rows would then
// refer to the wrong drawing. There is a single animation table for both halves because its first
// column already tells them apart.
const TTablasConfiguracion Tablas{ElementosRD,
                                  CablesRD,
                                  SegmentosRD,
                                  UCMicroprogramadaCorto.Elementos,
                                  UCMicroprogramadaCorto.Cables,
                                  SegmentosUCMicroprogramada,
                                  Animacion};

// Finds a row by position, not by searching, so it relies on row n of the table carrying Numero n:
// number 23 reads index 22, the ALU. Inserting, removing or reordering an element row without
// renumbering would silently return another element. Valid numbers run from 1 to the table size;
// the span index is not checked, so 0 or a larger number is undefined behaviour. Don't use this
// scheme for wires, whose rows break the order at 17 and 18. The result refers into the table
// itself and is not a copy.
const TDatosElemento& Elemento(std::span<const TDatosElemento> tabla, uint8_t numero) { return tabla[numero - 1]; }

}  // namespace

// Returns a reference to the one constant object in this file's unnamed namespace, which can't be
// named from other source files. It has static storage duration, so callers may keep the reference
// after the call and must not free it.
const TTablasConfiguracion& TablasCCMpr() { return Tablas; }

// Every instance starts from the same shared constant tables, so nothing in them is specific to
// one object. The body is empty: the branch points are not set here, but only when CalculaPuntos
// runs.
TCreaFichccmpr::TCreaFichccmpr() : TCreaFich(Tablas) {}

// Places the points where a trunk wire splits. The CONEXION rows in ElementosRD have zero position
// and size, so their place on the drawing has to come from the neighbouring elements instead. Each
// point takes a port of a real element and moves it right by the length of the trunk's horizontal
// stub. Those offsets are literals that repeat what SegmentosRD draws, so lengthening a trunk
// there means changing the offset here. The assignments don't depend on each other, so their order
// is free.
void TCreaFichccmpr::CalculaPuntos() {
  // The literals here are Numero values from ElementosRD. In the port calls below, the last
  // argument repeats the number of ports on that side, as given by Salidas or Entradas: 6 for the
  // right side of IR, 2 for BR. Changing those columns means updating the calls as well.
  const auto& ir = Elemento(ElementosRD, 1);
  const auto& pc = Elemento(ElementosRD, 3);
  // RA and RB are needed only for the height of their inputs. The two register bank trunks bend
  // vertically before they split, so the height of the bank's own ports would be wrong for the
  // branch.
  const auto& ra = Elemento(ElementosRD, 7);
  const auto& rb = Elemento(ElementosRD, 8);
  const auto& br = Elemento(ElementosRD, 11);
  const auto& es = Elemento(ElementosRD, 17);
  const auto& alu = Elemento(ElementosRD, 23);
  // This row comes from the control unit's table, not from ElementosRD, where number 4 is the
  // connection after PC. The lookup therefore needs the control unit's elements to be stored in
  // number order too, and its point belongs to that unit's drawing.
  const auto& upc = Elemento(UCMicroprogramadaCorto.Elementos, 4);
  // Shifts a point to the right and keeps its height, which suits trunks that leave a port
  // horizontally and split without a bend. It returns a new point and leaves the argument
  // unchanged.
  auto mas = [](TPunto p, int32_t dx) { return TPunto{p.x + dx, p.y}; };
  // PC spans x 165 to 190 and wire 51 leaves it at (190, 75). Adding 15 gives (205, 75), where
  // that wire ends and wires 52, to the instruction memory, and 54, to the adder, begin.
  FPuntoPC = mas(PuertoDerecho(pc, 1, 1), 15);
  // Wire 24 goes right from the bank to x = 170 and then climbs to the input of RA, so x and y
  // come from different elements. The bank's right edge is 95 + 60 = 155, plus 15 gives 170; the
  // RA input is at y = 185. Wires 25 and 27 start at (170, 185). Taking x from port 2 is harmless
  // for output 1, since both ports lie on the same right edge.
  FPuntoBR1 = {PuertoDerecho(br, 2, 2).x + 15, PuertoIzquierdo(ra, 1, 1).y};
  // The extender's right edge is 205 + 15 = 220, so the offset of 10 reaches (230, 347), the end
  // of wire 35. From there wire 36 rises to the ALU multiplexer and wire 37 goes on to the
  // multiplier by 4.
  FPuntoES = mas(PuertoDerecho(es, 1, 1), 10);
  // Mirrors the first output, but wire 28 goes down instead of up: x is again 170, and y is 275,
  // the input height of RB. Wire 29 continues straight into RB from this point, while wire 31
  // drops further to y = 375 to reach MDRin.
  FPuntoBR2 = {PuertoDerecho(br, 2, 2).x + 15, PuertoIzquierdo(rb, 1, 1).y};
  // The ALU ends at x = 300 + 75 = 375, and 20 more gives (395, 237), the end of wire 19. Wire 20
  // goes up from there to RT and wire 22 down to DMAR, so both branches must keep this start
  // point.
  FPuntoALU = mas(PuertoDerecho(alu, 1, 1), 20);
  // Port 4 of the six on the right of IR is the rs2 field, the only IR output that feeds a
  // connection. Wire 42 runs from (340, 78) to (360, 78), which matches the offset of 20. Its
  // branches, wires 43 and 44, are not drawn from this point: their segments appear only next to
  // DIRMUX and BR.
  FPuntoIR = mas(PuertoDerecho(ir, 4, 6), 20);
  // The only point taken from the control unit's drawing. Its offset of 10 has to agree with the
  // segments in SegmentosUCMicroprogramada rather than with SegmentosRD, so a change to the
  // datapath drawing leaves it unaffected.
  FPuntoMPC = mas(PuertoDerecho(upc, 1, 1), 10);
}

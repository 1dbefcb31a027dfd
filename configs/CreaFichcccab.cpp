/*
 * Holds, as constant tables, the drawing and step animation of a datapath with registers around
 * the ALU and the data memory, run by a hardwired control unit, and computes a few points on its
 * wires. The inner elements and wires of the control unit are kept here too, while the segments of
 * its drawing come from UCCableada.h. The two levels meet by port number: extension rows in
 * ElementosUC stand for the ports of element 15 in ElementosRD, so a control signal added to one
 * level has to be added to the other. The constructor hands everything to the base class, and
 * CalculaPuntos reads both element tables.
 */
#include "CreaFichcccab.h"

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
    {5, 3, 0, "MDRin", "MDR", "Datos de Memoria de Datos", 420, 350, 25, 50, 1, 1, 1, 4, "BRout2", "MD.in", 32, 4},
    {6, 3, 0, "DMAR", "DMAR", "Direccion de Memoria de Datos", 420, 265, 25, 50, 1, 1, 1, 5, "ALUout", "MD.addr", 32,
     3},
    {7, 3, 0, "RA", "RA", "Salida r1 del Banco de Registros", 245, 160, 25, 50, 1, 1, 1, 16, "BRout1", "ALU.in1", 32,
     4},
    {8, 3, 0, "RB", "RB", "Entrada in2 a la ALU", 245, 250, 25, 50, 1, 1, 1, 19, "ALUMUXout", "ALU.in2", 32, 4},
    {9, 3, 0, "RT", "RT", "Salida de la ALU", 420, 175, 25, 50, 1, 1, 1, 17, "ALUout", "BRMUX.in0", 32, 4},
    {10, 3, 0, "MDRout", "RMD", "Salida de la Memoria de Datos", 550, 300, 25, 50, 1, 1, 1, 18, "MDout", "BRMUX.in1",
     32, 4},
    {11, 2, 0, "Banco de Registros", "BR", "Registros Enteros (0..31) de 32 bits", 95, 205, 60, 60, 4, 2, 1, 22, "", "",
     32, 0},
    {12, 7, 0, "CONEXION", "", "Conexion Salida r1 del BR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {13, 7, 0, "CONEXION", "", "Conexion Salida r2 del BR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {14, 11, 0, "Evaluador de Cero", "EVAL", "Activa Señal si la entrada es cero", 350, 115, 25, 25, 1, 1, 0, 11, "",
     "", 32, 0},
    {15, 16, 0, "Unidad de Control Cableada", "UCCAB", "Activa Señales de Control segun el estado", 410, 40, 175, 80, 2,
     16, 0, 15, "", "", 32, 0},
    {16, 0, 0, "Memoria de Instrucciones", "MI", "Contiene el codigo del programa a ejecutar", 225, 50, 60, 60, 1, 1, 1,
     8, "", "", 32, 0},
    {17, 15, 0, "Adaptador de ALU", "ADAPALU", "Genera señal con operacion a realizar por la ALU", 320, 160, 15, 15, 2,
     1, 0, 12, "", "", 32, 0},
    {18, 14, 0, "SEX : Extensor de Signo", "ES", "Convierte un numero de 16 a 32 bits con signo", 195, 340, 15, 15, 1,
     1, 0, 13, "", "", 32, 0},
    {19, 7, 0, "CONEXION", "", "Conexion Salida del ES", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {20, 13, 0, "Multiplicador por 4", "SEX", "Multiplica por 4 el inmediato (para saltos)", 245, 340, 25, 15, 1, 1, 0,
     10, "", "", 32, 0},
    {21, 6, 0, "Multiplexor", "MUX", "Selecciona la entrada a la ALU", 195, 250, 25, 50, 2, 1, 1, 23, "", "", 32, 0},
    {22, 6, 0, "Multiplexor", "MUX", "Selecciona la entrada al sumador para PC", 40, 60, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
    {23, 12, 0, "Sumador", "SUM", "Incrementa en 4 el valor del PC", 100, 55, 40, 40, 2, 1, 1, 14, "", "", 32, 0},
    {24, 10, 0, "Unidad Aritmético Lógica", "ALU", "Realiza operaciones aritemtico-lógicas", 300, 200, 75, 75, 2, 1, 1,
     25, "", "", 32, 0},
    {25, 7, 0, "CONEXION", "", "Conexion Salida de la ALU", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {26, 1, 0, "Memoria de Datos", "MD", "Contiene Datos que utiliza el programa", 470, 300, 60, 60, 2, 1, 2, 7, "", "",
     32, 0},
    {27, 6, 0, "Multiplexor", "MUX", "Selecciona Contendido a escribir en BR", 600, 221, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
    {28, 6, 0, "Multiplexor", "MUX", "Selecciona el registro a escribir del BR", 25, 216, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
};

// Wires 1 to 16 leave the control unit, element 15, by the output port with their own number. Wire
// 17 also enters a control port, but it comes from the adapter, element 17, which gets IR.func and
// the lowest bit of IR.co and gives the ALU 4 bits. A signal with two targets ends in a CONEXION
// and goes on as two wires: ALU.out is 18 into element 25, then 19 to RT and 21 to DMAR. Grupo is
// not the wire's number: PC.out is wire 51 in group 43, and its branches 52 and 54 have the same
// group.
const TDatosCable CablesRD[] = {
    {1, "ALUMUX.sc", "Señal de control del multiplexor que selecciona el segundo operando para la ALU", 0, 1, 1, 15, 1,
     1, 21, 1, 2, 1, 1, 6, 0, 207, 240},
    {2, "DIRMUX.sc", "Señal de control del multiplexor que selecciona el número de registro a escribir en BR", 0, 1, 2,
     15, 2, 1, 28, 1, 2, 1, 1, 6, 0, 37, 206},
    {3, "BRMUX.sc", "Señal de control del multiplexor que selecciona el valor a escribir en BR", 0, 1, 3, 15, 3, 1, 27,
     1, 2, 1, 1, 6, 0, 612, 211},
    {4, "SUMPCMUX.sc", "Señal de control del multiplexor que selecciona el valor a incrementar al PC", 0, 1, 4, 15, 4,
     1, 22, 1, 2, 1, 1, 6, 0, 52, 50},
    {5, "BR.wr", "Permiso de escritura en el Banco de Registros", 0, 1, 5, 15, 5, 1, 11, 1, 2, 1, 1, 6, 0, 125, 195},
    {6, "MDR.wr", "Permiso de escritura en el registro MDRin", 0, 1, 6, 15, 6, 1, 5, 1, 2, 1, 1, 6, 0, 432, 340},
    {7, "DMAR.wr", "Permiso de escritura en el registro DMAR", 0, 1, 7, 15, 7, 1, 6, 1, 2, 1, 1, 6, 0, 432, 255},
    {8, "IR.wr", "Permiso de escritura en el registro IR", 0, 1, 8, 15, 8, 1, 1, 1, 2, 1, 1, 6, 0, 327, 40},
    {9, "PC.wr", "Permiso de escritura en el registro PC", 0, 1, 9, 15, 9, 1, 3, 1, 2, 1, 1, 6, 0, 177, 40},
    {10, "MD.wr", "Permiso de escritura en la Memoria de Datos", 0, 1, 10, 15, 10, 1, 26, 2, 2, 1, 1, 6, 0, 510, 290},
    {11, "MD.rd", "Permiso de lectura en la Memoria de Datos", 0, 1, 11, 15, 11, 1, 26, 1, 2, 1, 1, 6, 0, 490, 290},
    {12, "MI.rd", "Permiso de lectura en la Memoria de Instrucciones", 0, 1, 12, 15, 12, 1, 16, 1, 2, 1, 1, 6, 0, 255,
     40},
    {13, "RA.wr", "Permiso de escritura en el registro RA", 0, 1, 13, 15, 13, 1, 7, 1, 2, 1, 1, 6, 0, 257, 150},
    {14, "RB.wr", "Permiso de escritura en el registro RB", 0, 1, 14, 15, 14, 1, 8, 1, 2, 1, 1, 6, 0, 257, 240},
    {15, "RT.wr", "Permiso de escritura en el registro RT", 0, 1, 15, 15, 15, 1, 9, 1, 2, 1, 1, 6, 0, 432, 165},
    {16, "RMD.wr", "Permiso de escritura en el registro MDRout", 0, 1, 16, 15, 16, 1, 10, 1, 2, 1, 1, 6, 0, 562, 290},
    {17, "AdapALU.out -> ALU.op", "Tipo de operación a realizar por la ALU", 0, 4, 1, 17, 1, 1, 24, 1, 2, 1, 1, 6, 0,
     340, 167},
    {18, "ALU.out", "Resultado de la operacion de ALU", 0, 32, 15, 24, 1, 1, 25, 1, 0, 1, 0, 4, 0, 380, 237},
    {19, "ALU.out -> RT.in", "Resultado de la operacion de ALU", 0, 32, 15, 25, 1, 1, 9, 1, 0, 1, 0, 4, 0, -1, -1},
    {20, "RT.out -> BRMUX.in0", "Resultado de la operacion de ALU", 0, 32, 21, 9, 1, 1, 27, 1, 0, 1, 0, 4, 0, 455, 200},
    {21, "ALU.out -> DMAR.in", "Resultado de la operacion de ALU", 0, 32, 15, 25, 2, 1, 6, 1, 0, 1, 0, 3, 0, -1, -1},
    {22, "RB.out -> ALU.in2", "Segundo operando de la operacion de ALU", 0, 32, 1, 8, 1, 1, 24, 2, 0, 1, 0, 4, 1, 275,
     275},
    {23, "BR.out1", "Valor del registro indicado por IR.rs1", 0, 32, 19, 11, 1, 1, 12, 1, 0, 1, 0, 4, 0, 157, 225},
    {24, "BR.out1 -> RA.in", "Valor del registro indicado por IR.rs1", 0, 32, 19, 12, 2, 1, 7, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {25, "RA.out -> ALU.in1", "Primer operando de la operacion de ALU", 0, 32, 26, 7, 1, 1, 24, 1, 0, 1, 0, 4, 0, 275,
     185},
    {26, "BR.out1 -> EVAL.in", "Valor del registro indicado por IR.rs1", 0, 32, 19, 12, 1, 1, 14, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {27, "BR.out2", "Valor del registro indicado por IR.rs2", 0, 32, 19, 11, 2, 1, 13, 1, 0, 1, 0, 4, 0, 157, 250},
    {28, "BR.out2 -> ALUMUX.in0", "Valor del registro indicado por IR.rs2", 0, 32, 19, 13, 1, 1, 21, 1, 0, 1, 0, 4, 0,
     -1, -1},
    {29, "ALUMUX.out -> RB.in", "Segundo operando de la operación de ALU", 0, 32, 1, 21, 1, 1, 8, 1, 0, 1, 0, 4, 1, 222,
     275},
    {30, "BR.out2 -> MDR.in", "Valor del registro indicado por IR.rs2", 0, 32, 19, 13, 2, 1, 5, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {31, "BRMUX.out -> BR.in", "Valor a escribir en el Banco de Registros", 0, 32, 25, 27, 1, 1, 11, 4, 0, 1, 0, 4, 1,
     72, 253},
    {32, "DIRMUX.out -> BR.dest", "Numero de registro a escribir en BR", 0, 5, 26, 28, 1, 1, 11, 3, 0, 1, 0, 3, 1, 52,
     241},
    {33, "DMAR.out -> MD.addr", "Direccion de Memoria a acceder", 0, 32, 27, 6, 1, 1, 26, 1, 0, 1, 0, 3, 0, 447, 290},
    {34, "ES.out", "Extensión a 32 bits con signo de IR.inme", 0, 32, 28, 18, 1, 1, 19, 1, 0, 1, 0, 4, 1, 212, 347},
    {35, "ES.out -> ALUMUX.in1", "Extensión a 32 bits con signo de IR.inme", 0, 32, 28, 19, 1, 1, 21, 2, 0, 1, 0, 4, 0,
     -1, -1},
    {36, "ES.out -> SEX.in", "Extensión a 32 bits con signo de IR.inme", 0, 32, 28, 19, 2, 1, 20, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {37, "EVAL.out -> UC.in2", "Evaluación para los saltos condicionales", 0, 1, 31, 14, 1, 1, 15, 2, 0, 1, 0, 6, 0,
     377, 127},
    {38, "IR.func[0..5] -> ADAPALU.in1", "Tipo de operación para instrucciones aritméticas", 0, 6, 1, 1, 2, 1, 17, 1, 0,
     1, 0, 6, 0, 301, 165},
    {39, "IR.co[0] -> ADAPALU.in2", "Bit de menor peso de IR.CO", 0, 1, 1, 1, 7, 1, 17, 2, 0, 1, 0, 6, 1, 301, 170},
    {40, "IR.rs1 -> BR.r1", "Numero de registro a leer indicado por IR.rs1", 0, 5, 32, 1, 3, 1, 11, 1, 0, 1, 0, 3, 0,
     76, 217},
    {41, "IR.rd -> DIRMUX.in0", "Numero de registro a escribir indicado por IR.rd", 0, 5, 32, 1, 5, 1, 28, 1, 0, 1, 0,
     3, 0, 6, 232},
    {42, "IR.inme -> ES.in", "Valor del inmediato indicado por IR.inme", 0, 16, 32, 1, 6, 1, 18, 1, 0, 1, 0, 4, 1, 176,
     347},
    {43, "IR.rs2", "Numero de registro indicado por IR.rs2", 0, 5, 32, 1, 4, 1, 2, 1, 0, 1, 0, 3, 0, -1, -1},
    {44, "IR.rs2 -> DIRMUX.in1", "Numero de registro a escribir indicado por IR.rs2", 0, 5, 32, 2, 1, 1, 28, 2, 0, 1, 0,
     3, 1, 6, 248},
    {45, "IR.rs2 -> BR.r2", "Numero de registro a leer indicado por IR.rs2", 0, 5, 32, 2, 2, 1, 11, 2, 0, 1, 0, 3, 0,
     56, 229},
    {46, "IR.co -> UC.in1", "Codigo de operación", 0, 6, 38, 1, 1, 1, 15, 1, 0, 1, 0, 6, 0, 345, 56},
    {47, "MD.out -> RMD.in", "Valor leido de la Memoria de Datos", 0, 32, 40, 26, 1, 1, 10, 1, 0, 1, 0, 4, 1, 532, 330},
    {48, "RMD.out -> BRMUX.in1", "Valor leido de la Memoria de Datos", 0, 32, 48, 10, 1, 1, 27, 2, 0, 1, 0, 4, 1, 580,
     325},
    {49, "MDR.out -> MD.in", "Valor a escribir en la Memoria de Datos", 0, 32, 41, 5, 1, 1, 26, 2, 0, 1, 0, 4, 1, 450,
     375},
    {50, "MI.out -> IR.in", "Siguiente Instrucción a ejecutar", 0, 32, 42, 16, 1, 1, 1, 1, 0, 1, 0, 0, 1, 287, 75},
    {51, "PC.out", "Valor contenido en el registro PC", 0, 32, 43, 3, 1, 1, 4, 1, 0, 1, 0, 3, 1, 195, 75},
    {52, "PC.out -> MI.addr", "Valor contenido en el registro PC", 0, 32, 43, 4, 2, 1, 16, 1, 0, 1, 0, 3, 0, -1, -1},
    {53, "4 -> SUMPCMUX.in0", "Señal fija con valor 4 para incrementar el PC", 4, 32, 45, 0, 0, 1, 22, 1, 0, 0, 0, 3, 0,
     -1, -1},
    {54, "PC.out -> SUMPC.in1", "Valor contenido en el registro PC", 0, 32, 43, 4, 1, 1, 23, 1, 0, 1, 0, 3, 0, -1, -1},
    {55, "SUMPCMUX.out -> SUMPC.in2", "Valor a incrementar al PC actual", 0, 32, 47, 22, 1, 1, 23, 2, 0, 1, 0, 3, 1, 70,
     85},
    {56, "SEX.out -> SUMPCMUX.in1", "Incremento del PC actual con valor extendido", 0, 32, 48, 20, 1, 1, 22, 2, 0, 1, 0,
     4, 1, 21, 92},
    {57, "SUMPC.out -> PC.in", "Valor a escribir en el registro PC", 0, 32, 49, 23, 1, 1, 3, 1, 0, 1, 0, 3, 1, 142, 75},
};

// The segments of a continuous wire have to meet end to start: wire 31 goes right to 650, down to
// Y 416, left to 69, up to 253 and right to 94. Wires such as 40 are two loose pieces, one at IR
// and one at the target, and the label position in the wire row (76, 217) lies on the second. The
// control unit is 80 high with 16 outputs, so its stubs are 80 / 17 = 4 apart, from Y 44 to 104. A
// remark at the end of a row names the wire that begins on that row, not the one its first entry
// belongs to.
const TDatosSegmento SegmentosRD[] = {
    {1, 585, 44, 595, 44, 1, 0},                                     // ALUMUX.sc
    {1, 207, 240, 207, 250, 3, 0},  {2, 585, 48, 595, 48, 1, 0},     // DIRMUX.sc
    {2, 37, 206, 37, 216, 3, 0},    {3, 585, 52, 595, 52, 1, 0},     // BRMUX.sc
    {3, 612, 211, 612, 221, 3, 0},  {4, 585, 56, 595, 56, 1, 0},     // SUMPCMUX.sc
    {4, 52, 50, 52, 60, 3, 0},      {5, 585, 60, 595, 60, 1, 0},     // BR.wr
    {5, 125, 195, 125, 205, 3, 0},  {6, 585, 64, 595, 64, 1, 0},     // MDR.wr
    {6, 432, 340, 432, 350, 3, 0},  {7, 585, 68, 595, 68, 1, 0},     // DMAR.wr
    {7, 432, 255, 432, 265, 3, 0},  {8, 585, 72, 595, 72, 1, 0},     // IR.wr
    {8, 327, 40, 327, 50, 3, 0},    {9, 585, 76, 595, 76, 1, 0},     // PC.wr
    {9, 177, 40, 177, 50, 3, 0},    {10, 585, 80, 595, 80, 1, 0},    // MD.wr
    {10, 510, 290, 510, 300, 3, 0}, {11, 585, 84, 595, 84, 1, 0},    // MD.rd
    {11, 490, 290, 490, 300, 3, 0}, {12, 585, 88, 595, 88, 1, 0},    // MI.rd
    {12, 255, 40, 255, 50, 3, 0},   {13, 585, 92, 595, 92, 1, 0},    // RA.wr
    {13, 257, 150, 257, 160, 3, 0}, {14, 585, 96, 595, 96, 1, 0},    // RB.wr
    {14, 257, 240, 257, 250, 3, 0}, {15, 585, 100, 595, 100, 1, 0},  // RT.wr
    {15, 432, 165, 432, 175, 3, 0}, {16, 585, 104, 595, 104, 1, 0},  // RMD.wr
    {16, 562, 290, 562, 300, 3, 0}, {53, 19, 76, 39, 76, 1, 1},      // 4 -> SUMPCMUX.in0
    {17, 335, 167, 337, 167, 1, 0},                                  // AdapALU.out -> ALU.op
    {17, 337, 167, 337, 200, 3, 1}, {18, 375, 237, 395, 237, 1, 0},  // ALU.out
    {19, 395, 237, 395, 200, 2, 0},                                  // ALU.out -> RT.in
    {19, 395, 200, 419, 200, 1, 1}, {20, 445, 200, 580, 200, 1, 0},  // RT.out -> BRMUX.in0
    {20, 580, 200, 580, 237, 3, 0}, {20, 580, 237, 599, 237, 1, 1},
    {21, 395, 237, 395, 290, 3, 0},                                  // ALU.out -> DMAR.in
    {21, 395, 290, 419, 290, 1, 1}, {22, 270, 275, 284, 275, 1, 0},  // RB.out -> ALU.in2
    {22, 284, 275, 284, 250, 2, 0}, {22, 284, 250, 299, 250, 1, 1},
    {23, 155, 225, 170, 225, 1, 0},                                  // BR.out1
    {23, 170, 225, 170, 185, 2, 0}, {26, 170, 185, 170, 127, 2, 0},  // BR.out1 -> EVAL.in
    {26, 170, 127, 349, 127, 1, 1}, {24, 170, 185, 244, 185, 1, 1},  // BR.out1 -> RA.in
    {25, 270, 185, 290, 185, 1, 0},                                  // RA.out -> ALU.in1
    {25, 290, 185, 290, 225, 3, 0}, {25, 290, 225, 299, 225, 1, 1},
    {27, 155, 250, 170, 250, 1, 0},                                  // BR.out2
    {27, 170, 250, 170, 266, 3, 0}, {28, 170, 266, 194, 266, 1, 1},  // BR.out2 -> ALUMUX.in0
    {29, 220, 275, 244, 275, 1, 1},                                  // ALUMUX.out -> RB.in
    {30, 170, 266, 170, 375, 3, 0},                                  // BR.out2 -> MDR.in
    {30, 170, 375, 419, 375, 1, 1}, {31, 625, 246, 650, 246, 1, 0},  // BRMUX.out -> BR.in
    {31, 650, 246, 650, 416, 3, 0}, {31, 650, 416, 69, 416, 0, 0},
    {31, 69, 416, 69, 253, 2, 0},   {31, 69, 253, 94, 253, 1, 1},
    {32, 50, 241, 94, 241, 1, 1},    // DIRMUX.out -> BR.dest
    {33, 445, 290, 455, 290, 1, 0},  // DMAR.out -> MD.addr
    {33, 455, 290, 455, 320, 3, 0}, {33, 455, 320, 469, 320, 1, 1},
    {34, 210, 347, 220, 347, 1, 0},  // ES.out
    {35, 220, 347, 220, 310, 2, 0},  // ES.out -> ALUMUX.in1
    {35, 220, 310, 185, 310, 0, 0}, {35, 185, 310, 185, 282, 2, 0},
    {35, 185, 282, 194, 282, 1, 1}, {36, 220, 347, 244, 347, 1, 1},  // ES.out -> SEX.in
    {37, 375, 127, 395, 127, 1, 0},                                  // EVAL.out -> UC.in2
    {37, 395, 127, 395, 110, 2, 0}, {37, 395, 110, 409, 110, 1, 0},
    {38, 340, 62, 360, 62, 1, 1},                                  // IR.func[0..5] -> ADAPALU.in1
    {38, 299, 165, 319, 165, 1, 1}, {39, 340, 92, 360, 92, 1, 1},  // IR.co[0] -> ADAPALU.in2
    {39, 299, 170, 319, 170, 1, 1}, {40, 340, 68, 360, 68, 1, 1},  // IR.rs1 -> BR.r1
    {40, 74, 217, 94, 217, 1, 1},   {43, 340, 74, 360, 74, 1, 1},  // IR.rs2
    {45, 54, 229, 94, 229, 1, 1},                                  // IR.rs2 -> BR.r2
    {44, 4, 248, 24, 248, 1, 1},                                   // IR.rs2 -> DIRMUX.in1
    {41, 340, 80, 360, 80, 1, 1},                                  // IR.rd -> DIRMUX.in0
    {41, 4, 232, 24, 232, 1, 1},    {42, 340, 86, 360, 86, 1, 1},  // IR.inme -> ES.in
    {42, 174, 347, 194, 347, 1, 1}, {46, 340, 56, 409, 56, 1, 0},  // IR.co -> UC.in1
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
    {56, 270, 347, 290, 347, 1, 1},                              // SEX.out -> SUMPCMUX.in1
    {56, 19, 92, 39, 92, 1, 1},
};

// Interior is 1 in all these rows and 0 in ElementosRD. The parts with a size lie within the box
// of element 15 there: FS ends at 545 + 40 = 585, the right edge of that box, and has its top,
// height and 16 outputs. The extension rows have no size, and their Controles column holds the
// number of the outer port: row 1 is input 1 (IR.co), row 2 is input 2 (EVAL.out), and rows 8 to
// 23 are outputs 1 to 16, so output 5 is row 7 + 5 = 12. RE has 3 bits, enough for steps 0 to 4 of
// the animation.
const TDatosElemento ElementosUC[] = {
    {1, 8, 1, "EXTENSION DE ENTRADA para co", "", "", 0, 0, 0, 0, 1, 1, 1, 0, "", "", 32, 0},
    {2, 8, 1, "EXTENSION DE ENTRADA Para Eval.ouT", "", "", 0, 0, 0, 0, 1, 1, 2, 0, "", "", 32, 0},
    {3, 3, 1, "Registro de Estado", "RE", "Estado de la UC", 490, 40, 25, 50, 1, 1, 1, 15, "FTout", "FT.in2 // FS.in1",
     3, 3},
    {4, 7, 1, "CONEXION", "", "Conexion Salida del RE", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {5, 7, 1, "CONEXION", "", "Conexion Salida CO del IR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {6, 17, 1, "Función de Transición", "FT", "Cambio de estado de la U.C.", 430, 40, 30, 50, 2, 1, 0, 15, "", "", 32,
     0},
    {7, 18, 1, "Función de Salida", "FS", "Genera señales de salida de la U.C.", 545, 40, 40, 80, 3, 16, 0, 15, "", "",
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
    {20, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 13, 0, "", "", 32, 0},
    {21, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 14, 0, "", "", 32, 0},
    {22, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 15, 0, "", "", 32, 0},
    {23, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, 16, 0, "", "", 32, 0},
};

// RE.wr has no origin element and Inicial 1, so the write permission of the state register is a
// constant and not an output of FS. The state goes from FT into RE and from there back to FT and
// on to FS. EVAL.out enters FS only, so the next state depends on the code and the present state.
// Wires 10 to 25 take the outputs of FS to the extension rows: output 11, MD.rd, is wire 9 + 11 =
// 20 and ends at element 7 + 11 = 18. Their order has to stay that of wires 1 to 16 in CablesRD.
const TDatosCable CablesUC[] = {
    {1, "RE.wr", "Permiso de Escritura de RE", 1, 1, 1, 0, 0, 1, 3, 1, 2, 0, 1, 6, 0, -1, -1},
    {2, "IR.co -> FT.in1", "Codigo de Operación", 0, 6, 38, 5, 1, 1, 6, 1, 0, 1, 0, 6, 0, -1, -1},
    {3, "IR.co -> FS.in2", "Codigo de Operación", 0, 6, 38, 5, 2, 1, 7, 2, 0, 1, 0, 6, 0, -1, -1},
    {4, "FT.out -> RE.in", "Estado Futuro de la Unidad de Control", 0, 3, 1, 6, 1, 1, 3, 1, 0, 1, 0, 6, 0, 465, 65},
    {5, "RE.out", "Estado Actual de la Unidad de Control", 0, 3, 1, 3, 1, 1, 4, 1, 0, 1, 0, 6, 0, 520, 65},
    {6, "RE.out -> FS.in1", "Estado Actual de la Unidad de Control", 0, 3, 1, 4, 2, 1, 7, 1, 0, 1, 0, 6, 0, -1, -1},
    {7, "RE.out -> FT.in2", "Estado Actual de la Unidad de Control", 0, 3, 1, 4, 1, 1, 6, 2, 0, 1, 0, 6, 0, -1, -1},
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
    {22, "RA.wr", "Permiso de Escritura de RA", 0, 1, 0, 7, 13, 1, 20, 1, 0, 1, 0, 6, 0, -1, -1},
    {23, "RB.wr", "Permiso de Escritura de RB", 0, 1, 0, 7, 14, 1, 21, 1, 0, 1, 0, 6, 0, -1, -1},
    {24, "RT.wr", "Permiso de Escritura de RT", 0, 1, 0, 7, 15, 1, 22, 1, 0, 1, 0, 6, 0, -1, -1},
    {25, "RMD.wr", "Permiso de escritura en el registro MDRout", 0, 1, 0, 7, 16, 1, 23, 1, 0, 1, 0, 6, 0, -1, -1},
};

// The paths differ in length: codes 4 and 5 end at step 1, 0 and 43 at step 3, and 35 at step 4,
// each with wire 9, PC.wr, in its last step. The control unit's wires 2 and 3, which carry the
// code, start at step 1 because step 0 is still loading IR. Step 1 of codes 4 and 5 lists both
// inputs of SUMPCMUX: the fixed 4 on wire 53 with Modo 3, and the offset path 42, 34, 36, 56 with
// Modo 2. All other rows have Modo 0. Wire 38, IR.func, is listed for code 0 only.
const TDatosAnimacion Animacion[] =
    {
        {1, -1, -1, 1, 0},  // .uc, paso todos, codop todos
        {1, -1, -1, 4, 0}, {1, -1, -1, 5, 0}, {1, -1, -1, 7, 0}, {1, -1, -1, 6, 0},
        {1, 1, -1, 2, 0},                     // .uc, paso 1, codop todos
        {1, 1, -1, 3, 0},  {1, 2, -1, 2, 0},  // .uc, paso 2, codop todos
        {1, 2, -1, 3, 0},  {1, 3, -1, 2, 0},  // .uc, paso 3, codop todos
        {1, 3, -1, 3, 0},  {1, 4, -1, 2, 0},  // .uc, paso 4, codop todos
        {1, 4, -1, 3, 0},  {1, 1, 4, 9, 0},   // .uc, paso 1, codop 4
        {1, 1, 5, 9, 0},                      // .uc, paso 1, codop 5
        {0, 0, -1, 51, 0},                    // .rd, paso 0, codop todos
        {0, 0, -1, 52, 0}, {0, 0, -1, 12, 0}, {0, 0, -1, 50, 0}, {0, 0, -1, 8, 0},
        {0, 1, -1, 46, 0},  // .rd, paso 1, codop todos
        {0, 1, 35, 40, 0},  // .rd, paso 1, codop 35
        {0, 1, 35, 23, 0}, {0, 1, 35, 24, 0}, {0, 1, 35, 13, 0}, {0, 1, 35, 42, 0},
        {0, 1, 35, 34, 0}, {0, 1, 35, 35, 0}, {0, 1, 35, 1, 0},  {0, 1, 35, 29, 0},
        {0, 1, 35, 14, 0}, {0, 1, 43, 40, 0},  // .rd, paso 1, codop 43
        {0, 1, 43, 23, 0}, {0, 1, 43, 24, 0}, {0, 1, 43, 13, 0}, {0, 1, 43, 42, 0},
        {0, 1, 43, 34, 0}, {0, 1, 43, 35, 0}, {0, 1, 43, 1, 0},  {0, 1, 43, 29, 0},
        {0, 1, 43, 14, 0}, {0, 1, 0, 43, 0},  // .rd, paso 1, codop 0
        {0, 1, 0, 45, 0},  {0, 1, 0, 27, 0},  {0, 1, 0, 28, 0},  {0, 1, 0, 1, 0},
        {0, 1, 0, 29, 0},  {0, 1, 0, 14, 0},  {0, 1, 0, 40, 0},  {0, 1, 0, 23, 0},
        {0, 1, 0, 24, 0},  {0, 1, 0, 13, 0},  {0, 1, 4, 51, 0},  // .rd, paso 1, codop 4
        {0, 1, 4, 54, 0},  {0, 1, 4, 57, 0},  {0, 1, 4, 4, 0},   {0, 1, 4, 55, 0},
        {0, 1, 4, 9, 0},   {0, 1, 4, 37, 0},  {0, 1, 4, 40, 0},  {0, 1, 4, 23, 0},
        {0, 1, 4, 26, 0},  {0, 1, 4, 53, 3},  {0, 1, 4, 42, 2},  {0, 1, 4, 34, 2},
        {0, 1, 4, 36, 2},  {0, 1, 4, 56, 2},  {0, 1, 5, 51, 0},  // .rd, paso 1, codop 5
        {0, 1, 5, 54, 0},  {0, 1, 5, 57, 0},  {0, 1, 5, 4, 0},   {0, 1, 5, 55, 0},
        {0, 1, 5, 9, 0},   {0, 1, 5, 40, 0},  {0, 1, 5, 23, 0},  {0, 1, 5, 26, 0},
        {0, 1, 5, 37, 0},  {0, 1, 5, 53, 3},  {0, 1, 5, 42, 2},  {0, 1, 5, 34, 2},
        {0, 1, 5, 36, 2},  {0, 1, 5, 56, 2},  {0, 2, 0, 38, 0},  // .rd, paso 2, codop 0
        {0, 2, 0, 39, 0},  {0, 2, 0, 17, 0},  {0, 2, 0, 25, 0},  {0, 2, 0, 22, 0},
        {0, 2, 0, 18, 0},  {0, 2, 0, 19, 0},  {0, 2, 0, 15, 0},  {0, 2, 0, 46, 0},
        {0, 2, 35, 39, 0},  // .rd, paso 2, codop 35
        {0, 2, 35, 17, 0}, {0, 2, 35, 25, 0}, {0, 2, 35, 22, 0}, {0, 2, 35, 18, 0},
        {0, 2, 35, 21, 0}, {0, 2, 35, 7, 0},  {0, 2, 35, 46, 0}, {0, 2, 43, 39, 0},  // .rd, paso 2, codop 43
        {0, 2, 43, 17, 0}, {0, 2, 43, 25, 0}, {0, 2, 43, 22, 0}, {0, 2, 43, 18, 0},
        {0, 2, 43, 21, 0}, {0, 2, 43, 7, 0},  {0, 2, 43, 43, 0}, {0, 2, 43, 45, 0},
        {0, 2, 43, 27, 0}, {0, 2, 43, 30, 0}, {0, 2, 43, 6, 0},  {0, 2, 43, 46, 0},
        {0, 3, 0, 20, 0},  // .rd, paso 3, codop 0
        {0, 3, 0, 41, 0},  {0, 3, 0, 2, 0},   {0, 3, 0, 32, 0},  {0, 3, 0, 3, 0},
        {0, 3, 0, 31, 0},  {0, 3, 0, 5, 0},   {0, 3, 0, 53, 0},  {0, 3, 0, 51, 0},
        {0, 3, 0, 54, 0},  {0, 3, 0, 55, 0},  {0, 3, 0, 4, 0},   {0, 3, 0, 57, 0},
        {0, 3, 0, 9, 0},   {0, 3, 0, 46, 0},  {0, 3, 35, 33, 0},  // .rd, paso 3, codop 35
        {0, 3, 35, 11, 0}, {0, 3, 35, 47, 0}, {0, 3, 35, 16, 0}, {0, 3, 35, 46, 0},
        {0, 3, 43, 51, 0},  // .rd, paso 3, codop 43
        {0, 3, 43, 54, 0}, {0, 3, 43, 53, 0}, {0, 3, 43, 4, 0},  {0, 3, 43, 55, 0},
        {0, 3, 43, 57, 0}, {0, 3, 43, 9, 0},  {0, 3, 43, 46, 0}, {0, 3, 43, 33, 0},
        {0, 3, 43, 49, 0}, {0, 3, 43, 10, 0}, {0, 4, 35, 51, 0},  // .rd, paso 4, codop 35
        {0, 4, 35, 54, 0}, {0, 4, 35, 53, 0}, {0, 4, 35, 4, 0},  {0, 4, 35, 55, 0},
        {0, 4, 35, 57, 0}, {0, 4, 35, 9, 0},  {0, 4, 35, 46, 0}, {0, 4, 35, 48, 0},
        {0, 4, 35, 3, 0},  {0, 4, 35, 31, 0}, {0, 4, 35, 43, 0}, {0, 4, 35, 44, 0},
        {0, 4, 35, 2, 0},  {0, 4, 35, 32, 0}, {0, 4, 35, 5, 0},
};

// Filled by position, datapath first and control unit second. ElementosRD and ElementosUC have the
// same row type, as have CablesRD and CablesUC, so the compiler would accept them in the wrong
// places. The table names are also used in CreaFichCLMPR.cpp; the unnamed namespace keeps the two
// sets apart at link time.
const TTablasConfiguracion Tablas{ElementosRD,         CablesRD, SegmentosRD, ElementosUC, CablesUC,
                                  SegmentosUCCableada, Animacion};

// Serves both element tables, since each numbers its rows from 1 without gaps. The number means
// nothing without its table: 3 is PC in ElementosRD and RE in ElementosUC. It has to be at least 1
// and at most the number of rows, 28 and 23, because the subtraction is used directly as an index.
const TDatosElemento& Elemento(std::span<const TDatosElemento> tabla, uint8_t numero) { return tabla[numero - 1]; }

}  // namespace

// Exposes the constant set itself and not a copy, so what a check reads is what the constructor
// passes on. It can be called without creating a generator.
const TTablasConfiguracion& TablasCCCab() { return Tablas; }

// Only the tables are passed on here. The points stay without their positions until CalculaPuntos
// is called.
TCreaFichcccab::TCreaFichcccab() : TCreaFich(Tablas) {}

// Six points lie on the datapath and two inside the control unit. Most are a port moved straight
// along X; the two for the outputs of the bank mix the X of one element with the Y of another,
// because their wires turn before they split. The literal shifts and the literal segments describe
// the same joints: if PC moves 10 to the right its point follows, but the segments of wires 51, 52
// and 54 keep their old coordinates until they are edited. The port counts passed have to follow
// the Entradas and Salidas of the rows.
void TCreaFichcccab::CalculaPuntos() {
  const auto& ir = Elemento(ElementosRD, 1);
  const auto& pc = Elemento(ElementosRD, 3);
  // RA is needed only for its height: the point for output 1 of the bank lies level with the input
  // of this register.
  const auto& ra = Elemento(ElementosRD, 7);
  const auto& br = Elemento(ElementosRD, 11);
  const auto& es = Elemento(ElementosRD, 18);
  // The multiplexer in front of RB, number 21. Numbers 22, 27 and 28 have the same name and
  // drawing, so a wrong number would still give a valid row, only at another place.
  const auto& mux = Elemento(ElementosRD, 21);
  const auto& alu = Elemento(ElementosRD, 24);
  // RE and FT are looked up in ElementosUC. Their coordinates use the same origin as the datapath,
  // as RE at X 490 lies between 410 and 585, the edges of the control unit's box, so no conversion
  // is needed.
  const auto& re = Elemento(ElementosUC, 3);
  const auto& ft = Elemento(ElementosUC, 6);
  // Changes X and keeps Y; a negative dx, as used for the last point, goes to the left.
  auto mas = [](TPunto p, int32_t dx) { return TPunto{p.x + dx, p.y}; };
  // The right edge of PC is 165 + 25 = 190 and its single output is halfway down, at Y 75. Adding
  // 15 gives 205, 75, where wire 51 ends and 52 and 54 begin.
  FPuntoPC = mas(PuertoDerecho(pc, 1, 1), 15);
  // Wire 23 leaves output 1 at Y 225, turns up at X 170 and splits at Y 185, so the height comes
  // from the input of RA: 160 + 50 / 2 = 185. Only X is taken from the bank, 155 + 15 = 170, and
  // both of its outputs are on the same right edge, so asking for port 2 gives the same X as port
  // 1 would.
  FPuntoBR1 = {PuertoDerecho(br, 2, 2).x + 15, PuertoIzquierdo(ra, 1, 1).y};
  // ES is 15 wide from 195, so its output is at X 210, and the stub of wire 34 is 10 long. At 220,
  // 347 it splits into 35 and 36.
  FPuntoES = mas(PuertoDerecho(es, 1, 1), 10);
  // Wire 27 goes down from Y 250 to 266 at the same X 170 and splits there, level with input 1 of
  // the multiplexer: 250 + 50 / 3 = 266. Wire 28 goes on to the multiplexer and wire 30 down to
  // MDR. This joint and the one for output 1 have to keep the same 15, as both wires turn at X
  // 170.
  FPuntoBR2 = {PuertoDerecho(br, 2, 2).x + 15, PuertoIzquierdo(mux, 1, 2).y};
  // Matches the stub of wire 18, from 375 to 395 at Y 237, where the wires to RT and DMAR part.
  FPuntoALU = mas(PuertoDerecho(alu, 1, 1), 20);
  // IR has 7 outputs here, the seventh being IR.co[0] for the adapter. The spacing is therefore 50
  // / 8 = 6, which puts port 4, IR.rs2, at 50 + 24 = 74, and the stub of wire 43 ends at X 360.
  // With a count of 6 the point would be at 78, off the wire.
  FPuntoIR = mas(PuertoDerecho(ir, 4, 7), 20);
  // The output of RE is at 490 + 25 = 515 and Y 65, so the point is 530, 65, between RE and FS,
  // which starts at 545. The present state splits in this gap into wire 6 to FS and wire 7 back to
  // FT.
  FPuntoRE = mas(PuertoDerecho(re, 1, 1), 15);
  // This point lies before an input, so the shift is negative. The first input of FT is at X 430
  // and Y 40 + 50 / 3 = 56, and 20 to the left is X 410, the left edge of the control unit's box.
  // Wire 46 of the datapath brings IR.co there at the same Y 56. Moving FT or changing its number
  // of inputs breaks that match unless wire 46 is changed too.
  FPuntoCO = mas(PuertoIzquierdo(ft, 1, 2), -20);
}

/*
 * Holds, as constant tables, the drawing and step animation of a datapath run by a microprogrammed
 * control unit, and computes a few points on its wires. The tables refer to each other by number:
 * a wire row names the elements and ports at its ends, and segment and animation rows name a wire.
 * Tablas joins them with the control unit's own tables from UCMicroprogramada.h, and the
 * constructor hands that set to the base class. CalculaPuntos reads positions back from the
 * element rows, so a moved element takes its point along, while segment and label coordinates are
 * literals that have to be changed by hand.
 */
#include "CreaFichCLMPR.h"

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
    {5, 3, 0, "MDRin", "MDR", "Datos de Memoria de Datos", 425, 350, 25, 50, 1, 1, 1, 4, "BRout2", "MD.in", 32, 4},
    {6, 3, 0, "DMAR", "DMAR", "Direccion de Memoria de Datos", 425, 265, 25, 50, 1, 1, 1, 5, "ALUout", "MD.addr", 32,
     3},
    {7, 2, 0, "Banco de Registros", "BR", "Registros Enteros (0..31) de 32 bits", 150, 195, 60, 60, 4, 2, 1, 22, "", "",
     32, 0},
    {8, 7, 0, "CONEXION", "", "Conexion Salida r1 del BR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {9, 7, 0, "CONEXION", "", "Conexion Salida r2 del BR", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {10, 11, 0, "Evaluador de Cero", "EVAL", "Activa Señal si la entrada es cero", 325, 130, 25, 25, 1, 1, 0, 11, "",
     "", 32, 0},
    {11, 16, 0, "Unidad de Control µprogramada", "UCMPR", "Activa Señales de Control segun el estado", 390, 40, 200,
     100, 3, 14, 0, 28, "", "", 32, 0},
    {12, 0, 0, "Memoria de Instrucciones", "MI", "Contiene el codigo del programa a ejecutar", 225, 50, 60, 60, 1, 1, 1,
     8, "", "", 32, 0},
    {13, 14, 0, "SEX : Extensor de signo", "ES", "Convierte un numero de 16 a 32 bits con signo", 250, 345, 15, 15, 1,
     1, 1, 13, "", "", 32, 0},
    {14, 7, 0, "CONEXION", "", "Conexion Salida del ES", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {15, 13, 0, "Multiplicador por 4", "SEX", "Multiplica por 4 el inmediato (para saltos)", 300, 345, 25, 15, 1, 1, 0,
     10, "", "", 32, 0},
    {16, 6, 0, "Multiplexor", "MUX", "Selecciona la entrada a la ALU", 250, 250, 25, 50, 2, 1, 1, 23, "", "", 32, 0},
    {17, 6, 0, "Multiplexor", "MUX", "Selecciona la entrada al sumador para PC", 40, 60, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
    {18, 12, 0, "Sumador", "SUM", "Incrementa en 4 el valor del PC", 100, 55, 40, 40, 2, 1, 1, 14, "", "", 32, 0},
    {19, 10, 0, "Unidad Aritmético Lógica", "ALU", "Realiza operaciones aritemtico-lógicas", 300, 190, 75, 75, 2, 1, 1,
     25, "", "", 32, 0},
    {20, 7, 0, "CONEXION", "", "Conexion Salida de la ALU", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {21, 1, 0, "Memoria de Datos", "MD", "Contiene Datos que utiliza el programa", 475, 300, 60, 60, 2, 1, 2, 7, "", "",
     32, 0},
    {22, 6, 0, "Multiplexor", "MUX", "Selecciona Contendido a escribir en BR", 560, 211, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
    {23, 6, 0, "Multiplexor", "MUX", "Selecciona el registro a escribir del BR", 50, 206, 25, 50, 2, 1, 1, 23, "", "",
     32, 0},
};

// Output ports have class 1, data inputs class 0 and control inputs class 2, so ALUMUX.sc leaves
// output 1 of element 11 and enters control port 1 of element 16. Wires 1 to 14 are the control
// signals, each numbered like its output port on the control unit. Row 14 stands before row 13, so
// a wire has to be found by its Numero and not by its position. Wire 45 has no origin element:
// with Tipo 0 and Inicial 4 it is the fixed 4. Label coordinates of -1, -1 mean that the row gives
// no label position, as on ALU.out -> DMAR.in.
const TDatosCable CablesRD[] = {
    {1, "ALUMUX.sc", "Señal de control del multiplexor que selecciona el segundo operando para la ALU", 0, 1, 1, 11, 1,
     1, 16, 1, 2, 1, 1, 6, 0, 262, 240},
    {2, "DIRMUX.sc", "Señal de control del multiplexor que selecciona el número de registro a escribir en BR", 0, 1, 2,
     11, 2, 1, 23, 1, 2, 1, 1, 6, 0, 62, 196},
    {3, "BRMUX.sc", "Señal de control del multiplexor que selecciona el valor a escribir en BR", 0, 1, 3, 11, 3, 1, 22,
     1, 2, 1, 1, 6, 0, 572, 201},
    {4, "SUMPCMUX.sc", "Señal de control del multiplexor que selecciona el valor a incrementar al PC", 0, 1, 4, 11, 4,
     1, 17, 1, 2, 1, 1, 6, 0, 52, 50},
    {5, "BR.wr", "Permiso de escritura en el Banco de Registros", 0, 1, 5, 11, 5, 1, 7, 1, 2, 1, 1, 6, 0, 180, 185},
    {6, "MDR.wr", "Permiso de escritura en el registro MDRin", 0, 1, 6, 11, 6, 1, 5, 1, 2, 1, 1, 6, 0, 437, 340},
    {7, "DMAR.wr", "Permiso de escritura en el registro DMAR", 0, 1, 7, 11, 7, 1, 6, 1, 2, 1, 1, 6, 0, 437, 255},
    {8, "IR.wr", "Permiso de escritura en el registro IR", 0, 1, 8, 11, 8, 1, 1, 1, 2, 1, 1, 6, 0, 327, 40},
    {9, "PC.wr", "Permiso de escritura en el registro PC", 0, 1, 9, 11, 9, 1, 3, 1, 2, 1, 1, 6, 0, 177, 40},
    {10, "MD.wr", "Permiso de escritura en la Memoria de Datos", 0, 1, 10, 11, 10, 1, 21, 2, 2, 1, 1, 6, 0, 515, 290},
    {11, "MD.rd", "Permiso de lectura en la Memoria de Datos", 0, 1, 11, 11, 11, 1, 21, 1, 2, 1, 1, 6, 0, 495, 290},
    {12, "MI.rd", "Permiso de lectura en la Memoria de Instrucciones", 0, 1, 12, 11, 12, 1, 12, 1, 2, 1, 1, 6, 0, 255,
     40},
    {14, "ALU.op", "Tipo de operación a realizar por la ALU", 0, 4, 14, 11, 14, 1, 19, 1, 2, 1, 1, 6, 0, 337, 178},
    {13, "ES.ctr", "Tipo de extension a realizar por el SEX", 0, 2, 13, 11, 13, 1, 13, 1, 2, 1, 1, 6, 0, 257, 335},
    {15, "ALU.out", "Resultado de la operacion de ALU", 0, 32, 15, 19, 1, 1, 20, 1, 0, 1, 0, 4, 0, 380, 227},
    {16, "ALU.out -> BRMUX.in0", "Resultado de la operacion de ALU", 0, 32, 15, 20, 1, 1, 22, 1, 0, 1, 0, 4, 0, -1, -1},
    {17, "ALU.out -> DMAR.in", "Resultado de la operacion de ALU", 0, 32, 15, 20, 2, 1, 6, 1, 0, 1, 0, 3, 0, -1, -1},
    {18, "ALUMUX.out -> ALU.in2", "Segundo operando de la operacion de ALU", 0, 32, 18, 16, 1, 1, 19, 2, 0, 1, 0, 4, 1,
     280, 275},
    {19, "BR.out1", "Valor del registro indicado por IR.rs1", 0, 32, 19, 7, 1, 1, 8, 1, 0, 1, 0, 4, 0, 227, 215},
    {20, "BR.out1 -> ALU.in1", "Valor del registro indicado por IR.rs1", 0, 32, 19, 8, 2, 1, 19, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {21, "BR.out1 -> EVAL.in", "Valor del registro indicado por IR.rs1", 0, 32, 19, 8, 1, 1, 10, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {22, "BR.out2", "Valor del registro indicado por IR.rs2", 0, 32, 19, 7, 2, 1, 9, 1, 0, 1, 0, 4, 0, 212, 240},
    {23, "BR.out2 -> ALUMUX.in0", "Valor del registro indicado por IR.rs2", 0, 32, 19, 9, 1, 1, 16, 1, 0, 1, 0, 4, 0,
     -1, -1},
    {24, "BR.out2 -> MDR.in", "Valor del registro indicado por IR.rs2", 0, 32, 19, 9, 2, 1, 5, 1, 0, 1, 0, 4, 0, -1,
     -1},
    {25, "BRMUX.out -> BR.in", "Valor a escribir en el Banco de Registros", 0, 32, 25, 22, 1, 1, 7, 4, 0, 1, 0, 4, 1,
     114, 243},
    {26, "DIRMUX.out -> BR.dest", "Numero de registro a escribir en BR", 0, 5, 26, 23, 1, 1, 7, 3, 0, 1, 0, 3, 0, 80,
     231},
    {27, "DMAR.out -> MD.addr", "Direccion de Memoria a acceder", 0, 32, 27, 6, 1, 1, 21, 1, 0, 1, 0, 3, 0, 452, 290},
    {28, "ES.out", "Extensión a 32 bits de IR.inme", 0, 32, 28, 13, 1, 1, 14, 1, 0, 1, 0, 4, 1, 267, 352},
    {29, "ES.out -> ALUMUX.in1", "Extensión a 32 bits de IR.inme", 0, 32, 28, 14, 1, 1, 16, 2, 0, 1, 0, 4, 0, -1, -1},
    {30, "ES.out -> SEX.in", "Extensión a 32 bits de IR.inme", 0, 32, 28, 14, 2, 1, 15, 1, 0, 1, 0, 4, 0, -1, -1},
    {31, "EVAL.out -> UC.in3", "Evaluación para los saltos condicionales", 0, 1, 31, 10, 1, 1, 11, 3, 0, 1, 0, 6, 0,
     355, 142},
    {32, "IR.rs1 -> BR.r1", "Numero de registro a leer indicado por IR.rs1", 0, 5, 32, 1, 3, 1, 7, 1, 0, 1, 0, 3, 0,
     131, 207},
    {33, "IR.rd -> DIRMUX.in0", "Numero de registro a escribir indicado por IR.rd", 0, 5, 32, 1, 5, 1, 23, 1, 0, 1, 0,
     3, 0, 31, 222},
    {34, "IR.inme -> ES.in", "Valor del inmediato indicado por IR.inme", 0, 16, 32, 1, 6, 1, 13, 1, 0, 1, 0, 4, 1, 231,
     352},
    {35, "IR.rs2", "Numero de registro indicado por IR.rs2", 0, 5, 32, 1, 4, 1, 2, 1, 0, 1, 0, 3, 0, -1, -1},
    {36, "IR.rs2 -> DIRMUX.in1", "Numero de registro a escribir indicado por IR.rs2", 0, 5, 32, 2, 1, 1, 23, 2, 0, 1, 0,
     3, 1, 31, 238},
    {37, "IR.rs2 -> BR.r2", "Numero de registro a leer indicado por IR.rs2", 0, 5, 32, 2, 2, 1, 7, 2, 0, 1, 0, 3, 0,
     111, 219},
    {38, "IR.co -> UC.in1", "Codigo de Operación", 0, 6, 38, 1, 1, 1, 11, 1, 0, 1, 0, 6, 0, 342, 57},
    {39, "IR.func[0..5] -> UC.in2", "Tipo de operación para instrucciones aritméticas", 0, 6, 39, 1, 2, 1, 11, 2, 0, 1,
     0, 6, 1, 345, 64},
    {40, "MD.out -> BRMUX.in1", "Valor leido de la Memoria de Datos", 0, 32, 40, 21, 1, 1, 22, 2, 0, 1, 0, 4, 1, 540,
     330},
    {41, "MDR.out -> MD.in", "Valor a escribir en la memoria de datos", 0, 32, 41, 5, 1, 1, 21, 2, 0, 1, 0, 4, 1, 455,
     375},
    {42, "MI.out -> IR.in", "Siguiente Instrucción a ejecutar", 0, 32, 42, 12, 1, 1, 1, 1, 0, 1, 0, 0, 1, 287, 75},
    {43, "PC.out", "Valor contenido en el registro PC", 0, 32, 43, 3, 1, 1, 4, 1, 0, 1, 0, 3, 1, 195, 75},
    {44, "PC.out -> MI.addr", "Valor contenido en el registro PC", 0, 32, 43, 4, 2, 1, 12, 1, 0, 1, 0, 3, 0, -1, -1},
    {45, "4 -> SUMPCMUX.in0", "Señal fija con valor 4 para incrementar el PC", 4, 32, 45, 0, 0, 1, 17, 1, 0, 0, 0, 3, 0,
     -1, -1},
    {46, "PC.out -> SUMPC.in1", "Valor contenido en el registro PC", 0, 32, 43, 4, 1, 1, 18, 1, 0, 1, 0, 3, 0, -1, -1},
    {47, "SUMPCMUX.out -> SUMPC.in2", "Valor a incrementar al PC actual", 0, 32, 47, 17, 1, 1, 18, 2, 0, 1, 0, 3, 1, 70,
     85},
    {48, "SEX.out -> SUMPCMUX.in1", "Incremento del PC actual con valor extendido", 0, 32, 48, 15, 1, 1, 17, 2, 0, 1, 0,
     4, 1, 21, 92},
    {49, "SUMPC.out -> PC.in", "Valor a escribir en el registro PC", 0, 32, 49, 18, 1, 1, 3, 1, 0, 1, 0, 3, 0, 142, 75},
};

// Direccion is 0 for left, 1 for right, 2 for up and 3 for down, and has to agree with the
// coordinates: wire 25 goes from Y 236 to 416 with a 3, as Y grows downwards. A segment into a
// data input stops one pixel before the box, 559 for the multiplexer at 560. Control wires are two
// loose stubs, one at the control unit and one above the target. The unit is 100 high with 14
// outputs, so its stubs are 100 / 15 = 6 apart, from 40 + 6 = 46 to 40 + 84 = 124. Branches start
// where the trunk ends, as 16 and 17 do at 395, 227.
const TDatosSegmento SegmentosRD[] = {
    {1, 590, 46, 600, 46, 1, 0},                                     // ALUMUX.sc
    {1, 262, 240, 262, 250, 3, 0},  {2, 590, 52, 600, 52, 1, 0},     // DIRMUX.sc
    {2, 62, 196, 62, 206, 3, 0},    {3, 590, 58, 600, 58, 1, 0},     // BRMUX.sc
    {3, 572, 201, 572, 211, 3, 0},  {4, 590, 64, 600, 64, 1, 0},     // SUMPCMUX.sc
    {4, 52, 50, 52, 60, 3, 0},      {5, 590, 70, 600, 70, 1, 0},     // BR.wr
    {5, 180, 185, 180, 195, 3, 0},  {6, 590, 76, 600, 76, 1, 0},     // MDR.wr
    {6, 437, 340, 437, 350, 3, 0},  {7, 590, 82, 600, 82, 1, 0},     // DMAR.wr
    {7, 437, 255, 437, 265, 3, 0},  {8, 590, 88, 600, 88, 1, 0},     // IR.wr
    {8, 327, 40, 327, 50, 3, 0},    {9, 590, 94, 600, 94, 1, 0},     // PC.wr
    {9, 177, 40, 177, 50, 3, 0},    {10, 590, 100, 600, 100, 1, 0},  // MD.wr
    {10, 515, 290, 515, 300, 3, 0}, {11, 590, 106, 600, 106, 1, 0},  // MD.rd
    {11, 495, 290, 495, 300, 3, 0}, {12, 590, 112, 600, 112, 1, 0},  // MI.rd
    {12, 255, 40, 255, 50, 3, 0},   {14, 590, 124, 600, 124, 1, 0},  // ALU.op
    {14, 337, 178, 337, 198, 3, 0}, {13, 590, 118, 600, 118, 1, 0},  // ES.ctr
    {13, 257, 335, 257, 345, 3, 0}, {45, 19, 76, 39, 76, 1, 1},      // 4 -> SUMPCMUX.in0
    {15, 375, 227, 395, 227, 1, 0},                                  // ALU.out
    {16, 395, 227, 559, 227, 1, 1},                                  // ALU.out -> BRMUX.in0
    {17, 395, 227, 395, 290, 3, 0},                                  // ALU.out -> DMAR.in
    {17, 395, 290, 424, 290, 1, 1}, {18, 275, 275, 287, 275, 1, 0},  // ALUMUX.out -> ALU.in2
    {18, 287, 275, 287, 240, 2, 0}, {18, 287, 240, 299, 240, 1, 1}, {19, 210, 215, 225, 215, 1, 0},  // BR.out1
    {21, 225, 215, 225, 142, 2, 0},                                  // BR.out1 -> EVAL.in
    {21, 225, 142, 324, 142, 1, 1}, {20, 225, 215, 299, 215, 1, 1},  // BR.out1 -> ALU.in1
    {22, 210, 240, 225, 240, 1, 0},                                  // BR.out2
    {22, 225, 240, 225, 266, 3, 0}, {23, 225, 266, 249, 266, 1, 1},  // BR.out2 -> ALUMUX.in0
    {24, 225, 266, 225, 375, 3, 0},                                  // BR.out2 -> MDR.in
    {24, 225, 375, 424, 375, 1, 1}, {25, 585, 236, 610, 236, 1, 0},  // BRMUX.out -> BR.in
    {25, 610, 236, 610, 416, 3, 0}, {25, 610, 416, 109, 416, 0, 0}, {25, 109, 416, 109, 243, 2, 0},
    {25, 109, 243, 149, 243, 1, 1}, {26, 75, 231, 149, 231, 1, 1},  // DIRMUX.out -> BR.dest
    {27, 450, 290, 460, 290, 1, 0},                                 // DMAR.out -> MD.addr
    {27, 460, 290, 460, 320, 3, 0}, {27, 460, 320, 474, 320, 1, 1}, {28, 265, 352, 275, 352, 1, 0},  // ES.out
    {29, 275, 352, 275, 310, 2, 0},  // ES.out -> ALUMUX.in1
    {29, 275, 310, 240, 310, 0, 0}, {29, 240, 310, 240, 282, 2, 0}, {29, 240, 282, 249, 282, 1, 1},
    {30, 275, 352, 299, 352, 1, 1},                                                                // ES.out -> SEX.in
    {31, 350, 142, 370, 142, 1, 0},                                                                // EVAL.out -> UC.in3
    {31, 370, 142, 370, 70, 2, 0},  {31, 370, 70, 389, 70, 1, 0},   {32, 340, 71, 360, 71, 1, 1},  // IR.rs1 -> BR.r1
    {32, 129, 207, 149, 207, 1, 1}, {35, 340, 78, 360, 78, 1, 1},                                  // IR.rs2
    {37, 109, 219, 149, 219, 1, 1},                                                                // IR.rs2 -> BR.r2
    {36, 29, 238, 49, 238, 1, 1},                                  // IR.rs2 -> DIRMUX.in1
    {33, 340, 85, 360, 85, 1, 1},                                  // IR.rd -> DIRMUX.in0
    {33, 29, 222, 49, 222, 1, 1},   {34, 340, 92, 360, 92, 1, 1},  // IR.inme -> ES.in
    {34, 229, 352, 249, 352, 1, 1}, {38, 340, 57, 389, 57, 1, 0},  // IR.co -> UC.in1
    {39, 340, 64, 389, 64, 1, 0},                                  // IR.func[0..5] -> UC.in2
    {40, 535, 330, 547, 330, 1, 0},                                // MD.out -> BRMUX.in1
    {40, 547, 330, 547, 243, 2, 0}, {40, 547, 243, 559, 243, 1, 1}, {41, 450, 375, 465, 375, 1, 0},  // MDR.out -> MD.in
    {41, 465, 375, 465, 340, 2, 0}, {41, 465, 340, 474, 340, 1, 1}, {42, 285, 75, 314, 75, 1, 1},    // MI.out -> IR.in
    {43, 190, 75, 205, 75, 1, 0},                                                                    // PC.out
    {44, 205, 75, 224, 75, 1, 1},  // PC.out -> MI.addr
    {46, 205, 75, 205, 15, 2, 0},  // PC.out -> SUMPC.in1
    {46, 205, 15, 85, 15, 0, 0},    {46, 85, 15, 85, 68, 3, 0},     {46, 85, 68, 99, 68, 1, 1},
    {47, 65, 85, 99, 85, 1, 1},      // SUMPCMUX.out -> SUMPC.in2
    {49, 140, 75, 164, 75, 1, 1},    // SUMPC.out -> PC.in
    {48, 325, 352, 345, 352, 1, 1},  // SEX.out -> SUMPCMUX.in1
    {48, 19, 92, 39, 92, 1, 1},
};

// Organizacion decides which wire table the Cable number belongs to: 1 is the control unit, 0 the
// datapath. A -1 covers all steps or all codes. In the datapath rows step 0 loads IR from MI and
// step 1 sends the code to the control unit and rs1 to EVAL. Steps 2 to 5 list the same wires for
// code 0. Codes 35 and 43 load DMAR first (steps 6 and 8) and use MD in the next step. Codes 4 and
// 5 have step 10 with the fixed 4 of wire 45, and step 11 with the offset of wire 48. The last
// step of each path lists wire 9, PC.wr.
const TDatosAnimacion Animacion[] = {
    {1, -1, -1, 1, 0},  // .uc, paso todos, codop todos
    {1, -1, -1, 10, 0}, {1, -1, -1, 12, 0}, {1, -1, -1, 9, 0}, {1, -1, -1, 13, 0},
    {1, 0, -1, 11, 0},                                         // .uc, paso 0, codop todos
    {1, 0, -1, 8, 0},   {1, 0, -1, 7, 0},   {1, 1, -1, 5, 0},  // .uc, paso 1, codop todos
    {1, 2, 0, 6, 0},                                           // .uc, paso 2, codop 0
    {1, 3, 0, 6, 0},                                           // .uc, paso 3, codop 0
    {1, 4, 0, 6, 0},                                           // .uc, paso 4, codop 0
    {1, 5, 0, 6, 0},                                           // .uc, paso 5, codop 0
    {1, 6, 35, 11, 0},                                         // .uc, paso 6, codop 35
    {1, 6, 35, 8, 0},   {1, 6, 35, 7, 0},   {1, 7, 35, 6, 0},  // .uc, paso 7, codop 35
    {1, 8, 43, 11, 0},                                         // .uc, paso 8, codop 43
    {1, 8, 43, 8, 0},   {1, 8, 43, 7, 0},   {1, 9, 43, 6, 0},  // .uc, paso 9, codop 43
    {1, 10, 4, 6, 0},                                          // .uc, paso 10, codop 4
    {1, 10, 5, 6, 0},                                          // .uc, paso 10, codop 5
    {1, 11, 4, 6, 0},                                          // .uc, paso 11, codop 4
    {1, 11, 5, 6, 0},                                          // .uc, paso 11, codop 5
    {0, 0, -1, 43, 0},                                         // .rd, paso 0, codop todos
    {0, 0, -1, 44, 0},  {0, 0, -1, 12, 0},  {0, 0, -1, 42, 0}, {0, 0, -1, 8, 0},
    {0, 1, -1, 38, 0},  // .rd, paso 1, codop todos
    {0, 1, -1, 39, 0},  {0, 1, -1, 32, 0},  {0, 1, -1, 19, 0}, {0, 1, -1, 21, 0},
    {0, 1, -1, 31, 0},  {0, 2, 0, 32, 0},  // .rd, paso 2, codop 0
    {0, 2, 0, 19, 0},   {0, 2, 0, 20, 0},   {0, 2, 0, 14, 0},  {0, 2, 0, 1, 0},
    {0, 2, 0, 18, 0},   {0, 2, 0, 15, 0},   {0, 2, 0, 16, 0},  {0, 2, 0, 35, 0},
    {0, 2, 0, 37, 0},   {0, 2, 0, 22, 0},   {0, 2, 0, 23, 0},  {0, 2, 0, 33, 0},
    {0, 2, 0, 2, 0},    {0, 2, 0, 26, 0},   {0, 2, 0, 3, 0},   {0, 2, 0, 25, 0},
    {0, 2, 0, 5, 0},    {0, 2, 0, 43, 0},   {0, 2, 0, 46, 0},  {0, 2, 0, 45, 0},
    {0, 2, 0, 4, 0},    {0, 2, 0, 47, 0},   {0, 2, 0, 49, 0},  {0, 2, 0, 9, 0},
    {0, 3, 0, 32, 0},  // .rd, paso 3, codop 0
    {0, 3, 0, 19, 0},   {0, 3, 0, 20, 0},   {0, 3, 0, 14, 0},  {0, 3, 0, 1, 0},
    {0, 3, 0, 18, 0},   {0, 3, 0, 15, 0},   {0, 3, 0, 16, 0},  {0, 3, 0, 35, 0},
    {0, 3, 0, 37, 0},   {0, 3, 0, 22, 0},   {0, 3, 0, 23, 0},  {0, 3, 0, 33, 0},
    {0, 3, 0, 2, 0},    {0, 3, 0, 26, 0},   {0, 3, 0, 3, 0},   {0, 3, 0, 25, 0},
    {0, 3, 0, 5, 0},    {0, 3, 0, 43, 0},   {0, 3, 0, 46, 0},  {0, 3, 0, 45, 0},
    {0, 3, 0, 4, 0},    {0, 3, 0, 47, 0},   {0, 3, 0, 49, 0},  {0, 3, 0, 9, 0},
    {0, 4, 0, 32, 0},  // .rd, paso 4, codop 0
    {0, 4, 0, 19, 0},   {0, 4, 0, 20, 0},   {0, 4, 0, 14, 0},  {0, 4, 0, 1, 0},
    {0, 4, 0, 18, 0},   {0, 4, 0, 15, 0},   {0, 4, 0, 16, 0},  {0, 4, 0, 35, 0},
    {0, 4, 0, 37, 0},   {0, 4, 0, 22, 0},   {0, 4, 0, 23, 0},  {0, 4, 0, 33, 0},
    {0, 4, 0, 2, 0},    {0, 4, 0, 26, 0},   {0, 4, 0, 3, 0},   {0, 4, 0, 25, 0},
    {0, 4, 0, 5, 0},    {0, 4, 0, 43, 0},   {0, 4, 0, 46, 0},  {0, 4, 0, 45, 0},
    {0, 4, 0, 4, 0},    {0, 4, 0, 47, 0},   {0, 4, 0, 49, 0},  {0, 4, 0, 9, 0},
    {0, 5, 0, 32, 0},  // .rd, paso 5, codop 0
    {0, 5, 0, 19, 0},   {0, 5, 0, 20, 0},   {0, 5, 0, 14, 0},  {0, 5, 0, 1, 0},
    {0, 5, 0, 18, 0},   {0, 5, 0, 15, 0},   {0, 5, 0, 16, 0},  {0, 5, 0, 35, 0},
    {0, 5, 0, 37, 0},   {0, 5, 0, 22, 0},   {0, 5, 0, 23, 0},  {0, 5, 0, 33, 0},
    {0, 5, 0, 2, 0},    {0, 5, 0, 26, 0},   {0, 5, 0, 3, 0},   {0, 5, 0, 25, 0},
    {0, 5, 0, 5, 0},    {0, 5, 0, 43, 0},   {0, 5, 0, 46, 0},  {0, 5, 0, 45, 0},
    {0, 5, 0, 4, 0},    {0, 5, 0, 47, 0},   {0, 5, 0, 49, 0},  {0, 5, 0, 9, 0},
    {0, 6, 35, 32, 0},  // .rd, paso 6, codop 35
    {0, 6, 35, 19, 0},  {0, 6, 35, 20, 0},  {0, 6, 35, 14, 0}, {0, 6, 35, 34, 0},
    {0, 6, 35, 13, 0},  {0, 6, 35, 28, 0},  {0, 6, 35, 29, 0}, {0, 6, 35, 1, 0},
    {0, 6, 35, 18, 0},  {0, 6, 35, 15, 0},  {0, 6, 35, 17, 0}, {0, 6, 35, 7, 0},
    {0, 7, 35, 43, 0},  // .rd, paso 7, codop 35
    {0, 7, 35, 46, 0},  {0, 7, 35, 45, 0},  {0, 7, 35, 4, 0},  {0, 7, 35, 47, 0},
    {0, 7, 35, 49, 0},  {0, 7, 35, 9, 0},   {0, 7, 35, 27, 0}, {0, 7, 35, 11, 0},
    {0, 7, 35, 40, 0},  {0, 7, 35, 3, 0},   {0, 7, 35, 25, 0}, {0, 7, 35, 35, 0},
    {0, 7, 35, 36, 0},  {0, 7, 35, 2, 0},   {0, 7, 35, 26, 0}, {0, 7, 35, 5, 0},
    {0, 8, 43, 32, 0},  // .rd, paso 8, codop 43
    {0, 8, 43, 19, 0},  {0, 8, 43, 20, 0},  {0, 8, 43, 14, 0}, {0, 8, 43, 34, 0},
    {0, 8, 43, 13, 0},  {0, 8, 43, 28, 0},  {0, 8, 43, 29, 0}, {0, 8, 43, 1, 0},
    {0, 8, 43, 18, 0},  {0, 8, 43, 15, 0},  {0, 8, 43, 17, 0}, {0, 8, 43, 7, 0},
    {0, 8, 43, 35, 0},  {0, 8, 43, 37, 0},  {0, 8, 43, 22, 0}, {0, 8, 43, 24, 0},
    {0, 8, 43, 6, 0},   {0, 9, 43, 43, 0},  // .rd, paso 9, codop 43
    {0, 9, 43, 46, 0},  {0, 9, 43, 45, 0},  {0, 9, 43, 4, 0},  {0, 9, 43, 47, 0},
    {0, 9, 43, 49, 0},  {0, 9, 43, 9, 0},   {0, 9, 43, 27, 0}, {0, 9, 43, 41, 0},
    {0, 9, 43, 10, 0},  {0, 10, 4, 43, 0},  // .rd, paso 10, codop 4
    {0, 10, 4, 46, 0},  {0, 10, 4, 49, 0},  {0, 10, 4, 45, 0}, {0, 10, 4, 4, 0},
    {0, 10, 4, 47, 0},  {0, 10, 4, 9, 0},   {0, 10, 5, 43, 0},  // .rd, paso 10, codop 5
    {0, 10, 5, 46, 0},  {0, 10, 5, 49, 0},  {0, 10, 5, 45, 0}, {0, 10, 5, 4, 0},
    {0, 10, 5, 47, 0},  {0, 10, 5, 9, 0},   {0, 11, 4, 43, 0},  // .rd, paso 11, codop 4
    {0, 11, 4, 46, 0},  {0, 11, 4, 49, 0},  {0, 11, 4, 4, 0},  {0, 11, 4, 47, 0},
    {0, 11, 4, 9, 0},   {0, 11, 4, 34, 0},  {0, 11, 4, 13, 0}, {0, 11, 4, 28, 0},
    {0, 11, 4, 30, 0},  {0, 11, 4, 48, 0},  {0, 11, 5, 43, 0},  // .rd, paso 11, codop 5
    {0, 11, 5, 46, 0},  {0, 11, 5, 49, 0},  {0, 11, 5, 4, 0},  {0, 11, 5, 47, 0},
    {0, 11, 5, 9, 0},   {0, 11, 5, 34, 0},  {0, 11, 5, 13, 0}, {0, 11, 5, 28, 0},
    {0, 11, 5, 30, 0},  {0, 11, 5, 48, 0},
};

// The members are filled by position: elements, wires and segments of the datapath, the same three
// for the control unit, then the animation. The animation depends on the control unit chosen here,
// because its rows with Organizacion 1 use that unit's wire numbers. Elements and wires come out
// of UCMicroprogramadaLargo but the segments are a separate name, so a change of control unit has
// to look at all three and at the animation.
const TTablasConfiguracion Tablas{ElementosRD,
                                  CablesRD,
                                  SegmentosRD,
                                  UCMicroprogramadaLargo.Elementos,
                                  UCMicroprogramadaLargo.Cables,
                                  SegmentosUCMicroprogramada,
                                  Animacion};

// Finds a row by position, which works only while the rows are numbered 1, 2, 3 and so on without
// gaps: number 7 reads index 6, the register bank. A row put in the middle means renumbering the
// rows after it, the wire rows that name them and the calls in CalculaPuntos. The number has to
// lie between 1 and the table size, since operator[] of a span does not promise a range check. The
// result refers to the row inside the table and not to a copy.
const TDatosElemento& Elemento(std::span<const TDatosElemento> tabla, uint8_t numero) { return tabla[numero - 1]; }

}  // namespace

// Returns the same object that the constructor passes on, so a check looks at the very tables the
// generator is built with. The object has static storage duration, so the reference does not
// depend on any generator being alive.
const TTablasConfiguracion& TablasCLMpr() { return Tablas; }

// Hands over the complete set of tables and sets none of the points itself. FPuntoPC and the
// others receive their positions in CalculaPuntos, so they have to be read after that call.
TCreaFichCLMPR::TCreaFichCLMPR() : TCreaFich(Tablas) {}

// Takes a port position from an element row and shifts it to the place where the wire from that
// port ends or splits. The two numbers after the element are the port and the number of ports on
// that side; they have to match Salidas or Entradas in the row, because the ports share out the
// height of the box. The shifts repeat the length of the first stubs in SegmentosRD, so a stub
// made longer there needs the same change here, or the point no longer lies on the joint. The
// CONEXION rows cannot supply these places, as their Left and Top are 0.
void TCreaFichCLMPR::CalculaPuntos() {
  // These numbers belong to this datapath only. The register bank is 7 here and 11 in
  // CreaFichcccab.cpp, and the ALU is 19 here and 24 there, so lines copied from one CalculaPuntos
  // to the other need new numbers.
  const auto& ir = Elemento(ElementosRD, 1);
  const auto& pc = Elemento(ElementosRD, 3);
  const auto& br = Elemento(ElementosRD, 7);
  const auto& es = Elemento(ElementosRD, 13);
  // Elements 16, 17, 22 and 23 have the same name and drawing, so the number alone tells them
  // apart. 16 is the one whose output goes to the second input of the ALU.
  const auto& mux = Elemento(ElementosRD, 16);
  const auto& alu = Elemento(ElementosRD, 19);
  // This row comes from the control unit's table, where the numbering starts again. The same
  // number 4 in ElementosRD is a CONEXION without position or size.
  const auto& upc = Elemento(UCMicroprogramadaLargo.Elementos, 4);
  // Moves a point along X only, so it stays at the height of the port, on the horizontal stub that
  // leaves it.
  auto mas = [](TPunto p, int32_t dx) { return TPunto{p.x + dx, p.y}; };
  // Wire 43, PC.out, runs from 190 to 205 at Y 75. The 15 is that length, and at its end the wires
  // to MI and to the adder begin.
  FPuntoPC = mas(PuertoDerecho(pc, 1, 1), 15);
  // Output 1 of 2: the bank starts at Y 195 and is 60 high, so two ports lie 60 / 3 = 20 apart and
  // the first is at 215. The right edge 210 plus 15 gives 225, where wire 19 splits into 20 for
  // the ALU and 21 for EVAL.
  FPuntoBR1 = mas(PuertoDerecho(br, 1, 2), 15);
  // The stub of wire 28 is shorter than the others, from 265 to 275 at Y 352, hence 10 and not 15.
  // Wires 29 and 30 start there.
  FPuntoES = mas(PuertoDerecho(es, 1, 1), 10);
  // This joint is not at the height of its port. Wire 22 leaves the bank at 225 - 15 = 210 and Y
  // 240, turns down at X 225 and splits only at Y 266, level with the first input of the
  // multiplexer: 250 + 50 / 3 = 266. So X comes from the bank and Y from the multiplexer, and
  // moving either element moves the point.
  FPuntoBR2 = {PuertoDerecho(br, 2, 2).x + 15, PuertoIzquierdo(mux, 1, 2).y};
  // Wire 15 runs from 375 to 395 at Y 227, a stub of 20, and splits there towards BRMUX and DMAR.
  FPuntoALU = mas(PuertoDerecho(alu, 1, 1), 20);
  // Output 4 of 6 is IR.rs2. Six outputs on a height of 50 lie 50 / 7 = 7 apart, so port 4 is at
  // 50 + 28 = 78, and the stub of wire 35 goes from 340 to 360. An output added to or taken from
  // IR changes the 6 here as well as Salidas in the row.
  FPuntoIR = mas(PuertoDerecho(ir, 4, 6), 20);
  // The one point inside the control unit. It follows the position of element 4 in
  // UCMicroprogramadaLargo, so a change to that shared table moves it without any change here.
  FPuntoMPC = mas(PuertoDerecho(upc, 1, 1), 10);
}

/*
 * Describes the opened microprogrammed control unit as data: element rows, wire rows and drawn
 * line segments. Construye copies the rows common to both cycles, then adds a port element and a
 * wire for each control bit, and one more pair each for the extender and ALU fields. Rows refer to
 * each other by Numero, which is the array index plus one, so an inserted common row shifts every
 * reference after it. One segment table serves both sizes because it draws none of the added
 * wires.
 */
#include "UCMicroprogramada.h"

namespace {

// Element and wire rows as in the configuration tables. The micro-code
// memory's output count and the port of its next-address select are the
// number of control bits + 3, so they are filled in by the builder.
constexpr TDatosElemento ElementosComunes[9] = {
    {1, 8, 1, "EXTENSION DE ENTRADA para co", "", "", 0, 0, 0, 0, 1, 1, 1, 0, "", "", 32, 0},
    {2, 8, 1, "EXTENSION DE ENTRADA Para IR.func", "", "", 0, 0, 0, 0, 1, 1, 2, 0, "", "", 32, 0},
    {3, 8, 1, "EXTENSION DE ENTRADA Para Eval.ouT", "", "", 0, 0, 0, 0, 1, 1, 3, 0, "", "", 32, 0},
    {4, 3, 1, "µPC", "MPC", "Numero de µInstrucción", 505, 55, 25, 50, 1, 1, 1, 28, "MUXUCout",
     "MemµCódigo.in // SUMUC.in1", 6, 3},
    {5, 7, 1, "CONEXION", "", "Conexion Salida del µPC", 0, 0, 0, 0, 1, 2, 0, 0, "", "", 32, 0},
    {6, 12, 1, "µSUM", "SUMUC", "Calculo de siguiente µInstrucción", 420, 90, 20, 20, 2, 1, 1, 28, "", "", 32, 0},
    {7, 20, 1, "Memoria de µCódigo", "MM", "Genera señales de salida de la U.C.", 550, 40, 40, 100, 1, 0, 0, 28, "", "",
     32, 0},
    {8, 19, 1, "Decodificador y Evaluador", "DE", "Obtiene la dirección de µInstrucción", 390, 40, 30, 40, 3, 1, 0, 28,
     "", "", 32, 0},
    {9, 6, 1, "µMUX", "MUX", "Selecciona la siguiente µInstrucción", 460, 55, 25, 50, 3, 1, 1, 28, "", "", 32, 0},
};

// The wires form a loop: the multiplexer, element 9, feeds the µPC, element 4, whose output
// element 5 splits between the adder and the memory. The multiplexer's inputs are the decoder, the
// constant 0 and µPC + 1, which matches select values 00, 01 and 10 in the microprogram texts.
// Wires 10, 11 and 12 share Grupo 10, being branches of one output.
constexpr TDatosCable CablesComunes[13] = {
    {1, "µPC.wr", "Permiso de Escritura de µPC", 1, 1, 1, 0, 0, 1, 4, 1, 2, 0, 1, 6, 0, -1, -1},
    {2, "IR.co -> DE.in1", "Codigo de Operación", 0, 6, 38, 1, 1, 1, 8, 1, 0, 1, 0, 6, 0, -1, -1},
    {3, "IR.func [0..5] -> DE.in2", "Tipo de operación para instrucciones aritméticas", 0, 6, 39, 2, 1, 1, 8, 2, 0, 1,
     0, 6, 0, -1, -1},
    {4, "EVAL.out -> DE.in3", "Evaluación para los saltos condicionales", 0, 1, 31, 3, 1, 1, 8, 3, 0, 1, 0, 6, 0, -1,
     -1},
    {5, "DE.out -> MUXUC.in0", "Número de µinstrucción", 0, 6, 5, 8, 1, 1, 9, 1, 0, 1, 0, 3, 0, 425, 60},
    {6, "0 --> MUXUC.in1", "Número de µinstrucción", 0, 6, 6, 0, 0, 1, 9, 2, 0, 0, 0, 3, 0, -1, -1},
    {7, "SUMUC.out --> MUXUC.in2", "Número de µinstrucción", 0, 6, 7, 6, 1, 1, 9, 3, 0, 1, 0, 3, 1, 442, 100},
    {8, "1 --> SUMUC.in1", "Cálculo de siguiente µinstrucción", 1, 6, 8, 0, 0, 1, 6, 1, 0, 0, 0, 3, 0, -1, -1},
    {9, "MUXUC.out -> µPC.in", "Número de µinstrucción", 0, 6, 9, 9, 1, 1, 4, 1, 0, 1, 0, 3, 0, 487, 80},
    {10, "µPC.out", "Número de µinstrucción", 0, 6, 10, 4, 1, 1, 5, 1, 0, 1, 0, 3, 0, 532, 80},
    {11, "µPC.out --> SUMUC.in2", "Número de µinstrucción", 0, 6, 10, 5, 1, 1, 6, 2, 0, 1, 0, 3, 0, -1, -1},
    {12, "µPC.out --> MM.in", "Número de µinstrucción", 0, 6, 10, 5, 2, 1, 7, 1, 0, 1, 0, 3, 0, -1, -1},
    {13, "MM.out1 -> MUXUC.sc", "Selección de siguiente µinstrucción", 0, 2, 13, 7, 0, 1, 9, 1, 2, 1, 1, 6, 0, 530, 30},
};

// The control bits' wires from the memory to their port elements, in output order.
struct TSenal {
  const char *Nombre, *Descripcion;
};
// Entry k is bit k of the datapath field in the microprogram texts and leaves the memory at output
// k + 1. The 12-bit unit takes the first 12 entries, up to MI.rd, so the signals of the 16-bit
// unit alone must stay at the end.
constexpr TSenal Senales[16] = {
    {"ALUMUX.sc", "Señal de Control de ALU-MUX"},
    {"DIRMUX.sc", "Señal de Control de BR (dir) - MUX"},
    {"BRMUX.sc", "Señal de Control de BR (dato) - MUX"},
    {"SUMPCMUX.sc", "Señal de Control de PC - MUX"},
    {"BR.wr", "Permiso de Escritura del Banco de Registros"},
    {"MDR.wr", "Permiso de Escritura de MDR"},
    {"DMAR.wr", "Permiso de Escritura de DMAR"},
    {"IR.wr", "Permiso de Escritura de IR"},
    {"PC.wr", "Permiso de Escritura de PC"},
    {"MD.wr", "Permiso de Escritura de la Memoria de Datos"},
    {"MD.rd", "Permiso de Lectura de la Memoria de Datos"},
    {"MI.rd", "Permiso de Lectura de la Memoria de Instrucciones"},
    {"RA.wr", "Permiso de Escritura de RA"},
    {"RB.wr", "Permiso de Escritura de RB"},
    {"RT.wr", "Permiso de Escritura de RT"},
    {"RMD.wr", "Permiso de escritura en el registro MDRout"},
};

// The memory output number goes into the Controles column, while Entradas and Salidas stay at 1.
constexpr TDatosElemento PuertoSalida(uint8_t numero, uint8_t salidaMemoria) {
  return {numero, 9, 1, "EXTENSION DE SALIDA Para Salida", "", "", 0, 0, 0, 0, 1, 1, salidaMemoria, 0, "", "", 32, 0};
}

// Each of these wires starts at element 7, the memory, and ends at input 1 of the port element
// numbered puerto.
constexpr TDatosCable Salida(uint8_t numero, const char* nombre, const char* descripcion, uint8_t bits,
                             uint8_t salidaMemoria, uint8_t puerto) {
  return {numero, nombre, descripcion, 0, bits, 0, 7, salidaMemoria, 1, puerto, 1, 0, 1, 0, 6, 0, -1, -1};
}

// Memory outputs 1 to Bits are the control bits, Bits + 1 the ALU field,
// Bits + 2 the extender field and Bits + 3 the next-address select; the
// extender's port comes before the ALU's among the unit's outputs.
template <uint8_t Bits>
constexpr TUCMicroprogramada<Bits> Construye() {
  // With 16 bits these are 17, 18 and 19; with 12 bits, 13, 14 and 15.
  constexpr uint8_t alu = Bits + 1, extensor = Bits + 2, seleccion = Bits + 3;
  TUCMicroprogramada<Bits> uc{};
  for (size_t k = 0; k < 9; ++k) uc.Elementos[k] = ElementosComunes[k];
  uc.Elementos[6].Salidas = seleccion;
  // Ports continue after the nine common elements: k = 1 fills index 9 with element 10.
  for (uint8_t k = 1; k <= Bits; ++k) uc.Elementos[8 + k] = PuertoSalida(9 + k, k);
  // For 16 bits, element 26 takes memory output 18 and element 27 takes output 17, so here port
  // order and output order cross.
  uc.Elementos[9 + Bits] = PuertoSalida(10 + Bits, extensor);
  uc.Elementos[10 + Bits] = PuertoSalida(11 + Bits, alu);

  for (size_t k = 0; k < 13; ++k) uc.Cables[k] = CablesComunes[k];
  uc.Cables[12].OrigenPuerto = seleccion;
  // Wires continue after the 13 common ones: k = 1 gives wire 14, ALUMUX.sc, from memory output 1
  // to element 10.
  for (uint8_t k = 1; k <= Bits; ++k)
    uc.Cables[12 + k] = Salida(13 + k, Senales[k - 1].Nombre, Senales[k - 1].Descripcion, 1, k, 9 + k);
  // The last two wires must name the same output and element pairs as the ports above; for 16
  // bits, wire 30 joins output 18 to element 26.
  uc.Cables[13 + Bits] = Salida(14 + Bits, "ES.ctr", "Control del extensor", 2, extensor, 10 + Bits);
  uc.Cables[14 + Bits] = Salida(15 + Bits, "ALU.op", "Operacion de la ALU", 4, alu, 11 + Bits);
  return uc;
}

}  // namespace

// Segment rows: Cable, X1, Y1, X2, Y2, Direccion, Flecha.
const TDatosSegmento SegmentosUCMicroprogramada[17] = {
    {1, 517, 45, 517, 55, 3, 0},                                                                  // µPC.wr
    {5, 420, 60, 440, 60, 1, 0},                                                                  // DE.out -> MUXUC.in0
    {5, 440, 60, 440, 67, 3, 0},    {5, 440, 67, 459, 67, 1, 1},    {6, 439, 79, 459, 79, 1, 1},  // 0 --> MUXUC.in1
    {7, 440, 100, 459, 100, 1, 1},  // SUMUC.out --> MUXUC.in2
    {8, 399, 96, 419, 96, 1, 1},    // 1 --> SUMUC.in1
    {9, 485, 80, 504, 80, 1, 1},    // MUXUC.out -> µPC.in
    {10, 530, 80, 540, 80, 1, 0},   // µPC.out
    {11, 540, 80, 540, 130, 3, 0},  // µPC.out --> SUMUC.in2
    {11, 540, 130, 399, 130, 0, 0}, {11, 399, 130, 399, 102, 2, 0}, {11, 399, 102, 419, 102, 1, 1},
    {12, 540, 80, 549, 80, 1, 1},  // µPC.out --> MM.in
    {13, 570, 40, 570, 30, 2, 0},  // MM.out1 -> MUXUC.sc
    {13, 570, 30, 472, 30, 0, 0},   {13, 472, 30, 472, 55, 3, 1},
};

// Built during compilation, so code that runs in other static initialisers can already read it.
// This size fills 27 elements and 31 wires; an index past the arrays would stop the build.
constinit const TUCMicroprogramada<16> UCMicroprogramadaCorto = Construye<16>();
// Fills 23 elements and 27 wires.
constinit const TUCMicroprogramada<12> UCMicroprogramadaLargo = Construye<12>();

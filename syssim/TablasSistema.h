/*
 * Constant data with one small function, tied together by position. A wire names its end elements
 * by 1-based place in Elementos, its bus by 1-based place in Buses and its line by 0-based place
 * in that bus; 0 as element or bus means none. A segment in turn names its wire by 1-based place
 * in Cables. Inserting or moving a row in one table therefore changes what the numbers in the
 * others refer to, and the compiler checks only the row counts. PalabraVector stands apart and
 * computes the trap vector words from their index.
 */
#pragma once
// The fixed tables the DLXint diagram is built from: its elements, buses,
// wires with their bus lines, and the drawn segments of the wires.
#include <array>
#include <cstdint>

#include "PresentacionDato.h"

namespace TablasSistema {

// Positions in the element list (1-based), which the wire table uses.
enum : uint8_t { UCP = 1, MC = 2, MP = 3, KHD = 4, KTEC = 5, KPANT = 6, TEMSIS = 7 };

// Numero is a separate number from the position in the list: the disk is the fourth element but
// carries 5, and the timer is the seventh but carries 3. Entradas and Salidas count the ports, and
// the port numbers in Cables run from 1 to these counts, so a wire on a new port needs the count
// raised too.
struct TDefElemento {
  uint8_t Numero;
  const char* Nombre;
  const char* Dibujo;
  const char* Descripcion;
  int16_t Left, Top;
  uint16_t Height, Width;
  uint8_t Ayuda;
  uint8_t Entradas, Salidas;
};

// The rows must keep the order of the UCP to TEMSIS constants above, since those are the positions
// the wires use. Left, Top, Height and Width also fix where wires touch the box: the cache spans x
// 40 to 120 and y 90 to 170, so its wires end at y 90 or 170, or at x 40. Moving an element means
// redoing its segments.
inline constexpr std::array<TDefElemento, 7> Elementos = {{
    {0, "Unidad Central de Proceso", "UCP", "Unidad Central", 40, 210, 80, 80, 2, 5, 5},
    {1, "Memoria Cache", "MC", "Memoria Cache asociada al procesador", 40, 90, 80, 80, 3, 6, 7},
    {2, "Memoria Principal", "MP", "Memoria Principal", 160, 90, 80, 80, 4, 5, 1},
    {5, "Controlador de Disco Duro", "KHD", "KHD", 280, 90, 80, 80, 5, 5, 2},
    {6, "Controlador de Teclado", "KTEC", "KTeclado", 400, 90, 80, 80, 6, 5, 2},
    {7, "Controlador de Pantalla", "KPANT", "KPantalla", 520, 90, 80, 80, 7, 5, 1},
    {3, "Temporizador del Sistema", "TEMSIS", "Temporizador del Sistema", 520, 250, 40, 40, 8, 0, 1},
}};

// The buses, in the order they are created.
enum : uint8_t { SinBus = 0, BusDirecciones = 1, BusDatos = 2, BusControl = 3 };

// The width of one bus line in bits. A wire on the line may be narrower: the keyboard's data wires
// have 8 bits and the disk's 16, on a data line of 32.
struct TDefLinea {
  uint8_t Bits;
  const char* Nombre;
};

// Tipo is not the position in Buses: the data bus is second in the table but has Tipo 0. Only the
// first NumLineas entries of Lineas are filled; the rest have zero bits and a null Nombre, so a
// reader must stop at NumLineas.
struct TDefBus {
  uint8_t Tipo;  // 0 data, 1 address, 2 control
  const char* Nombre;
  const char* Descripcion;
  int16_t X1, Y1, X2, Y2;
  uint8_t Ayuda;
  int16_t EtiX, EtiY;  // caption label
  uint8_t NumLineas;
  std::array<TDefLinea, 3> Lineas;
};

inline constexpr std::array<TDefBus, 3> Buses = {{
    {1, "Bus de Direcciones", "Direcciones de acceso", 10, 20, 600, 20, 11, 10, 6, 1, {{{32, "Direcciones"}}}},
    {0, "Bus de Datos", "Transferencia de DAtos entre U.F.", 10, 35, 600, 35, 9, 10, 21, 1, {{{32, "Datos"}}}},
    {2, "Bus de Control", "Señales", 10, 50, 600, 50, 10, 10, 36, 3, {{{1, "Read"}, {1, "Write"}, {2, "Tamaño"}}}},
}};

// Port classes of a wire end.
enum : uint8_t { E = 0, S = 1 };
// Signal classes.
enum : uint8_t { Dat = 0, Ctl = 1 };

// A wire has either two elements and SinBus, or one element and a free end on a bus. The free end
// has port 0 but keeps its class, so the origin is S and the destination E in both cases. Linea
// means something only when Bus is not SinBus.
struct TDefCable {
  const char* Nombre;
  uint8_t Bits;
  uint8_t OrigenElem, OrigenPuerto, OrigenClase;  // element 0: a free end, at a bus
  uint8_t DestinoElem, DestinoPuerto, DestinoClase;
  uint8_t ClaseSenal;
  TPresentacionDato Presentacion;
  uint8_t Bus;
  uint8_t Linea;
  const char* Descripcion;
};

constexpr TPresentacionDato B = tpdBinario, H = tpdHexa;

// Rows 1 to 7 join processor and cache, 8 to 13 the cache and the buses, then come six each for
// main memory, disk, keyboard and screen, and the three interrupts. For example, row 22 is the
// disk's tamdat: Bus 3 and Linea 2 lead to Buses[2].Lineas[2], the 2-bit Tamaño. A new wire must
// go before IRQ0, with NumCablesLimpios raised and the later Cable numbers in Segmentos shifted.
inline constexpr std::array<TDefCable, 40> Cables = {{
    {"acierto", 1, MC, 1, S, UCP, 1, E, Ctl, B, SinBus, 0,
     "La MC le indica a la UCP si se ha producido acierto en el acceso realizado"},
    {"datos", 32, MC, 2, S, UCP, 2, E, Dat, H, SinBus, 0, "Palabra suministrada a la UCP por parte de la MC"},
    {"datos", 32, UCP, 4, S, MC, 4, E, Dat, H, SinBus, 0, "Palabra a escribir en la MC"},
    {"dir", 32, UCP, 3, S, MC, 3, E, Dat, H, SinBus, 0, "Dirección de memoria a leer de la MC"},
    {"rd", 1, UCP, 1, S, MC, 1, E, Ctl, B, SinBus, 0, "Operacion de lectura en la MC"},
    {"wr", 1, UCP, 2, S, MC, 2, E, Ctl, B, SinBus, 0, "Operacion de escritura en la MC"},
    {"tamdat", 2, UCP, 5, S, MC, 6, E, Ctl, B, SinBus, 0, "Tammano de dato de la operacion"},
    {"rd", 1, MC, 3, S, 0, 0, E, Ctl, B, BusControl, 0, "Operacion de lectura"},
    {"wr", 1, MC, 4, S, 0, 0, E, Ctl, B, BusControl, 1, "Operacion de escritura"},
    {"tamdat", 2, MC, 5, S, 0, 0, E, Ctl, B, BusControl, 2, "Indica tamaño de transferencia"},
    {"dir", 32, MC, 7, S, 0, 0, E, Dat, H, BusDirecciones, 0, "Dirección de memoria"},
    {"datos", 32, 0, 0, S, MC, 5, E, Dat, H, BusDatos, 0, "Bloque de memoria a escribir en MC"},
    {"datos", 32, MC, 6, S, 0, 0, E, Dat, H, BusDatos, 0, "Bloque de memoria a escribir en MP"},
    {"rd", 1, 0, 0, S, MP, 1, E, Ctl, B, BusControl, 0, "Operacion de lectura"},
    {"wr", 1, 0, 0, S, MP, 2, E, Ctl, B, BusControl, 1, "Operacion de escritura"},
    {"tamdat", 2, 0, 0, S, MP, 5, E, Ctl, B, BusControl, 2, "Tammano de transferencia"},
    {"dir", 32, 0, 0, S, MP, 3, E, Dat, H, BusDirecciones, 0, "Dirección de memoria"},
    {"datos", 32, 0, 0, S, MP, 4, E, Dat, H, BusDatos, 0, "Bloque de memoria a escribir en MP"},
    {"datos", 32, MP, 1, S, 0, 0, E, Dat, H, BusDatos, 0, "Bloque de memoria leido"},
    {"rd", 1, 0, 0, S, KHD, 1, E, Ctl, B, BusControl, 0, "Operacion de lectura"},
    {"wr", 1, 0, 0, S, KHD, 2, E, Ctl, B, BusControl, 1, "Operacion de escritura"},
    {"tamdat", 2, 0, 0, S, KHD, 5, E, Ctl, B, BusControl, 2, "Tammano de transferencia"},
    {"dir", 32, 0, 0, S, KHD, 3, E, Dat, H, BusDirecciones, 0, "Direccion de registro"},
    {"datos", 16, 0, 0, S, KHD, 4, E, Dat, H, BusDatos, 0, "Dato a escribir en el disco duro"},
    {"datos", 16, KHD, 1, S, 0, 0, E, Dat, H, BusDatos, 0, "Dato leido del disco duro"},
    {"rd", 1, 0, 0, S, KTEC, 1, E, Ctl, B, BusControl, 0, "Operacion de lectura"},
    {"wr", 1, 0, 0, S, KTEC, 2, E, Ctl, B, BusControl, 1, "Operacion de escritura"},
    {"tamdat", 2, 0, 0, S, KTEC, 5, E, Ctl, B, BusControl, 2, "Tammano de transferencia"},
    {"dir", 32, 0, 0, S, KTEC, 3, E, Dat, H, BusDirecciones, 0, "Dirección de registro"},
    {"datos", 8, 0, 0, S, KTEC, 4, E, Dat, H, BusDatos, 0, "Dato a escribir en los registros"},
    {"datos", 8, KTEC, 1, S, 0, 0, E, Dat, H, BusDatos, 0, "Dato leido"},
    {"rd", 1, 0, 0, S, KPANT, 1, E, Ctl, B, BusControl, 0, "Operacion de lectura"},
    {"wr", 1, 0, 0, S, KPANT, 2, E, Ctl, B, BusControl, 1, "Operacion de escritura"},
    {"tamdat", 2, 0, 0, S, KPANT, 5, E, Ctl, B, BusControl, 2, "Tammano de transferencia"},
    {"dir", 32, 0, 0, S, KPANT, 3, E, Dat, H, BusDirecciones, 0, "Posición de pantalla"},
    {"datos", 16, 0, 0, S, KPANT, 4, E, Dat, H, BusDatos, 0, "Dato a escribir en la pantalla"},
    {"datos", 16, KPANT, 1, S, 0, 0, E, Dat, H, BusDatos, 0, "Dato leido"},
    {"IRQ0", 1, TEMSIS, 1, S, UCP, 3, E, Ctl, B, SinBus, 0, "Activacion de IRQ0"},
    {"IRQ1", 1, KTEC, 2, S, UCP, 4, E, Ctl, B, SinBus, 0, "Activacion de IRQ1"},
    {"IRQ5", 1, KHD, 2, S, UCP, 5, E, Ctl, B, SinBus, 0, "Activacion de IRQ5"},
}};
// The interrupt wires are the last three: a new fetch leaves them as they are.
constexpr int NumCablesLimpios = 37;

// Segment directions and arrows.
enum : uint8_t { Izq = 0, Der = 1, Arr = 2, Aba = 3 };

// One straight stretch of a wire. Direccion repeats what the coordinates say, with y growing
// downwards, so Arr has Y2 below Y1 in value; change both together. Flecha is 1 on the stretch
// that reaches the wire's destination and 0 on those before it.
struct TDefSegmento {
  uint8_t Cable;
  int16_t X1, Y1, X2, Y2;
  uint8_t Direccion;
  uint8_t Flecha;
};

// Wires 2 to 38 take one segment each, wire 1 takes three and wires 39 and 40 two each, which
// makes 44. The stretches of a bent wire follow one another from origin to destination, each
// starting where the last ended: wire 39 goes down from (440, 170) to (440, 250), then left to
// (120, 250).
inline constexpr std::array<TDefSegmento, 44> Segmentos = {{
    {1, 40, 130, 20, 130, Izq, 0},    {1, 20, 130, 20, 250, Aba, 0},    {1, 20, 250, 40, 250, Der, 1},
    {2, 106, 170, 106, 210, Aba, 1},  {3, 95, 210, 95, 170, Arr, 1},    {4, 84, 210, 84, 170, Arr, 1},
    {6, 73, 210, 73, 170, Arr, 1},    {5, 62, 210, 62, 170, Arr, 1},    {7, 51, 210, 51, 170, Arr, 1},
    {10, 51, 90, 51, 50, Arr, 1},     {8, 62, 90, 62, 50, Arr, 1},      {9, 73, 90, 73, 50, Arr, 1},
    {11, 84, 90, 84, 20, Arr, 1},     {13, 95, 90, 95, 35, Arr, 1},     {12, 106, 35, 106, 90, Aba, 1},
    {16, 171, 50, 171, 90, Aba, 1},   {14, 182, 50, 182, 90, Aba, 1},   {15, 193, 50, 193, 90, Aba, 1},
    {17, 204, 20, 204, 90, Aba, 1},   {19, 215, 90, 215, 35, Arr, 1},   {18, 226, 35, 226, 90, Aba, 1},
    {22, 291, 50, 291, 90, Aba, 1},   {20, 302, 50, 302, 90, Aba, 1},   {21, 313, 50, 313, 90, Aba, 1},
    {23, 324, 20, 324, 90, Aba, 1},   {25, 335, 90, 335, 35, Arr, 1},   {24, 346, 35, 346, 90, Aba, 1},
    {28, 411, 50, 411, 90, Aba, 1},   {26, 422, 50, 422, 90, Aba, 1},   {27, 433, 50, 433, 90, Aba, 1},
    {29, 444, 20, 444, 90, Aba, 1},   {31, 455, 90, 455, 35, Arr, 1},   {30, 466, 35, 466, 90, Aba, 1},
    {34, 531, 50, 531, 90, Aba, 1},   {32, 542, 50, 542, 90, Aba, 1},   {33, 553, 50, 553, 90, Aba, 1},
    {35, 564, 20, 564, 90, Aba, 1},   {37, 575, 90, 575, 35, Arr, 1},   {36, 586, 35, 586, 90, Aba, 1},
    {38, 520, 270, 120, 270, Izq, 1}, {39, 440, 170, 440, 250, Aba, 0}, {39, 440, 250, 120, 250, Izq, 1},
    {40, 320, 170, 320, 230, Aba, 0}, {40, 320, 230, 120, 230, Izq, 1},
}};

// The trap vector table: 24 words at 0x00..0x5F, each the address of the
// shared return at 0x3C, which holds iret.
constexpr uint32_t DireccionRetorno = 0x3C;
// The operation code sits in the top six bits and the remaining 26 are zero, giving the word
// 0x78000000.
constexpr uint32_t InstruccionIret = 0x1Eu << 26;
constexpr int PalabrasVectores = 24;
// The word at index i lies at address 4 * i. Index 15 gives 0x3C, so that word is the iret itself;
// index 14 gives 0x38 and holds the address 0x3C. The index is not checked against
// PalabrasVectores, so the caller keeps it from 0 to 23.
constexpr uint32_t PalabraVector(int i) {
  return uint32_t(4 * i) == DireccionRetorno ? InstruccionIret : DireccionRetorno;
}

}  // namespace TablasSistema

/*
 * Names the help topics as compile-time integers, so that callers open help by name and the
 * numbers stay in one place. The values are plain int: the compiler neither tells a topic from
 * another number nor notices when two names share one. The numbering has gaps at 1, 11, 12, 17 and
 * 25, so a value cannot be worked out from a name's position in the list.
 */
#pragma once
// The topics of "ONLINE.HLP" by name: what windows, dialogs and menu items
// open. The numbers are the files' anchors; a new one needs its topic there.
namespace TemaAyuda {
// Zero is a topic of its own, so it cannot double as a mark for having no help.
constexpr int Indice = 0;
constexpr int VentanaPrincipal = 2;
constexpr int BarraHerramientas = 3;
constexpr int BuscarEtiqueta = 4;
constexpr int Colores = 5;
constexpr int IrADireccion = 6;
constexpr int EdicionBreakpoints = 7;
constexpr int ErroresDLX = 8;
constexpr int Formato = 9;
constexpr int ModificacionValores = 10;
constexpr int DetallesIR = 13;
constexpr int InformacionRegistro = 14;
constexpr int DescripcionSenal = 15;
constexpr int BancoRegistros = 16;
constexpr int EstadoEjecucion = 18;
constexpr int MemoriaDatos = 19;
constexpr int MemoriaInstrucciones = 20;
constexpr int OrganizacionSubDLX = 21;
constexpr int RegistrosRutaDatos = 22;
constexpr int Retardo = 23;
constexpr int Directorios = 24;
constexpr int SeleccionarDirectorio = 26;
constexpr int SeleccionProcesador = 27;
constexpr int Montador = 28;
constexpr int Estadisticas = 29;
constexpr int DescripcionBus = 30;
constexpr int ConfiguracionSistema = 31;
constexpr int EstadisticasDLXint = 32;
constexpr int MenusContextuales = 33;
constexpr int ControladorCache = 34;
constexpr int ControladorMemoria = 35;
constexpr int ControladorPantalla = 36;
constexpr int ControladorTeclado = 37;
constexpr int Temporizador = 38;
constexpr int MapaDisco = 39;
constexpr int MapaMemoria = 40;
constexpr int MemoriaCache = 41;
constexpr int Pantalla = 42;
constexpr int SistemaDLXint = 43;
constexpr int Teclado = 44;
constexpr int ConfMemoriaPrincipal = 45;
constexpr int ConfPantalla = 46;
constexpr int ConfCache = 47;
constexpr int ConfTeclado = 48;
constexpr int ConfTemporizador = 49;
constexpr int ConfDisco = 50;
constexpr int ConfBus = 51;
constexpr int MemoriaPila = 52;
constexpr int MemoriaDatosInterrupciones = 53;
// From here to 58 the names pair with earlier ones without the suffix: 54 with 40, 55 with 19, 56
// with 20, 57 with 52 and 58 with 53.
constexpr int MapaMemoriaLogica = 54;
constexpr int MemoriaDatosLogica = 55;
constexpr int MemoriaInstruccionesLogica = 56;
constexpr int MemoriaPilaLogica = 57;
constexpr int MemoriaDatosInterrupcionesLogica = 58;

// The contexts of a wire's or bus's menu items, as they were numbered.
constexpr int Monitorizar = 50;
// Values 50 to 55 also belong to ConfDisco through MemoriaDatosLogica, so one switch cannot have
// cases for both names of a pair.
constexpr int Hexadecimal = 51;
constexpr int Entero = 52;
constexpr int Natural = 53;
constexpr int Binario = 54;
constexpr int ASCII = 55;
}  // namespace TemaAyuda

/*
 * Checks the binary record files by writing them into a temporary directory and comparing raw
 * bytes, tables and error states. EscribeConf builds a record in the FRegistro buffer of a TFOrg
 * or TFAni and writes it at a fixed size, 408 or 20 bytes; the TTablaConf classes and
 * LeeAnimaciones read it back. Byte 0 of a 408-byte record gives its kind, 0 for an element, 1 for
 * a wire and 2 for a segment, and each table keeps just its own. A writer is closed, by Cierra or
 * by leaving its scope, before the file is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "CamposRegistro.h"
#include "Excepciones.h"
#include "Fichero.h"
#include "TablaConf.h"
#include "Wire.h"

namespace fs = std::filesystem;

namespace {
class FicheroOrg : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the template must be a writable array and not a
    // string literal; FDir keeps a copy of the finished path.
    char plantilla[] = "/tmp/kesu_orgsimXXXXXX";
    FDir = mkdtemp(plantilla);
  }
  void TearDown() override { fs::remove_all(FDir); }
  std::string Ruta(const std::string& n) const { return FDir + "/" + n; }
  std::vector<uint8_t> Bytes(const std::string& n) const {
    std::ifstream f(Ruta(n), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  void EscribeBytes(const std::string& n, const std::vector<uint8_t>& b) const {
    std::ofstream f(Ruta(n), std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
  std::string FDir;
};

// Left, Top and Height are values that betray a wrong sign, byte order or width: -5 is negative,
// 0x01020304 has four different bytes and 0xA0B needs two.
TConfEO ElementoEjemplo(uint8_t numero) {
  TConfEO e;
  e.Numero = numero;
  e.Tipo = 3;
  e.Interior = 1;
  e.Nombre = "Registro A";
  e.Dibujo = "RA";
  e.Descripcion = "Operando leído del banco";
  e.Left = -5;
  e.Top = 0x01020304;
  e.Height = 0xA0B;
  e.Width = 60;
  e.Entradas = 1;
  e.Salidas = 2;
  e.Controles = 3;
  e.Ayuda = 133;
  e.Origen = "BR";
  e.Destino = "ALU";
  e.Bits = 32;
  e.Presentacion = 6;
  return e;
}

TConfWire CableEjemplo(uint8_t numero) {
  TConfWire w;
  w.Numero = numero;
  w.Nombre = "Señal";
  w.Descripcion = "Dato hacia la ALU";
  w.Inicial = -2;
  w.Bits = 16;
  w.Grupo = 7;
  w.OrigenElem = 4;
  w.OrigenPuerto = 1;
  w.OrigenClase = 1;
  w.DestinoElem = 9;
  w.DestinoPuerto = 2;
  w.DestinoClase = 2;
  w.Tipo = 1;
  w.EtiX = 300;
  w.EtiY = -1;
  w.EtiOrientacion = 2;
  w.ClaseSenal = 1;
  w.Presentacion = 4;
  return w;
}

TConfLinWire SegmentoEjemplo(uint8_t cable) { return TConfLinWire{cable, 10, 20, 300, -20, 1, 1}; }

int32_t I32(const std::vector<uint8_t>& b, size_t o) { return LeeI32(&b[o]); }
}  // namespace

TEST_F(FicheroOrg, RecordsSitAtTheirOffsets) {
  {
    TFOrg f(Ruta("a.rd"), TFICHERO::Escritura);
    ASSERT_TRUE(f.PuedeEscribir());
    EXPECT_TRUE(EscribeConf(f, ElementoEjemplo(7)));
    // Successive writes share this buffer, so it is cleared to keep bytes of the element out of
    // any gap between the wire's fields.
    f.FRegistro.fill(0);
    EXPECT_TRUE(EscribeConf(f, CableEjemplo(8)));
    f.FRegistro.fill(0);
    EXPECT_TRUE(EscribeConf(f, SegmentoEjemplo(8)));
    f.Cierra();
  }
  auto b = Bytes("a.rd");
  ASSERT_EQ(b.size(), 3u * 408);
  // Element
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[4], 7);
  EXPECT_EQ(b[5], 3);
  EXPECT_EQ(b[6], 1);
  // A text is a length byte followed by room for its full capacity. Nombre has 30, so with its
  // length at 7 the next text, Dibujo, has its length at 7 + 1 + 30 = 38, however short the name
  // is.
  EXPECT_EQ(b[7], 10);
  EXPECT_EQ(std::string(&b[8], &b[18]), "Registro A");
  EXPECT_EQ(b[38], 2);
  EXPECT_EQ(std::string(&b[39], &b[41]), "RA");
  EXPECT_EQ(b[69], 24);  // Latin-1: "í" is one byte
  EXPECT_EQ(b[70 + 11], 0xED);
  EXPECT_EQ(I32(b, 328), -5);
  // Low byte first: 0x01020304 puts 4 at 332 and 1 at 335.
  EXPECT_EQ(b[332], 4);
  EXPECT_EQ(b[335], 1);
  EXPECT_EQ(b[336], 0x0B);  // height before width
  EXPECT_EQ(b[337], 0x0A);
  EXPECT_EQ(b[338], 60);
  EXPECT_EQ((std::vector<int>{b[340], b[341], b[342], b[343]}), (std::vector<int>{1, 2, 3, 133}));
  EXPECT_EQ(b[344], 2);
  EXPECT_EQ(b[375], 3);
  EXPECT_EQ(std::string(&b[376], &b[379]), "ALU");
  EXPECT_EQ(b[406], 32);
  EXPECT_EQ(b[407], 6);
  // Wire
  const uint8_t* w = &b[408];
  EXPECT_EQ(w[0], 1);
  EXPECT_EQ(w[4], 8);
  EXPECT_EQ(w[5], 5);
  EXPECT_EQ(w[8], 0xF1);  // "ñ"
  EXPECT_EQ(w[36], 17);
  EXPECT_EQ(LeeI32(w + 292), -2);
  // Bits, Grupo, the element, port and class of the origin, the same three of the destination, and
  // Tipo. Bytes 305 to 307 are skipped, so the next 32-bit number starts at a multiple of four.
  EXPECT_EQ((std::vector<int>{w[296], w[297], w[298], w[299], w[300], w[301], w[302], w[303], w[304]}),
            (std::vector<int>{16, 7, 4, 1, 1, 9, 2, 2, 1}));
  EXPECT_EQ(LeeI32(w + 308), 300);
  EXPECT_EQ(LeeI32(w + 312), -1);
  EXPECT_EQ((std::vector<int>{w[316], w[317], w[318]}), (std::vector<int>{2, 1, 4}));
  // Segment
  const uint8_t* s = &b[816];
  EXPECT_EQ(s[0], 2);
  EXPECT_EQ(s[4], 8);
  EXPECT_EQ(LeeI32(s + 8), 10);
  EXPECT_EQ(LeeI32(s + 12), 20);
  EXPECT_EQ(LeeI32(s + 16), 300);
  EXPECT_EQ(LeeI32(s + 20), -20);
  EXPECT_EQ(s[24], 1);
  EXPECT_EQ(s[25], 1);
}

// A record takes 20 bytes: Organizacion at 0, then Paso, CodOp and Cable as 32-bit numbers at 4, 8
// and 12, and Modo at 16.
TEST_F(FicheroOrg, AnimationRecordsSitAtTheirOffsets) {
  {
    TFAni f(Ruta("a.ani"), TFICHERO::Escritura);
    EXPECT_TRUE(EscribeConf(f, TConfAni{1, -1, 35, 12, 3}));
    EXPECT_TRUE(EscribeConf(f, TConfAni{0, 16, -1, 255, 2}));
  }
  auto b = Bytes("a.ani");
  ASSERT_EQ(b.size(), 40u);
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(I32(b, 4), -1);
  EXPECT_EQ(I32(b, 8), 35);
  EXPECT_EQ(I32(b, 12), 12);
  EXPECT_EQ(b[16], 3);
  auto a = LeeAnimaciones(Ruta("a.ani"));
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[1].Organizacion, 0);
  EXPECT_EQ(a[1].Paso, 16);
  EXPECT_EQ(a[1].CodOp, -1);
  EXPECT_EQ(a[1].Cable, 255);
  EXPECT_EQ(a[1].Modo, 2);
  EXPECT_TRUE(LeeAnimaciones(Ruta("falta.ani")).empty());
}

// Reading the tables and writing them back gives the same bytes.
TEST_F(FicheroOrg, TablesRoundTripByteForByte) {
  // Clearing the buffer before each record leaves zeros where no field writes, so comparing whole
  // files compares just what the tables carried over.
  auto escribe = [&](const std::string& n, const std::vector<TConfEO>& e, const std::vector<TConfWire>& w,
                     const std::vector<TConfLinWire>& s) {
    TFOrg f(Ruta(n), TFICHERO::Escritura);
    for (auto& x : e) {
      f.FRegistro.fill(0);
      EscribeConf(f, x);
    }
    for (auto& x : w) {
      f.FRegistro.fill(0);
      EscribeConf(f, x);
    }
    for (auto& x : s) {
      f.FRegistro.fill(0);
      EscribeConf(f, x);
    }
    f.Cierra();
  };
  // The elements are written in ascending number because the table sorts them; a shuffled file
  // would come back in another order and the bytes would differ.
  escribe("uno.rd", {ElementoEjemplo(1), ElementoEjemplo(2)}, {CableEjemplo(1)},
          {SegmentoEjemplo(1), TConfLinWire{1, 1, 2, 1, 9, 3, 0}});
  TTablaConfEO e(Ruta("uno.rd"));
  TTablaConfWire w(Ruta("uno.rd"));
  TTablaConfLinWire s(Ruta("uno.rd"));
  std::vector<TConfEO> ve;
  std::vector<TConfWire> vw;
  std::vector<TConfLinWire> vs;
  for (int i = 1; i <= e.Count(); ++i) ve.push_back(e.Get(i));
  for (int i = 1; i <= w.Count(); ++i) vw.push_back(w.Get(i));
  for (int i = 1; i <= s.Count(); ++i) vs.push_back(s.Get(i));
  escribe("dos.rd", ve, vw, vs);
  EXPECT_EQ(Bytes("uno.rd"), Bytes("dos.rd"));
  EXPECT_EQ(ve[0].Descripcion, "Operando leído del banco");
  EXPECT_EQ(vw[0].Nombre, "Señal");
  EXPECT_EQ(vw[0].Inicial, -2);
  EXPECT_EQ(vs[1].Direccion, 3);
}

// Elements and wires come out sorted by Numero, while segments stay in file order, so cable 5
// remains before cable 2.
TEST_F(FicheroOrg, TablesSelectSortAndKeepOrder) {
  {
    TFOrg f(Ruta("mezcla.rd"), TFICHERO::Escritura);
    EscribeConf(f, SegmentoEjemplo(5));
    for (uint8_t n : {3, 1, 2}) EscribeConf(f, ElementoEjemplo(n));
    EscribeConf(f, SegmentoEjemplo(2));
    f.FRegistro[0] = 3;  // unknown kind: nobody counts it
    f.EscribeRegistro();
    EscribeConf(f, CableEjemplo(2));
    EscribeConf(f, CableEjemplo(1));
  }
  TTablaConfEO e(Ruta("mezcla.rd"));
  ASSERT_EQ(e.Count(), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(e.Get(i).Numero, i);
  TTablaConfWire w(Ruta("mezcla.rd"));
  ASSERT_EQ(w.Count(), 2);
  EXPECT_EQ(w.Get(1).Numero, 1);
  TTablaConfLinWire s(Ruta("mezcla.rd"));
  ASSERT_EQ(s.Count(), 2);
  EXPECT_EQ(s.Get(1).Cable, 5);
  EXPECT_EQ(s.Get(2).Cable, 2);

  {
    TFOrg f(Ruta("segmentos.rd"), TFICHERO::Escritura);
    EscribeConf(f, SegmentoEjemplo(1));
  }
  // Having no records of its kind, or no file at all, leaves a table empty without an error.
  EXPECT_EQ(TTablaConfEO(Ruta("segmentos.rd")).Count(), 0);
  EXPECT_EQ(TTablaConfWire(Ruta("segmentos.rd")).Count(), 0);
  EXPECT_EQ(TTablaConfLinWire(Ruta("segmentos.rd")).Count(), 1);
  EXPECT_EQ(TTablaConfEO(Ruta("no_existe.rd")).Count(), 0);
}

TEST_F(FicheroOrg, GetOutsideTheTableRaises) {
  {
    TFOrg f(Ruta("t.rd"), TFICHERO::Escritura);
    EscribeConf(f, ElementoEjemplo(1));
    EscribeConf(f, CableEjemplo(1));
    for (int i = 0; i < 256; ++i) EscribeConf(f, SegmentoEjemplo(1));
  }
  TTablaConfEO e(Ruta("t.rd"));
  TTablaConfWire w(Ruta("t.rd"));
  TTablaConfLinWire s(Ruta("t.rd"));
  // Returns the message, or "sin error" when nothing is thrown, so one comparison checks both that
  // Get raises and which table raised.
  auto texto = [](auto f) {
    try {
      f();
    } catch (const EFalloInterno& x) {
      return x.Message();
    }
    return std::string("sin error");
  };
  EXPECT_EQ(texto([&] { e.Get(0); }), "ERROR en TCONFEO.MAP");
  EXPECT_EQ(texto([&] { e.Get(2); }), "ERROR en TCONFEO.MAP");
  EXPECT_EQ(texto([&] { w.Get(0); }), "ERROR en TCONFWire.MAP");
  EXPECT_EQ(texto([&] { s.Get(0); }), "ERROR en TCONFLinWire.MAP");
  // The index is one byte: record 256 cannot be reached.
  EXPECT_EQ(s.Count(), 256);
  EXPECT_NO_THROW(s.Get(255));
  EXPECT_EQ(texto([&] { s.Get(256); }), "ERROR en TCONFLinWire.MAP");
}

TEST_F(FicheroOrg, OpeningModesAndStates) {
  // Longer than the three records written next: if opening for writing kept the old content, the
  // size would stay at 5000 instead of 3 * 408 = 1224.
  EscribeBytes("viejo.rd", std::vector<uint8_t>(5000, 0xAA));
  {
    TFOrg f(Ruta("viejo.rd"), TFICHERO::Escritura);
    EXPECT_FALSE(f.PuedeLeer());
    EXPECT_FALSE(f.LeeRegistro());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.EscribeRegistro());
  }
  EXPECT_EQ(fs::file_size(Ruta("viejo.rd")), 1224u);
  {
    TFOrg f(Ruta("viejo.rd"), TFICHERO::Lectura);
    EXPECT_FALSE(f.EscribeRegistro());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.LeeRegistro());
    // Running out exactly at a record boundary is an ordinary end: LeeRegistro returns false,
    // FEstado becomes FinFichero and a further read is false again.
    EXPECT_FALSE(f.LeeRegistro());
    EXPECT_EQ(f.FEstado, TFICHERO::FinFichero);
    EXPECT_FALSE(f.LeeRegistro());
  }
  // A path that cannot be opened does not throw; the object is left in state NoAbierto and its
  // writes return false.
  TFOrg ausente(Ruta("no/hay/dir.rd"), TFICHERO::Escritura);
  EXPECT_EQ(ausente.FEstado, TFICHERO::NoAbierto);
  EXPECT_FALSE(ausente.EscribeRegistro());
  // A pipe, a directory or a device in a file's place cannot be opened for
  // reading (a pipe would block, a device may never end); a pipe cannot be
  // opened for writing either.
  ASSERT_EQ(mkfifo(Ruta("tuberia.rd").c_str(), 0600), 0);
  fs::create_directory(Ruta("carpeta.ani"));
  for (uint8_t modo : {TFICHERO::Lectura, TFICHERO::Escritura}) {
    EXPECT_EQ(TFOrg(Ruta("tuberia.rd"), modo).FEstado, TFICHERO::NoAbierto);
    EXPECT_EQ(TFAni(Ruta("carpeta.ani"), modo).FEstado, TFICHERO::NoAbierto);
  }
  EXPECT_EQ(TTablaConfEO(Ruta("tuberia.rd")).Count(), 0);
  // This device gives endless zeros, and a zero in byte 0 means an element, so a table that opened
  // it would never stop filling. The check skips systems without it.
  if (fs::exists("/dev/zero")) {
    EXPECT_EQ(TTablaConfEO("/dev/zero").Count(), 0);
  }
  TFAni sinFichero(Ruta("no.ani"), TFICHERO::Lectura);
  EXPECT_EQ(sinFichero.FEstado, TFICHERO::NoAbierto);
  EXPECT_FALSE(sinFichero.LeeRegistro());
  try {
    TFOrg f("", TFICHERO::Lectura);
    FAIL();
  } catch (const EFNombreNoValido& x) {
    EXPECT_EQ(x.Message(), "El nombre de fichero no puede ser vacio");
  }
}

TEST_F(FicheroOrg, DamagedFilesGiveReadErrors) {
  // A partial last record.
  std::vector<uint8_t> b(408 + 100, 0);
  b[408] = 0;
  EscribeBytes("corto.rd", b);
  EXPECT_THROW(TTablaConfEO(Ruta("corto.rd")), EInOutError);
  EscribeBytes("corto.ani", std::vector<uint8_t>(30, 0));
  EXPECT_THROW(LeeAnimaciones(Ruta("corto.ani")), EInOutError);
  // Length bytes above their capacity are taken as the capacity.
  std::vector<uint8_t> r(408, 'x');
  r[0] = 0;
  r[4] = 1;
  r[7] = 200;   // Nombre, capacity 30
  r[69] = 255;  // Descripcion, capacity 255: full
  r[344] = 31;  // Origen
  EscribeBytes("largo.rd", r);
  TTablaConfEO e(Ruta("largo.rd"));
  ASSERT_EQ(e.Count(), 1);
  EXPECT_EQ(e.Get(1).Nombre, std::string(30, 'x'));
  EXPECT_EQ(e.Get(1).Descripcion.size(), 255u);
  EXPECT_EQ(e.Get(1).Origen, std::string(30, 'x'));
}

TEST_F(FicheroOrg, PointsOfADamagedFileAreTakenWithin2To28Pixels) {
  // Any 32-bit number may stand where a point is: the boxes, segments and
  // labels placed from it must not overflow.
  auto registro = [](uint8_t clase, std::initializer_list<std::pair<size_t, int32_t>> campos) {
    std::vector<uint8_t> r(408, 0);
    r[0] = clase;
    r[4] = 1;
    for (auto [desplazamiento, valor] : campos) EscribeI32(r.data() + desplazamiento, valor);
    return r;
  };
  std::vector<uint8_t> b;
  for (const auto& r :
       {registro(0, {{328, INT32_MIN}, {332, INT32_MAX}}), registro(1, {{308, -1}, {312, INT32_MIN + 5}}),
        registro(2, {{8, INT32_MIN + 16}, {12, 20}, {16, 419}, {20, INT32_MAX}})})
    b.insert(b.end(), r.begin(), r.end());
  EscribeBytes("extremos.rd", b);
  const TTablaConfEO e(Ruta("extremos.rd"));
  // This is 268435456, so the difference of two limited points still fits in 32 bits, while 419 -
  // INT32_MIN would not.
  const int32_t limite = 1 << 28;
  EXPECT_EQ(e.Get(1).Left, -limite);
  EXPECT_EQ(e.Get(1).Top, limite);
  const TTablaConfWire w(Ruta("extremos.rd"));
  EXPECT_EQ(w.Get(1).EtiX, -1);  // no label
  EXPECT_EQ(w.Get(1).EtiY, -limite);
  const TTablaConfLinWire s(Ruta("extremos.rd"));
  TConfLinWire l = s.Get(1);
  EXPECT_EQ(l.X1, -limite);
  EXPECT_EQ(l.X2, 419);
  EXPECT_EQ(l.Y2, limite);
  TSuperficie ventana;
  // The band is 8 pixels thick and starts 4 before the line. Direction 1 runs along x: from
  // -limite to 419, both ends included, is limite + 420 pixels, at y 20 - 4 = 16. Direction 3 runs
  // along y: from 20 to limite is limite - 19 pixels, at x -limite - 4.
  const std::pair<uint8_t, TRectangulo> bandas[] = {{1, {-limite, 16, limite + 420, 8}},
                                                    {3, {-limite - 4, 20, 8, limite - 19}}};
  for (auto [direccion, banda] : bandas) {
    l.Direccion = direccion;
    EXPECT_EQ(TLinea(&ventana, l, nullptr, nullptr, 0).Limites(), banda) << int(direccion);
  }
}

TEST(CamposRegistro, TextsAreCutAndConverted) {
  uint8_t campo[32] = {};
  EscribeCadena(campo, 30, std::string(35, 'n'));
  EXPECT_EQ(campo[0], 30);
  EXPECT_EQ(LeeCadena(campo, 30), std::string(30, 'n'));
  EscribeCadena(campo, 30, "Año €");  // no Latin-1 form for the euro sign
  // "Año €" is 8 bytes in UTF-8 but 5 characters, and each takes one byte in the field, the euro
  // sign as "?".
  EXPECT_EQ(campo[0], 5);
  EXPECT_EQ(campo[2], 0xF1);
  EXPECT_EQ(LeeCadena(campo, 30), "Año ?");
  // Nothing of the longer text stays behind the shorter one.
  for (size_t k = 6; k <= 30; ++k) EXPECT_EQ(campo[k], 0) << k;
  // Counts characters and not bytes: "ñand" is 5 bytes in UTF-8. A text shorter than the count
  // comes back whole.
  EXPECT_EQ(PrimerosCaracteres("ñandú", 4), "ñand");
  EXPECT_EQ(PrimerosCaracteres("abc", 9), "abc");
}

// A number from 1 up to the table size becomes an index from 0, so 3 of 3 gives 2.
TEST(CamposRegistro, NumbersOutsideTheTablesAreRejected) {
  EXPECT_EQ(IndiceConfiguracion(1, 3), 0u);
  EXPECT_EQ(IndiceConfiguracion(3, 3), 2u);
  // 0 and 4 lie just outside 1 to 3; -1 and 256 would turn into 255 and 0 if cut to a byte.
  // ADD_FAILURE lets the loop go on to the remaining numbers, where FAIL would leave the test.
  for (int n : {0, 4, -1, 256}) {
    try {
      IndiceConfiguracion(n, 3);
      ADD_FAILURE() << n;
    } catch (const EFalloEO& x) {
      EXPECT_EQ(x.Message(), "Faltan Elementos en los ficheros de configuracion");
    }
  }
}

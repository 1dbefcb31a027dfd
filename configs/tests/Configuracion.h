#pragma once
// A configuration written into a scratch data directory, with its records at hand.
#include <algorithm>
#include <span>

#include "Dibujo.h"

struct CasoCable {
  bool enUC;
  int numero;
  const char* nombre;
  int32_t inicial;
  uint8_t bits, grupo, oe, op, oc, de, dp, dc, tipo;
  int32_t etiX, etiY;
  uint8_t orientacion, clase, presentacion;
};

class ConfiguracionEscrita : public DirectorioDatos {
protected:
  void Escribe(void (*crea)(), const std::string& base) {
    crea();
    rd = LeeRegistros(Ruta(base + ".rd"), 408);
    uc = LeeRegistros(Ruta(base + ".uc"), 408);
    ani = LeeRegistros(Ruta(base + ".ani"), 20);
  }
  using DirectorioDatos::Escribe;

  // The record of the given kind and number.
  const Registro& Buscar(const std::vector<Registro>& f, int tipo, int numero) {
    for (const auto& r : f)
      if (U8(r, 0) == tipo && U8(r, 4) == numero) return r;
    ADD_FAILURE() << "no record " << tipo << "/" << numero;
    return f.front();
  }
  static long Cuenta(const std::vector<Registro>& f, int tipo) {
    return std::count_if(f.begin(), f.end(), [&](const Registro& r) { return U8(r, 0) == tipo; });
  }
  // Organizacion, Paso, CodOp, Cable, Modo of the k-th animation record.
  std::vector<int32_t> Animacion(size_t k) const {
    return {U8(ani.at(k), 0), I32(ani[k], 4), I32(ani[k], 8), I32(ani[k], 12), U8(ani[k], 16)};
  }
  // Index of the first datapath animation record of a step and opcode.
  size_t PrimeroDe(int32_t paso, int32_t codop) const {
    for (size_t k = 0; k < ani.size(); ++k)
      if (U8(ani[k], 0) == 0 && I32(ani[k], 4) == paso && I32(ani[k], 8) == codop) return k;
    ADD_FAILURE() << "no group " << paso << "/" << codop;
    return 0;
  }
  void CompruebaCable(const CasoCable& c) {
    SCOPED_TRACE(c.nombre);
    const auto& r = Buscar(c.enUC ? uc : rd, 1, c.numero);
    EXPECT_EQ(Cadena(r, 5), c.nombre);
    EXPECT_EQ(I32(r, 292), c.inicial);
    const uint8_t bytes[] = {c.bits, c.grupo, c.oe, c.op, c.oc, c.de, c.dp, c.dc, c.tipo};
    for (size_t k = 0; k < sizeof bytes; ++k) EXPECT_EQ(U8(r, 296 + k), bytes[k]) << "offset " << 296 + k;
    EXPECT_EQ(I32(r, 308), c.etiX);
    EXPECT_EQ(I32(r, 312), c.etiY);
    EXPECT_EQ(U8(r, 316), c.orientacion);
    EXPECT_EQ(U8(r, 317), c.clase);
    EXPECT_EQ(U8(r, 318), c.presentacion);
  }

  std::vector<Registro> rd, uc, ani;
};

using V = std::vector<int32_t>;

// One of a table of configurations (its base name and writer), written before
// each test.
template <typename P>
class ConfiguracionDe : public ConfiguracionEscrita, public ::testing::WithParamInterface<const P*> {
protected:
  void SetUp() override {
    ConfiguracionEscrita::SetUp();
    Escribe(this->GetParam()->crea, this->GetParam()->base);
  }
  std::string F(const char* ext) const { return std::string(this->GetParam()->base) + ext; }
  // The three files' sizes, the records of each kind, and the datapath's
  // elements first, then its wires, then its segments.
  void CompruebaTamanosYCuentas(int segmentosUC) {
    const P& c = *this->GetParam();
    EXPECT_EQ(Tam(F(".rd")), c.tamRD);
    EXPECT_EQ(Tam(F(".uc")), c.tamUC);
    EXPECT_EQ(Tam(F(".ani")), c.tamAni);
    EXPECT_EQ(Cuenta(rd, 0), c.elementosRD);
    EXPECT_EQ(Cuenta(rd, 1), c.cablesRD);
    EXPECT_EQ(Cuenta(rd, 2), c.segmentosRD);
    EXPECT_EQ(Cuenta(uc, 0), c.elementosUC);
    EXPECT_EQ(Cuenta(uc, 1), c.cablesUC);
    EXPECT_EQ(Cuenta(uc, 2), segmentosUC);
    const int e = c.elementosRD, w = c.elementosRD + c.cablesRD;
    for (int k = 0; k < int(rd.size()); ++k) EXPECT_EQ(U8(rd[k], 0), k < e ? 0 : k < w ? 1 : 2) << k;
  }
};

// Every given segment is in the file, with its direction and arrow.
inline void CompruebaSegmentosDados(const Organizacion& o, std::span<const SegmentoLeido> dados) {
  for (const auto& d : dados) {
    const bool esta = std::any_of(o.segmentos.begin(), o.segmentos.end(), [&](const SegmentoLeido& s) {
      return s.cable == d.cable && s.x1 == d.x1 && s.y1 == d.y1 && s.x2 == d.x2 && s.y2 == d.y2 &&
             s.direccion == d.direccion && (s.flecha != 0) == (d.flecha != 0);
    });
    EXPECT_TRUE(esta) << "wire " << d.cable << " (" << d.x1 << "," << d.y1 << ")-(" << d.x2 << "," << d.y2 << ")";
  }
}

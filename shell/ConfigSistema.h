#pragma once
// What the system configuration dialog does without a window: its fields as
// texts, which of them may be edited, the check of each field when it is left
// and on OK, the read-outs derived from them, and the values handed back to
// Entorno. The dialog shows the texts and passes every edit through here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Entorno.h"

enum class TCampoSistema : uint8_t {
  // Fields the user edits.
  CiclosIrq,
  TamBloque,
  NumBloques,
  TamMemoria,
  TamPila,
  LatenciaMemoria,
  LatenciaRafaga,
  Caras,
  Cilindros,
  Sectores,
  BytesPorSector,
  RetardoVideo,
  LatenciaDisco,
  Transferencia,
  Posicionamiento,
  FicheroDisco,
  // Read-outs.
  LatenciaPantalla,
  LatenciaTeclado,
  CapacidadCache,
  MarcaCache,
  RestoCache,
  ConjuntoCache,
  CapacidadNetaCache,
  TamDisco,
  Cuenta
};

class TConfigSistema {
public:
  static constexpr size_t kCampos = static_cast<size_t>(TCampoSistema::Cuenta);
  // The items of the three lists, as the combos show them.
  static constexpr int32_t kTamBloques[] = {4, 8, 16, 32, 64, 128};
  static constexpr int32_t kNumBloques[] = {32, 64, 128, 256, 512, 1024};
  static constexpr int32_t kBytesPorSector[] = {2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096};

  // editable: whether the system settings may be changed now (state 0, 3 or 4).
  explicit TConfigSistema(bool editable);

  // The fields from Entorno, in the dialog's order; the read-outs follow.
  void Rellena(const TEntorno& entorno);

  const std::string& Texto(TCampoSistema campo) const { return FTextos[Indice(campo)]; }
  // The text the user typed into a field; a read-out takes nothing.
  void Escribe(TCampoSistema campo, const std::string& texto);
  bool Editable(TCampoSistema campo) const;
  static bool EsLectura(TCampoSistema campo) { return campo >= TCampoSistema::LatenciaPantalla; }

  // The check made when the field is left (also when a combo's item is
  // chosen or its edit finished); false when it failed, after its message,
  // with the field corrected. Fields without a check pass.
  bool Sale(TCampoSistema campo);
  // The video delay as it is typed: an empty field becomes "0" (true: show it
  // selected, so typing replaces it); a number refreshes the latencies.
  bool TecleaRetardo(const std::string& texto);

  // OK: every check in order, each failure with its message and its field
  // corrected, then the memory test; fields that cannot be edited now are
  // left as they came. True when the dialog may close.
  bool Acepta();
  // The values into Entorno, with the latencies derived from them.
  void Entrega(TEntorno& entorno) const;

  // Whether the last check failed.
  bool Error() const { return FError; }

private:
  static size_t Indice(TCampoSistema c) { return static_cast<size_t>(c); }
  std::string& Campo(TCampoSistema c) { return FTextos[Indice(c)]; }
  std::optional<int32_t> Valor(TCampoSistema c) const;
  void Pon(TCampoSistema c, int32_t valor) { Campo(c) = std::to_string(valor); }

  // The checks.
  bool CompruebaNumero(TCampoSistema c);
  bool CompruebaRango(TCampoSistema c, int32_t minimo, int32_t maximo);
  bool Incorrecto(TCampoSistema c);

  void RefrescaLatencias();
  void RefrescaCache();
  void RefrescaDisco();

  std::array<std::string, kCampos> FTextos;
  std::array<std::string, kCampos> FIniciales;  // as the dialog opened
  bool FEditable;
  bool FError = false;
};
